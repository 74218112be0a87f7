#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "base/atomic_write.h"

namespace {

// The text modes end here: what they printed must have reached standard
// output, through the C and the C++ streams alike, and closing it must not
// report a late failure (a full disk, a network file system).
int FinishTextMode(int code) {
  if (!std::cout) return 2;  // the command has told already
  const int finished = qm::FinishOutput(code, std::cout, std::cerr);
  if (finished != code) return finished;
  errno = 0;
  bool failed = std::fflush(stdout) != 0 || std::ferror(stdout);
  if (!failed && ::close(STDOUT_FILENO) != 0 && errno != EBADF) failed = true;
  if (!failed) return code;
  std::fprintf(stderr, "quillmark: write error: %s\n", std::strerror(errno ? errno : EIO));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Past a file-size limit a write fails with an error the writer handles
  // (the old bytes are put back) instead of ending the program.
  qm::IgnoreFileSizeSignal();
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const qm::CommandLine cl = qm::ParseCommandLine(args);
  // The text modes answer here, before any part of Qt starts: they need no
  // display and start in a few milliseconds.
  switch (cl.action) {
    case qm::CommandLine::Action::Help: std::fputs(qm::UsageText().c_str(), stdout); return FinishTextMode(0);
    case qm::CommandLine::Action::Version: std::fputs(qm::VersionText().c_str(), stdout); return FinishTextMode(0);
    case qm::CommandLine::Action::Check: return FinishTextMode(qm::RunCheckCommand(cl.files, std::cout, std::cerr));
    case qm::CommandLine::Action::Strip:
      return FinishTextMode(qm::RunStripCommand(cl.files.front(), cl.output, std::cout, std::cerr));
    case qm::CommandLine::Action::Invalid:
      std::fprintf(stderr, "quillmark: %s\n%s", cl.error.c_str(), qm::UsageText().c_str());
      return 2;
    case qm::CommandLine::Action::Run: break;
  }
  return qm::RunApplication(argc, argv);
}
