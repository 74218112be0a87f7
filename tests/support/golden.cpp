/*
 * Compares test output byte for byte with stored files and leaves a differing result beside the
 * expected one. Both functions resolve names through DataPath, and files are opened in binary mode
 * so line ends are not translated.
 */
#include "support/golden.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qm {
namespace {

std::filesystem::path DataPath(const std::string& relative) {
  return std::filesystem::path(QM_TEST_DATA_DIR) / relative;
}

}  // namespace

std::string ReadTestData(const std::string& relative) {
  std::ifstream in(DataPath(relative), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void ExpectGolden(const std::string& relative, const std::string& actual) {
  const std::filesystem::path expectedFile = DataPath(relative);
  std::filesystem::path actualFile = expectedFile;
  // Appended, not substituted: page.html gives page.html.actual.
  actualFile += ".actual";
  // Checked separately because a missing file reads as empty and would otherwise match empty
  // output.
  if (!std::filesystem::exists(expectedFile)) {
    std::ofstream(actualFile, std::ios::binary) << actual;
    ADD_FAILURE() << "no golden file " << expectedFile << "; the actual output is in " << actualFile;
    return;
  }
  if (actual == ReadTestData(relative)) {
    // The error code keeps a failed removal from throwing in a passing test.
    std::error_code ignored;
    std::filesystem::remove(actualFile, ignored);
    return;
  }
  std::ofstream(actualFile, std::ios::binary) << actual;
  ADD_FAILURE() << "output differs from " << expectedFile << "; the actual output is in " << actualFile;
}

}  // namespace qm
