#pragma once

#include <optional>
#include <string_view>

#include "base/builder_model.h"

namespace qm {

// Convert to HTML: the selection becomes a bulleted list or a table. The
// fields are the four option buttons, at most one of them ticked.
class ConvertModel : public BuilderModel {
 public:
  static constexpr std::string_view kForm = "Convert";
  static constexpr std::string_view kSpace = "optSpace";
  static constexpr std::string_view kTab = "optTab";
  static constexpr std::string_view kComma = "optComma";
  static constexpr std::string_view kList = "optList";

  std::optional<BuilderMessage> Check() const override;
  // The selection converted by the ticked option.
  std::string Convert(std::string_view selection) const;
  // The undo snapshot, the option check, then the selection replaced by its
  // conversion in one edit, the caret after it.
  std::optional<BuilderMessage> RunOk(Workspace& workspace) const override;
};

}  // namespace qm
