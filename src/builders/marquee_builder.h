#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/builder_model.h"

namespace qm {

// Marquee: <MARQUEE DIRECTION=...[ parts]>Text1</MARQUEE>. Its OK action is
// InsertMarquee; Enter runs it in no field. Every value is copied as typed:
// the text may hold quotes or line ends, the sizes and the colour are not
// checked.
//
// The parts stand in this order: DIRECTION (always present), then BEHAVIOR,
// ALIGN and LOOP, in the order the dialog shows their boxes, then WIDTH,
// HEIGHT, VSPACE, HSPACE, SCROLLAMOUNT, SCROLLDELAY and BGCOLOR.
class MarqueeModel : public BuilderModel {
 public:
  static constexpr std::string_view kText = "Text1";       // the scrolling text; required
  static constexpr std::string_view kBehavior = "Combo2";  // list; "" when nothing is chosen
  static constexpr std::string_view kAlign = "Combo1";     // list; "" when nothing is chosen
  static constexpr std::string_view kLoop = "Combo3";      // editable
  static constexpr std::string_view kLeft = "Option1(0)";  // "1" when "Left" is chosen
  static constexpr std::string_view kRight = "Option1(1)";
  static constexpr std::string_view kHeight = "Text2";
  static constexpr std::string_view kWidth = "Text3";
  static constexpr std::string_view kVspace = "Text6";
  static constexpr std::string_view kHspace = "Text7";
  static constexpr std::string_view kScrollAmount = "Text8";
  static constexpr std::string_view kScrollDelay = "Text9";
  static constexpr std::string_view kColor = "Text4";  // six digits, no "#"

  static constexpr std::array<std::string_view, 3> kBehaviorItems{"Scroll(Default)", "Slide", "Alternate"};
  static constexpr std::array<std::string_view, 4> kAlignItems{"None", "Top", "Middle", "Bottom(Default)"};
  static constexpr std::array<std::string_view, 11> kLoopItems{"None", "2", "3", "4",  "5",       "6",
                                                               "7",    "8", "9", "10", "Infinite"};

  static constexpr std::string_view kNeedText = "Please enter text to be marqueed in the box below.";

  MarqueeModel();
  std::optional<BuilderMessage> Check() const override;
  std::string Generate() const override;
};

}  // namespace qm
