#pragma once

class QWidget;

namespace qm {

class DialogModel;

// Runs the main-menu screen ("Quillmark Main Menu") over a MainMenuModel.
bool RunMainMenuScreen(QWidget* parent, DialogModel& model);
// Runs the Start screen ("Starting your document") over a StartScreenModel.
bool RunStartScreen(QWidget* parent, DialogModel& model);

}  // namespace qm
