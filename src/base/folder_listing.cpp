/*
 * Reads a folder into sorted entries, narrows them to a file type, and does the text work on names
 * and paths. ListFolder touches the disk; EntriesOfType then copies matching entries from its
 * result through MatchesPattern, which hands each "[" to MatchesSet. ShownName makes text for
 * display, while entries keep the raw bytes needed to open the file. ResolvePath and ParentFolder
 * only rework strings, so the paths they return need not exist.
 */
#include "base/folder_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>

#include "base/ascii.h"

namespace qm {
namespace {

// unique_ptr calls its deleter only for a non-null pointer, so closedir never sees the result of a
// failed opendir.
struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

std::string Joined(const std::string& folder, std::string_view name) {
  std::string path = folder;
  // Keeps the root from giving "//name"; an empty folder is treated as the root.
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

bool NameBefore(const FolderEntry& a, const FolderEntry& b) {
  if (a.folder != b.folder) return a.folder;
  const std::string la = AsciiLower(a.name), lb = AsciiLower(b.name);
  // The byte comparison settles names that differ only in case, such as "A.htm" and "a.htm";
  // std::sort is not stable, so without it their order could vary.
  return la != lb ? la < lb : a.name < b.name;
}

// Matches the "[...]" set that `pattern` starts with against `c`, and sets
// `used` to the set's length. A "[" without a closing "]" is no set: `used`
// is then 0 and the "[" stands for itself.
bool MatchesSet(std::string_view pattern, char c, size_t& used) {
  size_t i = 1;
  const bool negated = i < pattern.size() && (pattern[i] == '!' || pattern[i] == '^');
  if (negated) ++i;
  const char lc = AsciiLower(c);
  bool found = false;
  // A "]" right after the opening (or the "!") belongs to the set.
  for (bool first = true; i < pattern.size() && (first || pattern[i] != ']'); first = false) {
    char from = AsciiLower(pattern[i]);
    char to = from;
    // A "-" makes a range only when an end other than "]" follows it: "[a-c]" spans three letters,
    // while "[a-]" holds just "a" and "-".
    if (i + 2 < pattern.size() && pattern[i + 1] == '-' && pattern[i + 2] != ']') {
      to = AsciiLower(pattern[i + 2]);
      i += 3;
    } else {
      ++i;
    }
    // Where char is signed, bytes above 127 would be negative and sort below ASCII, so ranges are
    // compared as unsigned values.
    const auto u = [](char x) { return static_cast<unsigned char>(x); };
    if (u(from) <= u(lc) && u(lc) <= u(to)) found = true;
  }
  if (i >= pattern.size()) {
    used = 0;
    return false;
  }
  used = i + 1;
  return found != negated;
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

bool IsUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (b < 0x80)
      length = 1;
    else if (b >= 0xC2 && b <= 0xDF)
      length = 2;
    else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      if (b == 0xE0) low = 0xA0;   // no overlong forms
      if (b == 0xED) high = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
      // Bytes 0x80 to 0xC1 and 0xF5 to 0xFF end up here: none of them can begin a valid sequence.
      return false;
    }
    // A sequence cut off by the end of the string is invalid; this check also keeps the reads
    // below within bounds.
    if (i + length > s.size()) return false;
    if (length > 1) {
      const auto second = static_cast<unsigned char>(s[i + 1]);
      if (second < low || second > high) return false;
      for (size_t k = 2; k < length; ++k)
        if (!IsContinuation(static_cast<unsigned char>(s[i + k]))) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

std::vector<FolderEntry> ListFolder(const std::string& folder, std::error_code& error) {
  error.clear();
  std::vector<FolderEntry> entries;
  const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
  if (!dir) {
    error.assign(errno, std::generic_category());
    return entries;
  }
  while (true) {
    // readdir returns null both at the end and on failure, and only errno tells them apart. It is
    // cleared on each round because the stat call below may have set it.
    errno = 0;
    const dirent* item = ::readdir(dir.get());
    if (!item) {
      if (errno != 0) {
        error.assign(errno, std::generic_category());
        // A listing that breaks off halfway is dropped, so callers never get a partial one along
        // with an error.
        entries.clear();
        return entries;
      }
      break;
    }
    const std::string_view name = item->d_name;
    if (name.empty() || name.front() == '.') continue;
    FolderEntry entry;
    entry.name = name;
    struct stat info {};
    if (::stat(Joined(folder, name).c_str(), &info) == 0) {
      entry.folder = S_ISDIR(info.st_mode);
      entry.executable = S_ISREG(info.st_mode) && (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH));
    }
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(), NameBefore);
  return entries;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // Walks both strings; on a mismatch after a "*", lets that star take one
  // more byte of the name and tries again from there.
  size_t n = 0, p = 0;
  // Only the latest star is remembered, as giving an earlier one more bytes could not help. With
  // "a.b.htm" and "*.htm", the first "." matches but "b" fails against "h", so the star grows to
  // cover "a.b" and the rest then matches.
  size_t starPattern = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (p < pattern.size()) {
      const char pc = pattern[p];
      if (pc == '*') {
        starPattern = ++p;
        starName = n;
        continue;
      }
      if (pc == '?') {
        ++p;
        ++n;
        continue;
      }
      if (pc == '[') {
        size_t used = 0;
        const bool matched = MatchesSet(pattern.substr(p), name[n], used);
        // A closed set that does not match falls through to the star retry below; it is not tried
        // again as a literal "[".
        if (used > 0) {
          if (matched) {
            p += used;
            ++n;
            continue;
          }
        } else if (name[n] == '[') {
          ++p;
          ++n;
          continue;
        }
      } else if (AsciiLower(pc) == AsciiLower(name[n])) {
        ++p;
        ++n;
        continue;
      }
    }
    if (starPattern == std::string_view::npos) return false;
    p = starPattern;
    n = ++starName;
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up here. Stars may match nothing, so only they may be left over: "a*" matches
  // "a", but "a?" does not.
  return p == pattern.size();
}

std::vector<FolderEntry> EntriesOfType(const std::vector<FolderEntry>& entries, const FileFilterEntry& type) {
  std::vector<FolderEntry> kept;
  for (const FolderEntry& e : entries) {
    // Folders skip both tests, so they stay listed whatever the type's patterns are.
    const bool wanted = e.folder || ((!type.executables || e.executable) &&
                                     std::any_of(type.patterns.begin(), type.patterns.end(),
                                                 [&](const std::string& p) { return MatchesPattern(e.name, p); }));
    if (wanted) kept.push_back(e);
  }
  return kept;
}

std::string ShownName(std::string_view bytes) {
  if (IsUtf8(bytes)) return std::string(bytes);
  std::string shown;
  // Each byte becomes at most two, so the string never has to grow.
  shown.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      shown += c;
    } else {
      // Latin-1 values equal the code points, so the byte's top two bits go into the first UTF-8
      // byte and the low six into the second: 0xE9 becomes 0xC3 0xA9.
      shown += static_cast<char>(0xC0 | (b >> 6));
      shown += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return shown;
}

std::string ResolvePath(const std::string& folder, const std::string& path) {
  const std::filesystem::path full =
      !path.empty() && path.front() == '/' ? std::filesystem::path(path) : std::filesystem::path(Joined(folder, path));
  // lexically_normal keeps a slash at the end, as in "/srv/img/", which is why the loop below
  // strips it but stops at the root's single character.
  std::string clean = full.lexically_normal().string();
  while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
  return clean.empty() ? "/" : clean;
}

std::string ParentFolder(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // A path without any slash comes back unchanged. One ending in a slash loses only that slash, so
  // pass paths in the form ResolvePath returns.
  if (slash == std::string::npos) return path;
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace qm
