/*
 * Registers two handlers that each build a FormMaker on the stack and run it modally through the
 * workspace's prompts, and do neither without an active editor.
 */
#include "makers/form_commands.h"

#include <optional>
#include <string>

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/workspace.h"
#include "makers/form_maker.h"
#include "tags/tag_catalogue.h"

namespace qm {

void RegisterFormCommands(CommandHandlers& handlers) {
  handlers.Register("FormElement", [](Workspace& ws, const CommandRow&) {
    if (!ws.ActiveEditor()) return;
    FormMaker maker(FormDialogKind::Maker);
    ws.services().prompts.RunModal("FormElement", maker);
  });
  handlers.Register("FormStuff", [](Workspace& ws, const CommandRow& row) {
    // The palette row names its type; a row without one keeps the last.
    std::string& preset = ws.state().forms.PresetElementType;
    if (const CatalogueItem* item = FindCatalogueItem(row.name); item && !item->text.empty())
      preset = std::string(item->text);
    // The preset is stored before this check, so the choice is kept even when no document is open.
    // A text that names no type opens nothing.
    const std::optional<FormElementType> type = FormElementTypeNamed(preset);
    if (!ws.ActiveEditor() || !type) return;
    FormMaker maker(FormDialogKind::Elements, type);
    ws.services().prompts.RunModal("FormStuff", maker);
  });
}

}  // namespace qm
