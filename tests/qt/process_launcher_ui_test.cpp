// The real launcher starts a program detached, with every argument reaching
// it as the exact bytes given, and says when a program cannot be started.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "qt/process_launcher.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

TEST(ProcessLauncher, ArgumentsArriveWholeAsTheirBytes) {
  TempDir dir;
  const std::string out = (dir.path() / "out").string();
  const std::string odd = "a b;echo no $HOME 'q\" caf\xE9.htm";
  ProcessLauncher launcher;
  ASSERT_TRUE(launcher.Start(
      "/bin/sh", {"-c", "printf '%s|%s' \"$1\" \"$2\" > \"$3.tmp\" && mv \"$3.tmp\" \"$3\"", "sh", odd, "", out}));
  for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(TempDir::ReadFile(out), odd + "|");
}

TEST(ProcessLauncher, WhatCannotRunIsReported) {
  TempDir dir;
  const auto plain = dir.WriteFile("plain.txt", "text");
  ProcessLauncher launcher;
  EXPECT_FALSE(launcher.Start((dir.path() / "missing").string(), {}));
  EXPECT_FALSE(launcher.Start(dir.path().string(), {}));
  EXPECT_FALSE(launcher.Start(plain.string(), {}));
  EXPECT_FALSE(launcher.Start("", {}));
}

}  // namespace
}  // namespace qm
