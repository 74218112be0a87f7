#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/prompts.h"
#include "base/tag_pair.h"

namespace qm {

class Workspace;

// A style box of Format Characters: its check box, caption and tag name.
struct CharStyle {
  std::string_view box;
  std::string_view caption;
  std::string_view tag;
};

// The style boxes in the order their start tags are written: the physical
// styles, then the logical ones.
inline constexpr std::array<CharStyle, 15> kCharStyles{{
    {"Check1", "Bold", "B"},
    {"Check2", "Italic", "I"},
    {"Check3", "Underline", "U"},
    {"Check4", "Strikethrough", "S"},
    {"Check5", "Typewriter Text", "TT"},
    {"Check6", "Citation <CITE>", "CITE"},
    {"Check7", "Code <CODE>", "CODE"},
    {"Check8", "Defining Instance <DFN>", "DFN"},
    {"Check9", "Emphasis <EM>", "EM"},
    {"Check10", "Keyboard <KBD>", "KBD"},
    {"Check11", "Person <PERSON>", "PERSON"},
    {"Check12", "Sample <SAMP>", "SAMP"},
    {"Check13", "Strong <STRONG>", "STRONG"},
    {"Check14", "Variable <VAR>", "VAR"},
    {"Check15", "Blink <BLINK>", "BLINK"},
}};
inline constexpr std::size_t kPhysicalStyles = 5;

inline constexpr std::array<std::string_view, 8> kFontSizeItems{"Default", "1 - small", "2", "3",
                                                                "4",       "5",         "6", "7 - large"};
inline constexpr std::array<std::string_view, 3> kPositionItems{"Normal", "Subscript", "Superscript"};

// Format Characters (FormatChar) as the user left it: the controls' values
// as typed, the ticked style boxes by their index in kCharStyles.
class CharFormatModel : public DialogModel {
 public:
  std::string face;                // Combo3, a font name
  std::string color;               // Text1, six digits written without "#"
  std::string size{"Default"};     // Combo1
  std::string position{"Normal"};  // Combo2
  std::array<bool, kCharStyles.size()> styles{};

  // The start and end text around the selection:
  //   <FONT FACE="face" COLOR=color SIZE=n> (only the parts given, no FONT
  //   tag at all without any), the ticked styles in their order, <SUB> or
  //   <SUP>; the end tags in the reverse order.
  TagPair Tags() const;
};

// The OK action of Format Characters once its dialog has closed: sets the
// pending tag pair and wraps the selection in it (WrapSelection), which
// takes the undo snapshot.
void ApplyCharacterFormat(Workspace& workspace, const CharFormatModel& model);

}  // namespace qm
