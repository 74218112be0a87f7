/*
 * Runs the form, table and web wizard commands on the workspace. The form and table handlers open
 * their modal dialogs only when an editor is active, while the web wizard handler makes a new
 * document first.
 */
#include "makers/maker_commands.h"

#include <optional>
#include <string>

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/workspace.h"
#include "builders/builder_ids.h"
#include "files/document_commands.h"
#include "makers/form_maker.h"
#include "makers/form_preset_state.h"
#include "makers/table_maker.h"
#include "makers/table_properties.h"
#include "makers/table_settings.h"
#include "makers/web_wizard_commands.h"
#include "tags/tag_catalogue.h"

namespace qm {

void OpenFormMaker(Workspace& ws, const CommandRow&) {
  if (!ws.ActiveEditor()) return;
  FormMaker maker(FormDialogKind::Maker);
  ws.services().prompts.RunModal(kFormMakerForm, maker);
}

void OpenFormElements(Workspace& ws, const CommandRow& row) {
  std::string& preset = ws.Record<FormPresetState>().PresetElementType;
  // A row without catalogue text leaves the remembered type in place, so the last one is used
  // again. The type is stored before the editor check, even if no dialog opens.
  if (const CatalogueItem* item = FindCatalogueItem(row.name); item && !item->text.empty())
    preset = std::string(item->text);
  const std::optional<FormElementType> type = FormElementTypeNamed(preset);
  if (!ws.ActiveEditor() || !type) return;
  FormMaker maker(FormDialogKind::Elements, type);
  ws.services().prompts.RunModal(kFormElementsForm, maker);
}

void OpenTableProperties(Workspace& ws, const CommandRow&) {
  if (!ws.ActiveEditor()) return;
  TableSizeModel size;
  // Table Properties closes before the Table Maker opens.
  if (!ws.services().prompts.RunModal(kTablePropertiesForm, size)) return;
  // Built only now, so that it starts from the settings as they stand after the first dialog.
  TableMakerModel maker(ws.Record<TableSettings>());
  ws.services().prompts.RunModal(kTableMakerForm, maker);
}

void NewWebWizardPage(Workspace& ws, const CommandRow&) {
  NewDocument(ws);
  OpenWebWizard(ws);
}

}  // namespace qm
