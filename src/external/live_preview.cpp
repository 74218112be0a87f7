/*
 * Supplies the live preview with a document's text and folder, and sends links from it to the
 * first browser. A link's scheme decides whether it is passed on unchanged, turned into a local
 * path or ignored. Finding and starting the browser is left to the external program functions.
 */
#include "external/live_preview.h"

#include <filesystem>

#include "base/app_state.h"
#include "base/ascii.h"
#include "base/edit_surface.h"
#include "base/folders.h"
#include "base/prompts.h"
#include "base/workspace.h"
#include "external/external_programs.h"

namespace qm {
namespace {

// Returns -1 for anything but a hex digit, which PercentDecoded uses to detect a broken escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = AsciiLower(c);
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

// "%2F"-style escapes back to their bytes.
std::string PercentDecoded(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // "%2F" gives 2 * 16 + 15 = 47, a slash. An incomplete or malformed escape, as in "100%" or
    // "%zz", is copied unchanged.
    const int hi = s[i] == '%' && i + 2 < s.size() ? HexValue(s[i + 1]) : -1;
    const int lo = hi >= 0 ? HexValue(s[i + 2]) : -1;
    if (lo >= 0) {
      out.push_back(static_cast<char>(hi * 16 + lo));
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

}  // namespace

// Without an editor in the slot the message stays as constructed.
PreviewMessage LivePreviewPage(Workspace& ws, int slot) {
  PreviewMessage page;
  const EditSurface* editor = ws.EditorInSlot(slot);
  if (!editor) return page;
  page.text = editor->Text();
  page.caption = ws.Caption(slot);
  if (EqualsNoCase(page.caption.substr(0, 8), "Untitled"))
    page.baseFolder = ExistingFolder(ws.state().preferences.WorkingDirectory);
  else
    page.baseFolder = std::filesystem::path(page.caption).parent_path().string();
  // Also covers a caption without a folder part, whose parent path is empty.
  if (page.baseFolder.empty()) page.baseFolder = ExistingFolder({});
  return page;
}

void OpenPreviewLink(Workspace& ws, std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return;
  const std::string scheme = AsciiLower(url.substr(0, colon));
  std::string target;
  if (scheme == "http" || scheme == "https" || scheme == "ftp") {
    target = std::string(url);
  } else if (scheme == "file" && url.substr(colon, 3) == "://") {
    // file:///path or file://localhost/path; another host is no file here.
    std::string_view rest = url.substr(colon + 3);
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return;
    const std::string host = AsciiLower(rest.substr(0, slash));
    if (!host.empty() && host != "localhost") return;
    rest = rest.substr(slash);
    // The query and fragment are cut before decoding, so a "%23" in a file name survives as "#":
    // "/a%23b.html?x" becomes "/a#b.html".
    rest = rest.substr(0, rest.find_first_of("?#"));
    target = PercentDecoded(rest);
  } else {
    return;
  }
  const auto browser = HelperProgramPath(ws, HelperProgram::Browser1);
  if (!browser) return;
  StartProgram(ws, *browser, {scheme == "file" ? BrowserFileArgument(*browser, target) : target});
}

void OfferBrowserInstead(Workspace& ws) {
  const MessageAnswer answer =
      ws.services().prompts.Message(kLivePreviewMissing, kAppTitle, MessageButtons::YesNo, MessageIcon::Information);
  if (answer == MessageAnswer::Yes) ViewWithBrowser(ws, 1);
}

}  // namespace qm
