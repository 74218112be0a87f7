/*
 * Puts the toolbox away, then runs the wizard as a modal dialog over the active document; the
 * start-up entry first makes sure there is a document to work in.
 */
#include "makers/web_wizard_commands.h"

#include "base/app_state.h"
#include "base/edit_surface.h"
#include "base/workspace.h"
#include "files/document_commands.h"
#include "makers/web_wizard.h"

namespace qm {

void OpenWebWizard(Workspace& ws) {
  if (const int active = ws.ActiveSlot()) ws.SetToolboxChecked(active, false);
  ws.state().ToolboxShown = 0;
  EditSurface* editor = ws.ActiveEditor();
  // With no document open the toolbox is still put away; only the wizard is skipped.
  if (!editor) return;
  editor->SetFocus();
  // A new model each time, so every opening starts at screen 1 with no step inserted.
  WebWizardModel model;
  ws.services().prompts.RunModal(WebWizardModel::kForm, model);
}

void OpenWebWizardAtStartup(Workspace& ws, bool documentOpenedFromCommandLine) {
  if (documentOpenedFromCommandLine || !ws.ActiveEditor()) NewDocument(ws);
  OpenWebWizard(ws);
}

}  // namespace qm
