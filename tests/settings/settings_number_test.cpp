/*
 * Runs SettingsNumber over a table of texts: it skips leading blanks, takes a sign and the number
 * that follows, ignores the rest, and gives 0 when there is no number.
 */
#include <gtest/gtest.h>

#include "settings/settings_number.h"

namespace qm {
namespace {

TEST(SettingsNumber, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    int want;
  };
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Results are held within 16
  // bits: 32767.5 would round to 32768 and stays at 32767.
  const Case cases[] = {
      {"10", 10},
      {" 765", 765},
      {"  \t-20", -20},
      {"+7", 7},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"-abc", 0},
      {"12abc", 12},
      {"5000 twips", 5000},
      {"1 2", 1},
      {"0x1F", 0},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"-3.5", -4},
      {"2.51", 3},
      {"2.4999", 2},
      {"0.5", 0},
      {"1.5", 2},
      {".5", 0},
      {".6", 1},
      {"7.", 7},
      {"007", 7},
      {"32767", 32767},
      {"-32768", -32768},
      {"32767.4", 32767},
      {"32767.5", 32767},
      {"32768", 32767},
      {"-32769", -32768},
      {"99999", 32767},
      {"-99999999999999999999", -32768},
      {"1e3", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(SettingsNumber(c.text), c.want) << '"' << c.text << '"';
}

}  // namespace
}  // namespace qm
