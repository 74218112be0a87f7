#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace qm {

// Documents of this many bytes or more are refused.
inline constexpr std::size_t kDocumentSizeLimit = 32001;

inline constexpr std::string_view kCannotOpenMessage = "Can't open file: ";
inline constexpr std::string_view kTooLargeMessage = "Quillmark cannot open documents larger than 32K.";

// Inserting a file and importing one with bare line feeds have no document
// limit of their own, but a document cannot usefully hold more than 32K: a
// file of this many bytes or more is refused rather than read whole.
inline constexpr std::size_t kLargestFileRead = 16 * 1024 * 1024;

enum class FileReadStatus {
  Ok,
  CannotOpen,  // missing, a folder or other non-file, no permission
  ReadError,   // opened, but reading failed part way (the file vanished, a disk error)
  TooLarge,    // kDocumentSizeLimit bytes or more
};

struct FileRead {
  FileReadStatus status = FileReadStatus::CannotOpen;
  std::string bytes;  // the whole file, byte for byte; empty unless Ok
  // Which file was read (as the open file told), so that two names of one
  // file can be recognised; zero unless Ok.
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
};

// Reads a document file whole, refusing one of kDocumentSizeLimit bytes or
// more. The size is judged on the open file and by what is actually read, so
// a file that grows between the look and the read cannot slip through.
FileRead ReadDocumentFile(const std::filesystem::path& path);

// Reads a file whole without a size limit (the command-line tools).
FileRead ReadWholeFile(const std::filesystem::path& path);

// Reads a regular file whole, refusing one of `limit` bytes or more as
// TooLarge without reading it. With `followLinks` false a symbolic link is
// not followed and counts as CannotOpen. The file is opened first and then
// judged as it is open, so that it cannot be swapped between the look and the
// read.
FileRead ReadBoundedFile(const std::filesystem::path& path, std::size_t limit, bool followLinks = true);

// What the user sees when a document cannot be loaded: "Can't open file: " +
// the path for CannotOpen and ReadError, the 32K message for TooLarge, and
// nothing for Ok.
std::string LoadFailureMessage(FileReadStatus status, std::string_view path);

// A page template: the path ends in the three letters QMT in any case. It
// opens as an untitled document so that saving asks for a new name.
bool IsTemplatePath(std::string_view path);

// A loaded document window's caption: "Untitled:" + slot for a template,
// the path unchanged otherwise.
std::string LoadedDocumentCaption(std::string_view path, int slot);

}  // namespace qm
