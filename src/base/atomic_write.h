#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace qm {

// Replaces a file's contents whole or not at all.
//
// Normally the bytes go to a temporary file in the same folder, which is
// flushed to disk, given the old file's permission bits, owner and group, and
// renamed over the target only when every byte was written. A failure leaves
// the old file as it was and removes the temporary file.
//
// Where a rename would change what the user has, the existing file is written
// in place instead: its folder does not let this user create files (a shared
// site folder), it has other hard links (they would keep the old text), or
// its owner or group cannot be given to a new file (they would change). The
// old bytes are read into memory first and written back if the write fails,
// so a failure still leaves the old file whole. A file that can be written but
// not read cannot be kept that way and is refused.
//
// A symbolic link keeps pointing at the file it named, which gets the bytes.
//
// Returns the error, empty on success.
std::error_code WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace qm
