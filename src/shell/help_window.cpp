#include "shell/help_window.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "shell/help_topics.h"
#include "shell/qt_text.h"

namespace qm {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName("HelpWindow");
  setWindowTitle("Quillmark Help");
  browser_->setObjectName("HelpText");
  browser_->setSearchPaths({":/help"});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(640, 520);
}

void HelpWindow::ShowTopic(int topic) {
  const std::string page = HelpPageForTopic(topic);
  if (topic == kHelpTagReference && tagReference_) {
    browser_->setHtml(Ui(tagReference_()));
    browser_->setProperty("page", Ui(page));
  } else {
    browser_->setSource(QUrl("qrc:/help/" + Ui(page)));
    browser_->setProperty("page", Ui(page));
  }
  show();
  raise();
  activateWindow();
}

QString HelpWindow::CurrentPage() const { return browser_->property("page").toString(); }

}  // namespace qm
