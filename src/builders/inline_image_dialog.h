#pragma once

#include "qt/builder_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMouseEvent;
class QPushButton;

namespace qm {

class ImageAlignPreview;
class InlineImageModel;

// Insert Inline Image (LinkGraph) over its model: the file, folder,
// alternatives, layout and link fields, the "Align:" list with its
// preview, the three Browse buttons and "&Advanced...". A double-click on
// the background empties the five size fields.
class InlineImageDialog : public BuilderDialog {
 public:
  InlineImageDialog(Workspace& workspace, InlineImageModel& model, QWidget* parent);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QWidget* FileRows();
  QWidget* AlternativesFrame();
  QWidget* LayoutFrame();
  QWidget* LinkFrame();
  QLineEdit* TextBox(QWidget* parent, std::string_view field);
  QPushButton* MakeBrowse(QWidget* parent, const QString& caption, const char* name);
  void ChooseAlign(int index);
  void OpenAdvanced();

  Workspace& workspace_;
  InlineImageModel& image_;
  ImageAlignPreview* preview_ = nullptr;
  QComboBox* link_ = nullptr;
  QPushButton* linkBrowse_ = nullptr;
};

}  // namespace qm
