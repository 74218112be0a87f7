// Entry point of the widget tests: a QApplication on the offscreen platform
// unless the caller chose another (test discovery runs this without CTest's
// environment).
#include <QApplication>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "qt/widget_policy.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Recovery copies of the windows under test go to a folder of this run,
  // never among the user's own.
  char stateFolder[] = "/tmp/quillmark-ui-tests-XXXXXX";
  const bool ownState = mkdtemp(stateFolder) != nullptr;
  if (ownState) setenv("XDG_STATE_HOME", stateFolder, 1);
  QApplication app(argc, argv);
  // The program's own rules for every window, as the program installs them.
  qm::InstallUiPolicy();
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  if (ownState) std::filesystem::remove_all(stateFolder, ignored);
  return result;
}
