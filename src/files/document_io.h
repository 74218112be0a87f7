#pragma once

#include <string>
#include <system_error>

namespace qm {

class Prompts;

// The file filter shared by the save and insert dialogs.
inline constexpr const char* kDocumentFilter =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html";

// Asks for a name to save under, starting in `saveDirectory`, which becomes
// the chosen file's folder. Writes nothing. Empty when the user cancelled.
std::string SaveDocumentAs(Prompts& prompts, std::string& saveDirectory);

// Writes a document's text followed by one CR LF to `path`, replacing the
// file whole or not at all (a failed write leaves the old file as it was).
// Reports a failure to the user and returns false: a target that cannot be
// written at all gets "Read only file.  Use Save As to save the file.", any
// other failure the system's description of it.
bool SaveDocument(const std::string& path, const std::string& text, Prompts& prompts);

// The bytes SaveDocument writes for a text.
inline std::string SavedFileBytes(const std::string& text) { return text + "\r\n"; }

// What the user is told when a document could not be written: "Read only
// file.  Use Save As to save the file." where the target cannot be written at
// all (read-only, in use, its folder missing), else the system's description.
std::string SaveFailureText(const std::error_code& error);
bool IsReadOnlyFailure(const std::error_code& error);

// The folder part of a path, with its trailing separator ("/a/b/" for "/a/b/c.htm").
std::string FolderOf(const std::string& path);

}  // namespace qm
