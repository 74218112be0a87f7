/*
 * Turns a chosen character format into start and end tags and wraps the selection in them. Tags
 * decides both strings by the same conditions, so each start tag gets its end tag, and
 * ApplyCharacterFormat stores the pair in the state before wrapping.
 */
#include "builders/char_format.h"

#include "base/app_state.h"
#include "base/workspace.h"
#include "tags/tag_engine.h"

namespace qm {
namespace {

// The SIZE value of the "Font Size:" box; empty for none.
std::string SizeValue(const std::string& size) {
  if (size.empty() || size == "Default") return {};
  // The first and last items carry a word besides the number; "2" to "6" pass through unchanged.
  if (size == "1 - small") return "1";
  if (size == "7 - large") return "7";
  return size;
}

}  // namespace

TagPair CharFormatModel::Tags() const {
  std::string font;
  if (!face.empty()) font += " FACE=\"" + face + "\"";
  if (!color.empty()) font += " COLOR=" + color;
  if (const std::string value = SizeValue(size); !value.empty()) font += " SIZE=" + value;

  TagPair tags;
  if (!font.empty()) tags.OpenTag = "<FONT" + font + ">";
  for (std::size_t i = 0; i < kCharStyles.size(); ++i)
    if (styles[i]) tags.OpenTag += "<" + std::string(kCharStyles[i].tag) + ">";
  std::string positionTag;
  if (position == "Subscript") positionTag = "SUB";
  if (position == "Superscript") positionTag = "SUP";
  if (!positionTag.empty()) tags.OpenTag += "<" + positionTag + ">";

  if (!positionTag.empty()) tags.CloseTag = "</" + positionTag + ">";
  // The index is unsigned, so it is tested before it is decremented; the body sees 14 down to 0.
  // Bold and Italic with Superscript open as "<B><I><SUP>" and close as "</SUP></I></B>".
  for (std::size_t i = kCharStyles.size(); i-- > 0;)
    if (styles[i]) tags.CloseTag += "</" + std::string(kCharStyles[i].tag) + ">";
  if (!font.empty()) tags.CloseTag += "</FONT>";
  return tags;
}

void ApplyCharacterFormat(Workspace& workspace, const CharFormatModel& model) {
  EditSurface* editor = workspace.ActiveEditor();
  if (!editor) return;
  AppState& state = workspace.state();
  state.tags = model.Tags();
  WrapSelection(*editor, state.snapshot, state.tags);
}

}  // namespace qm
