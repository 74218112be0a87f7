/*
 * Answers the program's prompts from queues and records the requests. Messages, file requests and
 * dialog names are logged before an answer is sought, so the log holds them even when nothing was
 * scripted. An empty queue records a test failure and still returns a cancel-like value, so the
 * command under test can run on to its end.
 */
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// A queued nullopt is a scripted answer and comes back without a failure; an empty queue gives the
// same value but fails the test.
template <typename T>
std::optional<T> Take(std::deque<std::optional<T>>& queue, const char* what) {
  if (queue.empty()) {
    ADD_FAILURE() << "unscripted " << what;
    return std::nullopt;
  }
  auto v = std::move(queue.front());
  queue.pop_front();
  return v;
}

}  // namespace

MessageAnswer ScriptedPrompts::Message(std::string_view text, std::string_view title, MessageButtons buttons,
                                       MessageIcon icon) {
  messages.push_back({std::string(text), std::string(title), buttons, icon});
  // Plain OK messages also use up queued answers. With one Yes queued, an OK message shown first
  // takes it, and the question after it counts as unscripted.
  if (answers.empty()) {
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    ADD_FAILURE() << "unscripted question: " << text;
    return MessageAnswer::Cancel;
  }
  const MessageAnswer a = answers.front();
  answers.pop_front();
  return a;
}

std::optional<std::string> ScriptedPrompts::OpenFile(const FileDialogRequest& request) {
  fileRequests.push_back(request);
  return Take(files, "file dialog");
}

std::optional<std::string> ScriptedPrompts::SaveFile(const FileDialogRequest& request) {
  fileRequests.push_back(request);
  return Take(files, "file dialog");
}

std::optional<Rgb> ScriptedPrompts::ChooseColor(Rgb) { return Take(colors, "colour dialog"); }

std::optional<FontChoice> ScriptedPrompts::ChooseFont(const FontChoice&) { return Take(fonts, "font dialog"); }

std::optional<std::string> ScriptedPrompts::ChooseFolder(std::string_view) { return Take(folders, "folder dialog"); }

void ScriptedPrompts::SetBusy(bool busy) {
  if (busy) {
    ++busyDepth;
    // Counts nested calls too: true, true, false, false ends with busyDepth 0 and busyShown 2.
    ++busyShown;
  } else {
    --busyDepth;
  }
}

bool ScriptedPrompts::RunModal(std::string_view name, DialogModel& model) {
  dialogsRun.emplace_back(name);
  if (auto it = dialogs.find(name); it != dialogs.end() && !it->second.empty()) {
    // Moved out and popped before it runs, so a script that opens the same dialog again gets the
    // next entry, not itself.
    DialogScript script = std::move(it->second.front());
    it->second.pop_front();
    return script(model);
  }
  if (auto it = everyDialog.find(name); it != everyDialog.end()) return it->second(model);
  ADD_FAILURE() << "unscripted dialog: " << name;
  return false;
}

bool ScriptedPrompts::CanRunModal(std::string_view name) const {
  const auto it = dialogs.find(name);
  // Looks without taking, so asking first does not use up a script.
  return (it != dialogs.end() && !it->second.empty()) || everyDialog.find(name) != everyDialog.end();
}

void ScriptedPrompts::ShowModeless(std::string_view name, const DialogModel& model) {
  modelessShown.emplace_back(name);
  // A set, so showing an open window again adds to modelessShown but not here.
  modelessOpen.emplace(name);
  if (auto it = onModeless.find(name); it != onModeless.end()) it->second(model);
}

void ScriptedPrompts::CloseModeless(std::string_view name) {
  if (auto it = modelessOpen.find(name); it != modelessOpen.end()) modelessOpen.erase(it);
}

std::vector<std::string> ScriptedPrompts::MessageTexts() const {
  std::vector<std::string> texts;
  for (const Shown& m : messages) texts.push_back(m.text);
  return texts;
}

}  // namespace qm
