// The stripper over any bytes: the output always ends in CR LF, grows by a
// bounded amount per input byte, and leaves text without markup, entities or
// line ends as it was, cut into lines of 80.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "tools/html_stripper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string out = qm::StripHtml(text);
  FUZZ_CHECK(out.size() >= 2 && out.compare(out.size() - 2, 2, "\r\n") == 0);
  // The most any input byte gives is the rule of hyphens for "<HR" (97 bytes
  // for 3), plus a line end for every 80 bytes of that.
  FUZZ_CHECK(out.size() <= size * 34 + 2);
  if (text.find_first_of("<&\r") == std::string_view::npos) {
    std::string expected;
    for (size_t at = 0; at < size; at += 80) {
      const std::string_view line = text.substr(at, 80);
      expected.append(line).append("\r\n");
    }
    if (size % 80 == 0) expected += "\r\n";
    FUZZ_CHECK(out == expected);
  }
  return 0;
}
