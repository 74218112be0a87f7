#include "shell/help_window.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "base/help_topics.h"
#include "qt/qt_text.h"

// The help pages live in a static library: their resource must be registered
// by hand, or the linker drops it.
static void LoadHelpPages() { Q_INIT_RESOURCE(help); }

namespace qm {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  LoadHelpPages();
  setObjectName("HelpWindow");
  setWindowTitle("Quillmark Help");
  browser_->setObjectName("HelpText");
  browser_->setSearchPaths({":/help"});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(640, 520);
  // Links between the pages go through ShowPage, so that the tag reference
  // is the one made from the tag tables.
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (url.scheme().isEmpty() || url.scheme() == "qrc")
      ShowPage(url.fileName());
    else
      browser_->setSource(url);
  });
}

void HelpWindow::ShowTopic(int topic) {
  ShowPage(Ui(HelpPageForTopic(topic)));
  show();
  raise();
  activateWindow();
}

void HelpWindow::ShowPage(const QString& page) {
  if (page == Ui(HelpPageForTopic(kHelpTagReference)) && tagReference_)
    browser_->setHtml(Ui(tagReference_()));
  else
    browser_->setSource(QUrl("qrc:/help/" + page));
  browser_->setProperty("page", page);
}

QString HelpWindow::CurrentPage() const { return browser_->property("page").toString(); }

QString HelpWindow::ShownText() const { return browser_->toPlainText(); }

}  // namespace qm
