#pragma once

#include "base/prompts.h"
#include "builders/list_builder.h"

namespace qm {

class CommandHandlers;

// What a list dialog is opened over: which of the five lists it builds. The
// dialog holds its own state machine, as it writes at each button press.
struct ListDialogModel : DialogModel {
  explicit ListDialogModel(ListKind k) : kind(k) {}
  ListKind kind;
};

// Bulleted, Numbered, Descriptive, Directry and Interact: each opens its
// list dialog through the prompts, under its form name, when a document is
// open.
void RegisterListCommands(CommandHandlers& handlers);

}  // namespace qm
