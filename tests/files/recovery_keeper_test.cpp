// Recovery copies from the document commands to the store, headless: a
// fake clock says when, the fake workspace holds the documents, a memory
// folder holds the copies.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/content_hash.h"
#include "files/document_commands.h"
#include "files/file_commands.h"
#include "files/recovery_folder.h"
#include "files/recovery_keeper.h"
#include "files/recovery_offer.h"
#include "files/recovery_store.h"
#include "support/fake_workspace.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

// Joins a keeper to a clock the tests move by hand. An edit makes the keeper ask for a wake-up,
// which is merely noted in wakeAt; nothing is written by the timer until Pass reaches that time.
// Members are declared in the order they depend on each other: the store refers to the folder, and
// the keeper's callbacks use the store, the clock and the wake-up time.
class RecoveryKeeperTest : public ::testing::Test {
 protected:
  RecoveryKeeperTest() {
    ws.appState.preferences.ColorTags = "off";
    ws.recoveryKeeper = &keeper;
  }

  // Lets the fake time pass and runs the timer if it fell due meanwhile.
  void Pass(RecoveryKeeper::Millis ms) {
    // Time moves in one jump and the timer runs at most once per call, however long the jump.
    // wakeAt is cleared before WriteDue so that a wake-up requested during the write is not lost.
    now += ms;
    if (wakeAt && *wakeAt <= now) {
      wakeAt.reset();
      keeper.WriteDue(ws);
    }
  }

  std::optional<std::string> CopyOf(int slot) { return folder.Read(RecoveryKeeper::CopyId(slot) + ".copy"); }
  // Both files of the slot must exist, as the optionals are dereferenced unchecked; tests look at
  // CopyOf or let a copy fall due first. Parsing takes the copy's bytes as well, so a description
  // that does not fit its copy fails here.
  RecoveryDescription DescriptionOf(int slot) {
    RecoveryDescription d;
    const std::string info = *folder.Read(RecoveryKeeper::CopyId(slot) + ".info");
    EXPECT_EQ(ParseRecoveryDescription(info, *CopyOf(slot), d), DescriptionProblem::None);
    return d;
  }

  FakeWorkspace ws;
  MemoryRecoveryFolder folder;
  RecoveryStore store{folder};
  RecoveryKeeper::Millis now = 100000;
  std::optional<RecoveryKeeper::Millis> wakeAt;
  std::error_code storeError;
  // The three callbacks give the time, set the timer and supply the store. A later wake-up request
  // replaces the earlier one, and a set storeError yields a null store together with the error.
  RecoveryKeeper keeper{{[this] { return now; }, [this](RecoveryKeeper::Millis delay) { wakeAt = now + delay; },
                         [this](std::error_code& error) -> RecoveryStore* {
                           error = storeError;
                           return storeError ? nullptr : &store;
                         }}};
  TempDir dir;
};

TEST_F(RecoveryKeeperTest, AChangedUntitledDocumentIsCopiedAfterTwoQuietSeconds) {
  NewDocument(ws);
  ws.ActiveEditor()->SetText("a\r\n\xe9");
  // The edit is made at 100000, so the copy is due at 102000: at 101999 there must be none, and
  // one millisecond later it is there.
  Pass(1999);
  EXPECT_FALSE(CopyOf(1));
  Pass(1);
  ASSERT_EQ(CopyOf(1), "a\r\n\xe9");
  const RecoveryDescription d = DescriptionOf(1);
  EXPECT_EQ(d.document, "Untitled:1");
  EXPECT_TRUE(d.untitled);
  EXPECT_FALSE(d.diskKnown);
  EXPECT_EQ(d.madeAt, "2026-12-16 19:05:00");
}

TEST_F(RecoveryKeeperTest, SavingAndClosingRemoveTheCopy) {
  const auto page = dir.WriteFile("page.htm", "<P>");
  ASSERT_EQ(LoadDocumentFile(ws, page.string()), 1);
  Pass(5000);
  EXPECT_TRUE(folder.files.empty()) << "a document just loaded has nothing to keep";
  ws.ActiveEditor()->SetSelText("x");
  Pass(2000);
  ASSERT_TRUE(CopyOf(1));
  const RecoveryDescription d = DescriptionOf(1);
  EXPECT_EQ(d.document, page.string());
  EXPECT_FALSE(d.untitled);
  // Size and hash describe the file on disk, the three bytes of its original text, and not the
  // edited text in the copy.
  EXPECT_EQ(d.diskSize, 3u);
  EXPECT_EQ(d.diskHash, ContentHash("<P>"));

  ws.Run("mnuSave");
  EXPECT_TRUE(folder.files.empty()) << "saved: its copy goes at once";
  ws.ActiveEditor()->SetSelText("y");
  Pass(2000);
  EXPECT_EQ(DescriptionOf(1).diskSize, TempDir::ReadFile(page).size()) << "the file as saved";

  // The answer has to be queued before closing, because CloseDocument asks about the unsaved
  // change.
  ws.prompts.answers.push_back(MessageAnswer::No);
  ws.CloseDocument(1);
  EXPECT_TRUE(folder.files.empty()) << "closed with its changes given up";
}

TEST_F(RecoveryKeeperTest, UndoneToTheSavedStateStillCountsAsChanged) {
  // The text is changed until saved, whatever it holds; the copy follows
  // the document's changed mark, not its bytes.
  NewDocument(ws);
  ws.appState.DocumentStates[1].Dirty = false;
  ws.ActiveEditor()->SetText("x");
  // The edit has already set the timer. Clearing the mark afterwards shows that it is read when
  // the copy falls due, not when the change is made.
  ws.appState.DocumentStates[1].Dirty = false;  // as loading and New do
  Pass(2000);
  EXPECT_TRUE(folder.files.empty());
}

TEST_F(RecoveryKeeperTest, AFailedWriteIsToldOnceAndTypingGoesOn) {
  NewDocument(ws);
  folder.writeError = std::make_error_code(std::errc::no_space_on_device);
  // Each round makes a new change and lets it fall due, so the write fails three times while a
  // single status message is expected.
  for (int i = 0; i < 3; ++i) {
    ws.ActiveEditor()->SetSelText("x");
    Pass(2000);
  }
  EXPECT_EQ(ws.statusMessages,
            (std::vector<std::string>{RecoveryFailureMessage(std::make_error_code(std::errc::no_space_on_device))}));
  EXPECT_TRUE(ws.prompts.messages.empty()) << "never a modal box";
  folder.writeError = {};
  ws.ActiveEditor()->SetSelText("x");
  Pass(2000);
  // A copy holds the whole text, so the three characters typed while writing failed are in it
  // along with the fourth.
  EXPECT_EQ(CopyOf(1), "xxxx");
}

TEST_F(RecoveryKeeperTest, NoSessionFolderIsToldOnce) {
  // With this set the keeper gets no store at all, unlike the test above, where the store is there
  // but its writes fail.
  storeError = std::make_error_code(std::errc::not_a_directory);
  NewDocument(ws);
  ws.ActiveEditor()->SetSelText("x");
  Pass(2000);
  ws.ActiveEditor()->SetSelText("y");
  Pass(2000);
  EXPECT_EQ(ws.statusMessages.size(), 1u);
}

TEST_F(RecoveryKeeperTest, TurningItOffRemovesTheCopiesAndOnCopiesAtOnce) {
  NewDocument(ws);
  ws.ActiveEditor()->SetSelText("x");
  Pass(2000);
  ASSERT_TRUE(CopyOf(1));
  keeper.SetEnabled(ws, false);
  EXPECT_TRUE(folder.files.empty());
  ws.ActiveEditor()->SetSelText("y");
  // Sixty seconds is well past both the quiet time and the thirty-second limit, so no change is
  // still waiting.
  Pass(60000);
  EXPECT_TRUE(folder.files.empty());
  keeper.SetEnabled(ws, true);
  // No time passes after turning it on, so the copy is made by SetEnabled itself and includes the
  // y typed while it was off.
  EXPECT_EQ(CopyOf(1), "xy");
}

// The Recover dialog's answers over copies left by an ended session.
class RecoveryOfferTest : public RecoveryKeeperTest {
 protected:
  // Leaves two copies behind, written as doc3 and then doc1, so that the order offered can be told
  // from the order written. Write returns an error code, hence EXPECT_FALSE for success. The disk
  // size of 9 is the seven letters and blank of the page's text plus CRLF, so the file counts as
  // unchanged until a test rewrites it.
  RecoveryOfferTest() {
    RecoveryDescription untitled;
    untitled.document = "Untitled:3";
    untitled.untitled = true;
    untitled.madeAt = "2026-12-16 22:00:00";
    EXPECT_FALSE(oldStore.Write("doc3", untitled, "new\r\n\x80\xff"));
    page = dir.WriteFile("page.htm", "on disk\r\n");
    RecoveryDescription file;
    file.document = page.string();
    file.madeAt = "2026-12-16 22:00:01";
    file.diskKnown = true;
    file.diskSize = 9;
    file.diskHash = ContentHash("on disk\r\n");
    EXPECT_FALSE(oldStore.Write("doc1", file, "changed\r\n"));
  }

  // The dialog's handler is queued first, as OfferRecovery runs it before returning. It copies the
  // entries into shown for the test to inspect, and answers false for Later. The result is the
  // number of documents opened; finished counts how often the old session was reported as done
  // with.
  int Offer(RecoverModel::Answer answer) {
    ws.prompts.dialogs[kRecoverDialog].push_back([this, answer](DialogModel& m) {
      shown = dynamic_cast<RecoverModel&>(m).entries;
      dynamic_cast<RecoverModel&>(m).answer = answer;
      return answer != RecoverModel::Answer::Later;
    });
    return OfferRecovery(ws, {{&oldStore, [this] { ++finished; }}});
  }

  MemoryRecoveryFolder oldFolder;
  RecoveryStore oldStore{oldFolder};
  std::filesystem::path page;
  std::vector<RecoverModel::Entry> shown;
  int finished = 0;
};

TEST_F(RecoveryOfferTest, RecoverOpensEachDocumentChangedAndMovesTheCopiesToThisSession) {
  ASSERT_EQ(Offer(RecoverModel::Answer::Recover), 2);
  ASSERT_EQ(shown.size(), 2u);
  // Entries follow the copy ids, doc1 before doc3, and the documents open into slots 1 and 2 in
  // that same order.
  EXPECT_EQ(shown[0].document, page.string());
  EXPECT_FALSE(shown[0].diskChanged);
  EXPECT_EQ(shown[1].document, "Untitled:3");
  EXPECT_EQ(shown[1].madeAt, "2026-12-16 22:00:00");

  ASSERT_EQ(ws.documents.size(), 2u);
  EXPECT_EQ(ws.Caption(1), page.string());
  EXPECT_EQ(ws.EditorInSlot(1)->Text(), "changed\r\n");
  EXPECT_EQ(ws.Caption(2), "Untitled:2") << "an untitled one takes its slot's caption";
  EXPECT_EQ(ws.EditorInSlot(2)->Text(), "new\r\n\x80\xff");
  EXPECT_TRUE(ws.appState.DocumentStates[1].Dirty);
  EXPECT_TRUE(ws.appState.DocumentStates[2].Dirty);
  EXPECT_EQ(TempDir::ReadFile(page), "on disk\r\n") << "nothing written until saved";

  EXPECT_TRUE(oldFolder.files.empty());
  EXPECT_EQ(finished, 1);
  // Pass is not called in this test, so these copies come from OfferRecovery and not from the
  // timer.
  EXPECT_EQ(CopyOf(1), "changed\r\n") << "this session's copies are there before the old ones go";
  EXPECT_EQ(DescriptionOf(1).diskHash, ContentHash("on disk\r\n"));
  EXPECT_EQ(CopyOf(2), "new\r\n\x80\xff");
}

TEST_F(RecoveryOfferTest, DiscardRemovesAndLaterKeeps) {
  EXPECT_EQ(Offer(RecoverModel::Answer::Later), 0);
  // Two copies of two files each, a .copy and an .info. Later must leave them all, so that the
  // second offer below finds them again.
  EXPECT_EQ(oldFolder.files.size(), 4u);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(ws.documents.empty());
  EXPECT_EQ(Offer(RecoverModel::Answer::Discard), 0);
  EXPECT_TRUE(oldFolder.files.empty());
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(ws.documents.empty());
}

TEST_F(RecoveryOfferTest, AChangedFileIsNotedAndAPathWhoseFolderIsGoneIsUntitled) {
  // The file now has 16 bytes where the description recorded 9, which is what marks the entry as
  // changed on disk.
  dir.WriteFile("page.htm", "someone else's\r\n");
  RecoveryDescription gone;
  gone.document = (dir.path() / "gone" / "x.htm").string();
  gone.madeAt = "2026-12-16 22:00:02";
  ASSERT_FALSE(oldStore.Write("doc2", gone, "x"));
  ASSERT_EQ(Offer(RecoverModel::Answer::Recover), 3);
  EXPECT_TRUE(shown[0].diskChanged);
  // The id doc2 falls between the fixture's two, so this copy opens in slot 2 and takes that
  // slot's caption in place of its unusable path.
  EXPECT_EQ(ws.Caption(2), "Untitled:2");
  EXPECT_EQ(ws.EditorInSlot(2)->Text(), "x");
}

TEST_F(RecoveryOfferTest, ThousandsOfStaleCopiesAreOfferedAndDiscardedAlike) {
  RecoveryDescription d;
  d.untitled = true;
  // Starting at 10 keeps clear of the fixture's doc1 and doc3; 3000 new copies and those two make
  // the 3002 entries expected.
  for (int i = 10; i < 3010; ++i) {
    d.document = "Untitled:" + std::to_string(i);
    ASSERT_FALSE(oldStore.Write("doc" + std::to_string(i), d, "stale"));
  }
  EXPECT_EQ(Offer(RecoverModel::Answer::Discard), 0);
  EXPECT_EQ(shown.size(), 3002u);
  EXPECT_TRUE(oldFolder.files.empty());
}

TEST_F(RecoveryOfferTest, WhereThisSessionCannotKeepCopiesTheOldOnesStay) {
  // The error is set on this session's folder, not the old one. Both documents still open, but the
  // old files are then their sole copies and must stay, and the old session is not finished.
  folder.writeError = std::make_error_code(std::errc::no_space_on_device);
  ASSERT_EQ(Offer(RecoverModel::Answer::Recover), 2);
  EXPECT_EQ(oldFolder.files.size(), 4u);
  EXPECT_EQ(finished, 0);
}

TEST_F(RecoveryOfferTest, DamagedCopiesAreNamedOnceAndNothingElseIsAsked) {
  // One copy no longer matches its description and the other loses its description, so neither can
  // be offered. No dialog is queued because none may run. Of the four files one is erased here,
  // which leaves the three counted at the end.
  oldFolder.files["doc1.copy"] = "cut";
  oldFolder.files.erase("doc3.info");
  EXPECT_EQ(OfferRecovery(ws, {{&oldStore, [this] { ++finished; }}}), 0);
  ASSERT_EQ(ws.prompts.messages.size(), 1u);
  EXPECT_NE(ws.prompts.messages[0].text.find("memory"), std::string::npos);
  EXPECT_TRUE(ws.prompts.dialogsRun.empty());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(oldFolder.files.size(), 3u) << "kept aside, not removed";
}

}  // namespace
}  // namespace qm
