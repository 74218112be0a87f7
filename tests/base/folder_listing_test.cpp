// Listing a folder by the bytes of its names, and which names each file type
// shows.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_filter.h"
#include "base/folder_listing.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace qm {
namespace {

// Keeps the entries' order, so one comparison checks both which names are listed and how they are
// sorted.
std::vector<std::string> Names(const std::vector<FolderEntry>& entries) {
  std::vector<std::string> names;
  for (const FolderEntry& e : entries) names.push_back(e.name);
  return names;
}

// With perm_options::add the read and write bits stay. The default, replace, would leave the file
// with the owner's execute bit alone.
void MakeExecutable(const std::filesystem::path& file) {
  std::filesystem::permissions(file, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
}

// A folder holding a Latin-1 name, names in both cases, hidden names, folders
// (one reached through a link), a program without a dot, a ".exe" that cannot
// be run and a link that leads nowhere.
class FolderListing : public ::testing::Test {
 protected:
  // The names are written out of sorted order on purpose, so a listing that merely kept the order
  // of creation would fail the order test.
  FolderListing() {
    for (const char* name : {"caf\xE9.htm", "page.htm", "OLD.HTML", "notes.txt", "README", "setup.exe", "Zeta.txt",
                             "alpha.txt", ".hidden.htm"})
      temp.WriteFile(name, "x");
    // Permission and name disagree in both directions: "tool" has the execute bit and no
    // extension, "setup.exe" has the extension and no execute bit. A listing that judged programs
    // by name would get both wrong.
    MakeExecutable(temp.WriteFile("tool", "#!/bin/sh\n"));
    std::filesystem::create_directory(temp.path() / "sub");
    std::filesystem::create_directory(temp.path() / "Docs");
    std::filesystem::create_directory(temp.path() / ".git");
    // The target "sub" already exists here, so following the link finds a folder, and "linked" has
    // to be listed as one.
    std::filesystem::create_directory_symlink(temp.path() / "sub", temp.path() / "linked");
    // Nothing creates "gone", so following this link fails. The listing must still hold "broken",
    // as a plain file, and must not report an error for the whole folder.
    std::filesystem::create_symlink(temp.path() / "gone", temp.path() / "broken");
  }

  // Reads the folder anew on each call. A listing error is recorded with EXPECT, not ASSERT, so
  // the entries are still returned and the calling test goes on to its own checks.
  std::vector<FolderEntry> List() {
    std::error_code error;
    auto entries = ListFolder(temp.path().string(), error);
    EXPECT_FALSE(error) << error.message();
    return entries;
  }

  // GoogleTest builds a new fixture for each TEST_F, so every test lists its own folder and may
  // change it freely.
  TempDir temp;
};

TEST_F(FolderListing, FoldersFirstThenFilesByNameWithoutHiddenOnes) {
  // Within each block, names sort without regard to ASCII case: "OLD.HTML" falls between
  // "notes.txt" and "page.htm", while plain byte order would put it ahead of "alpha.txt". "linked"
  // and "sub" come before "alpha.txt" because folders form a block of their own. ".git" and
  // ".hidden.htm" are left out.
  EXPECT_EQ(Names(List()),
            (std::vector<std::string>{"Docs", "linked", "sub", "alpha.txt", "broken", "caf\xE9.htm", "notes.txt",
                                      "OLD.HTML", "page.htm", "README", "setup.exe", "tool", "Zeta.txt"}));
}

TEST_F(FolderListing, TellsFoldersAndProgramsApart) {
  for (const FolderEntry& e : List()) {
    SCOPED_TRACE(e.name);
    const bool folder = e.name == "sub" || e.name == "Docs" || e.name == "linked";
    EXPECT_EQ(e.folder, folder);
    // Folders normally carry the execute bit too, where it means permission to enter. They must
    // still read as not executable, or the program type would take them for programs.
    EXPECT_EQ(e.executable, e.name == "tool");
  }
}

// Names differing only in ASCII case keep a fixed order, by their bytes.
TEST(ListFolder, NamesEqualButForCaseComeInByteOrder) {
  TempDir temp;
  // Needs a file system that tells case apart, since otherwise these four names would make two
  // files. Capitals have the lower byte values ('T' is 0x54, 't' is 0x74), which puts "a.TXT"
  // before "a.txt" once the names tie without case.
  for (const char* name : {"b.txt", "a.TXT", "B.txt", "a.txt"}) temp.WriteFile(name, "");
  std::error_code error;
  EXPECT_EQ(Names(ListFolder(temp.path().string(), error)),
            (std::vector<std::string>{"a.TXT", "a.txt", "B.txt", "b.txt"}));
}

TEST(ListFolder, KeepsTheBytesOfANameThatIsNotUtf8) {
  TempDir temp;
  temp.WriteFile("caf\xE9.htm", "bytes");
  std::error_code error;
  const auto entries = ListFolder(temp.path().string(), error);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "caf\xE9.htm");
  // The shown name is for display only. It has one byte more than the name on disk, so opening a
  // file by it would look for a different name; the path below is built from the raw bytes.
  EXPECT_EQ(ShownName(entries[0].name), "caf\xC3\xA9.htm");
  EXPECT_EQ(TempDir::ReadFile(temp.path() / entries[0].name), "bytes");
}

// An unreadable folder and an empty one both give an empty list, so callers have to look at the
// error code to tell them apart.
TEST(ListFolder, ReportsAFolderItCannotRead) {
  TempDir temp;
  std::error_code error;
  EXPECT_TRUE(ListFolder((temp.path() / "missing").string(), error).empty());
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  temp.WriteFile("page.htm", "x");
  EXPECT_TRUE(ListFolder((temp.path() / "page.htm").string(), error).empty());
  EXPECT_EQ(error, std::errc::not_a_directory);

  // A folder its reader may pass through but not list; root lists anything,
  // so the listing runs as a user whom permissions stop.
  LetOthersReach(temp.path());
  const auto locked = temp.path() / "locked";
  std::filesystem::create_directory(locked);
  // With a file inside, an empty result can only come from the refusal, not from an empty folder.
  temp.WriteFile("locked/inside.htm", "x");
  ::chmod(locked.c_str(), 0300);
  // Folds two checks into one number: the error's value if the list came back empty, -1 if any
  // entry got through. A result of 0 would mean an empty list without an error, so comparing with
  // EACCES covers both.
  const UnprivilegedRun run = RunUnprivileged([folder = locked.string()] {
    std::error_code denied;
    const auto entries = ListFolder(folder, denied);
    return entries.empty() ? denied.value() : -1;
  });
  // If the run did not take place, its result means nothing, so the test stops here and shows the
  // reason.
  ASSERT_TRUE(run.ran) << run.error;
  EXPECT_EQ(run.result, EACCES);
}

// The name becomes part of the test's name, so within a suite it must be unique and hold only
// letters, digits and underscores. The other case structs in these tests follow the same rule.
struct PatternCase {
  const char* name;
  const char* file;
  const char* pattern;
  bool matches;
};

class MatchesPatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(MatchesPatternTest, Matches) {
  const PatternCase& c = GetParam();
  // The file name comes first, then the pattern. Both are strings, so swapping them would still
  // compile.
  EXPECT_EQ(MatchesPattern(c.file, c.pattern), c.matches);
}

// A pattern must use up the whole name. For "a.htm.b.htm" and "*.htm", the first ".htm" leaves
// ".b.htm" over, so the star has to grow until the last ".htm" ends the name; in "a.b.htm.txt" no
// such place exists. Only ASCII letters ignore case: 0xE9 and 0xC9 are the two cases of one
// Latin-1 letter and still differ.
INSTANTIATE_TEST_SUITE_P(Globs, MatchesPatternTest,
                         ::testing::Values(PatternCase{"StarTakesANameWithoutDot", "README", "*", true},
                                           PatternCase{"StarTakesAnEmptyName", "", "*", true},
                                           PatternCase{"ExtensionInOtherCase", "OLD.HTML", "*.htm*", true},
                                           PatternCase{"ExtensionIgnoresCase", "Page.HTM", "*.htm", true},
                                           PatternCase{"LongerExtensionIsNoMatch", "page.html", "*.htm", false},
                                           PatternCase{"DotlessIsNoMatchForDotPattern", "README", "*.txt", false},
                                           PatternCase{"StarBacktracks", "a.b.htm.txt", "*.htm", false},
                                           PatternCase{"StarBacktracksToTheLastDot", "a.htm.b.htm", "*.htm", true},
                                           PatternCase{"QuestionTakesOneByte", "a1.txt", "a?.txt", true},
                                           PatternCase{"QuestionNeedsAByte", "a.txt", "a?.txt", false},
                                           PatternCase{"Latin1ByteMatchesItself", "caf\xE9.htm", "caf?.htm", true},
                                           PatternCase{"Latin1ByteHasNoCase", "caf\xE9", "caf\xC9", false},
                                           PatternCase{"SetWithRange", "page7.htm", "page[0-9].htm", true},
                                           PatternCase{"SetIgnoresCase", "Page.htm", "[p]age.htm", true},
                                           PatternCase{"NegatedSet", "page7.htm", "page[!0-9].htm", false},
                                           PatternCase{"UnclosedBracketIsLiteral", "[a.txt", "[a.txt", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each type of the Open and program lists keeps every folder and its files.
TEST_F(FolderListing, EachTypeListsFoldersAndItsFiles) {
  const auto entries = List();
  const auto types = ParseFileFilter(
      "All Files (*.*)|*.*|HTML Files (*.htm, *.html)|*.htm;*.html|EXE Files (*.exe)|*.exe|"
      "BAT Files (*.bat)|*.bat");
  // Stops the test before types[3] could index past the end.
  ASSERT_EQ(types.size(), 4u);
  EXPECT_EQ(Names(EntriesOfType(entries, types[0])), Names(entries));
  EXPECT_EQ(Names(EntriesOfType(entries, types[1])),
            (std::vector<std::string>{"Docs", "linked", "sub", "caf\xE9.htm", "OLD.HTML", "page.htm"}));
  // An "*.exe" pattern stands for executable files of any name, so "tool" is listed and
  // "setup.exe", which lacks the execute bit, is not.
  EXPECT_EQ(Names(EntriesOfType(entries, types[2])), (std::vector<std::string>{"Docs", "linked", "sub", "tool"}));
  // No file matches, yet the folders remain, so the user can still move on to another folder.
  EXPECT_EQ(Names(EntriesOfType(entries, types[3])), (std::vector<std::string>{"Docs", "linked", "sub"}));
}

struct ShownCase {
  const char* name;
  std::string bytes;
  std::string shown;
};

class ShownNameTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownNameTest, Shows) { EXPECT_EQ(ShownName(GetParam().bytes), GetParam().shown); }

// A Latin-1 byte from 0x80 up becomes two UTF-8 bytes: 0xE9 gives 0xC0 | (0xE9 >> 6) = 0xC3 and
// 0x80 | (0xE9 & 0x3F) = 0xA9. The last rows look like UTF-8 but are not valid: 0xC0 0xAF spells
// "/" in too many bytes, 0xED 0xA0 0x80 would be U+D800, and 0xF4 0x90 0x80 0x80 would be
// U+110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(Names, ShownNameTest,
                         ::testing::Values(ShownCase{"Ascii", "page.htm", "page.htm"},
                                           ShownCase{"Utf8StaysAsItIs", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
                                                     "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
                                           ShownCase{"Latin1ByteBecomesItsLetter", "caf\xE9.htm", "caf\xC3\xA9.htm"},
                                           // One bad byte makes the whole name Latin-1, the valid pair included.
                                           ShownCase{"MixedIsReadAsLatin1", "\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},
                                           ShownCase{"TruncatedSequence", "a\xE2\x82", "a\xC3\xA2\xC2\x82"},
                                           ShownCase{"OverlongSlash", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
                                           ShownCase{"Surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
                                           ShownCase{"PastLastCodePoint", "\xF4\x90\x80\x80",
                                                     "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ResolveCase {
  const char* name;
  const char* folder;
  const char* path;
  const char* resolved;
};

class ResolvePathTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolvePathTest, Resolves) {
  const ResolveCase& c = GetParam();
  EXPECT_EQ(ResolvePath(c.folder, c.path), c.resolved);
}

// For "../img/" from "/srv/www", ".." drops "www", "img" is appended and the final slash goes,
// giving "/srv/img". From "/srv", the first ".." reaches "/" and the other two stay there. An
// absolute path ignores the folder.
INSTANTIATE_TEST_SUITE_P(Paths, ResolvePathTest,
                         ::testing::Values(ResolveCase{"Name", "/srv/www", "a.htm", "/srv/www/a.htm"},
                                           ResolveCase{"NameInRoot", "/", "a.htm", "/a.htm"},
                                           ResolveCase{"KeepsBytes", "/srv", "caf\xE9.htm", "/srv/caf\xE9.htm"},
                                           ResolveCase{"Absolute", "/srv/www", "/etc/x", "/etc/x"},
                                           ResolveCase{"UpAndTrailingSlash", "/srv/www", "../img/", "/srv/img"},
                                           ResolveCase{"PastTheRoot", "/srv", "../../..", "/"},
                                           ResolveCase{"Dots", "/srv/www/", "./a/./b.htm", "/srv/www/a/b.htm"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The root is its own parent. Code that climbs in a loop must therefore stop when the result no
// longer changes, as it never becomes empty.
TEST(ParentFolder, StopsAtTheRoot) {
  EXPECT_EQ(ParentFolder("/srv/www"), "/srv");
  EXPECT_EQ(ParentFolder("/srv"), "/");
  EXPECT_EQ(ParentFolder("/"), "/");
}

}  // namespace
}  // namespace qm
