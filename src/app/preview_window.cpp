#include "app/preview_window.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include <csignal>

#include "base/preview_message.h"
#include "shell/window_placement.h"

namespace qm {
namespace {

// The engine takes content handed over in memory as a data address, which
// it refuses past 2 MB.
constexpr std::size_t kLargestInMemory = 2'000'000;

const QString kKeepPlaceScript = QStringLiteral("quillmark-keep-place");
// Run as the new page is made: before each frame is drawn, the page is
// scrolled to the kept place, as far as the text read so far reaches. It
// stops once the user scrolls or presses a key or a button in the page, and
// after two seconds for a page that never finishes loading, so that a
// scroll bar dragged meanwhile is not pulled back for long; a page that
// loads scrolls there once more, images in.
constexpr const char* kKeepPlaceSource = R"((function () {
  var user = false, looping = true;
  function keep() {
    if (user || !looping) return;
    window.scrollTo(%1, %2);
    requestAnimationFrame(keep);
  }
  requestAnimationFrame(keep);
  setTimeout(function () { looping = false; }, 2000);
  ['wheel', 'keydown', 'mousedown', 'touchstart'].forEach(function (kind) {
    window.addEventListener(kind, function () { user = true; }, {capture: true, once: true});
  });
  window.addEventListener('load', function () {
    if (!user) window.scrollTo(%1, %2);
    looping = false;
  });
})();)";

}  // namespace

PreviewPage::PreviewPage(std::function<void(const QUrl&)> linkClicked, QObject* parent)
    : QWebEnginePage(parent), linkClicked_(std::move(linkClicked)) {}

bool PreviewPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  if (catcher_) {
    linkClicked_(url);
    deleteLater();
    return false;
  }
  if (type == NavigationTypeLinkClicked) {
    linkClicked_(url);
    return false;
  }
  // Frames load their own documents; the page itself only shows what the
  // editor sent (a data address, or our file for a large page).
  if (!isMainFrame) return true;
  return url.scheme() == "data" || type == NavigationTypeTyped || type == NavigationTypeReload ||
         (type == NavigationTypeOther && url.isLocalFile() && url.path().contains("/quillmark-preview-"));
}

QWebEnginePage* PreviewPage::createWindow(WebWindowType) {
  auto* catcher = new PreviewPage(linkClicked_, this);
  catcher->catcher_ = true;
  return catcher;
}

PreviewWindow::PreviewWindow(std::function<void(const QUrl&)> linkClicked) : linkClicked_(std::move(linkClicked)) {
  setObjectName("LivePreview");
  // The user turned the preview on from the editor and goes on typing there:
  // the preview shows without taking the keyboard.
  setAttribute(Qt::WA_ShowWithoutActivating);
  FreshPage();
  setWindowTitle("Live Preview - ");
  resize(640, 600);
  probeTimeout_.setSingleShot(true);
  probeTimeout_.setInterval(1000);
  connect(&probeTimeout_, &QTimer::timeout, this, [this] {
    // No answer: the page's script holds the engine's drawing process. It is
    // ended, and the newest page goes into a page of its own.
    if (const qint64 pid = page_->renderProcessPid(); pid > 0) ::kill(static_cast<pid_t>(pid), SIGKILL);
    probing_ = false;
    placePending_ = false;
    FreshPage();
    Apply();
  });
}

void PreviewWindow::FreshPage() {
  PreviewPage* old = page_;
  page_ = new PreviewPage(linkClicked_, this);
  // The user's own addresses are files on this machine: a page may load its
  // images and frames from beside it, as it would from a browser.
  page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
  connect(page_, &QWebEnginePage::loadFinished, this, &PreviewWindow::OnLoaded);
  setPage(page_);
  if (old) old->deleteLater();
}

void PreviewWindow::ShowPage(const std::string& text, const std::string& baseFolder, const std::string& caption) {
  setWindowTitle("Live Preview - " + QFile::decodeName(QByteArray::fromStdString(caption)));
  next_ = {text, baseFolder, caption};
  if (!shownOnce_) {
    shownOnce_ = true;
    Apply();
    return;
  }
  if (probing_) return;  // the answer, or its absence, shows the newest page
  probing_ = true;
  const int probe = ++probe_;
  probeTimeout_.start();
  page_->runJavaScript("0", QWebEngineScript::ApplicationWorld, [this, probe](const QVariant&) {
    if (!probing_ || probe != probe_) return;
    probing_ = false;
    probeTimeout_.stop();
    Apply();
  });
}

void PreviewWindow::Apply() {
  const std::string text = std::move(next_.text);
  const std::string baseFolder = std::move(next_.baseFolder);
  next_ = {};
  QString folder = QFile::decodeName(QByteArray::fromStdString(baseFolder));
  if (!folder.endsWith('/')) folder += '/';
  const QUrl base = QUrl::fromLocalFile(folder);
  // Where the user had scrolled to, kept across the new text; a load still
  // running has not shown its place yet, so the older one stands.
  if (!placePending_) keepScroll_ = page_->scrollPosition();
  placePending_ = true;
  KeepPlaceFromTheStart();
  const QByteArray charset = QByteArray::fromStdString(PageCharset(text));
  if (text.size() <= kLargestInMemory) {
    page_->setContent(QByteArray::fromStdString(text), "text/html;charset=" + charset, base);
    return;
  }
  // Too large for memory: a file of ours (never the user's), told where the
  // page's relative addresses point and in which charset it is written.
  if (!bigPages_) bigPages_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/quillmark-preview-XXXXXX");
  QFile file(bigPages_->filePath("page.htm"));
  if (!bigPages_->isValid() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  file.write("<meta charset=\"" + charset + "\"><base href=\"" + base.toEncoded().replace('"', "%22") + "\">");
  file.write(text.data(), static_cast<qint64>(text.size()));
  file.close();
  page_->load(QUrl::fromLocalFile(file.fileName()));
}

void PreviewWindow::KeepPlaceFromTheStart() {
  // Scrolled before the engine draws the new page: a scroll only at the end
  // of the load would show the top of the page first and then jump, on
  // every update.
  QWebEngineScriptCollection& scripts = page_->scripts();
  for (const QWebEngineScript& old : scripts.find(kKeepPlaceScript)) scripts.remove(old);
  if (keepScroll_.isNull()) return;
  QWebEngineScript script;
  script.setName(kKeepPlaceScript);
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::ApplicationWorld);
  script.setRunsOnSubFrames(false);
  script.setSourceCode(QString(kKeepPlaceSource).arg(keepScroll_.x()).arg(keepScroll_.y()));
  scripts.insert(script);
}

void PreviewWindow::OnLoaded(bool) {
  // The page is in, at its kept place: the place to keep for the next one is
  // read from it again.
  placePending_ = false;
}

void PreviewWindow::PlaceBeside(const QRect& main) {
  QScreen* screen = QGuiApplication::screenAt(main.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  const auto place = PreviewPlacement({main.x(), main.y(), main.width(), main.height()},
                                      {room.x(), room.y(), room.width(), room.height()});
  if (!place) return;
  // move() places the window's frame, as the main window's was measured, so
  // the two title bars line up.
  resize(place->width, place->height);
  move(place->x, place->y);
}

}  // namespace qm
