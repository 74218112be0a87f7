// The settings file's reader and writer over any bytes: a file read and
// written back is the same file, and a value written is read back as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "settings/ini_text.h"

namespace {

// Splits the input at 0xFF bytes: the file's text, then a section, a key and
// a value to write.
std::vector<std::string_view> Parts(std::string_view in) {
  std::vector<std::string_view> parts;
  while (parts.size() < 3) {
    const size_t at = in.find('\xFF');
    if (at == std::string_view::npos) break;
    parts.push_back(in.substr(0, at));
    in.remove_prefix(at + 1);
  }
  parts.push_back(in);
  return parts;
}

// A section or key a settings file can hold: one line, no brackets or "=",
// not a comment, no blanks at either end.
bool Writable(std::string_view name) {
  if (name.empty() || name.front() == ';' || name.front() == '#') return false;
  if (name.front() == ' ' || name.front() == '\t' || name.back() == ' ' || name.back() == '\t') return false;
  return name.find_first_of(std::string_view("\r\n[]=\xFF\0", 7)) == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string_view> parts = Parts(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string_view file = parts[0];
  qm::IniText ini = qm::IniText::Parse(file);
  const std::string written = ini.Serialize();
  // A file that ends in a line end comes back byte for byte; any file comes
  // back the same from its second reading on.
  if (file.empty() || file.back() == '\n') FUZZ_CHECK(written == file);
  FUZZ_CHECK(qm::IniText::Parse(written).Serialize() == written);

  if (parts.size() < 4) {
    FUZZ_CHECK(qm::IniText::DecodeValue(qm::IniText::EncodeValue(parts.back())) == parts.back());
    return 0;
  }
  const std::string_view section = parts[1];
  const std::string_view key = parts[2];
  const std::string_view value = parts[3];
  FUZZ_CHECK(qm::IniText::DecodeValue(qm::IniText::EncodeValue(value)) == value);
  if (!Writable(section) || !Writable(key)) return 0;
  ini.Set(section, key, value);
  FUZZ_CHECK(ini.Find(section, key) == std::string(value));
  const qm::IniText reread = qm::IniText::Parse(ini.Serialize());
  FUZZ_CHECK(reread.Find(section, key) == std::string(value));
  return 0;
}
