// The tag-nesting walk over any bytes: every report lies inside the text,
// at a "<" (or, for a stray one, a ">"), and the reports come in text order.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "tools/tag_nesting.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t last = 0;
  for (const qm::NestingProblem& p : qm::CheckTagNesting(text)) {
    FUZZ_CHECK(p.offset < size && p.length >= 1 && p.offset + p.length <= size);
    FUZZ_CHECK(text[p.offset] == (p.kind == qm::NestingProblemKind::StrayGreaterThan ? '>' : '<'));
    FUZZ_CHECK(p.offset >= last);
    FUZZ_CHECK(!p.message.empty());
    last = p.offset;
  }
  return 0;
}
