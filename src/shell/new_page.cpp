/*
 * Builds new HTML documents in their windows: skeleton text, tag colours, an empty undo history
 * and the caret placed for typing. The two New commands share one builder, which opens the window,
 * lets Page Properties fill the shared new-page state, then reads the title and attributes back
 * from it. The start-up and frameset pages are built without that question. In each path the undo
 * buffer is emptied after the text goes in, and the dirty flag is cleared once colouring is done.
 */
#include "shell/new_page.h"

#include "base/app_state.h"
#include "base/ascii.h"
#include "base/clock.h"
#include "base/command_table.h"
#include "base/edit_surface.h"
#include "base/workspace.h"
#include "builders/page_properties.h"
#include "files/document_commands.h"
#include "files/page_skeleton.h"
#include "makers/frame_chooser.h"
#include "tags/menu_levels.h"
#include "tools/colorize_command.h"
#include "tools/quick_color_tags.h"

namespace qm {
namespace {

void PutCaretOnFirstEmptyLine(EditSurface& editor) {
  // Asking for a place beyond the text leaves the caret at its end, so the next line counts back
  // from a position the editor itself reports. With 300 characters the request is 5300 and the
  // caret lands on 300.
  editor.SetSelStart(editor.Length() + kCaretPastEnd);
  editor.SetSelStart(editor.SelStart() - kPageCaretBack);
}

void NewPage(Workspace& ws, bool longForm, bool quickColors) {
  AppState& state = ws.state();
  // The mode stays 1 until the page is finished, so code called in between, Page Properties
  // included, can tell that a new page is being made.
  state.newPage.NewPageMode = 1;
  state.newPage.NewPageBodyAttributes.clear();
  const int slot = NewDocument(ws);
  EditSurface& editor = *ws.EditorInSlot(slot);
  editor.SetFocus();
  // Its OK stores the title and the attributes; Cancel keeps the title of
  // the last page and leaves the attributes empty.
  OpenPageProperties(ws);
  // Built only after Page Properties has closed, because the title and attributes are read from
  // the state it fills.
  const std::string page = PageSkeleton(longForm ? SkeletonForm::Long : SkeletonForm::Short, state.newPage.NewPageTitle,
                                        state.newPage.NewPageBodyAttributes, ws.services().clock.Now());
  // The text up to and including "<BODY" first, then the rest at the caret.
  const auto split = page.find("<BODY") + 5;
  // Five is the length of "<BODY": with the tag at offset 100, the first part ends at 104 and the
  // second starts at 105.
  editor.SetText(page.substr(0, split));
  editor.SetSelStart(editor.Length());
  editor.SetSelText(page.substr(split));
  editor.EmptyUndoBuffer();
  // The document menu's New colours quickly, and only for exactly "on".
  const std::string& colorTags = state.preferences.ColorTags;
  // A stored "On" therefore colours a page from the main window but not one from the document
  // menu.
  if (quickColors ? colorTags == "on" : EqualsNoCase(colorTags, "on")) {
    if (quickColors)
      QuickColorTags(editor);
    else
      ColorizeDocument(ws, editor);
  }
  // Cleared last, so that inserting and colouring the skeleton does not count as a change by the
  // user.
  if (state.DocumentStates.Valid(slot)) state.DocumentStates[slot].Dirty = false;
  PutCaretOnFirstEmptyLine(editor);
  state.newPage.NewPageMode = 0;
}

}  // namespace

void MakeStartupPage(Workspace& ws, int slot, const std::string& title) {
  // The slot must already hold an editor and a document state; both are used here without a test.
  AppState& state = ws.state();
  EditSurface& editor = *ws.EditorInSlot(slot);
  ApplyNewDocumentFont(state.preferences, editor);
  const std::string page =
      PageSkeleton(SkeletonForm::Short, title, state.newPage.NewPageBodyAttributes, ws.services().clock.Now());
  editor.SetText(page);
  editor.EmptyUndoBuffer();
  if (EqualsNoCase(state.preferences.ColorTags, "on")) ColorizeDocument(ws, editor);
  state.DocumentStates[slot].Dirty = false;
  PutCaretOnFirstEmptyLine(editor);
  if (MenuVisibility* menus = ws.MenusOf(slot)) ApplyStartupMenuLevel(*menus, state.preferences);
}

void NewPageFromDocumentMenu(Workspace& ws) {
  // The toolbox is put away first: no check mark, not shown in new windows.
  if (const int active = ws.ActiveSlot()) ws.SetToolboxChecked(active, false);
  ws.state().ToolboxShown = 0;
  NewPage(ws, /*longForm=*/false, /*quickColors=*/true);
}

void NewPageFromMainMenu(Workspace& ws) { NewPage(ws, /*longForm=*/true, /*quickColors=*/false); }

void NewFramesetPage(Workspace& ws) {
  // Slot 0 means no document is active. This runs before NewDocument, while the active slot is
  // still the old window.
  if (const int active = ws.ActiveSlot()) ws.SetToolboxChecked(active, false);
  AppState& state = ws.state();
  state.ToolboxShown = 0;
  const int slot = NewDocument(ws);
  EditSurface& editor = *ws.EditorInSlot(slot);
  editor.SetFocus();
  // The frameset page takes no BODY attributes, so an empty string is passed whatever the state
  // holds.
  editor.SetText(PageSkeleton(SkeletonForm::Frameset, state.newPage.NewPageTitle, "", ws.services().clock.Now()));
  editor.EmptyUndoBuffer();
  QuickColorTags(editor);
  if (state.DocumentStates.Valid(slot)) state.DocumentStates[slot].Dirty = false;
  editor.SetSelStart(editor.Length() + kCaretPastEnd);
  editor.SetSelStart(editor.SelStart() - kFramesetCaretBack);
  state.newPage.NewPageMode = 0;
  OpenFramesChooser(ws);
}

void RegisterNewPageCommands(CommandHandlers& handlers) {
  handlers.Register("file.new", [](Workspace& ws, const CommandRow&) { NewPageFromDocumentMenu(ws); });
  handlers.Register("file.newFromMain", [](Workspace& ws, const CommandRow&) { NewPageFromMainMenu(ws); });
  handlers.Register(kFramesChooserForm, [](Workspace& ws, const CommandRow&) { NewFramesetPage(ws); });
}

}  // namespace qm
