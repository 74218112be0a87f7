/*
 * Checks the conversion between bare line feeds and CR LF in both directions, then the two
 * chained, then two dialog defaults. Import adds a carriage return without looking at what comes
 * before the line feed, and export ends its output with CR LF.
 */
#include "files/unix_line_ends.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(UnixLineEnds, ImportPutsACarriageReturnBeforeEveryLineFeed) {
  struct Case {
    const char* name;
    // A std::string keeps the embedded NUL of the last case, where 3 bytes become 4.
    std::string file;
    std::string text;
  };
  for (const Case& c :
       {Case{"three lines", "a\nb\nc", "a\r\nb\r\nc"}, Case{"final line feed", "a\n", "a\r\n"},
        Case{"already CR LF", "a\r\nb", "a\r\r\nb"}, Case{"lone CR stays", "a\rb", "a\rb"}, Case{"empty", "", ""},
        Case{"NUL and high bytes", std::string("\0\xff\n", 3), std::string("\0\xff\r\n", 4)}})
    EXPECT_EQ(ImportUnixText(c.file), c.text) << c.name;
}

TEST(UnixLineEnds, ExportDropsEveryCarriageReturnAndEndsWithCrLf) {
  struct Case {
    const char* name;
    std::string text;
    std::string file;
  };
  for (const Case& c : {Case{"three lines", "a\r\nb\r\nc", "a\nb\nc\r\n"}, Case{"lone CR", "a\rb", "ab\r\n"},
                        Case{"empty", "", "\r\n"}, Case{"bare LF", "a\nb", "a\nb\r\n"}})
    EXPECT_EQ(ExportUnixText(c.text), c.file) << c.name;
}

// Not an exact inverse: the text comes back with one extra CR LF at its end.
TEST(UnixLineEnds, ThreeLinesRoundTrip) {
  EXPECT_EQ(ExportUnixText(ImportUnixText("one\ntwo\nthree")), "one\ntwo\nthree\r\n");
}

TEST(UnixLineEnds, ImportStartsInTheWorkingFolderAndExportAsksBeforeReplacing) {
  EXPECT_EQ(UnixImportDialog("/home/u/web/").startFolder, "/home/u/web/");
  EXPECT_TRUE(UnixExportDialog().confirmOverwrite);
}

}  // namespace
}  // namespace qm
