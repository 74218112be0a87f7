#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const qm::CommandLine cl = qm::ParseCommandLine(args);
  // The text modes answer here, before any part of Qt starts: they need no
  // display and start in a few milliseconds.
  switch (cl.action) {
    case qm::CommandLine::Action::Help:
      std::fputs(qm::UsageText().c_str(), stdout);
      return 0;
    case qm::CommandLine::Action::Version:
      std::fputs(qm::VersionText().c_str(), stdout);
      return 0;
    case qm::CommandLine::Action::Check:
      return qm::RunCheckCommand(cl.files, std::cout, std::cerr);
    case qm::CommandLine::Action::Strip:
      return qm::RunStripCommand(cl.files.front(), cl.output, std::cout, std::cerr);
    case qm::CommandLine::Action::Invalid:
      std::fprintf(stderr, "quillmark: %s\n%s", cl.error.c_str(), qm::UsageText().c_str());
      return 2;
    case qm::CommandLine::Action::Run:
      break;
  }
  return qm::RunApplication(argc, argv);
}
