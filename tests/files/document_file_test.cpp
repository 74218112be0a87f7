/*
 * Feeds real files from a temporary folder to the readers and checks the status and the bytes that
 * come back together. The document reader has a size limit and the whole-file reader has not,
 * while both refuse a folder. The remaining tests cover the pure text helpers that a load relies
 * on: the message for each status, the check for a template's ending, and the caption a loaded
 * path gets.
 */
#include "files/document_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace qm {
namespace {

TEST(ReadDocumentFile, RefusesFilesOf32001BytesOrMore) {
  TempDir dir;
  // The two middle cases sit on either side of the limit: 32000 bytes is read whole, 32001 is
  // refused.
  struct Case {
    size_t size;
    FileReadStatus status;
  };
  for (const Case& c : {Case{0, FileReadStatus::Ok}, Case{32000, FileReadStatus::Ok},
                        Case{32001, FileReadStatus::TooLarge}, Case{100000, FileReadStatus::TooLarge}}) {
    const auto file = dir.WriteFile("f" + std::to_string(c.size), std::string(c.size, 'x'));
    const FileRead read = ReadDocumentFile(file);
    EXPECT_EQ(read.status, c.status) << c.size;
    // A refused file must hand back no bytes at all, not a truncated first part.
    EXPECT_EQ(read.bytes.size(), c.status == FileReadStatus::Ok ? c.size : 0u) << c.size;
  }
}

TEST(ReadDocumentFile, KeepsEveryByteUnchanged) {
  TempDir dir;
  std::string bytes;
  for (int round = 0; round < 2; ++round)
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  // Mixed line ends close the data (CR LF, a bare LF, a bare CR), so any newline translation would
  // change the 516 bytes.
  bytes += "\r\n\n\r";
  const FileRead read = ReadDocumentFile(dir.WriteFile("all.bin", bytes));
  EXPECT_EQ(read.status, FileReadStatus::Ok);
  EXPECT_EQ(read.bytes, bytes);
}

TEST(ReadDocumentFile, CannotOpenWhatIsNotAReadableFile) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "folder.htm");
  // Opening a pipe for reading normally waits for a writer, and there is none here, so a plain
  // blocking open would hang the test.
  ASSERT_EQ(::mkfifo((dir.path() / "pipe.htm").c_str(), 0600), 0);
  for (const char* name : {"missing.htm", "folder.htm", "pipe.htm"}) {
    const FileRead read = ReadDocumentFile(dir.path() / name);
    EXPECT_EQ(read.status, FileReadStatus::CannotOpen) << name;
    EXPECT_TRUE(read.bytes.empty()) << name;
  }
}

TEST(ReadDocumentFile, CannotOpenWithoutReadPermission) {
  TempDir dir;
  LetOthersReach(dir.path());
  const auto readable = dir.WriteFile("open.htm", "x");
  const auto locked = dir.WriteFile("secret.htm", "x");
  ::chmod(readable.c_str(), 0644);
  ::chmod(locked.c_str(), 0200);
  // Root reads anything, so the reads happen as a user permissions stop; the
  // readable file beside the locked one shows that user reaches the folder.
  for (const auto& [file, status] :
       {std::pair{readable, FileReadStatus::Ok}, std::pair{locked, FileReadStatus::CannotOpen}}) {
    const UnprivilegedRun run =
        RunUnprivileged([&file = file] { return static_cast<int>(ReadDocumentFile(file).status); });
    ASSERT_TRUE(run.ran) << run.error;
    EXPECT_EQ(run.result, static_cast<int>(status)) << file;
  }
}

TEST(ReadWholeFile, HasNoSizeLimit) {
  TempDir dir;
  const std::string big(100000, 'y');
  const FileRead read = ReadWholeFile(dir.WriteFile("big.txt", big));
  EXPECT_EQ(read.status, FileReadStatus::Ok);
  EXPECT_EQ(read.bytes, big);
  EXPECT_EQ(ReadWholeFile(dir.path()).status, FileReadStatus::CannotOpen);
}

TEST(LoadFailureMessage, NamesThePathOrTheLimit) {
  EXPECT_EQ(LoadFailureMessage(FileReadStatus::CannotOpen, "/x/a b.htm"), "Can't open file: /x/a b.htm");
  EXPECT_EQ(LoadFailureMessage(FileReadStatus::ReadError, "/x/a.htm"), "Can't open file: /x/a.htm");
  EXPECT_EQ(LoadFailureMessage(FileReadStatus::TooLarge, "/x/a.htm"),
            "Quillmark cannot open documents larger than 32K.");
  EXPECT_EQ(LoadFailureMessage(FileReadStatus::Ok, "/x/a.htm"), "");
}

TEST(IsTemplatePath, EndsInQmtInAnyCase) {
  struct Case {
    const char* path;
    bool isTemplate;
  };
  // The check is on the last three letters without a dot, so "qmt" and "pageqmt" count as
  // templates, while a trailing space or a further extension does not.
  for (const Case& c : {Case{"/p/page.qmt", true}, Case{"/p/PAGE.QMT", true}, Case{"/p/x.QmT", true}, Case{"qmt", true},
                        Case{"/p/pageqmt", true}, Case{"/p/page.htm", false}, Case{"/p/page.qmt ", false},
                        Case{"mt", false}, Case{"", false}, Case{"/p/page.qmt.htm", false}})
    EXPECT_EQ(IsTemplatePath(c.path), c.isTemplate) << c.path;
}

TEST(LoadedDocumentCaption, TemplatesOpenUntitled) {
  EXPECT_EQ(LoadedDocumentCaption("/p/page.QMT", 3), "Untitled:3");
  EXPECT_EQ(LoadedDocumentCaption("/p/page.htm", 3), "/p/page.htm");
}

}  // namespace
}  // namespace qm
