#pragma once

#include <filesystem>
#include <string>

namespace qm {

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` to a file below the folder and returns its path.
  std::filesystem::path WriteFile(const std::string& name, const std::string& bytes) const;
  // Writes a script below the folder that may be run (mode 0755), standing
  // in for a program, and returns its path.
  std::filesystem::path WriteProgram(const std::string& name, const std::string& script = "#!/bin/sh\n") const;
  static std::string ReadFile(const std::filesystem::path& file);

 private:
  std::filesystem::path path_;
};

}  // namespace qm
