#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/builder_model.h"

namespace qm {

// The horizontal rule (HRForm, "<HR> - Netscape"): <HR[ SIZE=][ WIDTH=]
// [ ALIGN=][ NOSHADE]>. Its OK action is InsertRule; nothing is required
// and the sizes are written as typed.
class RuleModel : public BuilderModel {
 public:
  static constexpr std::string_view kSize = "Text1";
  static constexpr std::string_view kWidth = "Text2";
  static constexpr std::string_view kNoShade = "Check1";
  // The "Align" options, "1" when chosen; none is chosen at first.
  static constexpr std::array<std::string_view, 3> kAlignOptions{"Option1(0)", "Option1(1)", "Option1(2)"};
  static constexpr std::array<std::string_view, 3> kAlignCaptions{"Left", "Right", "Center"};

  static constexpr std::array<std::string_view, 2> kEnterFields{kSize, kWidth};

  RuleModel();
  std::optional<BuilderMessage> Check() const override { return std::nullopt; }
  std::string Generate() const override;
};

}  // namespace qm
