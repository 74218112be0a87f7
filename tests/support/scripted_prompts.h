#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/prompts.h"

namespace qm {

// Prompts for tests: answers come from queues the test fills beforehand, and
// everything shown is logged for the test to assert on. A question that was
// not scripted fails the test (a plain OK message needs no script).
class ScriptedPrompts : public Prompts {
 public:
  struct Shown {
    std::string text;
    std::string title;
    MessageButtons buttons;
    MessageIcon icon;
  };
  using DialogScript = std::function<bool(DialogModel&)>;

  // Scripts.
  std::deque<MessageAnswer> answers;
  std::deque<std::optional<std::string>> files;  // open and save dialogs alike
  std::deque<std::optional<Rgb>> colors;
  std::deque<std::optional<FontChoice>> fonts;
  std::deque<std::optional<std::string>> folders;
  // Dialogs by name; each call takes the front script of its queue.
  std::map<std::string, std::deque<DialogScript>, std::less<>> dialogs;
  // Runs when a dialog has no script left: lets a test script a dialog that
  // opens many times.
  std::map<std::string, DialogScript, std::less<>> everyDialog;

  // Runs when a modeless window is shown, with what it is filled from.
  std::map<std::string, std::function<void(const DialogModel&)>, std::less<>> onModeless;

  // Logs.
  std::vector<Shown> messages;
  // Modeless windows shown, in order, and the ones open now.
  std::vector<std::string> modelessShown;
  std::set<std::string, std::less<>> modelessOpen;
  std::vector<FileDialogRequest> fileRequests;
  std::vector<std::string> dialogsRun;
  int beeps = 0;
  int busyDepth = 0;
  int busyShown = 0;  // how often the busy pointer went up

  MessageAnswer Message(std::string_view text, std::string_view title, MessageButtons buttons,
                        MessageIcon icon) override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
  std::optional<Rgb> ChooseColor(Rgb initial) override;
  std::optional<FontChoice> ChooseFont(const FontChoice& initial) override;
  std::optional<std::string> ChooseFolder(std::string_view startFolder) override;
  void Beep() override { ++beeps; }
  void SetBusy(bool busy) override;
  bool RunModal(std::string_view name, DialogModel& model) override;
  // True for every dialog that has a script (queued or every-time).
  bool CanRunModal(std::string_view name) const override;
  void ShowModeless(std::string_view name, const DialogModel& model) override;
  void CloseModeless(std::string_view name) override;
  bool RaiseModeless(std::string_view name) override { return modelessOpen.count(name) > 0; }

  // The texts of every message shown, in order.
  std::vector<std::string> MessageTexts() const;
};

}  // namespace qm
