#pragma once

#include <QPointF>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>
#include <memory>
#include <string>

namespace qm {

// The preview's page: it loads what the editor sends and nothing else. A
// link the user follows, in the page, in a frame or towards a new window,
// goes to `linkClicked` and is never opened here.
class PreviewPage : public QWebEnginePage {
  Q_OBJECT

 public:
  explicit PreviewPage(std::function<void(const QUrl&)> linkClicked, QObject* parent = nullptr);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;

 private:
  std::function<void(const QUrl&)> linkClicked_;
  // A page made for a link towards a new window only catches its address.
  bool catcher_ = false;
};

// The live preview's window: "Live Preview - " and the document's caption,
// the page drawn by the engine, scrolled where the user left it.
class PreviewWindow : public QWebEngineView {
  Q_OBJECT

 public:
  explicit PreviewWindow(std::function<void(const QUrl&)> linkClicked);

  // Shows the page's bytes, relative addresses resolving against
  // `baseFolder` (the file system's bytes).
  void ShowPage(const std::string& text, const std::string& baseFolder, const std::string& caption);
  // Puts the window beside `mainWindow` (its frame on the screen) where the
  // screen has room, else over the main window's right-hand half.
  void PlaceBeside(const QRect& mainWindow);

 private:
  void OnLoaded(bool ok);
  // Puts a new page in the view, dropping the old one.
  void FreshPage();
  // Loads the newest page the editor sent.
  void Apply();
  // Has the next page scrolled to `keepScroll_` from its first frame on.
  void KeepPlaceFromTheStart();

  struct Page {
    std::string text, baseFolder, caption;
  };

  std::function<void(const QUrl&)> linkClicked_;
  PreviewPage* page_ = nullptr;
  // The place the user scrolled to, kept across new texts; while a page is
  // loading it has not reached its place yet, and the kept one stands.
  QPointF keepScroll_;
  bool placePending_ = false;
  // A page whose script never ends holds the engine's drawing process, and
  // every page after it would wait behind it: before a new page goes in,
  // the process must answer a probe within a second, or it is ended.
  Page next_;
  bool probing_ = false;
  bool shownOnce_ = false;
  int probe_ = 0;
  QTimer probeTimeout_;
  // Pages too large to hand over in memory go through a file of ours here.
  std::unique_ptr<QTemporaryDir> bigPages_;
};

}  // namespace qm
