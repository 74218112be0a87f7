/*
 * Writes a web page into the active editor in steps: the HTML frame, head, body, text, link and
 * image. Insert turns down a step that is done or comes too early, captures the text, has
 * WriteWizardStep write, then marks the step. The head and body steps move relative to the caret,
 * so their offsets and the strings they count through must change together. Previous and Next only
 * change the screen.
 */
#include "makers/web_wizard.h"

#include <algorithm>

#include "base/app_state.h"
#include "base/edit_surface.h"
#include "base/undo_snapshot.h"
#include "base/workspace.h"

namespace qm {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// The caret moved by `count` characters, kept inside the text.
void MoveCaret(EditSurface& editor, long count) {
  // The new position is worked out first and then limited: from 5, a move of -13 gives -8 and ends
  // at 0.
  editor.SetSelStart(std::clamp(editor.SelStart() + count, 0L, editor.Length()));
}

std::string Repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

}  // namespace

void WebWizardModel::Previous() {
  if (CanGoBack()) --screen_;
}

void WebWizardModel::Next() {
  if (CanGoOn()) ++screen_;
}

// Looking one step back is mostly enough, because Insert marks a step only after this check has
// passed: a marked Body implies Html and Head.
std::optional<WizardRefusal> WebWizardModel::Refusal(WizardStep step) const {
  const auto missing = [this](WizardStep before) { return !Inserted(before); };
  switch (step) {
    case WizardStep::Html: return std::nullopt;
    case WizardStep::Head:
      if (missing(WizardStep::Html))
        return WizardRefusal{
            "Go to Previous Web Wizard screen and insert <HTML></HTML> tags before inserting the Title.",
            std::string(kTitle)};
      return std::nullopt;
    case WizardStep::Body:
      if (missing(WizardStep::Html) || missing(WizardStep::Head))
        return WizardRefusal{
            "Go to Previous Web Wizard screen and insert <HTML></HTML> and <HEAD> tags before inserting the BODY tags.",
            ""};
      return std::nullopt;
    case WizardStep::Text:
      if (missing(WizardStep::Body))
        return WizardRefusal{
            "Go to Previous Web Wizard screens and insert required HTML tags before inserting the text.",
            std::string(kText)};
      return std::nullopt;
    case WizardStep::Hypertext:
      if (missing(WizardStep::Text))
        return WizardRefusal{
            "Go to Previous Web Wizard screens and insert required HTML tags before inserting the hypertext.",
            std::string(kHypertext)};
      return std::nullopt;
    case WizardStep::Image:
      if (missing(WizardStep::Hypertext))
        return WizardRefusal{
            "Go to Previous Web Wizard screens and insert required HTML tags before inserting the image.",
            std::string(kImage)};
      return std::nullopt;
  }
  return std::nullopt;
}

bool WebWizardModel::Insert(Workspace& workspace, WizardStep step) {
  // A repeated step is turned down without a message, before its order is looked at.
  if (Inserted(step)) return false;
  if (std::optional<WizardRefusal> refusal = Refusal(step)) {
    workspace.services().prompts.Message(refusal->message);
    return false;
  }
  EditSurface* editor = workspace.ActiveEditor();
  if (!editor) return false;
  // Must come before the write, or the snapshot would hold the new text.
  CaptureActiveText(workspace.state().snapshot, *editor);
  WriteWizardStep(*editor, step, fields);
  // Marked last, so a step that was refused or found no editor can be tried again.
  inserted_[Index(step)] = true;
  return true;
}

void WriteWizardStep(EditSurface& editor, WizardStep step, const WizardFields& fields) {
  switch (step) {
    case WizardStep::Html:
      // Selected and typed over, so Undo can take the whole page back.
      editor.SetSelStart(0);
      editor.SetSelLength(editor.Length());
      // Of the seven line ends, two end up before the head and five after it.
      editor.SetSelText("<HTML>" + Repeat(kCrLf, 7) + "</HTML>");
      editor.SetSelStart(0);
      return;
    case WizardStep::Head:
      // 6 characters of the opening tag plus two line ends of 2 make 10.
      MoveCaret(editor, 10);  // the second empty line after <HTML>
      editor.SetSelText("<HEAD>\r\n<TITLE> " + fields.title + " </TITLE>\r\n</HEAD>");
      return;
    case WizardStep::Body:
      MoveCaret(editor, 4);  // past </HEAD>'s line end and one empty line
      editor.SetSelText("<BODY>" + Repeat(kCrLf, 4) + "</BODY>");
      // Back over the 7 characters of the closing tag and three of the four line ends: 7 + 6 = 13.
      MoveCaret(editor, -13);  // the first empty line inside the body
      return;
    // The closing line end lets what is inserted next at the caret start on its own line.
    case WizardStep::Text: editor.SetSelText(fields.text + std::string(kCrLf)); return;
    case WizardStep::Hypertext:
      editor.SetSelText("<A HREF=\"" + fields.url + "\">" + fields.hypertext + "</A>" + std::string(kCrLf));
      return;
    case WizardStep::Image: editor.SetSelText("<IMG SRC=\"" + fields.image + "\">"); return;
  }
}

}  // namespace qm
