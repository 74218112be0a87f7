// The `quillmark` command. It answers --check, --strip, --help and
// --version itself with the Qt-free core, so they start in a millisecond or
// two and need no display; for a window it becomes the editor program
// (`quillmark-editor`, which links Qt and QScintilla) by exec, keeping its
// process id, arguments and environment.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "base/atomic_write.h"

namespace {

// The folder this program runs from, as the kernel knows it.
std::string OwnFolder() {
  std::string path(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
  if (n <= 0 || static_cast<size_t>(n) >= path.size()) return {};
  path.resize(static_cast<size_t>(n));
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

int main(int argc, char** argv) {
  // Past a file-size limit a write fails with an error the writer handles
  // (the old bytes are put back) instead of ending the program.
  qm::IgnoreFileSizeSignal();
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (const std::optional<int> code = qm::RunWithoutWindow(qm::ParseCommandLine(args))) return *code;

  // The editor is installed in its private folder, and sits beside this
  // program in a build folder.
  const std::string folder = OwnFolder();
  int reason = ENOENT;
  std::string tried;
  if (!folder.empty()) {
    for (const char* relative : {QM_EDITOR_FROM_BIN, "quillmark-editor"}) {
      tried = folder + relative;
      ::execv(tried.c_str(), argv);
      reason = errno;
      if (reason != ENOENT) break;
    }
  }
  std::fprintf(stderr, "quillmark: cannot start the editor %s: %s\n", tried.c_str(), std::strerror(reason));
  return 1;
}
