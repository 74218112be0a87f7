#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/builder_model.h"

namespace qm {

class Workspace;

// What one press of a builder that answers in several presses (the lists,
// the Form Maker) asks of its dialog, to be done in this order: show each
// message (an OK box), write `text` at the caret when it is not empty, empty
// the controls named in `clear` (text boxes emptied, check boxes unticked),
// move the focus to `focus` (unchanged when empty), and close the dialog
// when `close` is set.
struct ApplyStep {
  std::vector<BuilderMessage> messages;
  std::string text;
  std::vector<std::string> clear;
  std::string focus;
  bool close = false;

  bool Writes() const { return !text.empty(); }
};

// The document side of a step: each message as an OK box with the
// application title (`shown` is told of each one after it was answered),
// then the text written over the selection as one undo step, the undo
// snapshot taken just before. With no document open only the messages show.
void ApplyStepToDocument(Workspace& workspace, const ApplyStep& step,
                         const std::function<void(const BuilderMessage&)>& shown = {});

}  // namespace qm
