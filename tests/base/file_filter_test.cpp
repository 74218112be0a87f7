// Reading the program's filter lists into what the file dialogs show and match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_filter.h"

namespace qm {
namespace {

struct EntryCase {
  const char* name;
  const char* filter;
  std::vector<std::string> labels;
  std::vector<std::vector<std::string>> patterns;
  std::vector<bool> executables;
};

class ParseFileFilterTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ParseFileFilterTest, LabelsStayAsGivenAndPatternsMatchHere) {
  const EntryCase& c = GetParam();
  const auto entries = ParseFileFilter(c.filter);
  ASSERT_EQ(entries.size(), c.labels.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].label, c.labels[i]);
    EXPECT_EQ(entries[i].patterns, c.patterns[i]);
    EXPECT_EQ(entries[i].executables, c.executables[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Filters, ParseFileFilterTest,
    ::testing::Values(
        // "*.*" must also list names without a dot; ";" and ", " both separate.
        EntryCase{"OpenDialog",
                  "All Files (*.*)|*.*|HTML Files (*.htm, *.html)|*.htm;*.html|UNIX HTML Files "
                  "(*.htm, *.html)|*.htm, *.html",
                  {"All Files (*.*)", "HTML Files (*.htm, *.html)", "UNIX HTML Files (*.htm, *.html)"},
                  {{"*"}, {"*.htm", "*.html"}, {"*.htm", "*.html"}},
                  {false, false, false}},
        // Programs here have no ".exe": the entry keeps its text and lists
        // executable files of any name.
        EntryCase{"Programs",
                  "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat",
                  {"All Files (*.*)", "EXE Files (*.exe)", "BAT Files (*.bat)"},
                  {{"*"}, {"*"}, {"*.bat"}},
                  {false, true, false}},
        EntryCase{"ExeInAnyCaseAmongOthers", "Programs|*.com;*.EXE", {"Programs"}, {{"*"}}, {true}},
        // Patterns of only separators, or none at all, list everything.
        EntryCase{"MissingPatterns", "Everything| ; ,|Last", {"Everything", "Last"}, {{"*"}, {"*"}}, {false, false}},
        EntryCase{"Empty", "", {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
