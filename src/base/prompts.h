#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/rgb.h"

namespace qm {

// The application title: message boxes without a title of their own use it.
inline constexpr std::string_view kAppTitle = "Quillmark 97";

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

struct FileDialogRequest {
  std::string title;
  // Alternating descriptions and patterns: "Text (*.txt)|*.txt|All (*.*)|*.*".
  std::string filter;
  int filterIndex = 1;  // 1-based entry selected on opening
  std::string startFolder;
  std::string fileName;  // preset name
  bool confirmOverwrite = false;
};

struct FontChoice {
  std::string family;
  int points = 10;
};

// A modal dialog's fields as the code that opens it sees them. Each dialog
// has a core model derived from this; the dialog reads and fills it.
class DialogModel {
 public:
  virtual ~DialogModel() = default;
};

// Everything that asks the user something or shows a modal window. The real
// one uses Qt dialogs; tests script the answers and read back what was shown.
class Prompts {
 public:
  virtual ~Prompts() = default;

  virtual MessageAnswer Message(std::string_view text, std::string_view title = kAppTitle,
                                MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None) = 0;
  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
  virtual std::optional<Rgb> ChooseColor(Rgb initial) = 0;
  virtual std::optional<FontChoice> ChooseFont(const FontChoice& initial) = 0;
  virtual std::optional<std::string> ChooseFolder(std::string_view startFolder) = 0;
  virtual void Beep() = 0;
  // Shows or clears the busy pointer; calls nest.
  virtual void SetBusy(bool busy) = 0;
  // Runs the dialog registered under `name` modally over `model`; true when
  // the user accepted it.
  virtual bool RunModal(std::string_view name, DialogModel& model) = 0;
  // Whether a dialog is registered under `name`: commands whose dialog is
  // not there yet skip that step.
  virtual bool CanRunModal(std::string_view name) const = 0;

  // Modeless windows (the search dialogs) stay open beside the documents.
  // Shows the window registered under `name`, filled from `model`; when it
  // is open already it is filled again and brought to the front.
  virtual void ShowModeless(std::string_view name, const DialogModel& model) = 0;
  // Closes the window if it is open.
  virtual void CloseModeless(std::string_view name) = 0;
  // Brings the window to the front without the keyboard; false when it is
  // not open.
  virtual bool RaiseModeless(std::string_view name) = 0;
};

// Shows the busy pointer for as long as it lives.
class BusyPointer {
 public:
  explicit BusyPointer(Prompts& prompts) : prompts_(prompts) { prompts_.SetBusy(true); }
  ~BusyPointer() { prompts_.SetBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  Prompts& prompts_;
};

}  // namespace qm
