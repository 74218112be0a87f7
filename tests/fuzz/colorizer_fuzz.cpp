// The colorizer's two walks over any bytes: every run lies inside the text
// and has a length, and the runs come in order without overlapping.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "tools/colorizer.h"
#include "tools/quick_color_tags.h"

namespace {

void CheckRuns(const std::vector<qm::ColorRun>& runs, long n) {
  long end = 0;
  for (const qm::ColorRun& run : runs) {
    FUZZ_CHECK(run.start >= end);
    FUZZ_CHECK(run.length > 0);
    FUZZ_CHECK(run.start + run.length <= n);
    end = run.start + run.length;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte sets the three switches; the rest is the document.
  const uint8_t flags = data[0];
  const qm::ColorSwitches switches{flags & 1 ? "on" : "off", flags & 2 ? "on" : "off", flags & 4 ? "on" : "off"};
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const long n = static_cast<long>(text.size());
  const qm::TagColoring coloring = qm::ColorizeTagRuns(text, switches);
  if (coloring.resetOnly) FUZZ_CHECK(coloring.runs.empty());
  CheckRuns(coloring.runs, n);
  CheckRuns(qm::QuickColorTagRuns(text), n);
  return 0;
}
