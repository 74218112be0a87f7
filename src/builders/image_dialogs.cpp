/*
 * Connects three image models to their dialog classes through RunDialog specialisations. Each one
 * builds the dialog on the stack, runs it until it closes and returns true only when it was
 * accepted.
 */
#include "builders/image_dialogs.h"

#include <QApplication>
#include <QDialog>

#include "builders/advanced_image.h"
#include "builders/advanced_image_dialog.h"
#include "builders/image_map_builder.h"
#include "builders/inline_image.h"
#include "builders/inline_image_dialog.h"
#include "builders/use_map_dialog.h"

namespace qm {

template <>
bool RunDialog(Workspace& workspace, QWidget* parent, InlineImageModel& model) {
  InlineImageDialog dialog(workspace, model, parent);
  return dialog.Run() == QDialog::Accepted;
}

template <>
bool RunDialog(Workspace& workspace, QWidget* parent, AdvancedImageModel& model) {
  // Over the image dialog that opened it, when there is one.
  QWidget* over = QApplication::activeModalWidget();
  // The active modal widget is null when no modal dialog is open, and then the caller's parent is
  // used.
  AdvancedImageDialog dialog(workspace, model, over ? over : parent);
  return dialog.Run() == QDialog::Accepted;
}

template <>
bool RunDialog(Workspace& workspace, QWidget* parent, ImageMapBuilder& model) {
  UseMapDialog dialog(workspace, model, parent);
  return dialog.Run() == QDialog::Accepted;
}

}  // namespace qm
