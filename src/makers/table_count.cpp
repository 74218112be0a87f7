/*
 * Turns a typed row or column count into a whole number from 1 to 50 or into a message.
 * ReadLeadingNumber parses the text for both checks, which differ in what they make of it:
 * TablePropertiesCount judges a finished entry and falls back to 10, while TableResizeCount
 * ignores what may be half typed. Nothing is kept between calls.
 */
#include "makers/table_count.h"

#include <cmath>

namespace qm {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number a text starts with (blanks before it skipped, an optional sign,
// digits with an optional fraction), and whether the whole text is that
// number with nothing but blanks after it.
struct LeadingNumber {
  double value = 0;
  bool whole = false;
};

// Text without digits, such as "abc" or a lone sign, gives value 0 and whole false; "12 rows"
// gives 12 and false, "5." gives 5 and true.
LeadingNumber ReadLeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  double value = 0;
  bool digits = false;
  for (; i < text.size() && IsDigit(text[i]); ++i, digits = true) value = value * 10 + (text[i] - '0');
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    // Each digit weighs a tenth of the one before: "2.25" is 2 + 2 * 0.1 + 5 * 0.01.
    for (++i; i < text.size() && IsDigit(text[i]); ++i, scale /= 10, digits = true) value += (text[i] - '0') * scale;
  }
  while (i < text.size() && IsBlank(text[i])) ++i;
  return LeadingNumber{negative ? -value : value, digits && i == text.size()};
}

const char* Noun(TableDimension dimension) { return dimension == TableDimension::Rows ? "rows" : "columns"; }

}  // namespace

TableCountResult TablePropertiesCount(std::string_view text, TableDimension dimension) {
  const LeadingNumber number = ReadLeadingNumber(text);
  const std::string noun = Noun(dimension);
  if (text.empty() || number.value == 0) return {10, ""};
  // The size is tested before the rest of the text, so "60x" is refused as too large and "12x" as
  // no number. It is also tested unrounded: 50.4 is refused although it would round to 50.
  if (number.value > kMaxTableCells) return {0, "The maximum number of table " + noun + " is 50."};
  if (number.value < 0) return {0, "The number of table " + noun + " cannot be negative.  Please enter 1 to 50."};
  if (!number.whole)
    return {0,
            "The number of table " + noun + " must be a number.  Please enter 1 to 50, or leave the box empty for 10."};
  const long rounded = std::lround(number.value);
  // Reached by a fraction below one half: 0.4 rounds to 0, while 0.5 rounds to 1 and passes.
  if (rounded < 1) return {0, "The minimum number of table " + noun + " is 1."};
  return {static_cast<int>(rounded), ""};
}

TableResizeResult TableResizeCount(std::string_view text, TableDimension dimension) {
  using Action = TableResizeResult::Action;
  const LeadingNumber number = ReadLeadingNumber(text);
  if (text.empty() || number.value == 0 || !number.whole) return {};
  // Compare before rounding so that a huge value cannot overflow the count.
  const long rounded = number.value > kMaxTableCells ? kMaxTableCells + 1 : std::lround(number.value);
  if (rounded < 1 || rounded > kMaxTableCells)
    return {Action::Refuse, 0, std::string("The number of table ") + Noun(dimension) + " must be from 1 to 50."};
  return {Action::Resize, static_cast<int>(rounded), ""};
}

}  // namespace qm
