#include "base/app_state.h"
#include "base/edit_surface.h"
#include "tags/tag_catalogue.h"
#include "tags/tag_engine.h"

namespace qm {

namespace {

bool RunEdit(const CatalogueItem& item, EditSurface& editor, AppState& state, const Clock& clock) {
  switch (item.kind) {
    case ItemKind::Wrap:
      state.tags.OpenTag = std::string(item.text);
      state.tags.CloseTag = std::string(item.closeTag);
      WrapSelection(editor, state.snapshot, state.tags);
      return true;
    case ItemKind::Single:
      InsertAtCaret(editor, item.text, item.focus);
      return true;
    case ItemKind::CaretBack:
      InsertWithCaretBack(editor, item.text, item.number);
      return true;
    case ItemKind::Heading:
      WrapWithoutSnapshot(editor, item.text, item.closeTag);
      return true;
    case ItemKind::Note:
      InsertNote(editor, item.text);
      return true;
    case ItemKind::DateTime:
      InsertDateAndTime(editor, clock);
      return true;
    case ItemKind::UserButton: {
      const auto& slots = state.preferences.ButtonInsText;
      const auto slot = static_cast<std::size_t>(item.number);
      InsertAtCaret(editor, slot < slots.size() ? slots[slot] : std::string(), false);
      return true;
    }
    case ItemKind::Submenu:
    case ItemKind::Separator:
    case ItemKind::Builder:
      break;
  }
  return false;
}

}  // namespace

bool RunCatalogueCommand(const CatalogueItem& item, EditSurface& editor, AppState& state,
                         const Clock& clock) {
  const bool done = RunEdit(item, editor, state, clock);
  // A palette button hands the keyboard back to the document it acted on.
  if (done && item.menu == CatalogueMenu::Toolbar) editor.SetFocus();
  return done;
}

}  // namespace qm
