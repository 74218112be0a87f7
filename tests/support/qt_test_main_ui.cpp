// Entry point of the widget tests: a QApplication on the offscreen platform
// unless the caller chose another (test discovery runs this without CTest's
// environment).
#include <QApplication>

#include <cstdlib>

#include <gtest/gtest.h>

#include "qt/widget_policy.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // The program's own rules for every window, as the program installs them.
  qm::InstallUiPolicy();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
