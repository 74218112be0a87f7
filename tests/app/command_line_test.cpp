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

TEST(CommandLine, ARelativeDocumentIsTakenFromTheStartFolder) {
  struct Case {
    std::string document;
    std::string startFolder;
    std::string path;
  };
  const Case cases[] = {
      {"page.htm", "/home/ann/site", "/home/ann/site/page.htm"},
      {"sub/my page.htm", "/home/ann/", "/home/ann/sub/my page.htm"},
      {"../caf\xe9.htm", "/srv/www", "/srv/www/../caf\xe9.htm"},
      {"/abs/page.htm", "/home/ann", "/abs/page.htm"},
      {"", "/home/ann", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveDocumentPath(c.document, c.startFolder), c.path) << c.document;
}

}  // namespace
}  // namespace qm
