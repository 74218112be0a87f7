/*
 * Runs outside programs for the user: it finds the program's path, works out which file stands for
 * the active document, and starts the program with that file or with no argument. The registered
 * commands lead to HelperProgramPath and from there to StartProgram; printing and viewing call
 * FileToShow first. A path is kept both in the settings store and in the workspace's preferences,
 * and HelperProgramPath updates the two together. Failures are reported where they are found, so
 * callers simply stop on an empty or false result.
 */
#include "external/external_programs.h"

#include <filesystem>
#include <unistd.h>

#include "base/app_state.h"
#include "base/ascii.h"
#include "base/command_table.h"
#include "base/edit_surface.h"
#include "base/launcher.h"
#include "base/prompts.h"
#include "base/settings_store.h"
#include "base/workspace.h"
#include "external/preview_copy.h"
#include "files/document_file.h"
#include "files/document_io.h"
#include "files/file_commands.h"
#include "settings/preference_keys.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Ties a program to its stored key, its field in Preferences and its prompts. The field is a
// pointer to member, which lets HelperProgramPath serve every program without a switch.
struct ProgramRow {
  HelperProgram program;
  PrefKey key;
  std::string Preferences::*field;
  const char* firstLine;
  const char* secondLine;
  const char* title;
};

// Browser1 pairs with the key and field named Browser, without a digit. A new HelperProgram value
// needs a row here, or RowOf gives it the first one.
constexpr ProgramRow kPrograms[] = {
    {HelperProgram::ImageMapper, PrefKey::ImageMapper, &Preferences::ImageMapper,
     "Image Mapper statement not found in Windows Registry.",
     "Select the file/path of the Image Mapper you wish to use.", "Select Image Mapper..."},
    {HelperProgram::FTPClient, PrefKey::FTPClient, &Preferences::FTPClient,
     "FTP Client statement not found in Windows Registry.", "Select the file/path of the FTP Client you wish to use.",
     "Select FTP Client..."},
    {HelperProgram::PrinterProgram, PrefKey::PrinterProgram, &Preferences::PrinterProgram,
     "Program used to print not found in Windows Registry.",
     "Select the file/path of the Printing program you wish to use.", "Select Program used to Print..."},
    {HelperProgram::Browser1, PrefKey::Browser, &Preferences::Browser,
     "Browser statement not found in Windows Registry.", "Select the file/path of the browser you wish to use.",
     "Select Browser..."},
    {HelperProgram::Browser2, PrefKey::Browser2, &Preferences::Browser2,
     "Browser statement not found in Windows Registry.", "Select the file/path of the browser you wish to use.",
     "Select Browser..."},
};

const ProgramRow& RowOf(HelperProgram program) {
  for (const ProgramRow& row : kPrograms)
    if (row.program == program) return row;
  // Keeps the returned reference valid for a value that has no row.
  return kPrograms[0];
}

void FocusDocument(Workspace& ws) {
  if (EditSurface* editor = ws.ActiveEditor()) editor->SetFocus();
}

// The file a browser or the printing program is given for the active
// document: an untitled one is saved first, a changed one is shown through
// its preview copy, a saved one is its own file. Empty when there is nothing
// to show (the user was told, or cancelled).
std::string FileToShow(Workspace& ws, std::string_view saveFirstMessage) {
  // The slot is read once, so the editor, caption and Dirty flag below all belong to the same
  // document.
  const int slot = ws.ActiveSlot();
  EditSurface* editor = ws.EditorInSlot(slot);
  if (!editor) return {};
  Prompts& prompts = ws.services().prompts;
  const std::string caption = ws.Caption(slot);
  // For a saved document the caption doubles as its path; this prefix marks one without a file.
  // "untitled2" matches too, since only the first 8 characters count and case is ignored. The test
  // comes before the Dirty check, so even an unchanged untitled document has to be saved first.
  if (EqualsNoCase(caption.substr(0, 8), "Untitled")) {
    prompts.Message(saveFirstMessage);
    const std::string name = SaveDocumentAs(prompts, ws.state().SaveDirectory);
    if (name.empty()) {
      FocusDocument(ws);
      return {};
    }
    // A failed save was reported; there is no file to show.
    return SaveActiveTo(ws, name) ? name : std::string();
  }
  // Valid guards the indexing; a slot it rejects is handled like an unchanged document.
  const DocumentSlots& slots = ws.state().DocumentStates;
  if (slots.Valid(slot) && slots[slot].Dirty) return WritePreviewCopy(ws, caption, editor->Text());
  // With an error code the check does not throw: a file that is gone or unreadable gives false and
  // leads to the message.
  std::error_code error;
  if (!fs::is_regular_file(caption, error)) {
    prompts.Message(std::string(kCannotOpenMessage) + caption);
    return {};
  }
  return caption;
}

}  // namespace

// A document "-a.html" in /home/u becomes "/home/u/-a.html", or "./-a.html" if the current folder
// can't be found. An empty name stays empty.
std::string ProgramFileArgument(const std::string& file) {
  if (file.empty() || file.front() == '/') return file;
  std::error_code error;
  const fs::path absolute = fs::absolute(file, error);
  if (!error && absolute.is_absolute()) return absolute.string();
  return "./" + file;
}

std::string CannotStartMessage(const std::string& program, std::string_view reason) {
  return "Can't start program: " + program + "\r\n" + std::string(reason);
}

std::optional<std::string> HelperProgramPath(Workspace& ws, HelperProgram program) {
  const ProgramRow& row = RowOf(program);
  SettingsStore& settings = ws.services().settings;
  std::string path = ReadPreference(settings, row.key);
  // The preferences copy is refreshed on every call, even when the stored path turns out to be
  // empty or "c:\".
  ws.state().preferences.*row.field = path;
  // An empty path could start nothing, so it counts as not chosen, like "c:\".
  if (!path.empty() && !EqualsNoCase(path, "c:\\")) return path;
  Prompts& prompts = ws.services().prompts;
  prompts.Message(std::string(row.firstLine) + "\r\n" + row.secondLine);
  FileDialogRequest request;
  request.title = row.title;
  request.filter = kProgramFilter;
  request.filterIndex = 2;
  const auto chosen = prompts.OpenFile(request);
  // Cancelling leaves the stored path as it was, so the next call asks again.
  if (!chosen || chosen->empty()) {
    FocusDocument(ws);
    return std::nullopt;
  }
  // The choice is stored without a check; StartProgram examines it on each start.
  WritePreference(settings, row.key, *chosen);
  ws.state().preferences.*row.field = *chosen;
  return *chosen;
}

bool StartProgram(Workspace& ws, const std::string& program, const std::vector<std::string>& arguments) {
  Prompts& prompts = ws.services().prompts;
  // A path names the file to run; a bare name is looked up by the launcher.
  if (program.find('/') != std::string::npos) {
    std::error_code error;
    const fs::file_status status = fs::status(program, error);
    // Only a definite "not found" is reported here. When the status can't be read for another
    // reason, the access check below decides.
    if (status.type() == fs::file_type::not_found) {
      prompts.Message(CannotStartMessage(program, "The program was not found."));
      return false;
    }
    // Must come before the access check, because folders usually carry the execute permission and
    // would pass it.
    if (status.type() == fs::file_type::directory) {
      prompts.Message(CannotStartMessage(program, "This is a folder, not a program."));
      return false;
    }
    if (::access(program.c_str(), X_OK) != 0) {
      prompts.Message(CannotStartMessage(program, "This file is not a program that can be run."));
      return false;
    }
  }
  // A bare name such as "lpr" skips the checks above and can only fail here.
  if (!ws.services().launcher.Start(program, arguments)) {
    prompts.Message(CannotStartMessage(program, "The system could not start it."));
    return false;
  }
  return true;
}

void LaunchHelperApp(Workspace& ws, HelperProgram program) {
  if (const auto path = HelperProgramPath(ws, program)) StartProgram(ws, *path, {});
}

void PrintDocument(Workspace& ws) {
  if (!ws.ActiveEditor()) return;
  // The file comes before the program, so a cancelled save does not go on to ask for a printing
  // program.
  const std::string file = FileToShow(ws, kSaveToPrint);
  if (file.empty()) return;
  if (const auto path = HelperProgramPath(ws, HelperProgram::PrinterProgram))
    StartProgram(ws, *path, {ProgramFileArgument(file)});
}

std::string BrowserFileArgument(const std::string& browserPath, const std::string& file) {
  // 12 is the length of "iexplore.exe". The size test keeps the subtraction from wrapping around
  // on a shorter path, which is compared whole. For a matching browser "/tmp/my page.html" becomes
  // "/tmp/my%20page.html".
  const std::string tail =
      AsciiLower(browserPath.size() > 12 ? browserPath.substr(browserPath.size() - 12) : browserPath);
  if (tail != "iexplore.exe") return file;
  std::string out;
  for (const char c : file) {
    if (c == ' ')
      out += "%20";
    else
      out += c;
  }
  return out;
}

void ViewWithBrowser(Workspace& ws, int which) {
  EditSurface* editor = ws.ActiveEditor();
  if (!editor || editor->Text().empty()) {
    ws.services().prompts.Message(kOpenDocumentFirst);
    return;
  }
  const std::string file = FileToShow(ws, kSaveToView);
  if (file.empty()) return;
  // Any number other than 2 selects browser 1.
  const auto browser = HelperProgramPath(ws, which == 2 ? HelperProgram::Browser2 : HelperProgram::Browser1);
  if (!browser) return;
  // No browser conversation on this platform: the browser is always started
  // with the file as its one argument.
  StartProgram(ws, *browser, {BrowserFileArgument(*browser, ProgramFileArgument(file))});
}

void RegisterExternalCommands(CommandHandlers& h) {
  h.Register("browser1", [](Workspace& ws, const CommandRow&) { ViewWithBrowser(ws, 1); });
  h.Register("browser2", [](Workspace& ws, const CommandRow&) { ViewWithBrowser(ws, 2); });
  h.Register("imageMapper", [](Workspace& ws, const CommandRow&) { LaunchHelperApp(ws, HelperProgram::ImageMapper); });
  h.Register("ftpClient", [](Workspace& ws, const CommandRow&) { LaunchHelperApp(ws, HelperProgram::FTPClient); });
  h.Register("print", [](Workspace& ws, const CommandRow&) { PrintDocument(ws); });
}

}  // namespace qm
