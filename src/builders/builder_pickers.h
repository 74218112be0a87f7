#pragma once

#include <string>
#include <string_view>

namespace qm {

class Prompts;
struct AppState;

// The file type lists of the builders' Browse buttons.
inline constexpr std::string_view kGraphicsFilter =
    "All Files (*.*)|*.*|Graphics Files (*.jpeg, *.jpg, *.gif, *.png)|*.jpeg;*.jpg;*.gif;*.png|"
    "GIF Files (*.gif)|*.gif|JPEG Files (*.jpeg, *.jpg)|*.jpeg;*.jpg";
inline constexpr std::string_view kLinkFilter =
    "All Files (*.*)|*.*|Graphics Files (*.jpeg, *.jpg, *.gif, *.png)|*.jpeg;*.jpg;*.gif;*.png|"
    "GIF Files (*.gif)|*.gif|JPEG Files (*.jpeg, *.jpg)|*.jpeg;*.jpg|AU Files (*.au)|*.au|"
    "WAV Files (*.wav)|*.wav|HTML Files (*.htm, *.html)|*.htm;*.html";
inline constexpr std::string_view kVideoFilter = "All Files (*.*)|*.*|AVI Files (*.avi)|*.avi";
inline constexpr std::string_view kSoundFilter = "All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au";
inline constexpr std::string_view kObjectFilter =
    "All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au|MIDI Files (*.mid)|*.mid";
inline constexpr std::string_view kWizardFilter =
    "All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|BMP Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg";

// The builders' Browse buttons.
enum class BrowseButton {
  InlineImage,      // "Enter filename of Inline Image:"
  LowResImage,      // "Alternative low-res Image:"
  ImageLink,        // Insert Inline Image's link combo box
  PageBackground,   // "Enter graphic filename for background:"
  VideoClip,        // "Enter filename of Video Clip:"
  BackgroundSound,  // "Enter the filename of the background sound:"
  EmbeddedObject,   // "Enter URL or filename of object to embed:"
  TableImage,       // Table Maker's "&Insert Image..."
  WizardImage,      // Web Wizard's "&Browse..."
};

// What a Browse button does around the file dialog.
struct BrowseRule {
  std::string_view filter;
  int selectedEntry;          // counted from 1
  bool fromWorkingDirectory;  // first folder: WorkingDirectory, else ImageDirectory
  enum class After {
    Nothing,
    ImageDirectoryToBrowsedFolder,
    ImageDirectoryToWorkingDirectory,
    ImageDirectoryToBrowsedFolderIfChosen,  // a cancelled browse changes nothing
  } after;
};
const BrowseRule& BrowseRuleFor(BrowseButton button);

// The file dialog of the Browse buttons ("Browse...", no file name) with the
// caller's filter list, selected entry and first folder. A chosen file fills
// BrowsedFileName (its name), BrowsedFilePath and BrowsedFolder (the path
// without the name and its separator); a cancel changes nothing.
void BrowseForFile(Prompts& prompts, AppState& state, std::string_view filter, int selectedEntry,
                   const std::string& firstFolder);

// A Browse button: clears BrowsedFileName, browses by its rule, applies the
// rule's change of ImageDirectory, and returns what goes into the field: the
// chosen file's name in lower case, or empty after a cancel.
std::string Browse(Prompts& prompts, AppState& state, BrowseButton button);

// A colour number (red in the lowest byte) as six upper-case hexadecimal
// digits, red first: 255 gives "FF0000", 4095 gives "FF0F00".
std::string ColorHex(long colorNumber);

// The colour dialog: fills ChosenColorHex and ChosenColor, or sets
// ColorPickCancelled to "true". The three are cleared first.
void ChooseColorHex(Prompts& prompts, AppState& state);

// The folder as a prefix for a file name: "" stays "", a final "/" is kept,
// a final "\" becomes "/", anything else gets "/" appended.
std::string FolderPrefix(std::string_view folder);

}  // namespace qm
