#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/builder_model.h"

namespace qm {

// Applet Parameter (Parametr): <PARAM NAME="Text1" VALUE="Text2">, CRLF, one
// line per press of "&Insert" (InsertAppletParam). Nothing is required: an
// empty field leaves its attribute as a bare " NAME=" or " VALUE=". The
// dialog stays open with its fields as they were, ready for the next line.
class AppletParamModel : public BuilderModel {
 public:
  static constexpr std::string_view kName = "Text1";
  static constexpr std::string_view kValue = "Text2";

  static constexpr std::array<std::string_view, 2> kEnterFields{kName, kValue};

  AppletParamModel();
  std::optional<BuilderMessage> Check() const override { return std::nullopt; }
  std::string Generate() const override;
};

}  // namespace qm
