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
// A symbolic link keeps pointing at the file it named, which gets the bytes;
// a link that leads nowhere gets the file it names created. A device, named
// pipe or socket is written through directly, never replaced by a file. A
// temporary file of ours that a killed program left in the folder is removed
// once it is an hour old.
//
// Writing past the process's file-size limit fails with EFBIG like any other
// error (the signal that would end the program is ignored).
//
// With DiskFlush::Skip the bytes are not waited for to reach the disk: the
// rename still makes the change whole or not at all for every reader, but
// after a power cut the file may hold nothing. For copies that are written
// often and matter only as a second line (recovery copies), where waiting
// would stall typing.
//
// Returns the error, empty on success.
enum class DiskFlush { Wait, Skip };
std::error_code WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                    DiskFlush flush = DiskFlush::Wait);

// Makes a write past the file-size limit fail with EFBIG instead of ending
// the program with SIGXFSZ. For the start of the program; the writer above
// calls it too.
void IgnoreFileSizeSignal();

}  // namespace qm
