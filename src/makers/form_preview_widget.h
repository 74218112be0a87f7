#pragma once

#include <QStackedWidget>

#include "makers/form_elements.h"

namespace qm {

// The sample inside the "Preview/Example" frame: how an element of the
// chosen type looks in a browser, with its label. The samples are for
// looking only: they take no keyboard focus. Shows nothing for
// FormPreview::None.
class FormPreviewWidget : public QStackedWidget {
 public:
  explicit FormPreviewWidget(QWidget* parent = nullptr);

  void Show(FormPreview preview);
  FormPreview Shown() const { return shown_; }

 private:
  FormPreview shown_ = FormPreview::None;
};

}  // namespace qm
