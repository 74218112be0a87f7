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

}  // namespace qm
