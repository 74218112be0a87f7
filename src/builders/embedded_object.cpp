/*
 * Builds an EMBED tag from the model's text fields. RunOk stops without an active editor, then
 * runs Check and shows its message on failure; only a model that passes goes on to RunBuilderOk.
 */
#include "builders/embedded_object.h"

#include "base/app_state.h"
#include "base/workspace.h"

namespace qm {

EmbeddedObjectModel::EmbeddedObjectModel() {
  for (std::string_view f : {kSource, kAlt, kWidth, kHeight, kControls, kAlign, kAutostart, kLoop}) SetField(f, "");
}

std::optional<BuilderMessage> EmbeddedObjectModel::Check() const {
  if (Field(kSource).empty()) return BuilderMessage{std::string(kNeedSource), ""};
  return std::nullopt;
}

std::optional<BuilderMessage> EmbeddedObjectModel::RunOk(Workspace& workspace) const {
  if (!workspace.ActiveEditor()) return std::nullopt;
  if (std::optional<BuilderMessage> failed = Check()) {
    workspace.services().prompts.Message(failed->text);
    return failed;
  }
  return RunBuilderOk(workspace, *this);
}

// Empty fields add nothing, and a controls value outside the three known words adds no attribute.
// Source a.mid, width 100 and controls Small give SRC="a.mid" WIDTH=100 CONTROLS=SMALLCONSOLE.
std::string EmbeddedObjectModel::Generate() const {
  std::string out = "<EMBED SRC=\"" + Field(kSource) + "\"";
  if (!Field(kWidth).empty()) out += " WIDTH=" + Field(kWidth);
  if (!Field(kHeight).empty()) out += " HEIGHT=" + Field(kHeight);
  if (!Field(kAlign).empty()) out += " ALIGN=" + Field(kAlign);
  const std::string& controls = Field(kControls);
  if (controls == "Hidden")
    out += " HIDDEN=TRUE";
  else if (controls == "Small")
    out += " CONTROLS=SMALLCONSOLE";
  else if (controls == "Normal")
    out += " CONTROLS=CONSOLE";
  if (Ticked(kAutostart)) out += " AUTOSTART=TRUE";
  if (Ticked(kLoop)) out += " LOOP=TRUE";
  if (!Field(kAlt).empty()) out += " ALT=\"" + Field(kAlt) + "\"";
  out += '>';
  return out;
}

}  // namespace qm
