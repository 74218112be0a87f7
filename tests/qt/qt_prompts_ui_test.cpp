// The open and save dialogs of the Qt prompts as the user sees them: the file
// types they offer and the files each type lists.
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QAbstractProxyModel>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "qt/qt_prompts.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

constexpr const char* kOpenFilter =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html|"
    "Quillmark Template (*.qmt)|*.qmt";
constexpr const char* kImportFilter =
    "All Files (*.*)|*.*|UNIX HTML Files (*.htm, *.html)|*.htm;*.html";
constexpr const char* kExportFilter =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm, *.html";
constexpr const char* kProgramFilter =
    "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat";

// Runs `prompt` and, once its file dialog is up, hands the dialog to
// `inspect`; the dialog is then cancelled unless `inspect` closed it.
std::optional<std::string> WithDialog(const std::function<std::optional<std::string>()>& prompt,
                                      const std::function<void(QFileDialog&)>& inspect) {
  bool seen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      if (seen || !dialog || !dialog->isVisible()) continue;
      seen = true;
      poll.stop();
      inspect(*dialog);
      if (dialog->isVisible()) dialog->reject();
      return;
    }
  });
  poll.start(10);
  auto answer = prompt();
  EXPECT_TRUE(seen) << "no file dialog was shown";
  return answer;
}

QComboBox* FileTypes(QFileDialog& dialog) {
  auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
  EXPECT_NE(types, nullptr);
  return types;
}

// What the user picking file type `index` does to the dialog.
void PickType(QFileDialog& dialog, int index) {
  QComboBox* types = FileTypes(dialog);
  types->setCurrentIndex(index);
  emit types->activated(index);
}

// The names the dialog lists in `folder`, once the model has read it.
std::set<std::string> Listed(QFileDialog& dialog, const QString& folder,
                             const std::set<std::string>& expected) {
  auto* files = dialog.findChild<QFileSystemModel*>();
  EXPECT_NE(files, nullptr);
  if (!files) return {};
  // The views show the dialog's proxy model when it has one.
  QAbstractItemModel* shown = files;
  if (QAbstractProxyModel* proxy = dialog.proxyModel()) shown = proxy;
  const auto listed = [&](const QModelIndex& index) {
    return shown == files ? index : dialog.proxyModel()->mapFromSource(index);
  };
  std::set<std::string> names;
  // The model reads folders in the background: wait for what we expect, then
  // report whatever is there.
  for (QDeadlineTimer wait(10000);;) {
    names.clear();
    const QModelIndex parent = listed(files->index(folder));
    for (int row = 0; row < shown->rowCount(parent); ++row)
      names.insert(shown->index(row, 0, parent).data().toString().toStdString());
    if (names == expected || wait.hasExpired()) return names;
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
}

struct TypesCase {
  const char* name;
  const char* filter;
  int selected;  // 1-based
  bool save;
  std::vector<std::string> shown;
};

class FileDialogTypes : public ::testing::TestWithParam<TypesCase> {};

// The type list shows the program's descriptions word for word, with the
// requested one selected.
TEST_P(FileDialogTypes, ShowTheDescriptionsAsGiven) {
  const TypesCase& c = GetParam();
  QtPrompts prompts;
  FileDialogRequest request{"Open", c.filter, c.selected, QDir::tempPath().toStdString(), "", false};
  WithDialog([&] { return c.save ? prompts.SaveFile(request) : prompts.OpenFile(request); },
             [&](QFileDialog& dialog) {
               EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
               QComboBox* types = FileTypes(dialog);
               ASSERT_NE(types, nullptr);
               std::vector<std::string> shown;
               for (int i = 0; i < types->count(); ++i) shown.push_back(types->itemText(i).toStdString());
               EXPECT_EQ(shown, c.shown);
               EXPECT_EQ(types->currentIndex(), c.selected - 1);
             });
}

INSTANTIATE_TEST_SUITE_P(
    Filters, FileDialogTypes,
    ::testing::Values(
        TypesCase{"Open", kOpenFilter, 3, false,
                  {"All Files (*.*)", "Text Files (*.txt)", "HTML Files (*.htm, *.html)",
                   "Quillmark Template (*.qmt)"}},
        TypesCase{"UnixImport", kImportFilter, 2, false,
                  {"All Files (*.*)", "UNIX HTML Files (*.htm, *.html)"}},
        TypesCase{"UnixExport", kExportFilter, 3, true,
                  {"All Files (*.*)", "Text Files (*.txt)", "HTML Files (*.htm, *.html)"}},
        TypesCase{"Programs", kProgramFilter, 2, false,
                  {"All Files (*.*)", "EXE Files (*.exe)", "BAT Files (*.bat)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder with a sub-folder, pages in both letter cases, a text file, a file
// without a dot, a program without ".exe" and a ".exe" that cannot be run.
class FileDialogListing : public ::testing::Test {
 protected:
  FileDialogListing() {
    std::filesystem::create_directory(temp.path() / "sub");
    for (const char* name : {"page.htm", "OLD.HTML", "notes.txt", "README", "setup.exe"})
      temp.WriteFile(name, "x");
    const auto tool = temp.WriteFile("tool", "#!/bin/sh\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    folder = QString::fromStdString(temp.path().string());
  }

  TempDir temp;
  QString folder;
  QtPrompts prompts;
};

// Each type lists what it names, "*.*" including names without a dot.
TEST_F(FileDialogListing, EachTypeListsItsFiles) {
  const std::set<std::string> all = {"sub", "page.htm", "OLD.HTML", "notes.txt", "README",
                                     "setup.exe", "tool"};
  const std::set<std::string> pages = {"sub", "page.htm", "OLD.HTML"};
  for (const char* filter : {kOpenFilter, kExportFilter}) {
    SCOPED_TRACE(filter);
    FileDialogRequest request{"Open", filter, 3, folder.toStdString(), "", false};
    WithDialog([&] { return prompts.OpenFile(request); }, [&](QFileDialog& dialog) {
      EXPECT_EQ(Listed(dialog, folder, pages), pages);
      PickType(dialog, 0);
      EXPECT_EQ(Listed(dialog, folder, all), all);
      PickType(dialog, 1);
      EXPECT_EQ(Listed(dialog, folder, {"sub", "notes.txt"}),
                (std::set<std::string>{"sub", "notes.txt"}));
    });
  }
}

// The program type lists folders and executable files, whatever their names;
// All Files lists everything again, and a program chosen there comes back.
TEST_F(FileDialogListing, TheProgramTypeListsExecutableFiles) {
  const std::set<std::string> programs = {"sub", "tool"};
  const std::set<std::string> all = {"sub", "page.htm", "OLD.HTML", "notes.txt", "README",
                                     "setup.exe", "tool"};
  FileDialogRequest request{"Browse For Browser...", kProgramFilter, 2, folder.toStdString(), "",
                            false};
  const auto chosen = WithDialog([&] { return prompts.OpenFile(request); }, [&](QFileDialog& dialog) {
    EXPECT_EQ(Listed(dialog, folder, programs), programs);
    PickType(dialog, 0);
    EXPECT_EQ(Listed(dialog, folder, all), all);
    PickType(dialog, 1);
    EXPECT_EQ(Listed(dialog, folder, programs), programs);
    dialog.selectFile(folder + "/tool");
    static_cast<QDialog&>(dialog).accept();  // OK, as the user would press it
  });
  EXPECT_EQ(chosen, (temp.path() / "tool").string());
}

}  // namespace
}  // namespace qm
