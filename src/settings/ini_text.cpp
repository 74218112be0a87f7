/*
 * Reads and edits INI text as a list of lines rather than a map, so that what is not understood
 * survives a rewrite. Parse splits the text and ParseLine sorts each line into a kind; Find and
 * Set walk the list, tracking which section they are in. Values stay encoded in the line's text
 * until Find decodes them, so DecodeValue has to undo EncodeValue exactly.
 */
#include "settings/ini_text.h"

#include <algorithm>
#include <cstdio>

#include "base/ascii.h"

namespace qm {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = AsciiLower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// True when the bare text would not come back unchanged: DecodeValue trims outer blanks and may
// take a leading quote for an opening one, and an LF would split the line.
bool NeedsQuotes(std::string_view value) {
  if (value.empty()) return false;
  if (IsBlank(value.front()) || IsBlank(value.back()) || value.front() == '"') return true;
  return std::any_of(value.begin(), value.end(), [](char c) {
    // Where char is signed, bytes above 127 are negative and would pass for control bytes without
    // the cast.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
  });
}

}  // namespace

std::string IniText::EncodeValue(std::string_view value) {
  if (!NeedsQuotes(value)) return std::string(value);
  std::string out = "\"";
  for (char c : value) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (u < 0x20 || u == 0x7F) {
          char buf[5];
          std::snprintf(buf, sizeof buf, "\\x%02X", u);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

std::string IniText::DecodeValue(std::string_view raw) {
  const std::string_view v = Trim(raw);
  // Text without both quotes is taken as it is, so a bare C:\temp keeps its backslash.
  if (v.size() < 2 || v.front() != '"' || v.back() != '"') return std::string(v);
  std::string out;
  for (size_t i = 1; i + 1 < v.size(); ++i) {
    char c = v[i];
    // A backslash right before the closing quote has nothing to escape and stays, so the five
    // characters "C:\" give C:\.
    if (c != '\\' || i + 2 >= v.size()) {
      out += c;
      continue;
    }
    const char e = v[++i];
    switch (e) {
      case 'r': out += '\r'; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'x': {
        // Both digits are needed: \x41 gives 4 * 16 + 1 = 65, the letter A. Otherwise \x itself is
        // kept and reading goes on with the character after it.
        const int hi = i + 2 < v.size() ? HexDigit(v[i + 1]) : -1;
        const int lo = i + 2 < v.size() ? HexDigit(v[i + 2]) : -1;
        if (hi >= 0 && lo >= 0) {
          out += static_cast<char>(hi * 16 + lo);
          i += 2;
        } else {
          out += "\\x";
        }
        break;
      }
      default: out += e;  // \\ and \" and anything unknown stand for themselves
    }
  }
  return out;
}

IniText::Line IniText::ParseLine(std::string_view line) {
  Line out;
  out.text = std::string(line);
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';' || t.front() == '#') return out;
  if (t.front() == '[') {
    const auto close = t.find(']');
    if (close == std::string_view::npos) return out;
    out.kind = Line::kHeader;
    out.section = std::string(Trim(t.substr(1, close - 1)));
    return out;
  }
  const auto eq = t.find('=');
  // The text is trimmed, so a '=' at position 0 means there is no key; such a line is kept but
  // never found.
  if (eq == std::string_view::npos || eq == 0) return out;
  out.kind = Line::kValue;
  out.key = std::string(Trim(t.substr(0, eq)));
  return out;
}

IniText IniText::Parse(std::string_view text) {
  IniText ini;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // Text ending in LF gives no extra empty line: "a\nb\n" is two lines.
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    const bool cr = !line.empty() && line.back() == '\r';
    if (cr) line.remove_suffix(1);
    ini.lines_.push_back(ParseLine(line));
    // The line end goes back out as it came in: written back with LF, a line
    // whose text ends in CR before its CR LF would lose that CR on the next
    // read. A last line without LF gets one.
    ini.lines_.back().crlf = cr && nl != std::string_view::npos;
  }
  return ini;
}

std::string IniText::Serialize() const {
  std::string out;
  for (const Line& l : lines_) {
    out += l.text;
    out += l.crlf ? "\r\n" : "\n";
  }
  return out;
}

// The first match wins. Keys before the first header match nothing, and a section that appears
// twice is searched in both places.
std::optional<std::string> IniText::Find(std::string_view section, std::string_view key) const {
  bool inSection = false;
  for (const Line& l : lines_) {
    if (l.kind == Line::kHeader) {
      inSection = EqualsNoCase(l.section, section);
    } else if (inSection && l.kind == Line::kValue && EqualsNoCase(l.key, key)) {
      const std::string_view t = l.text;
      // Splits at the first '=', so A=b=c has the value b=c.
      return DecodeValue(t.substr(t.find('=') + 1));
    }
  }
  return std::nullopt;
}

// Replaces the first matching key in place; a new key goes after the section's last value line, or
// right after its header. With the lines [A], x=1, a blank one and [B], sectionEnd moves from 1 to
// 2, so a new y=2 lands before the blank line.
void IniText::Set(std::string_view section, std::string_view key, std::string_view value) {
  Line line;
  line.kind = Line::kValue;
  line.key = std::string(key);
  line.text = line.key + "=" + EncodeValue(value);

  bool inSection = false;
  std::optional<size_t> sectionEnd;  // where a new key of the section goes
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& l = lines_[i];
    if (l.kind == Line::kHeader) {
      inSection = EqualsNoCase(l.section, section);
      if (inSection && !sectionEnd) sectionEnd = i + 1;
    } else if (inSection) {
      if (l.kind == Line::kValue && EqualsNoCase(l.key, key)) {
        line.key = l.key;  // keep the spelling and line end already in the file
        line.crlf = l.crlf;
        line.text = line.key + "=" + EncodeValue(value);
        lines_[i] = std::move(line);
        return;
      }
      if (l.kind == Line::kValue) sectionEnd = i + 1;
    }
  }
  if (sectionEnd) {
    lines_.insert(lines_.begin() + static_cast<long>(*sectionEnd), std::move(line));
    return;
  }
  // A new section is appended at the end, set off by a blank line unless the text is empty or
  // already ends in one.
  if (!lines_.empty() && !Trim(lines_.back().text).empty()) lines_.push_back(ParseLine(""));
  lines_.push_back(ParseLine("[" + std::string(section) + "]"));
  lines_.push_back(std::move(line));
}

}  // namespace qm
