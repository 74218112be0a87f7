// The program's Open dialog, driven through the Qt prompts as the user would:
// names in any encoding are listed and come back as their exact bytes, each
// file type lists its files, and typed names and folders are followed.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <stdexcept>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/folder_listing.h"
#include "qt/qt_prompts.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

constexpr const char* kOpenFilter =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html|"
    "Quillmark Template (*.qmt)|*.qmt";
constexpr const char* kImportFilter = "All Files (*.*)|*.*|UNIX HTML Files (*.htm, *.html)|*.htm;*.html";
constexpr const char* kProgramFilter = "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat";

constexpr const char* kLatin1Name = "caf\xE9.htm";
constexpr const char* kLatin1Shown = "caf\xC3\xA9.htm";  // "café.htm"

// Calls `act` with the next modal window of type T once it is shown, for as
// long as `poll` lives.
template <class T>
void OnNextModal(QTimer& poll, std::function<void(T&)> act) {
  QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, act] {
    auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!window || !window->isVisible()) return;
    poll.stop();
    act(*window);
  });
  poll.start(10);
}

// Opens the dialog through the prompts and hands it to `drive`; the dialog is
// cancelled afterwards unless `drive` closed it.
std::optional<std::string> RunOpen(const FileDialogRequest& request, const std::function<void(QDialog&)>& drive) {
  QtPrompts prompts;
  // A message nobody expected would wait for an answer for ever: fail the
  // test and close it instead. Expected ones are answered within a tick.
  QTimer unexpected;
  int waited = 0;
  QObject::connect(&unexpected, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || ++waited < 100) return;
    ADD_FAILURE() << "unexpected message: " << box->text().toStdString();
    box->reject();
    waited = 0;
  });
  unexpected.start(20);
  bool seen = false;
  QTimer poll;
  OnNextModal<QDialog>(poll, [&](QDialog& dialog) {
    seen = true;
    EXPECT_EQ(dialog.objectName(), "OpenFileDialog");
    drive(dialog);
    if (dialog.isVisible()) dialog.reject();
  });
  auto answer = prompts.OpenFile(request);
  EXPECT_TRUE(seen) << "no Open dialog was shown";
  return answer;
}

template <class T>
T& Child(QDialog& dialog, const char* name) {
  T* child = dialog.findChild<T*>(name);
  if (!child) throw std::runtime_error(std::string("no control named ") + name);
  return *child;
}

// What the list shows, top to bottom.
std::vector<std::string> Listed(QDialog& dialog) {
  auto& list = Child<QListWidget>(dialog, "FileList");
  std::vector<std::string> shown;
  for (int row = 0; row < list.count(); ++row) shown.push_back(list.item(row)->text().toStdString());
  return shown;
}

QListWidgetItem* Item(QDialog& dialog, const std::string& shown) {
  auto& list = Child<QListWidget>(dialog, "FileList");
  const auto found = list.findItems(QString::fromStdString(shown), Qt::MatchExactly);
  if (found.size() != 1) throw std::runtime_error("not listed once: " + shown);
  return found.front();
}

// Makes `shown` the current, selected item and presses Enter in the list.
void EnterOn(QDialog& dialog, const std::string& shown) {
  auto& list = Child<QListWidget>(dialog, "FileList");
  list.setCurrentItem(Item(dialog, shown));
  QTest::keyClick(&list, Qt::Key_Return);
}

// Types `text` into the name field and presses Enter there.
void TypeName(QDialog& dialog, const std::string& text) {
  auto& name = Child<QLineEdit>(dialog, "FileName");
  name.setText(QString::fromStdString(text));
  QTest::keyClick(&name, Qt::Key_Return);
}

std::string LookIn(QDialog& dialog) { return Child<QLineEdit>(dialog, "LookIn").text().toStdString(); }

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A folder with a sub-folder, a page with a Latin-1 name, pages in both
// letter cases, a text file, a file without a dot, a program without ".exe"
// and a ".exe" that cannot be run.
class OpenFileDialogTest : public ::testing::Test {
 protected:
  OpenFileDialogTest() {
    temp.WriteFile(kLatin1Name, "<p>caf\xE9</p>");
    for (const char* name : {"page.htm", "OLD.HTML", "notes.txt", "README", "setup.exe"}) temp.WriteFile(name, "x");
    temp.WriteFile("sub/inner.htm", "inner");
    const auto tool = temp.WriteFile("tool", "#!/bin/sh\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
  }

  FileDialogRequest Request(const char* filter = kOpenFilter, int index = 3) const {
    return FileDialogRequest{"Open", filter, index, folder, "", false};
  }

  TempDir temp;
  const std::string folder = temp.path().string();
};

TEST_F(OpenFileDialogTest, ListsALatin1NameAndReturnsItsExactBytes) {
  const auto chosen = RunOpen(Request(), [&](QDialog& dialog) {
    QListWidgetItem* item = Item(dialog, kLatin1Shown);
    EXPECT_EQ(item->data(Qt::UserRole).toByteArray().toStdString(), kLatin1Name);
    // Picking it shows its name; Open takes the listed bytes, not the text.
    Child<QListWidget>(dialog, "FileList").setCurrentItem(item);
    EXPECT_EQ(Child<QLineEdit>(dialog, "FileName").text().toStdString(), kLatin1Shown);
    Child<QPushButton>(dialog, "OpenButton").click();
  });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, folder + "/" + kLatin1Name);
  EXPECT_EQ(ReadBytes(*chosen), "<p>caf\xE9</p>");
}

// A folder with a Latin-1 name is gone into and shown, and its files come
// back under the folder's own bytes.
TEST_F(OpenFileDialogTest, ChoosesAFileInALatin1Folder) {
  temp.WriteFile("d\xE9j\xE0/x.htm", "inside");
  const auto chosen = RunOpen(Request(), [&](QDialog& dialog) {
    EnterOn(dialog, "d\xC3\xA9j\xC3\xA0");
    EXPECT_EQ(LookIn(dialog), ShownName(folder + "/d\xE9j\xE0"));
    EXPECT_EQ(Listed(dialog), std::vector<std::string>{"x.htm"});
    EnterOn(dialog, "x.htm");
  });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(ReadBytes(*chosen), "inside");
  EXPECT_EQ(*chosen, folder + "/d\xE9j\xE0/x.htm");
}

struct TypesCase {
  const char* name;
  const char* filter;
  int index;     // as requested, 1-based
  int selected;  // the row then selected
  std::vector<std::string> shown;
};

class OpenDialogTypes : public ::testing::TestWithParam<TypesCase> {};

// The type list shows the program's descriptions word for word, with the
// requested one selected; the name field has the keyboard.
TEST_P(OpenDialogTypes, ShowTheDescriptionsAsGiven) {
  const TypesCase& c = GetParam();
  FileDialogRequest request{"Browse", c.filter, c.index, "", "", false};
  RunOpen(request, [&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Browse");
    auto& types = Child<QComboBox>(dialog, "FileTypes");
    std::vector<std::string> shown;
    for (int i = 0; i < types.count(); ++i) shown.push_back(types.itemText(i).toStdString());
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(types.currentIndex(), c.selected);
    EXPECT_EQ(dialog.focusWidget(), &Child<QLineEdit>(dialog, "FileName"));
  });
}

INSTANTIATE_TEST_SUITE_P(
    Filters, OpenDialogTypes,
    ::testing::Values(
        TypesCase{
            "Open",
            kOpenFilter,
            3,
            2,
            {"All Files (*.*)", "Text Files (*.txt)", "HTML Files (*.htm, *.html)", "Quillmark Template (*.qmt)"}},
        TypesCase{"UnixImport", kImportFilter, 2, 1, {"All Files (*.*)", "UNIX HTML Files (*.htm, *.html)"}},
        TypesCase{"Programs", kProgramFilter, 2, 1, {"All Files (*.*)", "EXE Files (*.exe)", "BAT Files (*.bat)"}},
        TypesCase{"IndexBelowTheList", kImportFilter, 0, 0, {"All Files (*.*)", "UNIX HTML Files (*.htm, *.html)"}},
        TypesCase{"IndexPastTheList", kImportFilter, 9, 1, {"All Files (*.*)", "UNIX HTML Files (*.htm, *.html)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each type lists the folders and its files, "*.*" including names without a
// dot; changing the type lists again.
TEST_F(OpenFileDialogTest, EachTypeListsItsFiles) {
  RunOpen(Request(), [&](QDialog& dialog) {
    EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"sub", kLatin1Shown, "OLD.HTML", "page.htm"}));
    auto& types = Child<QComboBox>(dialog, "FileTypes");
    types.setCurrentIndex(0);
    EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"sub", kLatin1Shown, "notes.txt", "OLD.HTML", "page.htm",
                                                        "README", "setup.exe", "tool"}));
    types.setCurrentIndex(1);
    EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"sub", "notes.txt"}));
    types.setCurrentIndex(3);
    EXPECT_EQ(Listed(dialog), std::vector<std::string>{"sub"});
  });
}

// The program type lists folders and the files that can be run, whatever
// their names, and a program chosen there comes back.
TEST_F(OpenFileDialogTest, TheProgramTypeListsExecutableFiles) {
  const auto chosen = RunOpen(Request(kProgramFilter, 2), [&](QDialog& dialog) {
    EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"sub", "tool"}));
    Child<QComboBox>(dialog, "FileTypes").setCurrentIndex(2);
    EXPECT_EQ(Listed(dialog), std::vector<std::string>{"sub"});
    Child<QComboBox>(dialog, "FileTypes").setCurrentIndex(1);
    EnterOn(dialog, "tool");
  });
  EXPECT_EQ(chosen, folder + "/tool");
}

// Into a folder from the list and back with Backspace and the Up button; a
// folder typed in the folder field is gone into without opening anything.
TEST_F(OpenFileDialogTest, GoesIntoAFolderAndUpAgain) {
  const auto chosen = RunOpen(Request(), [&](QDialog& dialog) {
    const std::vector<std::string> top = Listed(dialog);
    EXPECT_EQ(LookIn(dialog), folder);
    // Enter acts on the list alone: Open would look for this name in "sub".
    Child<QLineEdit>(dialog, "FileName").setText("page.htm");
    EnterOn(dialog, "sub");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(LookIn(dialog), folder + "/sub");
    EXPECT_EQ(Listed(dialog), std::vector<std::string>{"inner.htm"});
    QTest::keyClick(&Child<QListWidget>(dialog, "FileList"), Qt::Key_Backspace);
    EXPECT_EQ(LookIn(dialog), folder);
    EXPECT_EQ(Listed(dialog), top);

    auto& lookIn = Child<QLineEdit>(dialog, "LookIn");
    lookIn.setText(QString::fromStdString(folder + "/sub/"));
    QTest::keyClick(&lookIn, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "Enter in the folder field opened the file";
    EXPECT_EQ(LookIn(dialog), folder + "/sub");
    Child<QToolButton>(dialog, "UpFolder").click();
    EXPECT_EQ(LookIn(dialog), folder);
    // A folder that is not there leaves the field as it was.
    lookIn.setText(QString::fromStdString(folder + "/nowhere"));
    QTest::keyClick(&lookIn, Qt::Key_Return);
    EXPECT_EQ(LookIn(dialog), folder);
    EXPECT_EQ(Listed(dialog), top);
  });
  EXPECT_FALSE(chosen);
}

TEST_F(OpenFileDialogTest, UpStopsAtTheRoot) {
  FileDialogRequest request = Request();
  request.startFolder = "/";
  RunOpen(request, [&](QDialog& dialog) {
    Child<QToolButton>(dialog, "UpFolder").click();
    EXPECT_EQ(LookIn(dialog), "/");
  });
}

struct TypedCase {
  const char* name;
  std::string typed;  // below the test folder unless it starts with "/"
  bool absolute;
  std::string chosen;  // below the test folder
};

class OpenTypedName : public OpenFileDialogTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(OpenTypedName, ChoosesTheFileNamed) {
  const TypedCase& c = GetParam();
  const auto chosen =
      RunOpen(Request(), [&](QDialog& dialog) { TypeName(dialog, c.absolute ? folder + "/" + c.typed : c.typed); });
  EXPECT_EQ(chosen, folder + "/" + c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Names, OpenTypedName,
                         ::testing::Values(TypedCase{"Listed", "page.htm", false, "page.htm"},
                                           TypedCase{"ListedLatin1", kLatin1Shown, false, kLatin1Name},
                                           TypedCase{"NotListedByTheType", "notes.txt", false, "notes.txt"},
                                           TypedCase{"Relative", "sub/inner.htm", false, "sub/inner.htm"},
                                           TypedCase{"Absolute", "sub/inner.htm", true, "sub/inner.htm"},
                                           TypedCase{"ThroughDots", "sub/../page.htm", false, "page.htm"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A typed folder is gone into, and the name field is cleared for the next name.
TEST_F(OpenFileDialogTest, ATypedFolderIsGoneInto) {
  const auto chosen = RunOpen(Request(), [&](QDialog& dialog) {
    TypeName(dialog, "sub");
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(LookIn(dialog), folder + "/sub");
    EXPECT_TRUE(Child<QLineEdit>(dialog, "FileName").text().isEmpty());
    TypeName(dialog, "inner.htm");
  });
  EXPECT_EQ(chosen, folder + "/sub/inner.htm");
}

// A name that is not there says so and keeps the dialog open; Escape then
// cancels it.
TEST_F(OpenFileDialogTest, AMissingNameIsReportedAndEscapeCancels) {
  std::string message, title;
  const auto chosen = RunOpen(Request(), [&](QDialog& dialog) {
    QTimer poll;
    OnNextModal<QMessageBox>(poll, [&](QMessageBox& box) {
      message = box.text().toStdString();
      title = box.windowTitle().toStdString();
      box.accept();
    });
    TypeName(dialog, "missing.htm");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(LookIn(dialog), folder);
    QTest::keyClick(&Child<QLineEdit>(dialog, "FileName"), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(message, "File not found.");
  EXPECT_EQ(title, "Open");
  EXPECT_FALSE(chosen);
}

// A preset name with its folder opens in that folder, the name ready to open,
// exactly as the file system spells it.
TEST_F(OpenFileDialogTest, APresetPathStartsInItsFolder) {
  FileDialogRequest request = Request();
  request.startFolder = folder + "/sub";
  request.fileName = folder + "/" + kLatin1Name;
  const auto chosen = RunOpen(request, [&](QDialog& dialog) {
    EXPECT_EQ(LookIn(dialog), folder);
    EXPECT_EQ(Child<QLineEdit>(dialog, "FileName").text().toStdString(), kLatin1Shown);
    Child<QPushButton>(dialog, "OpenButton").click();
  });
  EXPECT_EQ(chosen, folder + "/" + kLatin1Name);
}

TEST_F(OpenFileDialogTest, AMissingStartFolderMeansHome) {
  const char* home = std::getenv("HOME");
  ASSERT_TRUE(home && std::filesystem::is_directory(home));
  FileDialogRequest request = Request();
  request.startFolder = "c:\\";
  RunOpen(request, [&](QDialog& dialog) { EXPECT_EQ(LookIn(dialog), ShownName(ResolvePath("/", home))); });
}

}  // namespace
}  // namespace qm
