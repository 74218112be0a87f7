#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Clock;
class CommandHandlers;
class EditSurface;
struct TagPair;
struct UndoSnapshot;

// What a tag command reads and changes besides the text.
struct TagCommandContext {
  UndoSnapshot& snapshot;
  TagPair& tags;
  const std::array<std::string, 9>& userButtonTexts;  // ButtonInsText, slots 4..8
  const Clock& clock;
};

// Where a catalogue row lives: one of the document window's three tag menus,
// or the main window's tag palette.
enum class CatalogueMenu { InsertHtml, Format, HtmlExtensions, Toolbar };

enum class ItemKind {
  Submenu,     // a submenu, or a palette page; its rows name it as parent
  Separator,   // a separator line; named so that menu levels can hide it
  Wrap,        // text ... closeTag around the selection, through WrapSelection
  Single,      // text at the caret (replacing the selection); focus afterwards if `focus`
  CaretBack,   // text at the caret, then the caret `number` bytes back (between quotes)
  Heading,     // text ... closeTag like Wrap, but without the undo snapshot
  Note,        // the note rule with the class word in `text`
  DateTime,    // the current date and time at the caret
  Builder,     // opens the dialog `form` titled `title`; `text` is a preset element type
  UserButton,  // the user's insert text of button slot `number`, by the single rule
};

// One row of the tag catalogue. Shortcuts are written the portable way
// ("Ctrl+B", "Shift+F1", "Ctrl+Shift+F1"); captions carry "&" before the
// access letter. Numbered items keep their array form as name ("heading(1)",
// "mnuIndentnum(10)", "SSCommand25(1)").
struct CatalogueItem {
  CatalogueMenu menu = CatalogueMenu::InsertHtml;
  std::string_view parent;  // name of the enclosing Submenu row; empty at the top
  std::string_view name;
  std::string_view caption;  // for palette buttons: the face text, empty for a picture
  std::string_view shortcut;
  ItemKind kind = ItemKind::Single;
  std::string_view text;
  std::string_view closeTag;
  bool focus = false;
  int number = 0;
  std::string_view form;
  std::string_view title;
};

// Every row in menu order: a Submenu row comes before its rows.
std::span<const CatalogueItem> TagCatalogue();
// The row of that name, or nullptr.
const CatalogueItem* FindCatalogueItem(std::string_view name);
// "&Insert HTML", "Fo&rmat", "&HTML Extensions"; empty for the toolbar.
std::string_view MenuCaption(CatalogueMenu menu);
// Captions of the submenus enclosing `item`, outermost first.
std::vector<std::string_view> SubmenuPath(const CatalogueItem& item);

// Performs a row's edit on the active document. Returns false, doing nothing,
// for rows that open a dialog or hold no command (submenus, separators):
// those are the caller's to handle. Palette buttons give the edit control the
// focus after their action.
bool RunCatalogueCommand(const CatalogueItem& item, EditSurface& editor, const TagCommandContext& context);

// The handler of every command-table row that is a catalogue edit: the
// row's edit on the active document, if one is open.
void RegisterTagCommands(CommandHandlers& handlers);

}  // namespace qm
