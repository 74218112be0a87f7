/*
 * Keeps each document as a heap-held record in a map by slot, with a second map of menu adapters
 * that write into those records. Run finds a command row and passes it to the handlers the
 * constructor registered; these call back here to create, caption, activate or close slots.
 * Lookups go through Doc, so an unknown slot reads as null or empty and a write to it is dropped.
 * Slot 0 stands for no active document.
 */
#include "support/fake_workspace.h"

#include "files/document_commands.h"
#include "shell/command_registrations.h"
#include "tags/command_table.h"

namespace qm {

// Keeps a reference into the Document, so it must not be used after that record goes. Hiding an
// item twice, or showing one that is not hidden, leaves the set as it was.
class FakeWorkspace::Menus : public MenuVisibility {
 public:
  explicit Menus(Document& doc) : doc_(doc) {}
  void SetVisible(std::string_view itemName, bool visible) override {
    if (visible)
      doc_.hidden.erase(std::string(itemName));
    else
      doc_.hidden.emplace(itemName);
  }

 private:
  Document& doc_;
};

FakeWorkspace::FakeWorkspace() { RegisterCommands(handlers); }

// Defined here because menus_ owns Menus objects, whose type is complete in this file alone.
FakeWorkspace::~FakeWorkspace() = default;

FakeWorkspace::Document* FakeWorkspace::Doc(int slot) {
  const auto it = documents.find(slot);
  return it == documents.end() ? nullptr : it->second.get();
}

EditSurface* FakeWorkspace::EditorInSlot(int slot) {
  Document* doc = Doc(slot);
  return doc ? &doc->editor : nullptr;
}

EditSurface& FakeWorkspace::CreateDocumentWindow(int slot, const std::string& caption) {
  auto doc = std::make_unique<Document>();
  doc->caption = caption;
  doc->toolboxChecked = appState.ToolboxShown == 1;
  Document& made = *doc;
  documents[slot] = std::move(doc);
  menus_[slot] = std::make_unique<Menus>(made);
  active = slot;
  // Like the real control: every change of the text is a change notification.
  EditSurface::Handlers h;
  h.textChanged = [this, slot] { DocumentTextChanged(*this, slot); };
  made.editor.SetHandlers(std::move(h));
  made.editor.SetFocus();
  return made.editor;
}

std::string FakeWorkspace::Caption(int slot) {
  Document* doc = Doc(slot);
  return doc ? doc->caption : std::string();
}

void FakeWorkspace::SetCaption(int slot, const std::string& caption) {
  if (Document* doc = Doc(slot)) doc->caption = caption;
}

void FakeWorkspace::ActivateDocument(int slot) {
  if (Doc(slot)) active = slot;
}

void FakeWorkspace::CloseDocument(int slot) {
  // A refused confirmation leaves the document, its menus and the active slot untouched.
  if (!Doc(slot) || !ConfirmCloseDocument(*this, slot)) return;
  // Runs while the slot can still be looked up; the erasures below end that.
  DocumentClosed(*this, slot);
  menus_.erase(slot);
  documents.erase(slot);
  // The highest remaining slot takes over: closing active slot 3 of 1, 2 and 3 activates 2.
  // Closing an inactive slot changes nothing here.
  if (active == slot) active = documents.empty() ? 0 : documents.rbegin()->first;
}

bool FakeWorkspace::CloseAllDocuments() {
  while (!documents.empty()) {
    const int slot = active ? active : documents.begin()->first;
    CloseDocument(slot);
    // A document still present means its close was refused; without this return the loop would go
    // on asking.
    if (Doc(slot)) return false;
  }
  return true;
}

MenuVisibility* FakeWorkspace::MenusOf(int slot) {
  const auto it = menus_.find(slot);
  return it == menus_.end() ? nullptr : it->second.get();
}

void FakeWorkspace::SetToolboxChecked(int slot, bool checked) {
  if (Document* doc = Doc(slot)) doc->toolboxChecked = checked;
}

bool FakeWorkspace::Run(std::string_view rowName) {
  const CommandRow* row = FindCommandRow(CommandBar::Document, rowName);
  if (!row) row = FindCommandRow(CommandBar::Main, rowName);
  return row && handlers.Run(*this, *row);
}

void FakeWorkspace::OpenDocument(const std::string& caption, const std::string& text) {
  NewDocument(*this);
  SetCaption(ActiveSlot(), caption);
  ActiveEditor()->SetText(text);
}

}  // namespace qm
