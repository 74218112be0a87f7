/*
 * Holds the toolbox's groups and buttons as constant tables and carries out a clicked button's row
 * on the active document. ToolboxWindow builds its widgets from the tables and passes the clicked
 * row to its run handler, which ToolboxHost connects to RunToolboxButton. Wrapping and open-tag
 * rows leave their tags in the shared application state, while dialog rows are sent on to the
 * document menu's command table. The tables have static storage, so pointers to rows and the
 * string views in them stay valid for the whole run.
 */
#include "shell/toolbox_table.h"

#include <string>

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/edit_surface.h"
#include "base/undo_snapshot.h"
#include "base/workspace.h"
#include "tags/command_table.h"
#include "tags/tag_engine.h"

namespace qm {
namespace {

using G = ToolboxGroup;
using A = ToolboxAction;

// Row order is the top-to-bottom order of the group buttons. None has no row, so once a group has
// been chosen no group button leads back to the three first buttons.
constexpr ToolboxGroupRow kGroups[] = {
    {G::Paragraph, "grpParagraph", "Paragraph", "Paragraph Tags", "Displays toolbox of HTML Paragraph tags"},
    {G::Logical, "grpLogical", "Logical", "Logical Tags", "Displays toolbox of HTML Logical tags"},
    {G::Physical, "grpPhysical", "Physical", "Physical Tags", "Displays toolbox of HTML Physical tags"},
    {G::Netscape, "grpNetscape", "Netscape", "Netscape Tags", "Displays toolbox of Netscape Extensions to HTML"},
    {G::Table, "grpTable", "Table", "Table Tags", "Displays toolbox of HTML 3.0 Table tags"},
};

// Rows of one group must stay next to each other: the window restarts its cell count whenever the
// group changes, so a split group would put two of its buttons in the same cell. The window
// reserves four rows by two columns, enough for eight buttons; Logical, the largest group, has
// seven. In Dialog rows the text is a menu row's name, not a tag.
constexpr ToolboxButtonRow kButtons[] = {
    {G::None, "tbP", "<P>", A::Wrap, "<P>", "</P>", "Insert Paragraph"},
    {G::None, "tbHR", "<HR>", A::Insert, "<HR>", "", "Insert Horizontal Rule"},
    {G::None, "tbBR", "<BR>", A::Insert, "<BR>", "", "Insert Line Break"},

    {G::Paragraph, "tbAddress", "<ADDRESS>", A::Wrap, "<ADDRESS>", "</ADDRESS>",
     "Indicates address or other information about the author"},
    {G::Paragraph, "tbComment", "<!-- -->", A::Wrap, "<!--", "-->",
     "Indicates that text is a comment (invisible on the Web page)"},
    {G::Paragraph, "tbListing", "<LIST>", A::Wrap, "<LISTING>", "</LISTING>",
     "Indicates that text appears as an example computer listing"},
    {G::Paragraph, "tbPre", "<PRE>", A::Wrap, "<PRE>", "</PRE>",
     "Indicates that text appears as it is preformatted by the author"},
    {G::Paragraph, "tbParagraphHR", "<HR>", A::OpenTag, "<HR>", "", "Inserts a horizontal rule"},

    {G::Logical, "tbCode", "<CODE>", A::Wrap, "<CODE>", "</CODE>", "Indicates that text appears like a sample of code"},
    {G::Logical, "tbEm", "<EM>", A::Wrap, "<EM>", "</EM>", "Indicates that text appears emphasized (bold)"},
    {G::Logical, "tbFn", "<FN>", A::Wrap, "<FN>", "</FN>", "Indicates that text is to appear like a footnote"},
    {G::Logical, "tbKbd", "<KBD>", A::Wrap, "<KBD>", "</KBD>", "Indicates that text appears to be input by a user"},
    {G::Logical, "tbSamp", "<SAMP>", A::Wrap, "<SAMP>", "</SAMP>", "Indicates that text appears like sample text"},
    {G::Logical, "tbStrong", "<STRONG>", A::Wrap, "<STRONG>", "</STRONG>",
     "Indicates that text appears strongly emphasized"},
    {G::Logical, "tbVar", "<VAR>", A::Wrap, "<VAR>", "</VAR>",
     "Indicates that text is to represent the name of a variable"},

    {G::Physical, "tbS", "<S>", A::Wrap, "<S>", "</S>", "Indicates that text is to appear as strikethrough text"},
    {G::Physical, "tbSub", "<SUB>", A::Wrap, "<SUB>", "</SUB>", "Indicates that text is a subscript"},
    {G::Physical, "tbSup", "<SUP>", A::Wrap, "<SUP>", "</SUP>", "Indicates that text is a superscript"},
    {G::Physical, "tbTT", "<TT>", A::Wrap, "<TT>", "</TT>", "Indicates that text is in monospaced typewriter font"},

    {G::Netscape, "tbBlink", "<BLINK>", A::Wrap, "<BLINK>", "</BLINK>", "Indicates that text blinks"},
    {G::Netscape, "tbCenter", "<CENTER>", A::Wrap, "<CENTER>", "</CENTER>", "Indicates that text is centered"},
    {G::Netscape, "tbRule", "<HR>...", A::Dialog, "mnuNSHR", "", "Opens Netscape horizontal rule dialog box"},
    {G::Netscape, "tbMailto", "Mailto...", A::Dialog, "mnuMailto", "", "Opens Netscape Mailto dialog box"},
    {G::Netscape, "tbNobr", "<NOBR>", A::Wrap, "<NOBR>", "</NOBR>", "Indicates that text be kept together on one line"},
    {G::Netscape, "tbWbr", "<WBR>", A::OpenTag, "<WBR>", "", "Indicates an appropriate breaking point in text"},

    // The table element's own description.
    {G::Table, "tbTable", "<TABLE>", A::Wrap, "<TABLE>", "</TABLE>", "Defines a table"},
    {G::Table, "tbTD", "<TD>", A::Wrap, "<TD>", "</TD>", "Defines a table cell containing data"},
    {G::Table, "tbTH", "<TH>", A::Wrap, "<TH>", "</TH>", "Defines a table cell containing a heading"},
    {G::Table, "tbTR", "<TR>", A::Wrap, "<TR>", "</TR>", "Defines a table row"},
};

}  // namespace

// The span points into the static table, so callers may keep the address of a row, as the window's
// click handlers do for buttons.
std::span<const ToolboxGroupRow> ToolboxGroups() { return kGroups; }

std::span<const ToolboxButtonRow> ToolboxButtons() { return kButtons; }

void RunToolboxButton(Workspace& ws, const CommandHandlers& handlers, const ToolboxButtonRow& button) {
  // Looked up at the moment of the click, so one toolbox serves whichever document is active then.
  EditSurface* editor = ws.ActiveEditor();
  if (!editor) return;
  AppState& state = ws.state();
  switch (button.action) {
    case A::Wrap:
      // WrapSelection takes its tags from state.tags, so both must be stored before the call. For
      // tbTD they become <TD> and </TD>, and they remain there afterwards. The string views are
      // copied because the state owns its strings.
      state.tags.OpenTag = std::string(button.text);
      state.tags.CloseTag = std::string(button.closeTag);
      WrapSelection(*editor, state.snapshot, state.tags);
      break;
    // The text goes straight to the editor; neither the stored tags nor the snapshot is handed
    // over, which is how tbHR differs from tbParagraphHR although both insert <HR>.
    case A::Insert: InsertAtCaret(*editor, button.text, /*giveFocus=*/true); break;
    case A::OpenTag:
      state.tags.OpenTag = std::string(button.text);
      // The snapshot has to come before the insertion, or it would hold the text with the tag
      // already in it. CloseTag keeps whatever an earlier command stored.
      CaptureActiveText(state.snapshot, *editor);
      InsertAtCaret(*editor, state.tags.OpenTag, /*giveFocus=*/true);
      break;
    case A::Dialog:
      // A name without a row in the Document bar runs nothing, but the focus step below still
      // happens. That step asks for the active editor again instead of reusing the pointer from
      // the top, since a handler may change which document is active.
      if (const CommandRow* row = FindCommandRow(CommandBar::Document, button.text)) handlers.Run(ws, *row);
      // The keyboard goes back to the document the dialog wrote into.
      if (EditSurface* after = ws.ActiveEditor()) after->SetFocus();
      break;
  }
}

}  // namespace qm
