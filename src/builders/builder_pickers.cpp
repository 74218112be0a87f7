/*
 * Runs the file and colour dialogs for the builders and leaves their results in AppState. Browse
 * looks up its button's rule, clears the last file name, lets BrowseForFile fill the browsed
 * fields, and then adjusts ImageDirectory as the rule says. ChooseColorHex packs the picked colour
 * into a number, which ColorHex turns into digits.
 */
#include "builders/builder_pickers.h"

#include <cstdio>

#include "base/app_state.h"
#include "base/ascii.h"
#include "base/prompts.h"
#include "base/rgb.h"

namespace qm {

const BrowseRule& BrowseRuleFor(BrowseButton button) {
  using A = BrowseRule::After;
  // The rules are static because callers get a reference that must outlive the call. The number
  // picks an entry of the filter list, counted in pairs of caption and pattern: 2 in
  // kGraphicsFilter is the graphics files, 7 in kLinkFilter the HTML files.
  static const BrowseRule kInlineImage{kGraphicsFilter, 2, false, A::ImageDirectoryToBrowsedFolder};
  static const BrowseRule kImageLink{kLinkFilter, 7, true, A::ImageDirectoryToWorkingDirectory};
  static const BrowseRule kVideo{kVideoFilter, 2, false, A::Nothing};
  static const BrowseRule kSound{kSoundFilter, 2, false, A::Nothing};
  static const BrowseRule kObject{kObjectFilter, 2, false, A::Nothing};
  static const BrowseRule kTable{kGraphicsFilter, 2, false, A::ImageDirectoryToBrowsedFolderIfChosen};
  static const BrowseRule kWizard{kWizardFilter, 2, false, A::Nothing};
  switch (button) {
    case BrowseButton::InlineImage:
    case BrowseButton::LowResImage:
    case BrowseButton::PageBackground: return kInlineImage;
    case BrowseButton::ImageLink: return kImageLink;
    case BrowseButton::VideoClip: return kVideo;
    case BrowseButton::BackgroundSound: return kSound;
    case BrowseButton::EmbeddedObject: return kObject;
    case BrowseButton::TableImage: return kTable;
    case BrowseButton::WizardImage: return kWizard;
  }
  // Reached only by a value outside the enumerators, so that every path returns a rule.
  return kInlineImage;
}

void BrowseForFile(Prompts& prompts, AppState& state, std::string_view filter, int selectedEntry,
                   const std::string& firstFolder) {
  FileDialogRequest request;
  request.title = "Browse...";
  request.filter = std::string(filter);
  request.filterIndex = selectedEntry;
  request.startFolder = firstFolder;
  const auto chosen = prompts.OpenFile(request);
  if (!chosen || chosen->empty()) return;
  const std::string& path = *chosen;
  const auto slash = path.find_last_of('/');
  state.BrowsedFilePath = path;
  state.BrowsedFileName = slash == std::string::npos ? path : path.substr(slash + 1);
  // The path less the name and the one separator before it.
  const size_t keep = path.size() > state.BrowsedFileName.size() ? path.size() - state.BrowsedFileName.size() - 1 : 0;
  // For "/img/a.gif" keep is 10 - 5 - 1 = 4, giving "/img". A path without a slash is all name, so
  // keep is 0 and the folder is empty.
  state.BrowsedFolder = path.substr(0, keep);
}

std::string Browse(Prompts& prompts, AppState& state, BrowseButton button) {
  const BrowseRule& rule = BrowseRuleFor(button);
  Preferences& prefs = state.preferences;
  // BrowseForFile leaves the state alone on a cancel, so without this clearing the previous file's
  // name would pass for a new choice and be returned.
  state.BrowsedFileName.clear();
  BrowseForFile(prompts, state, rule.filter, rule.selectedEntry,
                rule.fromWorkingDirectory ? prefs.WorkingDirectory : prefs.ImageDirectory);
  const bool chosen = !state.BrowsedFileName.empty();
  switch (rule.after) {
    case BrowseRule::After::Nothing: break;
    case BrowseRule::After::ImageDirectoryToBrowsedFolder: prefs.ImageDirectory = state.BrowsedFolder; break;
    case BrowseRule::After::ImageDirectoryToWorkingDirectory: prefs.ImageDirectory = prefs.WorkingDirectory; break;
    case BrowseRule::After::ImageDirectoryToBrowsedFolderIfChosen:
      if (chosen) prefs.ImageDirectory = state.BrowsedFolder;
      break;
  }
  // ASCII letters only: a name's other bytes may be part of a UTF-8 letter.
  return AsciiLower(state.BrowsedFileName);
}

std::string ColorHex(long colorNumber) {
  char padded[16];
  // The mask keeps 24 bits, so the format yields exactly six digits, as the fixed substr positions
  // below require.
  std::snprintf(padded, sizeof padded, "%06lX", static_cast<unsigned long>(colorNumber) & 0xFFFFFFUL);
  // The padded digits read blue, green, red; the field wants red first.
  const std::string bgr(padded);
  // 16711680 is padded to "FF0000" and comes out as "0000FF", pure blue.
  return bgr.substr(4, 2) + bgr.substr(2, 2) + bgr.substr(0, 2);
}

void ChooseColorHex(Prompts& prompts, AppState& state) {
  state.ChosenColorHex.clear();
  state.ChosenColor = 0;
  state.ColorPickCancelled.clear();
  const std::optional<Rgb> chosen = prompts.ChooseColor(kBlack);
  if (!chosen) {
    // ChosenColor stays 0 here, which is also the number of black, so it cannot by itself tell a
    // cancel from a choice.
    state.ColorPickCancelled = "true";
    return;
  }
  // Red 1, green 2 and blue 3 pack to 1 + 512 + 196608 = 197121, which ColorHex writes as
  // "010203".
  state.ChosenColor = chosen->r | (chosen->g << 8) | (static_cast<long>(chosen->b) << 16);
  state.ChosenColorHex = ColorHex(state.ChosenColor);
}

std::string FolderPrefix(std::string_view folder) {
  // This test has to come first, since calling back() on an empty view is undefined.
  if (folder.empty()) return {};
  if (folder.back() == '/') return std::string(folder);
  if (folder.back() == '\\') return std::string(folder.substr(0, folder.size() - 1)) + "/";
  return std::string(folder) + "/";
}

}  // namespace qm
