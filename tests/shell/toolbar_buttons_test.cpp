/*
 * Checks that disabling the toolbar leaves just two buttons enabled, that enabling brings the
 * others back, and that a follower hears of both changes.
 */
#include <gtest/gtest.h>

#include "shell/toolbar_buttons.h"

namespace qm {
namespace {

TEST(ToolbarButtons, DisablingKeepsNewAndOpen) {
  ToolbarButtons buttons;
  // Starts true, so false can only come from the callback.
  bool bold = true;
  buttons.Follow("SSCommand7", [&](bool on) { bold = on; });
  buttons.DisableToolbarButtons();
  for (const std::string& n : buttons.names())
    EXPECT_EQ(buttons.IsEnabled(n), n == "SSCommand13" || n == "SSCommand14") << n;
  EXPECT_FALSE(bold);
  EXPECT_TRUE(buttons.IsEnabled("SSCommand13"));
  buttons.EnableToolbarButtons();
  EXPECT_TRUE(bold);
  EXPECT_TRUE(buttons.IsEnabled("SSCommand26(8)"));
  EXPECT_TRUE(buttons.IsEnabled("Command1(4)"));
}

}  // namespace
}  // namespace qm
