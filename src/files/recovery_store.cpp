/*
 * Stores each document's recovery copy as two files, the raw text and a description that vouches
 * for it by size and hash, and reads such pairs back. Write takes both from one text. ReadAll
 * reads each pair, parses the description against the text and lists only pairs that agree. The
 * rest are renamed to a suffix that ReadAll does not look for. The store keeps no list in memory:
 * what it knows comes from the folder's names and contents.
 */
#include "files/recovery_store.h"

#include <charconv>
#include <map>
#include <optional>

#include "base/content_hash.h"
#include "files/recovery_folder.h"

namespace qm {
namespace {

constexpr std::string_view kVersionHead = "Quillmark recovery copy ";
constexpr int kVersion = 1;

constexpr char kHex[] = "0123456789abcdef";

// Blanks and line feeds are escaped too, so a value cannot break out of its one line: "a b%"
// becomes "a%20b%25".
std::string Escape(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    // A plain char may be negative, which would spoil both the range test and the index into kHex.
    const auto b = static_cast<unsigned char>(c);
    if (b > 0x20 && b < 0x7f && b != '%') {
      out += c;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

// Takes lower case only, the form Escape writes; -1 marks any other character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b == '%') {
      // Both digits must be there: "%4" has size 2, and 0 + 2 >= 2 refuses it before text[i + 2]
      // is read.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexDigit(text[i + 1]);
      const int low = HexDigit(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      // For "%c3" this is 12 * 16 + 3 = 195, the byte that was escaped.
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else if (b > 0x20 && b < 0x7f) {
      out += text[i];
    } else {
      // Escape never leaves such a byte bare, so the text was altered after it was written.
      return std::nullopt;
    }
  }
  return out;
}

// Filled from the last digit backwards and padded with zeros to 16 digits, the exact width
// ParseSizeAndHash asks for: 31 gives "000000000000001f".
std::string Hex(std::uint64_t value) {
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, value >>= 4) out[static_cast<std::size_t>(i)] = kHex[value & 15];
  return out;
}

template <typename T>
bool ParseNumber(std::string_view text, T& out, int base = 10) {
  if (text.empty()) return false;
  // The whole text has to be the number: "12x" stops early and fails, and a value too large for T
  // comes back as an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, base);
  return error == std::errc() && end == text.data() + text.size();
}

// "<size> <hash in hex>".
bool ParseSizeAndHash(std::string_view text, std::uint64_t& size, std::uint64_t& hash) {
  const auto blank = text.find(' ');
  // For "5 000000000000001f" the blank is at 1 and 18 - 1 - 1 = 16 digits remain. A hash that lost
  // digits is refused here, where it would otherwise parse as a smaller number.
  if (blank == std::string_view::npos || text.size() - blank - 1 != 16) return false;
  return ParseNumber(text.substr(0, blank), size) && ParseNumber(text.substr(blank + 1), hash, 16);
}

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

std::string FormatRecoveryDescription(const RecoveryDescription& d, std::string_view text) {
  std::string out = std::string(kVersionHead) + std::to_string(kVersion) + "\n";
  out += "document=" + Escape(d.document) + "\n";
  out += std::string("untitled=") + (d.untitled ? "1" : "0") + "\n";
  out += "made=" + Escape(d.madeAt) + "\n";
  out += "disk=" + (d.diskKnown ? std::to_string(d.diskSize) + " " + Hex(d.diskHash) : std::string("none")) + "\n";
  // Taken from the text passed in, so the caller has to store exactly these bytes as the copy or
  // the pair will not parse.
  out += "copy=" + std::to_string(text.size()) + " " + Hex(ContentHash(text)) + "\n";
  return out;
}

DescriptionProblem ParseRecoveryDescription(std::string_view stored, std::string_view text, RecoveryDescription& out) {
  // Every line ends in a line feed: a description cut short anywhere,
  // even just before its last line feed, is damaged.
  if (stored.empty() || stored.back() != '\n') return DescriptionProblem::Damaged;
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < stored.size();) {
    const std::size_t end = stored.find('\n', start);
    // The check for a closing line feed means find succeeds for each line, so end is never npos,
    // and there is at least one line for front() below.
    lines.push_back(stored.substr(start, end - start));
    start = end + 1;
  }
  const std::string_view head = lines.front();
  if (head.substr(0, kVersionHead.size()) != kVersionHead) return DescriptionProblem::Damaged;
  int version = 0;
  if (!ParseNumber(head.substr(kVersionHead.size()), version)) return DescriptionProblem::Damaged;
  // Decided before the fields are looked at, so a description with another version number and
  // other keys is reported as unknown and not as damaged.
  if (version != kVersion) return DescriptionProblem::UnknownVersion;

  std::map<std::string_view, std::string_view> fields;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto eq = lines[i].find('=');
    // Splits at the first "=" only, as Escape leaves that character alone: "document=a=b" gives
    // the value "a=b". A key that comes twice makes emplace fail and counts as damage; a key not
    // known here is let through.
    if (eq == std::string_view::npos || !fields.emplace(lines[i].substr(0, eq), lines[i].substr(eq + 1)).second)
      return DescriptionProblem::Damaged;
  }
  for (const char* key : {"document", "untitled", "made", "disk", "copy"})
    if (!fields.count(key)) return DescriptionProblem::Damaged;

  const auto document = Unescape(fields["document"]);
  const auto made = Unescape(fields["made"]);
  if (!document || !made) return DescriptionProblem::Damaged;
  const std::string_view untitled = fields["untitled"];
  if (untitled != "0" && untitled != "1") return DescriptionProblem::Damaged;
  out.document = *document;
  out.madeAt = *made;
  out.untitled = untitled == "1";
  out.diskKnown = fields["disk"] != "none";
  // Cleared first, so that "none" does not leave numbers from an earlier use of out.
  out.diskSize = out.diskHash = 0;
  if (out.diskKnown && !ParseSizeAndHash(fields["disk"], out.diskSize, out.diskHash))
    return DescriptionProblem::Damaged;

  std::uint64_t size = 0;
  std::uint64_t hash = 0;
  if (!ParseSizeAndHash(fields["copy"], size, hash)) return DescriptionProblem::Damaged;
  // The size is compared first, so a copy that was cut short is refused without hashing it.
  if (size != text.size() || hash != ContentHash(text)) return DescriptionProblem::Damaged;
  return DescriptionProblem::None;
}

std::error_code RecoveryStore::Write(const std::string& id, const RecoveryDescription& d, std::string_view text) {
  // When the copy cannot be written the description is left untouched, and the caller gets that
  // first error.
  if (std::error_code error = folder_.Write(id + std::string(kCopySuffix), text)) return error;
  return folder_.Write(id + std::string(kInfoSuffix), FormatRecoveryDescription(d, text));
}

bool RecoveryStore::Remove(const std::string& id) {
  // The description first: a copy without one is never offered.
  const bool info = !folder_.Remove(id + std::string(kInfoSuffix));
  // Tried even when the description could not be removed, so as little as possible is left behind;
  // the result is true only if both went.
  const bool copy = !folder_.Remove(id + std::string(kCopySuffix));
  return info && copy;
}

void RecoveryStore::KeepAside(const std::string& name, Listing& listing) {
  // A file is listed only when its rename went through. "x.copy" becomes "x.copy.kept", which ends
  // in neither suffix, so later calls to ReadAll pass it by.
  if (!folder_.Rename(name, name + std::string(kKeptSuffix))) listing.keptAside.push_back(name);
}

RecoveryStore::Listing RecoveryStore::ReadAll() {
  Listing listing;
  std::map<std::string, bool> ids;  // id -> whether its description is there
  std::vector<std::string> copiesWithoutInfo;
  const std::vector<std::string> names = folder_.List();
  // All descriptions are gathered before any copy is judged, so the outcome does not depend on the
  // order in which the folder lists its names.
  for (const std::string& name : names) {
    if (EndsWith(name, kInfoSuffix)) ids[name.substr(0, name.size() - kInfoSuffix.size())] = true;
  }
  for (const std::string& name : names) {
    if (!EndsWith(name, kCopySuffix)) continue;
    const std::string id = name.substr(0, name.size() - kCopySuffix.size());
    // A copy whose description was never written: the program ended between
    // the two writes of a first copy.
    if (!ids.count(id)) KeepAside(name, listing);
  }
  // The map runs in id order, which is what keeps listing.copies sorted.
  for (const auto& [id, hasInfo] : ids) {
    const std::string infoName = id + std::string(kInfoSuffix);
    const std::string copyName = id + std::string(kCopySuffix);
    const std::optional<std::string> info = folder_.Read(infoName);
    const std::optional<std::string> text = folder_.Read(copyName);
    RecoveryCopy copy;
    copy.id = id;
    // A half that cannot be read counts as damage just like a description that does not match its
    // text.
    const DescriptionProblem problem =
        info && text ? ParseRecoveryDescription(*info, *text, copy.description) : DescriptionProblem::Damaged;
    if (problem != DescriptionProblem::None) {
      KeepAside(infoName, listing);
      // Without a text there is no copy that could be read, so only the description is set aside.
      if (text) KeepAside(copyName, listing);
      continue;
    }
    copy.text = *text;
    listing.copies.push_back(std::move(copy));
  }
  return listing;
}

}  // namespace qm
