/*
 * Converts between files with bare line feeds and document text with carriage returns, and fills
 * in the file dialog requests for both directions.
 */
#include "files/unix_line_ends.h"

#include <algorithm>

namespace qm {

FileDialogRequest UnixImportDialog(std::string_view workingDirectory) {
  FileDialogRequest request;
  request.title = kUnixImportTitle;
  request.filter = kUnixImportFilter;
  request.filterIndex = kUnixImportFilterIndex;
  request.startFolder = workingDirectory;
  return request;
}

FileDialogRequest UnixExportDialog() {
  FileDialogRequest request;
  request.title = kUnixExportTitle;
  request.filter = kUnixExportFilter;
  request.filterIndex = kUnixExportFilterIndex;
  // The export replaces the chosen file whole, so an existing one is
  // confirmed first.
  request.confirmOverwrite = true;
  return request;
}

std::string ImportUnixText(std::string_view fileBytes) {
  std::string text;
  // One byte more per line feed, the exact final size: "a\nb" needs 3 + 1 = 4.
  text.reserve(fileBytes.size() + static_cast<size_t>(std::count(fileBytes.begin(), fileBytes.end(), '\n')));
  for (char ch : fileBytes) {
    if (ch == '\n') text.push_back('\r');
    text.push_back(ch);
  }
  return text;
}

std::string ExportUnixText(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() + 2);
  for (char ch : text)
    if (ch != '\r') bytes.push_back(ch);
  // Added after the loop so that its carriage return survives: "a\r\nb" becomes "a\nb\r\n", and an
  // empty text still gives one line end.
  bytes += "\r\n";
  return bytes;
}

}  // namespace qm
