#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// A settings file's text: "[Section]" headers and "Key=Value" lines. Lines
// end in LF or CR LF alike. Every line, understood or not (comments, damage),
// is kept byte for byte with its own line end, so a rewrite changes only the
// value written. Sections and keys match without regard to case.
//
// A value is written bare unless that would not read back the same: then it
// stands in double quotes with \\, \", \r, \n, \t and \xHH escapes. That keeps
// leading and trailing blanks, line ends and control bytes; "=", ";", "#" and
// bytes above 127 need no quoting.
class IniText {
 public:
  static IniText Parse(std::string_view text);
  std::string Serialize() const;

  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  void Set(std::string_view section, std::string_view key, std::string_view value);

  static std::string EncodeValue(std::string_view value);
  static std::string DecodeValue(std::string_view raw);

 private:
  struct Line {
    std::string text;     // the line as it stands in the file, without its line end
    std::string section;  // for headers: the section's name
    std::string key;      // for values: the key
    enum Kind { kOther, kHeader, kValue } kind = kOther;
    bool crlf = false;  // ends in CR LF rather than LF
  };
  static Line ParseLine(std::string_view line);

  std::vector<Line> lines_;
};

}  // namespace qm
