/*
 * Turns the marquee dialog's fields into one MARQUEE element. The constructor sets its fields to
 * empty strings, Check reports a missing text, and Generate reads the fields back by name and
 * joins their parts, leaving out those with no value.
 */
#include "builders/marquee_builder.h"

namespace qm {
namespace {

// " NAME=" and the value, or nothing for an empty value.
std::string Part(std::string_view name, const std::string& value) {
  if (value.empty()) return {};
  return " " + std::string(name) + "=" + value;
}

}  // namespace

MarqueeModel::MarqueeModel() {
  for (std::string_view f : {kText, kBehavior, kAlign, kLoop, kLeft, kRight, kHeight, kWidth, kVspace, kHspace,
                             kScrollAmount, kScrollDelay, kColor})
    SetField(f, "");
}

std::optional<BuilderMessage> MarqueeModel::Check() const {
  if (Field(kText).empty()) return BuilderMessage{std::string(kNeedText), std::string(kText)};
  return std::nullopt;
}

std::string MarqueeModel::Generate() const {
  // Right unless Left was chosen: a marquee with no direction chosen scrolls
  // to the right.
  std::string out = "<MARQUEE";
  out += Ticked(kLeft) ? " DIRECTION=Left" : " DIRECTION=Right";

  const std::string& behavior = Field(kBehavior);
  // The list caption is not an attribute value, so "Scroll(Default)" is written as
  // BEHAVIOR=Scroll, while "Slide" passes through unchanged.
  out += Part("BEHAVIOR", behavior == "Scroll(Default)" ? std::string("Scroll") : behavior);

  const std::string& align = Field(kAlign);
  // "Bottom(Default)" gives ALIGN=Bottom and "Top" gives ALIGN=Top; "None" and an empty choice
  // write nothing.
  if (align == "Bottom(Default)")
    out += " ALIGN=Bottom";
  else if (align != "None")
    out += Part("ALIGN", align);

  const std::string& loop = Field(kLoop);
  if (loop != "None") out += Part("LOOP", loop);

  out += Part("WIDTH", Field(kWidth));
  out += Part("HEIGHT", Field(kHeight));
  out += Part("VSPACE", Field(kVspace));
  out += Part("HSPACE", Field(kHspace));
  out += Part("SCROLLAMOUNT", Field(kScrollAmount));
  out += Part("SCROLLDELAY", Field(kScrollDelay));
  out += Part("BGCOLOR", Field(kColor));
  out += '>';
  out += Field(kText);
  out += "</MARQUEE>";
  return out;
}

}  // namespace qm
