#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/builder_model.h"

namespace qm {

// Embedded Object (EMBEDITEM): <EMBED SRC="Text1"[ parts]>. Its OK action is
// InsertEmbeddedObject. The parts stand in this order: WIDTH, HEIGHT,
// ALIGN, the controls (HIDDEN or CONTROLS), AUTOSTART, LOOP, ALT.
class EmbeddedObjectModel : public BuilderModel {
 public:
  static constexpr std::string_view kSource = "Text1";  // URL or file; required
  static constexpr std::string_view kAlt = "Text4";
  static constexpr std::string_view kWidth = "Text2";
  static constexpr std::string_view kHeight = "Text3";
  static constexpr std::string_view kControls = "Combo1";  // list; "" when nothing is chosen
  static constexpr std::string_view kAlign = "Combo2";     // list; "" when nothing is chosen
  static constexpr std::string_view kAutostart = "Check1";
  static constexpr std::string_view kLoop = "Check2";

  static constexpr std::array<std::string_view, 3> kEnterFields{kSource, kWidth, kHeight};
  static constexpr std::array<std::string_view, 3> kControlsItems{"Hidden", "Small", "Normal"};
  static constexpr std::array<std::string_view, 3> kAlignItems{"Top", "Middle", "Bottom"};

  // Leaves the focus where it was.
  static constexpr std::string_view kNeedSource = "Please enter object to be embedded in the box below.";

  EmbeddedObjectModel();
  std::optional<BuilderMessage> Check() const override;
  std::string Generate() const override;
  // The undo snapshot is taken only once the source has passed its check,
  // so a refused OK leaves the snapshot of the last change as it was.
  std::optional<BuilderMessage> RunOk(Workspace& workspace) const override;
};

}  // namespace qm
