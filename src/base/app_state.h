#pragma once

#include <array>
#include <string>

#include "base/document_slots.h"
#include "base/preferences.h"
#include "base/record_store.h"
#include "base/tag_pair.h"
#include "base/undo_snapshot.h"

namespace qm {

class Clock;
class Launcher;
class Prompts;
class SettingsStore;

// The seams through which the program reaches the outside world.
struct Services {
  Prompts& prompts;
  SettingsStore& settings;
  Launcher& launcher;
  Clock& clock;
};

// The hand-over between the New commands and the Page Properties builder.
struct NewPageState {
  int NewPageMode = 0;
  std::string NewPageTitle;
  std::string NewPageBodyAttributes;
  // The META tags built by Page Properties' Advanced dialog, each possibly
  // empty; emptied whenever Page Properties opens.
  std::string MetaDescriptionTag;
  std::string MetaKeywordsTag;
  std::string MetaRefreshTag;
};

// The program-wide state, owned by the application and passed by reference.
// What one subsystem alone keeps is its own record in `records`, declared
// beside that subsystem; nothing else is global.
struct AppState {
  Preferences preferences;
  DocumentSlots DocumentStates;
  int NewDocumentSlot = 0;
  UndoSnapshot snapshot;
  TagPair tags;
  NewPageState newPage;
  int ToolboxShown = 0;
  std::string SaveDirectory;
  bool StartupComplete = false;
  std::string StartWebWizard;
  // The document named on the command line, opened at the end of start-up.
  std::string commandLineDocument;
  // What the File menus' recent-file entries 1..4 show; empty while hidden.
  std::array<std::string, 4> RecentFileCaptions;
  // The file last chosen by Insert File, offered again next time.
  std::string LastInsertedFile;
  // The builders' last browse and colour choice.
  std::string BrowsedFileName;
  std::string BrowsedFilePath;
  std::string BrowsedFolder;
  std::string ChosenColorHex;
  long ChosenColor = 0;
  std::string ColorPickCancelled;
  // Each subsystem's own record (Workspace::Record<R>()).
  RecordStore records;
};

}  // namespace qm
