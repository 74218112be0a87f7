#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class CommandHandlers;
class Workspace;

// The outside programs whose paths live under "Apps".
enum class HelperProgram { ImageMapper, FTPClient, PrinterProgram, Browser1, Browser2 };

inline constexpr std::string_view kProgramFilter =
    "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat";
inline constexpr std::string_view kOpenDocumentFirst = "Open a document in order to link to browser.";
inline constexpr std::string_view kSaveToView = "Save the document in order to view it using a browser.";
inline constexpr std::string_view kSaveToPrint = "Save the document in order to print it.";

// The program's stored path, asking for it (the two-line message, then the
// file dialog) and storing the choice when it is not chosen yet: "c:\" in
// any case, or empty. Nothing when the user cancelled.
std::optional<std::string> HelperProgramPath(Workspace& workspace, HelperProgram program);

// Starts `program` with `arguments`, each reaching it whole, without a
// shell; says so when it cannot be started. False then.
bool StartProgram(Workspace& workspace, const std::string& program, const std::vector<std::string>& arguments);

// The image mapper and the FTP client: the program alone.
void LaunchHelperApp(Workspace& workspace, HelperProgram program);
// The printing program with the document's file.
void PrintDocument(Workspace& workspace);
// Shows the active document in browser 1 or 2.
void ViewWithBrowser(Workspace& workspace, int which);

// What a browser is given for `file`: every blank as "%20" for a browser
// whose path ends in "iexplore.exe" (any case), the path as it is otherwise.
std::string BrowserFileArgument(const std::string& browserPath, const std::string& file);

// A document path as a helper program is given it: absolute, so that it can
// never be read as an option ("./" before it where the current folder is not
// known).
std::string ProgramFileArgument(const std::string& file);

std::string CannotStartMessage(const std::string& program, std::string_view reason);

// F4, F5, F7, F8 and the File menu's Print.
void RegisterExternalCommands(CommandHandlers& handlers);

}  // namespace qm
