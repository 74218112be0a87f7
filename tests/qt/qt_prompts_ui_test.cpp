// The save dialog of the Qt prompts as the user sees it: the file types it
// offers. (The Open dialog is the program's own: open_file_dialog_ui_test.)
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "qt/qt_prompts.h"

namespace qm {
namespace {

constexpr const char* kExportFilter =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm, *.html";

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

struct TypesCase {
  const char* name;
  const char* filter;
  int selected;  // 1-based
  std::vector<std::string> shown;
};

class SaveDialogTypes : public ::testing::TestWithParam<TypesCase> {};

// The type list shows the program's descriptions word for word, with the
// requested one selected.
TEST_P(SaveDialogTypes, ShowTheDescriptionsAsGiven) {
  const TypesCase& c = GetParam();
  QtPrompts prompts;
  FileDialogRequest request{"Export", c.filter, c.selected, QDir::tempPath().toStdString(), "", false};
  WithDialog([&] { return prompts.SaveFile(request); },
             [&](QFileDialog& dialog) {
               EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
               auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
               ASSERT_NE(types, nullptr);
               std::vector<std::string> shown;
               for (int i = 0; i < types->count(); ++i) shown.push_back(types->itemText(i).toStdString());
               EXPECT_EQ(shown, c.shown);
               EXPECT_EQ(types->currentIndex(), c.selected - 1);
             });
}

INSTANTIATE_TEST_SUITE_P(
    Filters, SaveDialogTypes,
    ::testing::Values(TypesCase{
        "UnixExport", kExportFilter, 3, {"All Files (*.*)", "Text Files (*.txt)", "HTML Files (*.htm, *.html)"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
