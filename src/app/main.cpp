#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const qm::CommandLine cl = qm::ParseCommandLine(args);
  switch (cl.action) {
    case qm::CommandLine::Action::Help:
      std::fputs(qm::UsageText().c_str(), stdout);
      return 0;
    case qm::CommandLine::Action::Version:
      std::fputs(qm::VersionText().c_str(), stdout);
      return 0;
    case qm::CommandLine::Action::Run:
      break;
  }
  return qm::RunApplication(argc, argv);
}
