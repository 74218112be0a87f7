#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QObject>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/app_state.h"
#include "base/clock.h"
#include "base/launcher.h"
#include "base/memory_settings_store.h"
#include "bench/bench_support.h"
#include "qt/scintilla_edit_surface.h"
#include "shell/document_window.h"
#include "shell/main_window.h"

namespace {

// A shown main window holding one document, as after start-up.
struct Program {
  qm::bench::SilentPrompts prompts;
  qm::MemorySettingsStore settings;
  qm::RecordingLauncher launcher;
  qm::FixedClock clock{qm::DateTime{}};
  qm::Services services{prompts, settings, launcher, clock};
  qm::AppState state;
  std::unique_ptr<qm::MainWindow> window;

  Program() {
    qm::bench::App();
    window = std::make_unique<qm::MainWindow>(state, services);
    window->resize(800, 600);
    window->show();
    window->NewDocument();
    QApplication::processEvents();
  }
  ~Program() {
    for (int s = 1; s <= state.DocumentStates.UpperBound(); ++s) state.DocumentStates[s].Dirty = false;
    window->close();
    window.reset();
    QApplication::processEvents();
  }
};

// Notes the first paint of the widget it watches.
class PaintWatch : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// File > New's window and its menus, from the command until the new edit
// control has painted, with one document already open.
void BM_FurtherDocumentOpenToPainted(benchmark::State& state) {
  Program program;
  for (auto _ : state) {
    qm::DocumentWindow* doc = program.window->NewDocument();
    PaintWatch watch;
    doc->editor().viewport()->installEventFilter(&watch);
    while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
    doc->editor().viewport()->removeEventFilter(&watch);
    state.PauseTiming();
    program.window->CloseDocument(doc->SlotIndex());
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FurtherDocumentOpenToPainted)->Unit(benchmark::kMillisecond);

// Resident memory with one document open and with ten. Run it alone
// (--benchmark_filter=Resident): memory freed by earlier benchmarks would be
// reused and hide the growth.
void BM_ResidentMemoryOneAndTenDocuments(benchmark::State& state) {
  for (auto _ : state) {
    Program program;
    const long one = ResidentKilobytes();
    for (int i = 0; i < 9; ++i) program.window->NewDocument();
    QApplication::processEvents();
    const long ten = ResidentKilobytes();
    state.counters["rss_1_doc_MiB"] = static_cast<double>(one) / 1024.0;
    state.counters["rss_10_docs_MiB"] = static_cast<double>(ten) / 1024.0;
    state.counters["nine_more_MiB"] = static_cast<double>(ten - one) / 1024.0;
  }
}
BENCHMARK(BM_ResidentMemoryOneAndTenDocuments)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
