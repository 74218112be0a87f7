#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/file_filter.h"

namespace qm {

// One name in a folder, as the file system spells it: the bytes, whatever
// their encoding, so that the name can be opened again exactly.
struct FolderEntry {
  std::string name;
  bool folder = false;      // a folder, or a link to one
  bool executable = false;  // a regular file that someone may execute
};

// The visible entries of `folder`: no "." or "..", and no names starting with
// "." (hidden, as the usual file dialogs keep them). Links are followed; an
// entry that cannot be looked at counts as a plain file. Folders come first,
// then files, each sorted by name without regard to ASCII case, then by
// bytes. When the folder cannot be read, `error` says why and the list is
// empty.
std::vector<FolderEntry> ListFolder(const std::string& folder, std::error_code& error);

// Whether `name` matches the glob `pattern` ("*", "?", "[a-z]", "[!x]"),
// ASCII letters in either case. Bytes above 127 match only themselves, so a
// name in any encoding is compared the same way.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// What a file type lists of `entries`: every folder (to move through), and
// the files matching one of its patterns; for a program type only the
// executable ones.
std::vector<FolderEntry> EntriesOfType(const std::vector<FolderEntry>& entries, const FileFilterEntry& type);

// A name's bytes as UTF-8 text to show: valid UTF-8 as it is, anything else
// read one byte a character as Latin-1 (old sites named "caf\xE9.htm").
std::string ShownName(std::string_view bytes);

// `path` resolved against `folder` (unless it starts with "/"), with "." and
// ".." taken out and no "/" at the end but for the root: "/srv/www" and
// "../img/" give "/srv/img". Works on the bytes alone; `folder` is absolute.
std::string ResolvePath(const std::string& folder, const std::string& path);

// The folder holding `path` ("/srv/www" for "/srv/www/a.htm", "/" for "/a").
std::string ParentFolder(const std::string& path);

}  // namespace qm
