/*
 * Builds the HR tag from the rule's fields, adding each attribute only when its field is filled or
 * ticked.
 */
#include "builders/rule_builder.h"

namespace qm {

RuleModel::RuleModel() {
  SetField(kSize, "");
  SetField(kWidth, "");
  SetField(kNoShade, "");
  for (std::string_view option : kAlignOptions) SetField(option, "");
}

std::string RuleModel::Generate() const {
  static constexpr std::array<std::string_view, 3> kAlignParts{" ALIGN=left", " ALIGN=right", " ALIGN=center"};
  std::string out = "<HR";
  if (!Field(kSize).empty()) out += " SIZE=" + Field(kSize);
  if (!Field(kWidth).empty()) out += " WIDTH=" + Field(kWidth);
  // The first ticked option wins, so at most one ALIGN is written; both arrays must keep the same
  // order.
  for (std::size_t i = 0; i < kAlignOptions.size(); ++i)
    if (Ticked(kAlignOptions[i])) {
      out += kAlignParts[i];
      break;
    }
  if (Ticked(kNoShade)) out += " NOSHADE";
  out += '>';
  return out;
}

}  // namespace qm
