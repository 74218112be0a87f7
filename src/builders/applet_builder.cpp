/*
 * Turns the applet form's named fields into one APPLET element. The alignment takes its own path:
 * Generate uses the part that ChooseAlign last stored, not the kAlign field, so a new choice has
 * no effect until ChooseAlign is called. Check reports a missing applet name; Generate does not
 * repeat that test.
 */
#include "builders/applet_builder.h"

namespace qm {

AppletModel::AppletModel() {
  for (std::string_view f : {kCode, kAlt, kCodebase, kHeight, kWidth, kVspace, kHspace, kAlign}) SetField(f, "");
}

void AppletModel::ChooseAlign(std::string_view item) {
  if (item == "None" || item.empty())
    appletAlignPart_.clear();
  else if (item == "Bottom(Default)")
    appletAlignPart_ = " ALIGN=Bottom";
  else
    appletAlignPart_ = " ALIGN=" + std::string(item);
}

std::optional<BuilderMessage> AppletModel::Check() const {
  if (Field(kCode).empty()) return BuilderMessage{std::string(kNeedCode), std::string(kCode)};
  return std::nullopt;
}

std::string AppletModel::Generate() const {
  std::string out = "<APPLET CODE=\"" + Field(kCode) + "\"";
  if (!Field(kCodebase).empty()) out += " CODEBASE=\"" + Field(kCodebase) + "\"";
  if (!Field(kAlt).empty()) out += " ALT=\"" + Field(kAlt) + "\"";
  out += appletAlignPart_;
  // The four measures go in unquoted, as typed: a width of 50% gives WIDTH=50%.
  if (!Field(kWidth).empty()) out += " WIDTH=" + Field(kWidth);
  if (!Field(kHeight).empty()) out += " HEIGHT=" + Field(kHeight);
  if (!Field(kVspace).empty()) out += " VSPACE=" + Field(kVspace);
  if (!Field(kHspace).empty()) out += " HSPACE=" + Field(kHspace);
  out += ">\r\n</APPLET>";
  return out;
}

std::string_view AppletAlignExplanation(std::string_view item) {
  for (const AppletAlignItem& a : kAppletAlignItems)
    if (a.item == item) return a.explanation;
  return {};
}

}  // namespace qm
