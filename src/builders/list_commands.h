#pragma once

#include "base/command_table.h"
#include "base/prompts.h"
#include "builders/list_builder.h"

namespace qm {

// What a list dialog is opened over: which of the five lists it builds. The
// dialog holds its own state machine, as it writes at each button press.
struct ListDialogModel : DialogModel {
  explicit ListDialogModel(ListKind k) : kind(k) {}
  ListKind kind;
};

// The command of one of the five lists: with a document open, its list
// dialog runs under its form name.
CommandHandler OpenListBuilder(ListKind kind);

}  // namespace qm
