#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace qm {

// Compares `actual` with tests/data/frame_maker/<name>; a mismatch writes the
// actual text beside it as <name>.actual for review.
inline void ExpectFrameGolden(const std::string& name, const std::string& actual) {
  const std::filesystem::path dir = std::filesystem::path(QM_TEST_DATA_DIR) / "frame_maker";
  std::ifstream in(dir / name, std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (actual != expected) {
    std::ofstream(dir / (name + ".actual"), std::ios::binary) << actual;
    ADD_FAILURE() << "frameset differs from " << (dir / name) << "; actual output written beside it";
  }
}

}  // namespace qm
