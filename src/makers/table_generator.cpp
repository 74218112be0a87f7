/*
 * Writes a table's HTML from its settings and grid, and turns a typed colour into the three bytes
 * a swatch shows. GenerateTable walks the cells row by row, counting from 1, and hands each cell's
 * properties and text to AppendCell, which adds to the one output string. Neither changes the grid
 * or the settings.
 */
#include "makers/table_generator.h"

#include <array>
#include <utility>

#include "makers/table_grid.h"
#include "makers/table_settings.h"

namespace qm {
namespace {

// The cell attributes in the order the tag writes them.
constexpr std::array<std::pair<CellProp, std::string_view>, 8> kCellAttributes{{
    {CellProp::ColSpan, " COLSPAN="},
    {CellProp::RowSpan, " ROWSPAN="},
    {CellProp::Align, " ALIGN="},
    {CellProp::VAlign, " VALIGN="},
    {CellProp::BgColor, " BGCOLOR="},
    {CellProp::BorderColor, " BORDERCOLOR="},
    {CellProp::BorderColorLight, " BORDERCOLORLIGHT="},
    {CellProp::BorderColorDark, " BORDERCOLORDARK="},
}};

void AppendCell(std::string& out, const CellProps& props, const std::string& text) {
  const std::string_view tag = props.IsHeader() ? "TH" : "TD";
  out += "                <";
  out += tag;
  for (const auto& [prop, attribute] : kCellAttributes) {
    // A property not set leaves no trace in the tag; a set one is written as stored, without
    // quotes.
    if (props[prop].empty()) continue;
    out += attribute;
    out += props[prop];
  }
  out += '>';
  const std::string& face = props[CellProp::FontFace];
  const std::string& size = props[CellProp::FontSize];
  const std::string& colour = props[CellProp::FontColor];
  // One font property is enough to open the FONT tag, and the same flag decides its closing below,
  // so the two stay paired.
  const bool font = !face.empty() || !size.empty() || !colour.empty();
  if (font) {
    out += "<FONT";
    if (!face.empty()) out += " FACE=\"" + face + "\"";
    if (!size.empty()) out += " SIZE=" + size;
    if (!colour.empty()) out += " COLOR=" + colour;
    out += '>';
  }
  // The text goes in unescaped, which lets a cell hold markup such as an image tag.
  out += text;
  if (font) out += "</FONT>";
  out += "</";
  out += tag;
  out += ">\r\n";
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

}  // namespace

std::string GenerateTable(const TableSettings& s, const TableGrid& grid) {
  std::string out;
  // An estimate that only spares reallocations: 3 rows of 4 columns reserve 3 * (32 + 4 * 48) =
  // 672 bytes, and a longer table still fits.
  out.reserve(static_cast<std::size_t>(grid.Rows()) * (32 + static_cast<std::size_t>(grid.Columns()) * 48));
  out += "<TABLE";
  // Each string is appended as it stands, so it has to bring its own leading blank and attribute
  // name.
  for (const std::string* attribute : {&s.border, &s.cellSpacing, &s.cellPadding, &s.width, &s.height,
                                       &s.backgroundColor, &s.borderColor, &s.borderColorLight, &s.borderColorDark})
    out += *attribute;
  out += '>';
  out += s.caption;
  out += "\r\n";
  for (int r = 1; r <= grid.Rows(); ++r) {
    out += "        <TR>\r\n";
    for (int c = 1; c <= grid.Columns(); ++c) AppendCell(out, grid.Props({r, c}), grid.Text({r, c}));
    out += "        </TR>\r\n";
  }
  out += "</TABLE>";
  return out;
}

Rgb HexColorToRgb(std::string_view text) {
  if (text.empty()) return Rgb{192, 192, 192};
  std::array<int, 6> d{};
  // The digits start as zeros, so a short text is filled up on the right: "FF8000" gives 255, 128,
  // 0 and "FF" gives 255, 0, 0.
  for (std::size_t i = 0; i < d.size() && i < text.size(); ++i) d[i] = HexDigit(text[i]);
  return Rgb{static_cast<std::uint8_t>(16 * d[0] + d[1]), static_cast<std::uint8_t>(16 * d[2] + d[3]),
             static_cast<std::uint8_t>(16 * d[4] + d[5])};
}

}  // namespace qm
