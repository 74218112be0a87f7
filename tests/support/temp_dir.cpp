/*
 * Creates a uniquely named folder, writes and reads files in binary mode, and deletes the tree on
 * destruction. Creation failure throws, while clean-up errors are swallowed because a destructor
 * must not throw.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qm {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qmtest.XXXXXX").string();
  // mkdtemp replaces the X's in this buffer, so the path is taken from it afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Give back write permission that a test may have taken away.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::WriteFile(const std::string& name, const std::string& bytes) const {
  const auto file = path_ / name;
  // Lets a name hold folders: "a/b.txt" creates a first.
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the path is returned.
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

std::filesystem::path TempDir::WriteProgram(const std::string& name, const std::string& script) const {
  const auto file = WriteFile(name, script);
  std::filesystem::permissions(file, std::filesystem::perms(0755));
  return file;
}

std::string TempDir::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace qm
