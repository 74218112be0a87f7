#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace qm {

// What a function run by RunUnprivileged reported.
struct UnprivilegedRun {
  bool ran = false;   // the child gave up its rights and the function returned
  int result = 0;     // the function's return value, when it ran
  std::string error;  // why it did not run, when it did not
};

// The user and group the child becomes when the test runs as root: 65534 is
// "nobody" and "nogroup" on Debian.
inline constexpr unsigned kUnprivilegedId = 65534;

// Runs `probe` in a forked child that file permissions apply to, and returns
// what it returned. Run as root, the child first drops every group and becomes
// kUnprivilegedId (user and group); run as anyone else it stays that user,
// whom permissions already stop. So a test of "cannot read this" runs for
// real for root and for a normal user alike.
//
// Report through the return value: a gtest check inside `probe` fails only in
// the child, where nobody sees it. The child ends with _exit: it runs no exit handlers, leak checks or test
// reports of the parent's. Fork only from a single-threaded test program
// (core_tests), since the child may allocate.
UnprivilegedRun RunUnprivileged(const std::function<int()>& probe);

// Lets the unprivileged child look up names in `folder` (adds search
// permission for others) without letting it list or read anything more.
// A TempDir's folder is private to its owner until this is called.
void LetOthersReach(const std::filesystem::path& folder);

}  // namespace qm
