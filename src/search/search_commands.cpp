#include "search/search_commands.h"

#include <algorithm>
#include <vector>

#include "base/app_state.h"
#include "base/command_table.h"
#include "base/edit_surface.h"
#include "base/workspace.h"
#include "search/find_in_document.h"
#include "search/search_state.h"

namespace qm {
namespace {

void FocusDocument(Workspace& ws) {
  if (EditSurface* editor = ws.ActiveEditor()) editor->SetFocus();
}

// The Find box gets the selection, or else the last text searched for.
SearchDialogFill FillFromSelection(Workspace& ws) {
  SearchDialogFill fill;
  const std::string selection = ws.ActiveEditor()->SelText();
  fill.replaceFirst = !selection.empty();
  fill.findText = fill.replaceFirst ? selection : ws.Record<SearchState>().LastSearchText;
  return fill;
}

void OpenDialog(Workspace& ws, std::string_view name) {
  if (!ws.ActiveEditor()) return;
  const SearchDialogFill fill = FillFromSelection(ws);
  ws.Record<SearchState>().FreshSearch = true;
  ws.services().prompts.ShowModeless(name, fill);
}

bool SameUnderCaseRule(const SearchState& s, const std::string& a, const std::string& b) {
  return s.MatchCase ? a == b : SearchUpper(a) == SearchUpper(b);
}

// Replaces every match in one edit of the stretch from the first match to
// the last: one change and one undo step however many matches, and cheap on
// the real control, which re-measures a line for every edit. The text between
// the matches keeps its colours; the replacements are new text, in black.
// The caret ends after the last replacement made in search order.
void ReplaceMatches(EditSurface& editor, const std::string& text, std::vector<long> matches, size_t findLength,
                    const std::string& replaceText) {
  const long lastInOrder = matches.back();
  std::sort(matches.begin(), matches.end());
  const long first = matches.front();
  const long end = matches.back() + static_cast<long>(findLength);
  std::string stretch;
  struct Run {
    long start;
    long length;
    Rgb color;
  };
  std::vector<Run> kept;
  long from = first;
  long caret = 0;
  for (const long at : matches) {
    for (long p = from; p < at; ++p) {
      const long to = first + static_cast<long>(stretch.size()) + (p - from);
      const Rgb color = editor.ColorAt(p);
      if (!kept.empty() && kept.back().color == color && kept.back().start + kept.back().length == to)
        ++kept.back().length;
      else
        kept.push_back({to, 1, color});
    }
    stretch.append(text, static_cast<size_t>(from), static_cast<size_t>(at - from));
    stretch += replaceText;
    if (at == lastInOrder) caret = first + static_cast<long>(stretch.size());
    from = at + static_cast<long>(findLength);
  }
  UndoGroup step(editor);
  editor.ReplaceRange(first, end - first, stretch);
  for (const Run& run : kept)
    if (run.color != kBlack) editor.ColorRange(run.start, run.length, run.color);
  // Brought into view once.
  editor.SetSelStart(caret);
}

std::string CountMessage(int count) {
  return "Quillmark has completed searching the document.  A total of  " + std::to_string(count) +
         " replacements were made";
}

}  // namespace

void RegisterSearchCommands(CommandHandlers& handlers) {
  handlers.Register("frmFind", [](Workspace& ws, const CommandRow&) { OpenFindDialog(ws); });
  handlers.Register("findNext", [](Workspace& ws, const CommandRow&) { FindNext(ws); });
  handlers.Register("Replace", [](Workspace& ws, const CommandRow&) { OpenReplaceDialog(ws); });
}

void OpenFindDialog(Workspace& ws) { OpenDialog(ws, kFindDialog); }

void OpenReplaceDialog(Workspace& ws) { OpenDialog(ws, kReplaceDialog); }

void FindNext(Workspace& ws) {
  if (!ws.ActiveEditor()) return;
  if (ws.Record<SearchState>().SearchText.empty())
    OpenFindDialog(ws);
  else
    FindInDocument(ws);
}

void SearchDialogOpened(Workspace& ws) { ws.Record<SearchState>().SearchDown = 1; }

void SetSearchDirection(Workspace& ws, bool down) { ws.Record<SearchState>().SearchDown = down ? 1 : 0; }

void SetMatchCase(Workspace& ws, bool matchCase) { ws.Record<SearchState>().MatchCase = matchCase; }

void FindClicked(Workspace& ws, const std::string& findText) {
  if (findText.empty() || !ws.ActiveEditor()) return;
  SearchState& s = ws.Record<SearchState>();
  s.SearchText = findText;
  s.LastSearchText = findText;
  FocusDocument(ws);
  FindInDocument(ws);
  FocusDocument(ws);
}

void ReplaceClicked(Workspace& ws, const std::string& findText, const std::string& replaceText) {
  EditSurface* editor = ws.ActiveEditor();
  if (!editor || findText.empty()) return;
  // Only a match is replaced: whatever else the user has selected stays.
  if (editor->SelLength() > 0 && SameUnderCaseRule(ws.Record<SearchState>(), editor->SelText(), findText)) {
    editor->SetSelText(replaceText);
    FocusDocument(ws);
    return;
  }
  FindClicked(ws, findText);
}

void ReplaceAllClicked(Workspace& ws, const std::string& findText, const std::string& replaceText) {
  EditSurface* editor = ws.ActiveEditor();
  if (!editor || findText.empty()) return;
  SearchState& s = ws.Record<SearchState>();
  Prompts& prompts = ws.services().prompts;
  s.ReplaceCount = 0;
  s.SearchText = findText;
  s.LastSearchText = findText;
  prompts.CloseModeless(kReplaceDialog);
  FocusDocument(ws);
  const bool down = s.SearchDown == 1;
  // Every match is found in the text as it stands, then all are replaced at
  // once: a replacement is never searched again, so the run always ends.
  const std::string text = editor->Text();
  const std::vector<long> matches =
      s.MatchCase ? ReplaceAllMatches(text, findText, editor->SelStart(), down)
                  : ReplaceAllMatches(SearchUpper(text), SearchUpper(findText), editor->SelStart(), down);
  if (!matches.empty()) ReplaceMatches(*editor, text, matches, findText.size(), replaceText);
  s.ReplaceCount = static_cast<int>(matches.size());
  if (s.ReplaceCount > 0) s.SearchEndMessage = CountMessage(s.ReplaceCount);
  // The search past the last match, which reports the count.
  EndOfSearch(ws);
  s.LastFoundStart = editor->SelStart();
  s.FreshSearch = false;
  s.ReplaceCount = 0;
  s.SearchExhausted = false;
}

void SearchCancelled(Workspace& ws, const std::string& findText, bool matchCase) {
  SearchState& s = ws.Record<SearchState>();
  s.SearchText = findText;
  s.MatchCase = matchCase;
  FocusDocument(ws);
}

void RaiseSearchDialogs(Workspace& ws) {
  Prompts& prompts = ws.services().prompts;
  if (!prompts.RaiseModeless(kFindDialog)) prompts.RaiseModeless(kReplaceDialog);
}

}  // namespace qm
