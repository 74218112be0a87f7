// Recovery copies in the real windows: the Options menu's check item, the
// Recover dialog, and start-up offering what an ended session left.
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include "files/recover_dialog.h"
#include "files/recovery_folder.h"
#include "files/recovery_keeper.h"
#include "files/recovery_offer.h"
#include "files/recovery_sessions.h"
#include "files/recovery_store.h"
#include "shell/recovery_host.h"
#include "support/shell_fixture_ui.h"

namespace qm {
namespace {

// Adds an ended session's leftovers to the shell fixture, and removes the recovery root after each
// test so that no copies are offered to the next one.
class RecoveryTest : public ShellFixture {
 protected:
  ~RecoveryTest() override {
    // The window is closed before its recovery folder is removed. The error_code overload keeps a
    // failed removal from throwing out of the destructor.
    CloseQuietly();
    std::error_code ignored;
    std::filesystem::remove_all(RecoveryRootFolder(), ignored);
  }

  // A session folder as a killed instance leaves it: copies, and a lock
  // nobody holds.
  void LeaveEndedSession(const std::string& text) {
    std::error_code error;
    // The session object lives only to the end of this function, so nobody holds its lock by the
    // time a test starts the window.
    auto session = RecoverySession::Create(RecoveryRootFolder(), error);
    ASSERT_TRUE(session) << error.message();
    DiskRecoveryFolder folder(session->folder());
    RecoveryDescription d;
    d.document = "Untitled:4";
    d.untitled = true;
    d.madeAt = "2026-12-16 18:00:00";
    // Write returns an error value: false means the copy was written. An ASSERT here leaves only
    // this helper, not the test that called it.
    ASSERT_FALSE(RecoveryStore(folder).Write("doc4", d, text));
  }
};

TEST_F(RecoveryTest, TheOptionsItemTurnsTheCopiesOffAndOn) {
  StartPlain();
  QAction* keep = Active().item("mnuRecovery");
  ASSERT_NE(keep, nullptr);
  EXPECT_TRUE(keep->isCheckable());
  EXPECT_TRUE(keep->isChecked()) << "on by default";
  keep->trigger();
  EXPECT_FALSE(keep->isChecked());
  EXPECT_FALSE(window->recovery()->Enabled());
  // The empty default makes a key that was never written fail the check, so the menu item must
  // really store its state.
  EXPECT_EQ(settings.Read("Recovery", "Enabled", ""), "off");
  keep->trigger();
  EXPECT_TRUE(keep->isChecked());
  EXPECT_EQ(settings.Read("Recovery", "Enabled", ""), "on");
}

TEST_F(RecoveryTest, TheStoredSettingIsFollowedAtStartUp) {
  // Written before StartPlain, since the window takes the setting while starting.
  settings.Write("Recovery", "Enabled", "off");
  StartPlain();
  EXPECT_FALSE(Active().item("mnuRecovery")->isChecked());
  EXPECT_FALSE(window->recovery()->Enabled());
}

TEST_F(RecoveryTest, StartUpOffersAnEndedSessionsWorkBeforeTheFirstWindow) {
  // The text has a CRLF, markup and a lone 0xE9 byte, which is not valid UTF-8. The comparison
  // after start-up shows that the copy comes back byte for byte.
  LeaveEndedSession("kept <B>text</B>\r\n\xe9");
  RecoverModel offered;
  // The script is queued before StartPlain because the dialog runs during start-up. It copies the
  // model so the entries can be checked once the dialog is over.
  prompts.dialogs[kRecoverDialog].push_back([&](DialogModel& m) {
    auto& model = dynamic_cast<RecoverModel&>(m);
    offered = model;
    EXPECT_EQ(state.DocumentStates.UpperBound(), 0) << "no document window yet";
    model.answer = RecoverModel::Answer::Recover;
    return true;
  });
  StartPlain();
  ASSERT_EQ(offered.entries.size(), 1u);
  EXPECT_EQ(offered.entries[0].document, "Untitled:4");
  EXPECT_EQ(ActiveCaption(), "Untitled:1") << "recovered in place of the start-up page";
  EXPECT_EQ(Active().editor().Text(), "kept <B>text</B>\r\n\xe9");
  EXPECT_TRUE(state.DocumentStates[1].Dirty);
  EXPECT_EQ(state.DocumentStates.UpperBound(), 1);
  EXPECT_TRUE(RecoverySession::TakeOrphaned(RecoveryRootFolder()).empty()) << "the old session is gone";
}

TEST_F(RecoveryTest, NothingToOfferShowsNoDialog) {
  StartPlain();
  EXPECT_TRUE(prompts.dialogsRun.empty());
  EXPECT_EQ(ActiveCaption(), "Untitled:1");
}

// The dialog itself: its list shows the entries literally, its buttons and
// Escape give the three answers.
struct DialogCase {
  // One way to leave the dialog: `act` does what the user would do, and `answer` is what the model
  // must hold afterwards.
  const char* name;
  std::function<void(QDialog&)> act;
  RecoverModel::Answer answer;
};

TEST(RecoverDialogTest, ButtonsAndEscapeGiveTheAnswers) {
  // Escape must count as Later, so closing the dialog never discards work. EnterOnRecover sends
  // Return to whichever widget has the focus, which also checks that Recover is the one focused at
  // first.
  const DialogCase cases[] = {
      {"Recover", [](QDialog& d) { d.findChild<QPushButton*>("Recover")->click(); }, RecoverModel::Answer::Recover},
      {"Discard", [](QDialog& d) { d.findChild<QPushButton*>("Discard")->click(); }, RecoverModel::Answer::Discard},
      {"Later", [](QDialog& d) { d.findChild<QPushButton*>("Later")->click(); }, RecoverModel::Answer::Later},
      {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, RecoverModel::Answer::Later},
      {"EnterOnRecover", [](QDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Return); },
       RecoverModel::Answer::Recover},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecoverModel model;
    // The third value, true here, is what adds the note about the changed file to the line; the
    // second entry has false and shows only name and time. The tags must appear as plain text.
    model.entries.push_back({"/site/<B>caf\xc3\xa9</B>.htm", "2026-12-16 18:00:00", true});
    model.entries.push_back({"Untitled:2", "2026-12-16 18:00:01", false});
    QStringList lines;
    QString title;
    // Title and lines are read before `act`, which closes the dialog. If no dialog came up, the
    // lines stay empty and the size check below fails.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      title = dialog->windowTitle();
      auto* list = dialog->findChild<QListWidget*>("List1");
      for (int i = 0; list && i < list->count(); ++i) lines << list->item(i)->text();
      c.act(*dialog);
    });
    RunRecoverDialog(nullptr, model);
    EXPECT_EQ(model.answer, c.answer);
    EXPECT_EQ(title, "Recover Unsaved Work");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QString::fromUtf8("/site/<B>caf\xc3\xa9</B>.htm    2026-12-16 18:00:00    (the file on disk "
                                          "has changed since)"));
    EXPECT_EQ(lines[1], "Untitled:2    2026-12-16 18:00:01");
  }
}

}  // namespace
}  // namespace qm
