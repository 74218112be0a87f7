/*
 * Runs tag catalogue items on an edit surface and registers one handler for all command rows of
 * the kTagCommand kind. The handler finds the item by the row's name, builds a context from the
 * application state and calls RunCatalogueCommand, which leaves the edit to RunEdit and then deals
 * with the focus.
 */
#include "base/app_state.h"
#include "base/command_table.h"
#include "base/edit_surface.h"
#include "base/workspace.h"
#include "tags/command_table.h"
#include "tags/tag_catalogue.h"
#include "tags/tag_engine.h"

namespace qm {

namespace {

// Returns whether the item's kind is an edit; submenus, separators and builders give false and
// leave the editor untouched.
bool RunEdit(const CatalogueItem& item, EditSurface& editor, const TagCommandContext& context) {
  switch (item.kind) {
    case ItemKind::Wrap:
      context.tags.OpenTag = std::string(item.text);
      context.tags.CloseTag = std::string(item.closeTag);
      WrapSelection(editor, context.snapshot, context.tags);
      return true;
    case ItemKind::Single: InsertAtCaret(editor, item.text, item.focus); return true;
    case ItemKind::CaretBack: InsertWithCaretBack(editor, item.text, item.number); return true;
    case ItemKind::Heading: WrapWithoutSnapshot(editor, item.text, item.closeTag); return true;
    case ItemKind::Note: InsertNote(editor, item.text); return true;
    case ItemKind::DateTime: InsertDateAndTime(editor, context.clock); return true;
    case ItemKind::UserButton: {
      const auto& slots = context.userButtonTexts;
      // A negative number turns into a huge unsigned value, so the single bounds test covers both
      // ends. With three texts, numbers 3 and -1 both insert an empty string.
      const auto slot = static_cast<std::size_t>(item.number);
      InsertAtCaret(editor, slot < slots.size() ? slots[slot] : std::string(), false);
      return true;
    }
    case ItemKind::Submenu:
    case ItemKind::Separator:
    case ItemKind::Builder: break;
  }
  return false;
}

}  // namespace

bool RunCatalogueCommand(const CatalogueItem& item, EditSurface& editor, const TagCommandContext& context) {
  const bool done = RunEdit(item, editor, context);
  // A palette button hands the keyboard back to the document it acted on.
  if (done && item.menu == CatalogueMenu::Toolbar) editor.SetFocus();
  return done;
}

void RegisterTagCommands(CommandHandlers& handlers) {
  handlers.Register(kTagCommand, [](Workspace& ws, const CommandRow& row) {
    const CatalogueItem* item = FindCatalogueItem(row.name);
    EditSurface* editor = ws.ActiveEditor();
    if (!item || !editor) return;
    AppState& state = ws.state();
    // The context is filled by position, so its values must follow the field order of
    // TagCommandContext.
    RunCatalogueCommand(*item, *editor,
                        {state.snapshot, state.tags, state.preferences.ButtonInsText, ws.services().clock});
  });
}

}  // namespace qm
