#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/builder_model.h"
#include "builders/builder_ids.h"
#include "makers/table_settings.h"

namespace qm {

// Table Properties ("TableSizeForm"): the size of the table and the
// attributes of its TABLE tag and caption. "Co&ntinue..." checks the two
// counts and hands TableSettings to the Table Maker; the document is not
// touched here. Fields by the controls' object names; the option buttons
// and the check box hold "1" when set.
class TableSizeModel : public BuilderModel {
 public:
  static constexpr std::string_view kRows = "Text1";           // "# of Rows:"
  static constexpr std::string_view kColumns = "Text2";        // "# of Columns:"
  static constexpr std::string_view kCaption = "Text3";        // "Table Caption"
  static constexpr std::string_view kAlignTop = "Option1";     // "Align Top"
  static constexpr std::string_view kAlignBottom = "Option2";  // "Align Bottom"
  static constexpr std::string_view kBorder = "Check1";        // "Border"
  static constexpr std::string_view kBorderSize = "Text4";     // "Border Size:"
  static constexpr std::string_view kCellSpacing = "Text5";
  static constexpr std::string_view kCellPadding = "Text6";
  static constexpr std::string_view kWidth = "Combo1";       // "Table Width:"
  static constexpr std::string_view kHeight = "Combo2";      // "Table Height:"
  static constexpr std::string_view kBgColor = "Text7";      // "Background Color:"
  static constexpr std::string_view kBorderColor = "Text8";  // "Border Color:"
  static constexpr std::string_view kBorderLight = "Text9";  // "BorderColorLight:"
  static constexpr std::string_view kBorderDark = "Text10";  // "BorderColorDark:"
  static constexpr std::string_view kContinue = "Command1";
  static constexpr std::string_view kCancel = "Command2";

  static constexpr std::array<std::string_view, 10> kSizeItems{"10%", "20%", "30%", "40%", "50%",
                                                               "60%", "70%", "80%", "90%", "100%"};

  // The row count, then the column count; the focus goes to the field whose
  // count was refused.
  std::optional<BuilderMessage> Check() const override;
  // The settings the fields give; call after Check() passed.
  TableSettings Settings() const;
  // Shows a refused count's message, or fills the program's TableSettings.
  std::optional<BuilderMessage> RunOk(Workspace& workspace) const override;
};

}  // namespace qm
