#pragma once

#include <string>

namespace qm {

// The bytes of tests/data/<relative>; empty when the file is missing.
std::string ReadTestData(const std::string& relative);

// Compares `actual` with the reviewed file tests/data/<relative>. A mismatch
// (or a missing file) fails the test and writes the actual output beside the
// expected file as <relative>.actual, to diff or to copy over once reviewed;
// git ignores those files. A match removes an .actual an earlier failure left,
// so a fixed output leaves nothing behind in the tree.
void ExpectGolden(const std::string& relative, const std::string& actual);

}  // namespace qm
