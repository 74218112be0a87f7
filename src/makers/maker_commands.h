#pragma once

namespace qm {

struct CommandRow;
class Workspace;

// The makers' commands that do more than open their dialog over a fresh
// model.

// FormElement: the Form Maker, with a document open.
void OpenFormMaker(Workspace& workspace, const CommandRow& row);
// FormStuff: Form Elements for the element type of the palette button that
// ran it (SSCommand26 indexes 1 to 8), which it first stores as
// PresetElementType; a row without one keeps the last. Needs a document.
void OpenFormElements(Workspace& workspace, const CommandRow& row);
// Table Properties ("TableSizeForm") and, when it is continued, the Table
// Maker over the settings it gave; both need an open document.
void OpenTableProperties(Workspace& workspace, const CommandRow& row);
// "&Web Wizard..." of both Help menus: a new empty window, then the wizard.
void NewWebWizardPage(Workspace& workspace, const CommandRow& row);

}  // namespace qm
