#pragma once

#include <QMainWindow>

#include <functional>

#include "app/app_state.h"

class QMdiArea;

namespace qm {

class DocumentWindow;

// The program's frame (object name MDIForm1), captioned "Quillmark 97",
// holding the document windows.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(AppState& state, Services& services, QWidget* parent = nullptr);

  // Shows the window with its first document.
  void Start();
  DocumentWindow* AddDocumentWindow(const QString& caption);
  QMdiArea& mdiArea() { return *mdi_; }

  // Called once, when the first document window has painted.
  void OnFirstDocumentPainted(std::function<void()> callback) { firstPaint_ = std::move(callback); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AppState& state_;
  Services& services_;
  QMdiArea* mdi_;
  std::function<void()> firstPaint_;
};

}  // namespace qm
