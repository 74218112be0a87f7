/*
 * Shows the built-in help in one text browser, chooses the topic F1 opens and finds room for a
 * window beside another. A topic number becomes a page name, and ShowPage then loads that page
 * from the resources or takes the HTML the tag reference callback returns. HelpKey only picks a
 * number and passes it to its own callback, so it does not depend on HelpWindow.
 */
#include "shell/help_window.h"

#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

#include "base/help_topics.h"
#include "qt/qt_text.h"

// The help pages live in a static library: their resource must be registered
// by hand, or the linker drops it.
static void LoadHelpPages() { Q_INIT_RESOURCE(help); }

namespace qm {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  // Must run before the first page is loaded. Q_INIT_RESOURCE cannot be used inside a namespace,
  // so its helper stands above qm.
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
  // setHtml gives the browser no source URL to tell the page by, so the name is kept as a property
  // for CurrentPage.
  browser_->setProperty("page", page);
}

void PlaceBeside(QWidget& window, const QWidget& other) {
  const QScreen* screen = other.screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect taken = other.frameGeometry();
  const int gap = 8;
  const int roomRight = area.right() - taken.right() - gap;
  const int roomLeft = taken.left() - area.left() - gap;
  const int width = std::min(window.width(), std::max(roomRight, roomLeft));
  const int height = std::min(window.height(), area.height());
  if (width < window.minimumSizeHint().width() / 2) return;  // no room: leave it where it is
  window.resize(width, height);
  // With a screen 0 to 1919 wide and `other` at 400 to 999, there are 912 pixels to the right and
  // 392 to the left, so a 640 wide window goes to x = 1008.
  const int x = roomRight >= roomLeft ? taken.right() + 1 + gap : taken.left() - gap - width;
  const int y = std::clamp(taken.top(), area.top(), area.bottom() + 1 - height);
  window.move(x, y);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || key->isAutoRepeat())
    return QObject::eventFilter(watched, event);
  int topic = kHelpContents;
  // The nearest object with the property wins, even if its value is 0; with none up the parent
  // chain the topic stays the contents.
  for (QObject* o = watched; o; o = o->parent()) {
    const QVariant value = o->property("helpTopic");
    if (value.isValid()) {
      topic = value.toInt();
      break;
    }
  }
  if (showHelp_) showHelp_(topic);
  return true;
}

QString HelpWindow::CurrentPage() const { return browser_->property("page").toString(); }

QString HelpWindow::ShownText() const { return browser_->toPlainText(); }

}  // namespace qm
