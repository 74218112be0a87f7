/*
 * Checks how the text of a count box becomes a number of rows or columns from 1 to 50.
 * TablePropertiesCount judges a finished entry and gives either a count or a message, where an
 * empty message means the count is good. TableResizeCount judges text that may still be half
 * typed, so besides resizing and refusing it can ignore. The same text can therefore end
 * differently: "5x" is refused by the first and ignored by the second, and an empty box means ten
 * for the first and nothing for the second.
 */
#include "makers/table_count.h"

#include <gtest/gtest.h>

#include <string>

namespace qm {
namespace {

const std::string kMaxRows = "The maximum number of table rows is 50.";
const std::string kNegativeRows = "The number of table rows cannot be negative.  Please enter 1 to 50.";
const std::string kNotNumberRows =
    "The number of table rows must be a number.  Please enter 1 to 50, or leave the box empty for 10.";
const std::string kMinRows = "The minimum number of table rows is 1.";

struct CountCase {
  const char* text;
  // Compared only when the message is empty; the zeros in the refused cases are fillers.
  int count;
  std::string message;
};

TEST(TablePropertiesCount, GivesTenForNothingAndRefusesWhatLeavesOneToFifty) {
  // The upper limit is applied before rounding and before trailing characters: "50.4" is refused
  // although it would round to 50, and "51x" gets the maximum message, while "5x" is in range and
  // so fails as not a number. Zero means ten, but "0.4" is not zero and rounds to it, so it is
  // refused.
  const CountCase cases[] = {
      {"", 10, ""},
      {"0", 10, ""},
      {"0.0", 10, ""},
      {"abc", 10, ""},  // starts with no number: value 0
      {"   ", 10, ""},  // blanks only
      {"x5", 10, ""},
      {"-0", 10, ""},
      {"1", 1, ""},
      {"7", 7, ""},
      {" 7 ", 7, ""},  // blanks around a number
      {"2.6", 3, ""},  // rounded
      {"2.4", 2, ""},
      {"50", 50, ""},
      {"+12", 12, ""},
      {"51", 0, kMaxRows},
      {"50.4", 0, kMaxRows},
      {"51x", 0, kMaxRows},  // the number it starts with is over 50 already
      {"99999999999999999999999", 0, kMaxRows},
      {"-3", 0, kNegativeRows},
      {"-3x", 0, kNegativeRows},
      {"5x", 0, kNotNumberRows},
      {"5 5", 0, kNotNumberRows},
      {"1e1", 0, kNotNumberRows},
      {"0.4", 0, kMinRows},  // a number that rounds to no rows at all
  };
  for (const CountCase& c : cases) {
    const TableCountResult result = TablePropertiesCount(c.text, TableDimension::Rows);
    EXPECT_EQ(result.message, c.message) << '"' << c.text << '"';
    if (c.message.empty()) EXPECT_EQ(result.count, c.count) << '"' << c.text << '"';
  }
}

TEST(TablePropertiesCount, ColumnMessagesNameColumns) {
  EXPECT_EQ(TablePropertiesCount("51", TableDimension::Columns).message, "The maximum number of table columns is 50.");
  EXPECT_NE(TablePropertiesCount("5x", TableDimension::Columns).message.find("columns"), std::string::npos);
  EXPECT_NE(TablePropertiesCount("-1", TableDimension::Columns).message.find("columns"), std::string::npos);
}

TEST(TableResizeCount, WaitsWhileTypingAndRefusesCountsOutsideOneToFifty) {
  using A = TableResizeResult::Action;
  // A plain "0" may be the start of something longer and is ignored, while "0.2" rounds to no
  // columns and is refused. "1e99" is not taken as a number, but a long run of digits is, and it
  // is over the limit.
  const struct {
    const char* text;
    A action;
    int count;
  } cases[] = {
      {"", A::Ignore, 0},
      {"0", A::Ignore, 0},
      {"-", A::Ignore, 0},
      {"5x", A::Ignore, 0},
      {"abc", A::Ignore, 0},
      {"3", A::Resize, 3},
      {"2.6", A::Resize, 3},
      {"50", A::Resize, 50},
      {"51", A::Refuse, 0},
      {"-3", A::Refuse, 0},
      {"0.2", A::Refuse, 0},
      {"1e99", A::Ignore, 0},
      {"123456789012345678901234567890", A::Refuse, 0},
  };
  for (const auto& c : cases) {
    const TableResizeResult result = TableResizeCount(c.text, TableDimension::Columns);
    EXPECT_EQ(result.action, c.action) << '"' << c.text << '"';
    if (c.action == A::Resize) EXPECT_EQ(result.count, c.count) << '"' << c.text << '"';
    if (c.action == A::Refuse) EXPECT_EQ(result.message, "The number of table columns must be from 1 to 50.");
  }
}

}  // namespace
}  // namespace qm
