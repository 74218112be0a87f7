// The recovery copy store over the memory folder and a real one: what is
// written comes back byte for byte, and what cannot be read is set aside,
// never removed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files/recovery_folder.h"
#include "files/recovery_store.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

struct MemoryFolderEnv {
  MemoryRecoveryFolder folder;
  void Put(const std::string& name, const std::string& bytes) { folder.files[name] = bytes; }
  bool Has(const std::string& name) const { return folder.files.count(name) != 0; }
};

struct DiskFolderEnv {
  TempDir dir;
  DiskRecoveryFolder folder{dir.path()};
  void Put(const std::string& name, const std::string& bytes) { dir.WriteFile(name, bytes); }
  bool Has(const std::string& name) const { return std::filesystem::exists(dir.path() / name); }
};

// Every byte there is, and the line ends of a document.
std::string AllBytes() {
  std::string text = "<P>a\r\nb</P>\r\n";
  for (int b = 0; b < 256; ++b) text += static_cast<char>(b);
  return text;
}

RecoveryDescription FileDescription() {
  RecoveryDescription d;
  // A Latin-1 name, a blank, a percent sign, a line feed: none may change.
  d.document = "/home/u/caf\xe9 100%\n.htm";
  d.madeAt = "2026-12-16 22:48:41";
  d.diskKnown = true;
  d.diskSize = 1234;
  d.diskHash = 0xfedcba9876543210ULL;
  return d;
}

template <typename Env>
class RecoveryStoreTest : public ::testing::Test {
 protected:
  Env env;
  RecoveryStore store{env.folder};
};

using Folders = ::testing::Types<MemoryFolderEnv, DiskFolderEnv>;
TYPED_TEST_SUITE(RecoveryStoreTest, Folders);

TYPED_TEST(RecoveryStoreTest, ACopyComesBackByteForByteWithANonUtf8Path) {
  RecoveryDescription untitled;
  untitled.document = "Untitled:1";
  untitled.untitled = true;
  untitled.madeAt = "2026-12-16 22:48:42";
  ASSERT_FALSE(this->store.Write("doc1", untitled, ""));
  ASSERT_FALSE(this->store.Write("doc2", FileDescription(), AllBytes()));

  const RecoveryStore::Listing listing = this->store.ReadAll();
  ASSERT_EQ(listing.copies.size(), 2u);
  EXPECT_TRUE(listing.keptAside.empty());
  EXPECT_EQ(listing.copies[0].id, "doc1");
  EXPECT_EQ(listing.copies[0].description, untitled);
  EXPECT_EQ(listing.copies[0].text, "");
  EXPECT_EQ(listing.copies[1].description, FileDescription());
  EXPECT_EQ(listing.copies[1].text, AllBytes());
}

TYPED_TEST(RecoveryStoreTest, ADocumentFarPastThirtyTwoKilobytesComesBack) {
  // The editor only warns past 32K: the text can be much longer.
  const std::string big(200000, 'x');
  ASSERT_FALSE(this->store.Write("doc1", FileDescription(), big));
  const RecoveryStore::Listing listing = this->store.ReadAll();
  ASSERT_EQ(listing.copies.size(), 1u);
  EXPECT_EQ(listing.copies[0].text, big);
}

TYPED_TEST(RecoveryStoreTest, ANewerCopyReplacesTheOldAndRemoveLeavesNothing) {
  ASSERT_FALSE(this->store.Write("doc1", FileDescription(), "old"));
  ASSERT_FALSE(this->store.Write("doc1", FileDescription(), "new"));
  ASSERT_EQ(this->store.ReadAll().copies.at(0).text, "new");
  EXPECT_TRUE(this->store.Remove("doc1"));
  EXPECT_TRUE(this->env.folder.List().empty());
  EXPECT_TRUE(this->store.Remove("doc1")) << "removing what is gone is no error";
}

// Each row spoils one thing; the copy must be set aside, not offered and not
// removed, and a second look must not report it again.
struct Damage {
  const char* name;
  std::function<void(std::string& info, std::string& copy)> spoil;
  bool copyKept;  // whether the copy file is there to be set aside
};

const Damage kDamages[] = {
    {"CopyCutShort", [](std::string&, std::string& copy) { copy.resize(copy.size() / 2); }, true},
    {"CopyChangedInPlace", [](std::string&, std::string& copy) { copy[3] ^= 1; }, true},
    {"DescriptionCutShort", [](std::string& info, std::string&) { info.resize(info.size() - 1); }, true},
    {"DescriptionHalved", [](std::string& info, std::string&) { info.resize(info.size() / 2); }, true},
    {"NewerFormat", [](std::string& info, std::string&) { info.replace(info.find(" 1\n"), 3, " 2\n"); }, true},
    {"UnknownFormat", [](std::string& info, std::string&) { info = "garbage\n"; }, true},
    {"BadEscape", [](std::string& info, std::string&) { info.replace(info.find("%e9"), 3, "%zz"); }, true},
    {"EmptyDescription", [](std::string& info, std::string&) { info.clear(); }, true},
};

TYPED_TEST(RecoveryStoreTest, DamagedCopiesAreSetAsideOnceAndNeverRemoved) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    TypeParam env;
    RecoveryStore store(env.folder);
    ASSERT_FALSE(store.Write("doc1", FileDescription(), AllBytes()));
    ASSERT_FALSE(store.Write("doc2", FileDescription(), "good"));
    std::string info = *env.folder.Read("doc1.info");
    std::string copy = *env.folder.Read("doc1.copy");
    damage.spoil(info, copy);
    env.Put("doc1.info", info);
    env.Put("doc1.copy", copy);

    const RecoveryStore::Listing listing = store.ReadAll();
    ASSERT_EQ(listing.copies.size(), 1u);
    EXPECT_EQ(listing.copies[0].text, "good");
    EXPECT_EQ(listing.keptAside, (std::vector<std::string>{"doc1.info", "doc1.copy"}));
    EXPECT_TRUE(env.Has("doc1.info.kept"));
    EXPECT_TRUE(env.Has("doc1.copy.kept"));
    EXPECT_EQ(*env.folder.Read("doc1.info.kept"), info);

    const RecoveryStore::Listing again = store.ReadAll();
    EXPECT_EQ(again.copies.size(), 1u);
    EXPECT_TRUE(again.keptAside.empty());
  }
}

TYPED_TEST(RecoveryStoreTest, HalfAPairIsSetAside) {
  // The program ended between the two writes of a first copy, or a file was
  // lost: neither half is offered.
  this->env.Put("doc1.copy", "text");
  ASSERT_FALSE(this->store.Write("doc2", FileDescription(), "x"));
  this->env.folder.Remove("doc2.copy");
  const RecoveryStore::Listing listing = this->store.ReadAll();
  EXPECT_TRUE(listing.copies.empty());
  EXPECT_EQ(listing.keptAside, (std::vector<std::string>{"doc1.copy", "doc2.info"}));
  EXPECT_TRUE(this->env.Has("doc1.copy.kept"));
}

TYPED_TEST(RecoveryStoreTest, OtherFilesAreLeftAlone) {
  // The session's lock and a writer's temporary file are no copies.
  this->env.Put("lock", "");
  this->env.Put(".quillmark-abc123", "half");
  EXPECT_TRUE(this->store.ReadAll().keptAside.empty());
  EXPECT_TRUE(this->env.Has("lock"));
  EXPECT_TRUE(this->env.Has(".quillmark-abc123"));
}

TEST(MemoryRecoveryFolderTest, AFailingWriteIsReported) {
  MemoryRecoveryFolder folder;
  folder.writeError = std::make_error_code(std::errc::no_space_on_device);
  RecoveryStore store(folder);
  EXPECT_EQ(store.Write("doc1", FileDescription(), "x"), std::errc::no_space_on_device);
}

TEST(DiskRecoveryFolderTest, AFolderThatIsAFileFailsEveryWriteAndListsNothing) {
  TempDir dir;
  DiskRecoveryFolder folder(dir.WriteFile("recovery", "not a folder"));
  RecoveryStore store(folder);
  EXPECT_TRUE(store.Write("doc1", FileDescription(), "x"));
  EXPECT_TRUE(store.ReadAll().copies.empty());
}

TEST(DiskRecoveryFolderTest, ALinkIsNotFollowed) {
  TempDir dir;
  const auto secret = dir.WriteFile("secret", "not ours");
  std::filesystem::create_directory(dir.path() / "session");
  std::filesystem::create_symlink(secret, dir.path() / "session" / "doc1.copy");
  DiskRecoveryFolder folder(dir.path() / "session");
  EXPECT_FALSE(folder.Read("doc1.copy"));
  EXPECT_TRUE(folder.List().empty());
}

}  // namespace
}  // namespace qm
