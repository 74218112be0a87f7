#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/builder_model.h"

namespace qm {

// Floating Frame (Float): one IFRAME element with the alternative text for
// browsers without floating frames between its tags. Fields by the
// controls' object names; every value goes in as typed, only the source URL
// in quotes.
class FloatingFrameModel : public BuilderModel {
 public:
  static constexpr std::string_view kSource = "Combo1";  // "Source URL:"; required
  static constexpr std::string_view kWidth = "Text1";    // "Width (pixels/%):"; required
  static constexpr std::string_view kHeight = "Text2";   // "Height (pixels/%):"; required
  static constexpr std::string_view kAltText = "Text3";  // the text between the tags
  static constexpr std::string_view kHSpace = "Text4";
  static constexpr std::string_view kVSpace = "Text5";
  static constexpr std::string_view kBorder = "Text6";      // FRAMEBORDER
  static constexpr std::string_view kScrolling = "Check1";  // "1": SCROLLING=YES
  static constexpr std::string_view kAlign = "Combo2";      // "Alignment:"

  // The six text boxes and the two lists; not the "Scrolling?" box.
  static constexpr std::array<std::string_view, 8> kEnterFields{kSource, kWidth,  kHeight, kAltText,
                                                                kHSpace, kVSpace, kBorder, kAlign};
  static constexpr std::array<std::string_view, 3> kAlignItems{"None", "Left", "Right"};

  static constexpr std::string_view kNeedSource = "Please enter Source URL in the box below.";
  static constexpr std::string_view kNeedSize = "Please enter Frame width and height in the appropriate box below.";

  FloatingFrameModel();

  // The source (focus there), then width and height (focus to the width).
  std::optional<BuilderMessage> Check() const override;
  // <IFRAME SRC="..." HEIGHT WIDTH VSPACE HSPACE FRAMEBORDER SCROLLING ALIGN>
  // CRLF, the alternative text, CRLF, </IFRAME>.
  std::string Generate() const override;
};

}  // namespace qm
