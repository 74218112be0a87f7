#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace qm {

// Replaces a file's contents whole or not at all: the bytes go to a temporary
// file in the same folder, which is flushed to disk and renamed over the
// target only when every byte was written. A failure leaves the old file as it
// was and removes the temporary file. An existing file keeps its permission
// bits; a symbolic link keeps pointing at the file it named.
//
// Returns the error, empty on success.
std::error_code WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace qm
