#include <gtest/gtest.h>

#include "app/command_line.h"

namespace qm {
namespace {

TEST(CommandLine, NamesTheDocumentOrAsksForHelpOrVersion) {
  struct Case {
    std::vector<std::string> args;
    CommandLine::Action action;
    std::string document;
  };
  using A = CommandLine::Action;
  const Case cases[] = {
      {{}, A::Run, ""},
      {{"page.htm"}, A::Run, "page.htm"},
      {{"/tmp/my", "page.htm"}, A::Run, "/tmp/my page.htm"},
      {{"--help"}, A::Help, ""},
      {{"-h"}, A::Help, ""},
      {{"--version"}, A::Version, ""},
      {{"-V"}, A::Version, ""},
      {{"--", "--help"}, A::Run, "--help"},
      {{"a.htm", "--help"}, A::Run, "a.htm --help"},
  };
  for (const Case& c : cases) {
    const CommandLine cl = ParseCommandLine(c.args);
    EXPECT_EQ(cl.action, c.action) << ::testing::PrintToString(c.args);
    EXPECT_EQ(cl.document, c.document) << ::testing::PrintToString(c.args);
  }
}

}  // namespace
}  // namespace qm
