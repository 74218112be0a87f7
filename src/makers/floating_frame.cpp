/*
 * Holds the Floating Frame fields as text, checks the required ones and builds the IFRAME element.
 * Generate does not repeat what Check tests: with an empty source it would still write SRC="".
 */
#include "makers/floating_frame.h"

#include <utility>

#include "base/ascii.h"

namespace qm {

FloatingFrameModel::FloatingFrameModel() {
  for (std::string_view field : {kSource, kWidth, kHeight, kAltText, kHSpace, kVSpace, kBorder, kScrolling, kAlign})
    SetField(field, "");
}

std::optional<BuilderMessage> FloatingFrameModel::Check() const {
  if (Field(kSource).empty()) return BuilderMessage{std::string(kNeedSource), std::string(kSource)};
  if (Field(kWidth).empty() || Field(kHeight).empty())
    return BuilderMessage{std::string(kNeedSize), std::string(kWidth)};
  return std::nullopt;
}

std::string FloatingFrameModel::Generate() const {
  std::string tag = "<IFRAME SRC=\"" + Field(kSource) + "\"";
  const std::pair<std::string_view, std::string_view> kSized[] = {
      {"HEIGHT", kHeight}, {"WIDTH", kWidth}, {"VSPACE", kVSpace}, {"HSPACE", kHSpace}, {"FRAMEBORDER", kBorder}};
  // An empty box leaves its attribute out: a width of 300 with no vertical space adds WIDTH=300
  // and no VSPACE.
  for (const auto& [attribute, field] : kSized)
    if (!Field(field).empty()) tag += " " + std::string(attribute) + "=" + Field(field);
  tag += Ticked(kScrolling) ? " SCROLLING=YES" : " SCROLLING=NO";
  const std::string& align = Field(kAlign);
  // Both an untouched list and "None" mean no ALIGN; as the box is editable, "none" in any case
  // counts too.
  if (!align.empty() && !EqualsNoCase(align, "None")) tag += " ALIGN=" + align;
  return tag + ">\r\n" + Field(kAltText) + "\r\n</IFRAME>";
}

}  // namespace qm
