#pragma once

#include <string>
#include <string_view>

#include "base/prompts.h"

namespace qm {

// The import dialog: an Open dialog starting in the working folder, the
// HTML entry selected.
inline constexpr std::string_view kUnixImportTitle = "Open";
inline constexpr std::string_view kUnixImportFilter =
    "All Files (*.*)|*.*|UNIX HTML Files (*.htm, *.html)|*.htm;*.html";
inline constexpr int kUnixImportFilterIndex = 2;

// The export dialog. Its HTML pattern is written with a comma and a blank.
inline constexpr std::string_view kUnixExportTitle = "Save UNIX File As...";
inline constexpr std::string_view kUnixExportFilter =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm, *.html";
inline constexpr int kUnixExportFilterIndex = 3;

// Shown, with the exclamation icon, when the export file cannot be written.
inline constexpr std::string_view kUnixExportErrorMessage = "Error encountered while trying to open file.";
inline constexpr std::string_view kUnixExportErrorTitle = "Open Error";

FileDialogRequest UnixImportDialog(std::string_view workingDirectory);
FileDialogRequest UnixExportDialog();

// A file with bare line feeds made into document text: a carriage return
// goes before every line feed, even one that already follows a carriage
// return.
std::string ImportUnixText(std::string_view fileBytes);

// Document text made into the bytes of a file with bare line feeds: every
// carriage return is dropped, then one carriage return and line feed ends
// the file.
std::string ExportUnixText(std::string_view text);

}  // namespace qm
