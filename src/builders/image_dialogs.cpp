#include "builders/image_dialogs.h"

#include <QApplication>
#include <QDialog>

#include "builders/advanced_image.h"
#include "builders/advanced_image_dialog.h"
#include "builders/image_map_builder.h"
#include "builders/inline_image.h"
#include "builders/inline_image_dialog.h"
#include "builders/use_map_dialog.h"
#include "qt/qt_prompts.h"

namespace qm {

void RegisterImageDialogs(QtPrompts& prompts, Workspace& workspace) {
  prompts.RegisterDialog("LinkGraph", [&workspace](QWidget* parent, DialogModel& model) {
    InlineImageDialog dialog(workspace, dynamic_cast<InlineImageModel&>(model), parent);
    return dialog.Run() == QDialog::Accepted;
  });
  prompts.RegisterDialog("Video", [&workspace](QWidget* parent, DialogModel& model) {
    // Over the image dialog that opened it, when there is one.
    QWidget* over = QApplication::activeModalWidget();
    AdvancedImageDialog dialog(workspace, dynamic_cast<AdvancedImageModel&>(model), over ? over : parent);
    return dialog.Run() == QDialog::Accepted;
  });
  prompts.RegisterDialog("UseMap", [&workspace](QWidget* parent, DialogModel& model) {
    UseMapDialog dialog(workspace, dynamic_cast<ImageMapBuilder&>(model), parent);
    return dialog.Run() == QDialog::Accepted;
  });
}

}  // namespace qm
