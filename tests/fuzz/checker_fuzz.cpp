// The checker over any bytes: every position it reports lies inside the
// text, the last tag's selection too, and the open tags are what was pushed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "tools/html_checker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const qm::TagCheck check = qm::CheckHtmlTags(text);
  const long n = static_cast<long>(size);
  for (const qm::TagError& e : check.errors) {
    FUZZ_CHECK(e.position >= 1 && e.position <= n);
    const char at = text[static_cast<size_t>(e.position - 1)];
    switch (e.kind) {
      case qm::TagErrorKind::MissingLessThan: FUZZ_CHECK(at == '>'); break;
      case qm::TagErrorKind::MissingGreaterThan: FUZZ_CHECK(at == '<'); break;
      default:
        // An end tag's ">", or the character before a "<" that cut it short.
        FUZZ_CHECK(at == '>' || (e.position < n && text[static_cast<size_t>(e.position)] == '<'));
    }
  }
  FUZZ_CHECK(check.lastStart >= 0 && check.lastLength >= 0 && check.lastStart + check.lastLength <= n);
  // Every open tag was pushed, so there are no more of them than "<".
  size_t lessThans = 0;
  for (const char c : text) lessThans += c == '<';
  FUZZ_CHECK(check.open.size() <= lessThans);
  FUZZ_CHECK(check.errors.size() <= size);
  return 0;
}
