/*
 * Turns the text typed for a table's size and look into a TableSettings record whose attributes
 * are already spelled out as HTML. RunOk drives it: Check parses both counts, and only when
 * neither is refused does Settings parse them again and build the strings. A refusal leaves the
 * workspace's record as it was.
 */
#include "makers/table_properties.h"

#include "base/app_state.h"
#include "base/workspace.h"
#include "makers/table_count.h"
#include "makers/table_settings.h"

namespace qm {

std::optional<BuilderMessage> TableSizeModel::Check() const {
  const std::pair<std::string_view, TableDimension> counts[] = {{kRows, TableDimension::Rows},
                                                                {kColumns, TableDimension::Columns}};
  // An empty message means the count was accepted. With both counts refused, only the rows message
  // comes back.
  for (const auto& [field, dimension] : counts) {
    TableCountResult result = TablePropertiesCount(Field(field), dimension);
    if (!result.message.empty()) return BuilderMessage{std::move(result.message), std::string(field)};
  }
  return std::nullopt;
}

TableSettings TableSizeModel::Settings() const {
  TableSettings s;
  s.rows = TablePropertiesCount(Field(kRows), TableDimension::Rows).count;
  s.columns = TablePropertiesCount(Field(kColumns), TableDimension::Columns).count;
  // An empty field drops its attribute altogether. A width of 50% gives WIDTH="50%", while a
  // spacing of 2 gives CELLSPACING=2.
  auto attribute = [this](std::string_view name, std::string_view field, bool quoted) {
    const std::string& value = Field(field);
    if (value.empty()) return std::string();
    return std::string(name) + (quoted ? "\"" + value + "\"" : value);
  };
  s.height = attribute(" HEIGHT=", kHeight, true);
  s.width = attribute(" WIDTH=", kWidth, true);
  if (!Field(kCaption).empty()) {
    // Top wins if both are ticked; with neither, CAPTION carries no ALIGN.
    const std::string align = Ticked(kAlignTop) ? " ALIGN=Top" : Ticked(kAlignBottom) ? " ALIGN=Bottom" : "";
    s.caption = "\r\n<CAPTION" + align + ">" + Field(kCaption) + "</CAPTION>";
  }
  s.cellSpacing = attribute(" CELLSPACING=", kCellSpacing, false);
  s.cellPadding = attribute(" CELLPADDING=", kCellPadding, false);
  s.backgroundColor = attribute(" BGCOLOR=", kBgColor, false);
  // The dialog only disables the size and colour fields when the box is cleared, so they may still
  // hold text; the tick decides whether it is used.
  if (Ticked(kBorder)) {
    s.border = Field(kBorderSize).empty() ? " BORDER" : " BORDER=" + Field(kBorderSize);
    s.borderColor = attribute(" BORDERCOLOR=", kBorderColor, false);
    s.borderColorLight = attribute(" BORDERCOLORLIGHT=", kBorderLight, false);
    s.borderColorDark = attribute(" BORDERCOLORDARK=", kBorderDark, false);
  }
  return s;
}

std::optional<BuilderMessage> TableSizeModel::RunOk(Workspace& workspace) const {
  if (std::optional<BuilderMessage> failed = Check()) {
    workspace.services().prompts.Message(failed->text);
    return failed;
  }
  // Replaces the whole record, so no attribute of an earlier run outlives an emptied field.
  workspace.Record<TableSettings>() = Settings();
  return std::nullopt;
}

}  // namespace qm
