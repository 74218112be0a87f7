/*
 * Builds one flat list of command rows for the document window's menus, the main window's menus
 * and the toolbar, and looks rows up in it. Fixed rows are constexpr arrays put together by small
 * helper functions; BuildTable merges them with rows converted from the tag catalogue, once, on
 * the first call of CommandTable. Nesting is expressed by names alone: a row's parent is the name
 * of another row in the same bar, placed before it. CommandRowsOf and FindCommandRow both read the
 * one shared table, which is not changed after it is built.
 */
#include "tags/command_table.h"

#include <vector>

#include "tags/tag_catalogue.h"

namespace qm {
namespace {

using B = CommandBar;
using K = RowKind;

// A top-level menu: parent and command stay unset, and later rows attach themselves by giving this
// row's name as their parent.
constexpr CommandRow Menu(B bar, std::string_view name, std::string_view caption) {
  CommandRow r;
  r.bar = bar;
  r.name = name;
  r.caption = caption;
  r.kind = K::Menu;
  return r;
}

// The kind is left at CommandRow's default; Kind overrides it where a row needs another. Without a
// shortcut argument the view is empty, as for mnuNew, while mnuSave passes Ctrl+S.
constexpr CommandRow Item(B bar, std::string_view parent, std::string_view name, std::string_view caption,
                          std::string_view command, std::string_view shortcut = {}) {
  CommandRow r;
  r.bar = bar;
  r.parent = parent;
  r.name = name;
  r.caption = caption;
  r.command = command;
  r.shortcut = shortcut;
  return r;
}

// Takes the row by value and returns the changed copy, so calls can be nested around Item in a
// constant expression, as for the toggles in the Options menu.
constexpr CommandRow Kind(CommandRow r, K kind) {
  r.kind = kind;
  return r;
}

// Separators carry no name, caption or command, so only their position in the array places them
// and FindCommandRow cannot tell them apart.
constexpr CommandRow Line(B bar, std::string_view parent) { return Kind(Item(bar, parent, {}, {}, {}), K::Separator); }

// Marks a row as hidden but keeps it in the table, so FindCommandRow still returns it;
// mnuHTMLChecker is the row wrapped in it.
constexpr CommandRow Hidden(CommandRow r) {
  r.hidden = true;
  return r;
}

// Entry 0 becomes the separator of the recent-file group, and entries 1 to 4 the file rows. They
// share the command file.recent, so number tells them apart: entry 3 gives kind RecentFile with
// number 3. Captions are empty because the file names are not known at compile time.
constexpr CommandRow Recent(B bar, std::string_view parent, std::string_view name, int entry) {
  CommandRow r = Kind(Item(bar, parent, name, {}, "file.recent"), entry == 0 ? K::RecentSeparator : K::RecentFile);
  r.number = entry;
  return r;
}

constexpr B D = B::Document;
constexpr B M = B::Main;

// The document window's menus that hold no catalogue rows, and where the
// three tag menus stand among them (their rows come from the catalogue).
constexpr CommandRow kDocumentRows[] = {
    Menu(D, "mnuFile", "&File"),
    Item(D, "mnuFile", "mnuNew", "&New", "file.new"),
    Item(D, "mnuFile", "mnuOpen", "&Open...", "file.open"),
    Item(D, "mnuFile", "mnuInsertFile", "&Insert File...", "file.insert"),
    Item(D, "mnuFile", "mnuSave", "&Save", "file.save", "Ctrl+S"),
    Item(D, "mnuFile", "mnuSaveAs", "Save &As...", "file.saveAs"),
    Item(D, "mnuFile", "mnuClose", "&Close", "file.close"),
    Line(D, "mnuFile"),
    Kind(Item(D, "mnuFile", "mnuImportExport", "I&mport/Export", {}), K::Submenu),
    Item(D, "mnuImportExport", "mnuOpenUNIX", "&Open UNIX file...", "file.openUnix"),
    Item(D, "mnuImportExport", "mnuUNIXsave", "&Save As UNIX format...", "file.saveUnix"),
    Item(D, "mnuFile", "FilePrint", "&Print", "print"),
    Recent(D, "mnuFile", "mnuRecentFile(0)", 0),
    Recent(D, "mnuFile", "mnuRecentFile(1)", 1),
    Recent(D, "mnuFile", "mnuRecentFile(2)", 2),
    Recent(D, "mnuFile", "mnuRecentFile(3)", 3),
    Recent(D, "mnuFile", "mnuRecentFile(4)", 4),
    Line(D, "mnuFile"),
    Item(D, "mnuFile", "mnuExit", "E&xit", "file.exit"),

    Menu(D, "mnuEdit", "&Edit"),
    Item(D, "mnuEdit", "mnuUndo", "&Undo", "edit.undo"),
    // The key names belong to the captions; the edit control handles those keys.
    Item(D, "mnuEdit", "mnuCut", "Cu&t                 Ctrl-X", "edit.cut"),
    Item(D, "mnuEdit", "mnuCopy", "&Copy              Ctrl-C", "edit.copy"),
    Item(D, "mnuEdit", "mnuPaste", "&Paste             Ctrl-V", "edit.paste"),
    Item(D, "mnuEdit", "mnuDelete", "&Delete", "edit.delete"),
    Item(D, "mnuEdit", "mnuSelectAll", "&Select All       Ctrl-A", "edit.selectAll"),
    Line(D, "mnuEdit"),
    Item(D, "mnuEdit", "mnuSFind", "&Find...", "frmFind"),
    Item(D, "mnuEdit", "mnuSFindNext", "Find &Next", "findNext", "F3"),
    Item(D, "mnuEdit", "mnuReplace", "&Replace...", "Replace"),
    Item(D, "mnuEdit", "mnuGlobalReplace", "&Global Replace...", "GlobalReplace"),

    Menu(D, "mnuInsertHTML", "&Insert HTML"),
    Menu(D, "mnuFormat", "Fo&rmat"),

    Menu(D, "mnuOptions", "&Options"),
    Item(D, "mnuOptions", "mnuPrefs", "&Preferences...", "options.preferences"),
    Item(D, "mnuOptions", "mnuColorize", "Refresh Tag &Colors", "options.colorize", "F2"),
    Kind(Item(D, "mnuOptions", "mnuToolbox", "&ToolBox", "options.toolbox"), K::Toggle),
    Kind(Item(D, "mnuOptions", "mnuRecovery", "Keep &Recovery Copies", "options.recovery"), K::Toggle),

    Menu(D, "mnuExtensions", "&HTML Extensions"),

    Menu(D, "mnuFunctions", "F&unctions"),
    Item(D, "mnuFunctions", "mnuLinkBrowser1", "View with Browser &1", "browser1", "F4"),
    Item(D, "mnuFunctions", "BrowseLink", "View with Browser &2", "browser2", "F5"),
    Kind(Item(D, "mnuFunctions", "mnuLivePreview", "&Live Preview", "livePreview", "Ctrl+F12"), K::Toggle),
    Item(D, "mnuFunctions", "mnuimagemap", "Open &Image Mapper", "imageMapper", "F7"),
    Item(D, "mnuFunctions", "mnuFTP", "Open &FTP Client", "ftpClient", "F8"),
    Item(D, "mnuFunctions", "HTMLStrip", "HTML &Stripper", "stripper", "F6"),
    Item(D, "mnuFunctions", "HTMLCnvrt", "&Convert to HTML List/Table...", "Convert"),
    Hidden(Item(D, "mnuFunctions", "mnuHTMLChecker", "&HTML Checker...", "checker")),
    Item(D, "mnuFunctions", "mnuCheckTags", "Check &Tags...", "checkTags"),

    Menu(D, "mnuWindow", "&Window"),
    Item(D, "mnuWindow", "mnuCascade", "&Cascade", "window.cascade"),
    Item(D, "mnuWindow", "mnuTileHorizontal", "Tile &Horizontally", "window.tileHorizontally"),
    Item(D, "mnuWindow", "mnuTileVertical", "Tile &Vertically", "window.tileVertically"),
    Item(D, "mnuWindow", "mnuArrangeIcons", "&Arrange Icons", "window.arrangeIcons"),
    Item(D, "mnuWindow", "mnuCloseAll", "Cl&ose All", "window.closeAll"),
    Line(D, "mnuWindow"),
    Kind(Item(D, "mnuWindow", "mnuWindowList", {}, {}), K::WindowList),

    Menu(D, "mnuHelp", "&Help"),
    Item(D, "mnuHelp", "mnuContents", "&Contents...", "help.contents"),
    Item(D, "mnuHelp", "mnuHowTo", "How to &use Quillmark...", "help.howTo"),
    Item(D, "mnuHelp", "mnuTagReference", "&HTML tag Reference...", "help.tagReference"),
    Item(D, "mnuHelp", "mnuWebWiz", "&Web Wizard...", "WebWiz"),
    Item(D, "mnuHelp", "mnuTutorial", "&Tutorial...", "help.tutorial"),
    Item(D, "mnuHelp", "mnuAbout", "&About...", "help.about"),
};

// The main window's short menu bar.
constexpr CommandRow kMainRows[] = {
    Menu(M, "mnuMainFile", "&File"),
    Item(M, "mnuMainFile", "mnuMainNew", "&New", "file.newFromMain"),
    Item(M, "mnuMainFile", "mnuMainOpen", "&Open...", "file.open"),
    Item(M, "mnuMainFile", "mnuMainExit", "E&xit", "file.exit"),
    Recent(M, "mnuMainFile", "mnuRecentFile(0)", 0),
    Recent(M, "mnuMainFile", "mnuRecentFile(1)", 1),
    Recent(M, "mnuMainFile", "mnuRecentFile(2)", 2),
    Recent(M, "mnuMainFile", "mnuRecentFile(3)", 3),
    Recent(M, "mnuMainFile", "mnuRecentFile(4)", 4),
    Menu(M, "mnuMainOptions", "&Options"),
    Item(M, "mnuMainOptions", "mnuMainPrefs", "&Preferences...", "options.preferences"),
    Menu(M, "mnuMainHelp", "&Help"),
    Item(M, "mnuMainHelp", "mnuMainContents", "&Contents...", "help.contents"),
    Item(M, "mnuMainHelp", "mnuMainWebWiz", "&Web Wizard...", "WebWiz"),
    Item(M, "mnuMainHelp", "mnuMainTutorial", "&Tutorial...", "help.tutorial"),
    Item(M, "mnuMainHelp", "mnuMainAbout", "&About...", "help.about"),
};

constexpr B T = B::Toolbar;

// The toolbar's two fixed rows, left to right; the palette pages follow them
// from the catalogue. A button reaches what its menu item does through the
// same command id, except where the toolbar's own version differs (New makes
// the long page, Open and Save act a little differently).
constexpr CommandRow kToolbarRows[] = {
    Kind(Item(T, {}, "rowUpper", {}, {}), K::Submenu),
    Item(T, "rowUpper", "SSCommand13", {}, "toolbar.new"),
    Item(T, "rowUpper", "SSCommand14", {}, "toolbar.open"),
    Item(T, "rowUpper", "SSCommand16", {}, "toolbar.save"),
    Item(T, "rowUpper", "SSCommand15", {}, "print"),
    Item(T, "rowUpper", "SSCommand11", {}, "edit.cut"),
    Item(T, "rowUpper", "SSCommand10", {}, "edit.copy"),
    Item(T, "rowUpper", "SSCommand12", {}, "edit.paste"),
    Item(T, "rowUpper", "SSCommand28", {}, "options.toolbox"),
    Kind(Item(T, {}, "rowLower", {}, {}), K::Submenu),
    Item(T, "rowLower", "SSCommand32", {}, "BGCOLOR"),
    Item(T, "rowLower", "SSCommand18", {}, "LINKTEXT"),
    Item(T, "rowLower", "SSCommand19", {}, "LinkGraph"),
    Item(T, "rowLower", "SSCommand20", {}, "Anchor1"),
    Item(T, "rowLower", "SSCommand39", {}, "Frames"),
    Item(T, "rowLower", "SSCommand24", {}, "browser1"),
    Item(T, "rowLower", "SSCommand27", {}, "browser2"),
    Item(T, "rowLower", "SSCommand38", {}, "options.colorize"),
};

// These names must match the Menu rows in kDocumentRows, because they become the parent of
// catalogue rows that name no submenu. The toolbar has no such menu: its pages get an empty parent
// and stand at the top of their bar.
std::string_view TopMenuOf(CatalogueMenu menu) {
  switch (menu) {
    case CatalogueMenu::InsertHtml: return "mnuInsertHTML";
    case CatalogueMenu::Format: return "mnuFormat";
    case CatalogueMenu::HtmlExtensions: return "mnuExtensions";
    case CatalogueMenu::Toolbar: break;
  }
  return {};
}

// Converts one catalogue row. For example, heading(3) becomes a Document row with parent
// mnuHeadings, shortcut Shift+F3, number 3 and the command kTagCommand. The tag texts, dialog
// title and preset are not copied; code that needs them has to go back to the catalogue by the
// row's name, which is why the name is kept unchanged.
CommandRow FromCatalogue(const CatalogueItem& item) {
  CommandRow r;
  r.bar = item.menu == CatalogueMenu::Toolbar ? B::Toolbar : B::Document;
  r.parent = item.parent.empty() ? TopMenuOf(item.menu) : item.parent;
  r.name = item.name;
  r.caption = item.caption;
  r.shortcut = item.shortcut;
  r.number = item.number;
  switch (item.kind) {
    case ItemKind::Submenu: r.kind = K::Submenu; break;
    case ItemKind::Separator: r.kind = K::Separator; break;
    case ItemKind::Builder:
      // A builder is reached by its dialog's name, from a menu and a button alike.
      r.command = item.form;
      break;
    // The remaining kinds, such as Wrap, Single and Heading, keep the default row kind and share
    // one command id; the row name tells them apart.
    default: r.command = kTagCommand; break;
  }
  return r;
}

std::vector<CommandRow> BuildTable() {
  std::vector<CommandRow> rows;
  // Scans the whole catalogue and keeps one menu's rows in their catalogue order, so submenus
  // still come before their contents.
  auto catalogueRows = [&rows](CatalogueMenu menu) {
    for (const CatalogueItem& item : TagCatalogue())
      if (item.menu == menu) rows.push_back(FromCatalogue(item));
  };
  for (const CommandRow& row : kDocumentRows) {
    rows.push_back(row);
    // Catalogue rows go in directly after the heading of their menu. The match is by name, so
    // renaming one of these three headings without changing the test here and TopMenuOf would drop
    // its rows or leave them without a parent.
    if (row.name == "mnuInsertHTML") catalogueRows(CatalogueMenu::InsertHtml);
    if (row.name == "mnuFormat") catalogueRows(CatalogueMenu::Format);
    if (row.name == "mnuExtensions") catalogueRows(CatalogueMenu::HtmlExtensions);
  }
  rows.insert(rows.end(), std::begin(kMainRows), std::end(kMainRows));
  rows.insert(rows.end(), std::begin(kToolbarRows), std::end(kToolbarRows));
  catalogueRows(CatalogueMenu::Toolbar);
  return rows;
}

}  // namespace

std::span<const CommandRow> CommandTable() {
  // Built on the first call, with thread-safe initialisation guaranteed by the language. The
  // vector is const and lives until the program ends, so spans and row pointers into it stay
  // valid.
  static const std::vector<CommandRow> table = BuildTable();
  return table;
}

std::vector<CommandRow> CommandRowsOf(CommandBar bar) {
  std::vector<CommandRow> rows;
  for (const CommandRow& row : CommandTable())
    if (row.bar == bar) rows.push_back(row);
  return rows;
}

// The bar is part of the key because names repeat between bars: mnuRecentFile(1) exists in both
// Document and Main. The result points into the shared table, so the caller does not own it.
const CommandRow* FindCommandRow(CommandBar bar, std::string_view name) {
  for (const CommandRow& row : CommandTable())
    if (row.bar == bar && row.name == name) return &row;
  return nullptr;
}

}  // namespace qm
