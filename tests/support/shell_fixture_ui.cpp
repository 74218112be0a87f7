/*
 * Builds the main window over the fixture's own state and services and takes it down in the
 * destructor, while those members still exist. A test calls StartPlain or starts the window
 * itself.
 */
#include "support/shell_fixture_ui.h"

#include <QApplication>

namespace qm {

ShellFixture::ShellFixture() : window(std::make_unique<MainWindow>(state, services)) {}

ShellFixture::~ShellFixture() { CloseQuietly(); }

void ShellFixture::StartPlain() {
  // Both settings must be stored before Start runs.
  settings.Write("Miscellaneous", "MainMenuBox", "off");
  settings.Write("Miscellaneous", "DocumentStartBox", "off");
  window->Start();
}

DocumentWindow& ShellFixture::Active() {
  DocumentWindow* doc = window->ActiveDocument();
  if (!doc) throw std::runtime_error("no active document window");
  return *doc;
}

std::string ShellFixture::ActiveCaption() {
  DocumentWindow* doc = window->ActiveDocument();
  return doc ? doc->Caption() : std::string();
}

void ShellFixture::CloseQuietly() {
  // Makes a second call harmless, as when a test closes first and the destructor follows.
  if (!window) return;
  // Slots count from 1 and the upper bound is included.
  for (int s = 1; s <= state.DocumentStates.UpperBound(); ++s) state.DocumentStates[s].Dirty = false;
  window->close();
  window.reset();
  QApplication::processEvents();
}

}  // namespace qm
