#pragma once

#include <string>
#include <string_view>

namespace qm {

// Which count a check is about: the messages name rows or columns.
enum class TableDimension { Rows, Columns };

// A count typed into Table Properties' "# of Rows:" or "# of Columns:".
// Empty, a number of value 0 or a text that starts with no number gives 10;
// a number is taken to the nearest whole number. Anything that would give a
// count outside 1 to 50 is refused with the message to show.
struct TableCountResult {
  int count = 0;
  std::string message;  // empty when the count is good
};
TableCountResult TablePropertiesCount(std::string_view text, TableDimension dimension);

// A count typed into the Table Maker's "Rows:" or "Columns:". Empty, value
// 0 or not a number: nothing happens yet (the user is still typing). A
// number is rounded; one outside 1 to 50 is refused with a message.
struct TableResizeResult {
  enum class Action { Ignore, Resize, Refuse } action = Action::Ignore;
  int count = 0;
  std::string message;  // for Refuse
};
TableResizeResult TableResizeCount(std::string_view text, TableDimension dimension);

// The largest table the Table Maker holds, in either direction.
inline constexpr int kMaxTableCells = 50;

}  // namespace qm
