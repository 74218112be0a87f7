#pragma once

#include <string>
#include <vector>

namespace qm {

// Starts another program without waiting for it. Arguments travel as a list,
// never through a shell, so a file name with blanks, quotes or ";" arrives as
// one argument and runs nothing else.
class Launcher {
 public:
  virtual ~Launcher() = default;
  // False when the program could not be started.
  virtual bool Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// Remembers every start instead of starting anything; for tests.
class RecordingLauncher : public Launcher {
 public:
  struct Call {
    std::string program;
    std::vector<std::string> arguments;
  };
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override {
    calls.push_back({program, arguments});
    return succeed;
  }
  std::vector<Call> calls;
  bool succeed = true;
};

}  // namespace qm
