/*
 * Tells the prompts how to bring up the Find and Replace windows: each handler reuses the window
 * already open or makes a new one, fills it from the model and returns it.
 */
#include "search/search_dialogs.h"

#include "qt/qt_prompts.h"
#include "qt/qt_text.h"
#include "search/find_dialog.h"
#include "search/find_in_document.h"
#include "search/replace_dialog.h"
#include "search/search_commands.h"

namespace qm {

void RegisterSearchDialogs(QtPrompts& prompts, Workspace& workspace) {
  // Both handlers hold the workspace by reference, so it must outlive them.
  prompts.RegisterModeless(
      std::string(kFindDialog), [&workspace](QWidget* parent, QWidget* open, const DialogModel& model) {
        auto* dialog = dynamic_cast<FindDialog*>(open);
        // The cast gives null when no window is open.
        if (!dialog) dialog = new FindDialog(workspace, parent);
        dialog->Fill(QStringFromDocumentBytes(static_cast<const SearchDialogFill&>(model).findText));
        return static_cast<QWidget*>(dialog);
      });
  prompts.RegisterModeless(std::string(kReplaceDialog),
                           [&workspace](QWidget* parent, QWidget* open, const DialogModel& model) {
                             // The cast is unchecked: this name must be shown with a
                             // SearchDialogFill, as OpenDialog does.
                             const auto& fill = static_cast<const SearchDialogFill&>(model);
                             auto* dialog = dynamic_cast<ReplaceDialog*>(open);
                             if (!dialog) dialog = new ReplaceDialog(workspace, parent);
                             dialog->Fill(QStringFromDocumentBytes(fill.findText));
                             if (fill.replaceFirst) dialog->PutReplaceFirst();
                             return static_cast<QWidget*>(dialog);
                           });
}

}  // namespace qm
