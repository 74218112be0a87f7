/*
 * Exercises the command line in two layers. The first tests are pure: they feed argument lists to
 * the parser and document names to the path resolver and compare the results. The rest run the
 * check and strip commands on real files in a temporary folder, with string streams standing in
 * for standard output and standard error, and compare the exact text and exit code. Exit code 0
 * means nothing to report, 1 that a check found problems, and 2 that something could not be read
 * or written, which outranks 1.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <sstream>
#include <streambuf>

#include "app/command_line.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

TEST(CommandLine, NamesTheDocumentOrAsksForHelpOrVersion) {
  struct Case {
    std::vector<std::string> args;
    CommandLine::Action action;
    std::string document;
  };
  using A = CommandLine::Action;
  // Words that are not options are joined with one space, so an unquoted path containing a space
  // still names one document. Once the name has begun, a later "--help" belongs to it; a leading
  // "--" is dropped and makes what follows a name even if it looks like an option.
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
  // Resolving only joins text: ".." is not collapsed, a byte that is not valid UTF-8 passes
  // through unchanged, and a start folder ending in a slash does not get a second one. Absolute
  // and empty names come back as they are.
  const Case cases[] = {
      {"page.htm", "/home/ann/site", "/home/ann/site/page.htm"},
      {"sub/my page.htm", "/home/ann/", "/home/ann/sub/my page.htm"},
      {"../caf\xe9.htm", "/srv/www", "/srv/www/../caf\xe9.htm"},
      {"/abs/page.htm", "/home/ann", "/abs/page.htm"},
      {"", "/home/ann", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveDocumentPath(c.document, c.startFolder), c.path) << c.document;
}

// Started in a folder that was removed: the start folder is not known, and a
// relative path ("-" first or not) is refused rather than kept relative.
TEST(CommandLine, ARelativeDocumentIsRefusedWithoutAStartFolder) {
  EXPECT_EQ(ResolveDocumentPath("--new-window=evil.htm", ""), std::nullopt);
  EXPECT_EQ(ResolveDocumentPath("page.htm", ""), std::nullopt);
  EXPECT_EQ(ResolveDocumentPath("/abs/page.htm", ""), "/abs/page.htm");
  // An empty name means no document was given, so there is nothing to resolve and no refusal, even
  // without a start folder.
  EXPECT_EQ(ResolveDocumentPath("", ""), "");
  EXPECT_NE(UnresolvedDocumentMessage("-x.htm").find("-x.htm"), std::string::npos);
}

TEST(CommandLine, CheckAndStripTakeTheirFiles) {
  struct Case {
    std::vector<std::string> args;
    CommandLine::Action action;
    std::vector<std::string> files;
    std::string output;
  };
  using A = CommandLine::Action;
  // "--classic" is an option of the check until "--" and a file name after it, so "--check
  // --classic" alone is invalid for want of a file. Strip takes exactly one file and at most one
  // "-o", before or after the file. In the last case the document name came first, so "--check" is
  // part of that name and the action stays Run.
  const Case cases[] = {
      {{"--check", "a.htm", "b.htm"}, A::Check, {"a.htm", "b.htm"}, ""},
      {{"--check", "--", "-o"}, A::Check, {"-o"}, ""},
      {{"--check"}, A::Invalid, {}, ""},
      {{"--check", "--classic"}, A::Invalid, {}, ""},
      {{"--check", "a.htm", "--classic", "--", "--classic"}, A::Check, {"a.htm", "--classic"}, ""},
      {{"--strip", "a.htm"}, A::Strip, {"a.htm"}, ""},
      {{"--strip", "a.htm", "-o", "a.txt"}, A::Strip, {"a.htm"}, "a.txt"},
      {{"--strip", "-o", "a.txt", "a.htm"}, A::Strip, {"a.htm"}, "a.txt"},
      {{"--strip"}, A::Invalid, {}, ""},
      {{"--strip", "a.htm", "b.htm"}, A::Invalid, {}, ""},
      {{"--strip", "a.htm", "-o"}, A::Invalid, {}, ""},
      {{"--strip", "a.htm", "-o", "x", "-o", "y"}, A::Invalid, {}, ""},
      {{"page.htm", "--check"}, A::Run, {}, ""},
  };
  for (const Case& c : cases) {
    const CommandLine cl = ParseCommandLine(c.args);
    EXPECT_EQ(cl.action, c.action) << ::testing::PrintToString(c.args);
    EXPECT_EQ(cl.files, c.files) << ::testing::PrintToString(c.args);
    EXPECT_EQ(cl.output, c.output) << ::testing::PrintToString(c.args);
    // The error text is set exactly when the action is Invalid.
    EXPECT_EQ(cl.error.empty(), c.action != A::Invalid) << ::testing::PrintToString(c.args);
  }
  // The table does not look at the flag, so both of its values are checked here.
  EXPECT_FALSE(ParseCommandLine({"--check", "a.htm"}).classic);
  EXPECT_TRUE(ParseCommandLine({"--check", "--classic", "a.htm"}).classic);
  EXPECT_NE(UsageText().find("--check [--classic] FILE..."), std::string::npos);
  EXPECT_NE(UsageText().find("--strip FILE [-o OUT]"), std::string::npos);
}

class CommandLineToolsTest : public ::testing::Test {
 protected:
  // The tests of the original rules keep their old expectations.
  int Check(const std::vector<std::string>& files, CheckRules rules = CheckRules::Classic) {
    // Both streams are emptied first, so expectations after a call see only what that call
    // printed. Tests that call the commands directly must do this themselves.
    out.str("");
    err.str("");
    return RunCheckCommand(files, rules, out, err);
  }
  TempDir dir;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(CommandLineToolsTest, CheckPrintsEachErrorWithItsLineAndColumn) {
  const std::string page = dir.WriteFile("page.htm",
                                         "<HTML><BODY>\r\n"
                                         "a > b\r\n"
                                         "<B><I>x</B></I>\r\n"
                                         "</TT>\r\n"
                                         "</BODY></HTML>\r\n"
                                         "<P<BR>\r\n")
                               .string();
  EXPECT_EQ(Check({page}), 1);
  // The classic rules point at the ">" that ends an offending end tag: in "<B><I>x</B></I>" the
  // "</B>" starts at column 8 but is reported at 11. An unended tag is reported where the next "<"
  // interrupts it, column 3 of "<P<BR>".
  EXPECT_EQ(out.str(), page + ":2:3: There is a missing less than sign < on HTML tag.\n" + page +
                           ":3:11: HTML tag is out of order.\n" + page +
                           ":4:5: There is no start tag preceding the end tag.\n" + page +
                           ":6:3: There is a missing greater than sign > on HTML tag.\n");
  EXPECT_EQ(err.str(), "");
}

TEST_F(CommandLineToolsTest, CheckExitCodes) {
  const std::string clean = dir.WriteFile("clean.htm", "<B>x</B>\n").string();
  const std::string bad = dir.WriteFile("bad.htm", "x>").string();
  const std::string missing = (dir.path() / "missing.htm").string();
  EXPECT_EQ(Check({clean}), 0);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(Check({clean, bad}), 1);
  EXPECT_EQ(out.str(), bad + ":1:2: There is a missing less than sign < on HTML tag.\n");
  // An unreadable file wins, and the others are still checked.
  EXPECT_EQ(Check({missing, bad}), 2);
  EXPECT_EQ(out.str(), bad + ":1:2: There is a missing less than sign < on HTML tag.\n");
  EXPECT_EQ(err.str(), "quillmark: " + missing + ": cannot open it\n");
  // Opening a folder can succeed on some systems, so it has to end as unreadable rather than as an
  // empty, faultless page.
  EXPECT_EQ(Check({dir.path().string()}), 2) << "a folder is no page";
}

TEST_F(CommandLineToolsTest, CheckHasNoSizeLimit) {
  std::string big;
  while (big.size() < 64 * 1024) big += "<P>Some text in a paragraph<BR>\r\n";
  const std::string page = dir.WriteFile("big.htm", big + "</B>").string();
  EXPECT_EQ(Check({page}), 1);
  EXPECT_EQ(out.str(),
            page + ":" + std::to_string(big.size() / 33 + 1) + ":4: There is no start tag preceding the end tag.\n");
}

TEST_F(CommandLineToolsTest, CheckWithTheNestingRules) {
  const std::string page = dir.WriteFile("page.htm",
                                         "<HTML><BODY>\r\n"
                                         "<A HREF=\"http://x.org/a/\">a</A> > b\r\n"
                                         "<I><B>x</I></B>\r\n"
                                         "</TT>\r\n"
                                         "<DIV><P<BR>\r\n")
                               .string();
  EXPECT_EQ(Check({page}, CheckRules::Nesting), 1);
  EXPECT_EQ(out.str(), page + ":2:33: Stray \">\" outside any tag\n" + page +
                           ":3:8: </I> closes <I> while <B> is still open\n" + page +
                           ":4:1: </TT> has no open <TT> to close\n" + page + ":5:1: <DIV> is never closed\n" + page +
                           ":5:6: <P> has no closing \">\"\n");
  // P and LI may stay open. The slash that ends the unquoted /x/ belongs to the value; if it
  // closed the element, "</A>" would be reported as having nothing to close.
  const std::string clean = dir.WriteFile("clean.htm", "<P>a<UL><LI>b<LI><A HREF=/x/>c</A></UL>").string();
  EXPECT_EQ(Check({clean}, CheckRules::Nesting), 0);
  EXPECT_EQ(out.str(), "");
}

// Lines end at LF, CR LF or a lone CR, in both rule sets.
TEST_F(CommandLineToolsTest, CheckCountsLinesAtEveryKindOfLineEnd) {
  for (const char* end : {"\n", "\r\n", "\r"}) {
    const std::string e = end;
    const std::string page = dir.WriteFile("lines.htm", "x" + e + e + "ab</U>" + e + "<B>").string();
    EXPECT_EQ(Check({page}, CheckRules::Nesting), 1);
    EXPECT_EQ(out.str(), page + ":3:3: </U> has no open <U> to close\n" + page + ":4:1: <B> is never closed\n");
    EXPECT_EQ(Check({page}, CheckRules::Classic), 1);
    EXPECT_EQ(out.str(), page + ":3:6: There is no start tag preceding the end tag.\n");
  }
}

// Many files at once, some unreadable: every readable one is checked, the
// output keeps the order of the arguments, and the exit code says the worst.
TEST_F(CommandLineToolsTest, CheckManyFilesInArgumentOrder) {
  std::vector<std::string> files;
  std::string expected;
  std::string expectedErr;
  for (int k = 0; k < 40; ++k) {
    const std::string name = "p" + std::to_string(k) + ".htm";
    // Six of the forty files (3, 10, 17, 24, 31 and 38) are never created.
    if (k % 7 == 3) {
      files.push_back((dir.path() / ("missing" + name)).string());
      expectedErr += "quillmark: " + files.back() + ": cannot open it\n";
      continue;
    }
    // Bigger files first, so later ones tend to finish earlier.
    std::string text(static_cast<size_t>(40 - k) * 5000, 'x');
    text += k % 2 ? "</B>" : "<B></B>";
    files.push_back(dir.WriteFile(name, text).string());
    // Only odd files hold a stray "</B>". Its four bytes come last, so its 1-based column is the
    // size less 3: for file 39, 5000 letters and the tag make 5004 bytes and column 5001.
    if (k % 2) expected += files.back() + ":1:" + std::to_string(text.size() - 3) + ": </B> has no open <B> to close\n";
  }
  EXPECT_EQ(Check(files, CheckRules::Nesting), 2);
  EXPECT_EQ(out.str(), expected);
  EXPECT_EQ(err.str(), expectedErr);
}

TEST_F(CommandLineToolsTest, StripWritesToStandardOutputOrTheNamedFile) {
  const std::string page = dir.WriteFile("page.htm", "<H1>Hi</H1>&lt;ok&gt;").string();
  EXPECT_EQ(RunStripCommand(page, "", out, err), 0);
  // The end of the heading breaks the line. Entities are decoded without the result being read as
  // a tag, so "<ok>" survives.
  EXPECT_EQ(out.str(), "Hi\r\n<ok>\r\n");

  out.str("");
  const auto text = dir.path() / "page.txt";
  EXPECT_EQ(RunStripCommand(page, text.string(), out, err), 0);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(TempDir::ReadFile(text), "Hi\r\n<ok>\r\n");
}

// Standard output on a full disk: nothing it is given arrives.
class FullDiskBuffer : public std::streambuf {
 protected:
  // Both ways into the buffer fail, since a stream may send single characters or whole blocks.
  // errno is set as a failed write would set it, because the expected message names that reason.
  int_type overflow(int_type) override {
    errno = ENOSPC;
    return traits_type::eof();
  }
  std::streamsize xsputn(const char*, std::streamsize) override {
    errno = ENOSPC;
    return 0;
  }
};

TEST_F(CommandLineToolsTest, OutputThatCannotBeWrittenIsToldAndExitsWith2) {
  const std::string bad = dir.WriteFile("bad.htm", "x>").string();
  const std::string clean = dir.WriteFile("clean.htm", "<B>x</B>").string();
  struct Case {
    const char* name;
    std::function<int(std::ostream&)> run;
    int exitCode;
  };
  // The first page has a problem, so its check would exit with 1 if the report could be printed;
  // the lost output turns that into 2. A check with nothing to print loses nothing and still exits
  // with 0.
  const Case cases[] = {
      {"strip", [&](std::ostream& o) { return RunStripCommand(bad, "", o, err); }, 2},
      {"check with errors", [&](std::ostream& o) { return RunCheckCommand({bad}, CheckRules::Nesting, o, err); }, 2},
      {"check, nothing to print",
       [&](std::ostream& o) { return RunCheckCommand({clean}, CheckRules::Nesting, o, err); }, 0},
  };
  for (const Case& c : cases) {
    // A stream that has failed stays failed, so each case gets a new one.
    FullDiskBuffer full;
    std::ostream o(&full);
    err.str("");
    EXPECT_EQ(c.run(o), c.exitCode) << c.name;
    EXPECT_EQ(err.str(), c.exitCode ? "quillmark: write error: No space left on device\n" : "") << c.name;
  }
}

TEST_F(CommandLineToolsTest, StripFailuresAreToldAndChangeNothing) {
  const std::string page = dir.WriteFile("page.htm", "<B>x</B>").string();
  const std::string noFolder = (dir.path() / "none" / "out.txt").string();
  EXPECT_EQ(RunStripCommand(page, noFolder, out, err), 2);
  EXPECT_NE(err.str().find("quillmark: " + noFolder + ": "), std::string::npos) << err.str();

  err.str("");
  // The extra "." spells the same file differently, so comparing the two paths as text would miss
  // that the output is the page itself.
  EXPECT_EQ(RunStripCommand(page, (dir.path() / "." / "page.htm").string(), out, err), 2);
  EXPECT_EQ(TempDir::ReadFile(page), "<B>x</B>") << "the page is never its own output";
  EXPECT_NE(err.str().find("would replace the page"), std::string::npos) << err.str();

  err.str("");
  EXPECT_EQ(RunStripCommand((dir.path() / "missing.htm").string(), "", out, err), 2);
  // Nothing empties this stream during the test, so this covers all three failed runs.
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("cannot open it"), std::string::npos);
}

}  // namespace
}  // namespace qm
