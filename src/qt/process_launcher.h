/*
 * Declares a launcher that starts programs with a list of arguments.
 */
#pragma once

#include "base/launcher.h"

namespace qm {

class ProcessLauncher : public Launcher {
 public:
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override;
};

}  // namespace qm
