#include "app/application.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/command_line.h"
#include "base/resident_memory.h"
#include "builders/builder_dialogs.h"
#include "external/preview_copies.h"
#include "external/preview_copy.h"
#include "files/recover_dialog.h"
#include "files/recovery_offer.h"
#include "makers/maker_dialogs.h"
#include "qt/app_icon.h"
#include "qt/widget_policy.h"
#include "search/global_replace_dialog.h"
#include "search/search_dialogs.h"
#include "search/source_tool_dialogs.h"
#include "settings/ini_settings_store.h"
#include "settings/options_dialog_entry.h"
#include "shell/main_window.h"
#include "shell/recovery_host.h"
#include "shell/start_screens.h"
#include "shell/start_screens_dialogs.h"

namespace qm {
namespace {

// Before Qt is up, its warnings about the display are noise next to our own
// one-line message; a fatal error ends the program with that line instead of
// an abort and a core dump.
bool g_qtStarted = false;
// Qt's own word on why the display could not be used, said before its
// fatal error; the fatal text itself only talks about plugins.
QString g_displayProblem;

void EarlyMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& msg) {
  if (type == QtFatalMsg) {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) {
      std::fprintf(stderr,
                   "quillmark: cannot reach the display \"%s\" named by DISPLAY%s%s; "
                   "without a screen, start it as: xvfb-run quillmark\n",
                   display, g_displayProblem.isEmpty() ? "" : ": ", g_displayProblem.toLocal8Bit().constData());
    } else {
      const QString first = msg.section('\n', 0, 0);
      std::fprintf(stderr, "quillmark: cannot start the window system: %s\n", first.toLocal8Bit().constData());
    }
    std::fflush(stderr);
    _exit(1);
  }
  if (!g_qtStarted && msg.contains("display", Qt::CaseInsensitive)) g_displayProblem = msg.section('\n', 0, 0);
  if (g_qtStarted) std::fprintf(stderr, "%s\n", msg.toLocal8Bit().constData());
}

bool HasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0) return true;
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(var); v && *v) return true;
  return false;
}

long long MonotonicNanoseconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

// Start-up builds and throws away a good deal (menus, the window icon's
// pictures, the first layouts); the allocator keeps those freed pages unless
// asked to give them back.
void ReleaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// For the start-up benchmark with recovery copies on offer: when the main
// window and the Recover dialog show, and then Decide Later.
class RecoverDialogProbe : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      if (watched->objectName() == "MDIForm1" && !mainShown_) {
        mainShown_ = true;
        std::printf("main-window-monotonic-ns=%lld\n", MonotonicNanoseconds());
      } else if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->objectName() == kRecoverDialog) {
        std::printf("recover-dialog-monotonic-ns=%lld\n", MonotonicNanoseconds());
        QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
      }
    }
    return false;
  }

 private:
  bool mainShown_ = false;
};

// For the start-up benchmark: print the monotonic clock and the resident
// memory, then quit.
void ReportStartup() {
  QTimer::singleShot(0, [] {
    std::printf("first-window-monotonic-ns=%lld rss-kb=%ld\n", MonotonicNanoseconds(), ResidentKilobytes());
    std::fflush(stdout);
    QApplication::exit(0);
  });
}

}  // namespace

Application::Application(std::unique_ptr<SettingsStore> settings)
    : settings_(std::move(settings)),
      services_{prompts_, *settings_, launcher_, clock_},
      mainWindow_(std::make_unique<MainWindow>(state_, services_)) {
  prompts_.SetParent(mainWindow_.get());
  prompts_.RegisterDialog(kMainMenuDialog, RunMainMenuScreen);
  prompts_.RegisterDialog(kStartDialog, RunStartScreen);
  prompts_.RegisterDialog(kRecoverDialog, RunRecoverDialog);
  RegisterSettingsDialogs(prompts_);
  RegisterBuilderDialogs(prompts_, *mainWindow_);
  RegisterMakerDialogs(prompts_, *mainWindow_);
  RegisterSearchDialogs(prompts_, *mainWindow_);
  RegisterGlobalReplaceDialog(prompts_, *mainWindow_);
  RegisterSourceToolDialogs(prompts_, *mainWindow_);
}

Application::~Application() = default;

int RunApplication(int argc, char** argv) {
  // Before anything can change the current folder: a relative document path
  // on the command line names a file in this folder.
  std::error_code noFolder;
  const std::string startFolder = std::filesystem::current_path(noFolder).string();
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "quillmark: no display to show the editor on (DISPLAY is not set); "
                 "without a screen, start it as: xvfb-run quillmark\n");
    return 1;
  }
  qInstallMessageHandler(EarlyMessageHandler);
  QApplication qapp(argc, argv);
  g_qtStarted = true;
  qInstallMessageHandler(nullptr);
  QApplication::setApplicationName("Quillmark");
  // Every window, document windows included, shows the program's own icon,
  // and the desktop matches the windows to the installed menu entry.
  QApplication::setWindowIcon(AppIcon());
  QGuiApplication::setDesktopFileName("quillmark");
  InstallUiPolicy();

  // Qt has taken its own options out of argv; what is left names the document.
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  Application app(std::make_unique<IniSettingsStore>(DefaultSettingsFile()));
  const std::string document = ParseCommandLine(args).document;
  const std::optional<std::string> resolved = ResolveDocumentPath(document, startFolder);
  app.state().commandLineDocument = resolved.value_or(std::string());

  // Once the first document window has painted and the jobs its paint
  // queued (the file pane's first listing) are done, the memory freed during
  // start-up goes back to the system.
  const bool probe = std::getenv("QUILLMARK_STARTUP_PROBE") != nullptr;
  if (probe) qApp->installEventFilter(new RecoverDialogProbe(qApp));
  app.mainWindow().OnFirstDocumentPainted([probe] {
    QTimer::singleShot(0, [] { QTimer::singleShot(0, ReleaseFreedMemory); });
    if (probe) ReportStartup();
  });
  app.mainWindow().Start();
  if (!resolved) {
    std::fprintf(stderr, "quillmark: %s\n", UnresolvedDocumentMessage(document).c_str());
    app.services().prompts.Message(UnresolvedDocumentMessage(document), kAppTitle, MessageButtons::Ok,
                                   MessageIcon::Exclamation);
  }
  const int exitCode = QApplication::exec();
  // The browser-preview copies go with the program, and so does this run's
  // recovery session once every document was closed.
  RemovePreviewCopies(app.state().records.Get<PreviewCopies>());
  app.mainWindow().recoveryHost().EndSession();
  return exitCode;
}

}  // namespace qm
