#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QTextBrowser;

namespace qm {

// The program's own help viewer: HTML pages compiled into the program,
// opened at a topic number.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  void ShowTopic(int topic);
  // Supplies the tag reference page, made from the tag tables when asked.
  void SetTagReference(std::function<std::string()> page) { tagReference_ = std::move(page); }
  QString CurrentPage() const;
  // What the viewer shows, as plain text.
  QString ShownText() const;

 private:
  void ShowPage(const QString& page);

  QTextBrowser* browser_;
  std::function<std::string()> tagReference_;
};

// Moves and, if need be, narrows a window so that it stands beside
// `other` on the same screen without covering it.
void PlaceBeside(QWidget& window, const QWidget& other);

// F1 anywhere in the program, modal dialogs included: calls `showHelp` with
// the "helpTopic" property of the nearest widget that has one (the focus
// widget, then its parents), else the contents.
class HelpKey : public QObject {
 public:
  HelpKey(QObject* parent, std::function<void(int topic)> showHelp) : QObject(parent), showHelp_(std::move(showHelp)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(int topic)> showHelp_;
};

}  // namespace qm
