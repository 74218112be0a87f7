/*
 * Decides what the file pane lists and what opening, double-clicking or dropping a listed file
 * does to the active document. Reading a folder yields sorted subfolders and the files that match
 * a pattern list. A chosen file is classified by the end of its name alone, then either loaded and
 * recorded as recent, or turned into a link or image tag at the editor's selection. Names stay raw
 * bytes for file access and are converted only for the text that goes into a document.
 */
#include "shell/file_pane_rules.h"

#include <algorithm>
#include <filesystem>

#include "base/ascii.h"
#include "base/edit_surface.h"
#include "base/folder_listing.h"
#include "base/text_encoding.h"
#include "base/workspace.h"
#include "files/file_commands.h"
#include "tags/tag_engine.h"

namespace qm {
namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

bool IsSeparator(char c) { return c == '/' || c == kSeparator; }

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool EndsWithNoCase(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && EqualsNoCase(s.substr(s.size() - end.size()), end);
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The code points of valid UTF-8, or false.
bool DecodeUtf8(std::string_view bytes, std::u32string& out) {
  out.clear();
  for (size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      cp = b & 0x07;
    } else {
      return false;
    }
    // The whole sequence must fit before its trailing bytes are read: a three-byte lead with one
    // byte after it has i + 2 equal to the size and fails here.
    if (i + static_cast<size_t>(extra) >= bytes.size() && extra > 0) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(bytes[i + static_cast<size_t>(k)]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // The least code point that needs each length, indexed by the number of trailing bytes. The
    // bytes C0 80 decode to 0, which is below 0x80, so this overlong form is refused.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

// Without regard to ASCII case, then by bytes; each key is folded once.
void SortByName(std::vector<std::string>& names) {
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(names.size());
  // The move takes effect inside emplace_back, after AsciiLower has returned, so the key is made
  // from the intact name.
  for (std::string& n : names) keyed.emplace_back(AsciiLower(n), std::move(n));
  // Pairs compare by folded key first, so names that differ only in case, such as A.htm and a.htm,
  // are then ordered by their own bytes.
  std::sort(keyed.begin(), keyed.end());
  for (size_t i = 0; i < names.size(); ++i) names[i] = std::move(keyed[i].second);
}

}  // namespace

// Splits at semicolons, trims spaces and drops empty parts: "*.htm; *.gif;;" gives "*.htm" and
// "*.gif". Without a semicolon left, substr takes the whole remainder and the loop ends.
std::vector<std::string> FilePanePatterns(std::string_view pattern) {
  std::vector<std::string> out;
  while (true) {
    const size_t semi = pattern.find(';');
    const std::string_view one = Trimmed(pattern.substr(0, semi));
    if (!one.empty()) out.emplace_back(one);
    if (semi == std::string_view::npos) break;
    pattern.remove_prefix(semi + 1);
  }
  return out;
}

std::vector<std::string> FilesMatching(const std::vector<std::string>& names, std::string_view pattern) {
  const std::vector<std::string> patterns = FilePanePatterns(pattern);
  std::vector<std::string> out;
  for (const std::string& name : names)
    if (std::any_of(patterns.begin(), patterns.end(), [&](const std::string& p) { return MatchesPattern(name, p); }))
      out.push_back(name);
  return out;
}

PaneFolder ReadPaneFolder(const std::string& folder, std::string_view pattern) {
  namespace fs = std::filesystem;
  PaneFolder out;
  const std::vector<std::string> patterns = FilePanePatterns(pattern);
  fs::directory_iterator it(fs::path(folder), fs::directory_options::skip_permission_denied, out.error);
  // Only a failure to open the folder reaches the caller as an error; one met later, while
  // reading, is cleared below.
  if (out.error) return out;
  for (const fs::directory_iterator end; it != end; it.increment(out.error)) {
    if (out.error) break;
    const std::string name = it->path().filename().native();
    if (name.empty() || name[0] == '.') continue;
    std::error_code ec;
    // The folder's own record of the type; a link is followed.
    const bool isFolder = it->is_symlink(ec) ? fs::is_directory(it->path(), ec) : it->is_directory(ec);
    // A broken link or a failed type check leaves this false, so the entry is then judged as a
    // file by its name.
    if (isFolder) {
      out.folders.push_back(name);
    } else if (std::any_of(patterns.begin(), patterns.end(),
                           [&](const std::string& p) { return MatchesPattern(name, p); })) {
      out.files.push_back(name);
    }
  }
  // A folder emptied or removed while it was read lists what was found.
  out.error.clear();
  SortByName(out.folders);
  SortByName(out.files);
  return out;
}

// Builds the path of each folder from the root down, as prefixes of the given text:
// "/srv/web//img" gives "/", "/srv", "/srv/web" and "/srv/web//img". Doubled separators are
// skipped when looking for the next step but stay in the prefix. An empty folder gives an empty
// chain.
std::vector<std::string> FolderChain(const std::string& folder) {
  std::vector<std::string> chain;
  if (folder.empty()) return chain;
  size_t rootEnd = 0;
#ifdef _WIN32
  if (folder.size() >= 2 && folder[1] == ':') rootEnd = 2;
#endif
  chain.push_back(folder.substr(0, rootEnd) + kSeparator);
  size_t at = rootEnd;
  while (at < folder.size()) {
    while (at < folder.size() && IsSeparator(folder[at])) ++at;
    if (at >= folder.size()) break;
    size_t next = at;
    while (next < folder.size() && !IsSeparator(folder[next])) ++next;
    chain.push_back(folder.substr(0, next));
    at = next;
  }
  return chain;
}

std::string FilePanePath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // A root already ends in a separator, so "/" and "a.htm" join as "/a.htm".
  if (path.empty() || !IsSeparator(path.back())) path += kSeparator;
  path += name;
  return path;
}

std::string BareFileName(std::string_view path) {
  size_t cut = path.size();
  while (cut > 0 && !IsSeparator(path[cut - 1])) --cut;
  return std::string(path.substr(cut));
}

FileChoice DoubleClickChoice(std::string_view name) {
  // The longer ending needs no dot but the shorter one does: "indexhtml" opens, "indexhtm" does
  // not, although OpenWebPageOpens accepts both.
  if (EndsWithNoCase(name, "html") || EndsWithNoCase(name, ".htm")) return FileChoice::OpenPage;
  if (EndsWithNoCase(name, ".gif") || EndsWithNoCase(name, ".jpg")) return FileChoice::InsertImage;
  return FileChoice::Nothing;
}

bool OpenWebPageOpens(std::string_view name) { return EndsWithNoCase(name, "htm") || EndsWithNoCase(name, "html"); }

// Unlike a double-click, a drop compares case exactly: "LOGO.GIF" inserts nothing here, while
// DoubleClickChoice takes it as an image.
FileChoice DropChoice(std::string_view name) {
  if (EndsWith(name, "html") || EndsWith(name, ".htm")) return FileChoice::Link;
  if (EndsWith(name, ".gif") || EndsWith(name, ".jpg")) return FileChoice::InsertImage;
  return FileChoice::Nothing;
}

std::string FileNameAsDocumentText(std::string_view name) {
  std::u32string points;
  // A name that is not valid UTF-8 goes into the document byte for byte.
  if (!DecodeUtf8(name, points)) return std::string(name);
  return EncodeTypedText(points);
}

std::string ImageTagFor(std::string_view documentName) { return "<IMG SRC=\"" + std::string(documentName) + "\">"; }

namespace {

void OpenAndRecord(Workspace& ws, std::string_view folder, std::string_view name) {
  const std::string path = FilePanePath(folder, name);
  LoadDocumentFile(ws, path);
  AddRecentFile(ws, path);
}

void FocusDocument(Workspace& ws) {
  if (EditSurface* editor = ws.ActiveEditor()) editor->SetFocus();
}

}  // namespace

void FilePaneDoubleClick(Workspace& ws, std::string_view folder, std::string_view name) {
  switch (DoubleClickChoice(name)) {
    case FileChoice::OpenPage: OpenAndRecord(ws, folder, name); break;
    case FileChoice::InsertImage:
      if (EditSurface* editor = ws.ActiveEditor())
        InsertAtCaret(*editor, ImageTagFor(FileNameAsDocumentText(name)), /*giveFocus=*/false);
      break;
    default: break;
  }
  // Runs after the switch so that focus goes to whichever document is active once a page has been
  // loaded; the image insertion leaves focus alone for the same reason.
  FocusDocument(ws);
}

void FilePaneOpenWebPage(Workspace& ws, std::string_view folder, std::string_view name) {
  if (!name.empty() && OpenWebPageOpens(name)) OpenAndRecord(ws, folder, name);
  FocusDocument(ws);
}

void DropFileOnEditor(EditSurface& editor, std::string_view name) {
  const std::string shown = FileNameAsDocumentText(name);
  switch (DropChoice(name)) {
    case FileChoice::Link:
      if (editor.SelLength() > 0) {
        // The argument is built in full, selected text included, before SetSelText replaces that
        // selection.
        editor.SetSelText("<A HREF=\"" + shown + "\">" + editor.SelText() + "</A>");
      } else {
        editor.SetSelText("<A HREF=\"" + shown + "\"></A>");
        // The closing tag is four characters long, so stepping back from the end of the inserted
        // text puts the caret between the two tags, ready for the link's words.
        editor.SetSelStart(editor.SelStart() - 4);
      }
      break;
    case FileChoice::InsertImage: editor.SetSelText(ImageTagFor(shown)); break;
    default: break;
  }
  editor.SetFocus();
}

FilePaneLayout LayOutFilePane(int paneHeight) {
  // Both values stop at 0 in a short pane: a height of 6000 gives 3525 and 5550, while 2000 gives
  // 0 and 1550.
  return {std::max(0, paneHeight - 2475), std::max(0, paneHeight - 450)};
}

}  // namespace qm
