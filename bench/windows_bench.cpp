#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QObject>

#include "base/resident_memory.h"
#include "bench/bench_support.h"
#include "qt/scintilla_edit_surface.h"
#include "shell/document_window.h"
#include "shell/main_window.h"

namespace {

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

// File > New's window and its menus, from the command until the new edit
// control has painted, with one document already open.
void BM_FurtherDocumentOpenToPainted(benchmark::State& state) {
  qm::bench::Program program;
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
    qm::bench::Program program;
    const long one = qm::ResidentKilobytes();
    for (int i = 0; i < 9; ++i) program.window->NewDocument();
    QApplication::processEvents();
    const long ten = qm::ResidentKilobytes();
    state.counters["rss_1_doc_MiB"] = static_cast<double>(one) / 1024.0;
    state.counters["rss_10_docs_MiB"] = static_cast<double>(ten) / 1024.0;
    state.counters["nine_more_MiB"] = static_cast<double>(ten - one) / 1024.0;
  }
}
BENCHMARK(BM_ResidentMemoryOneAndTenDocuments)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
