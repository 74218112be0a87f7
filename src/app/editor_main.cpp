// The editor program, `quillmark-editor`: what `quillmark` becomes when a
// window is needed. Started on its own it still answers the modes without
// a window, so both programs take the same command line.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "base/atomic_write.h"

int main(int argc, char** argv) {
  qm::IgnoreFileSizeSignal();
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (const std::optional<int> code = qm::RunWithoutWindow(qm::ParseCommandLine(args))) return *code;
  return qm::RunApplication(argc, argv);
}
