#pragma once

#include <QWidget>

namespace qm {

class ScintillaEditSurface;

// A document window (object name Form2): one edit control filling it.
class DocumentWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DocumentWindow(QWidget* parent = nullptr);

  ScintillaEditSurface& editor() { return *editor_; }

 private:
  ScintillaEditSurface* editor_;
};

}  // namespace qm
