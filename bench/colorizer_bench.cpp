#include <benchmark/benchmark.h>

#include <QApplication>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <cstdlib>
#include <string>

#include "base/app_state.h"
#include "base/clock.h"
#include "base/launcher.h"
#include "base/memory_settings_store.h"
#include "base/prompts.h"
#include "bench/bench_support.h"
#include "files/file_commands.h"
#include "qt/scintilla_edit_surface.h"
#include "shell/document_window.h"
#include "shell/main_window.h"
#include "tools/colorizer.h"
#include "tools/quick_color_tags.h"

namespace {

// A page of just under 32,000 bytes that is all tags and quoted values, the
// worst case the colorizer meets.
std::string DensePage() {
  const std::string row =
      "<TR><TD ALIGN=\"center\"><A HREF=\"page.htm\"><IMG SRC=\"a.gif\" ALT=\"x\"></A></TD></TR>\r\n";
  std::string page;
  while (page.size() + row.size() <= 32000) page += row;
  return page;
}

const qm::ColorSwitches kSwitches{"on", "on", "on"};

// A shown control holding the dense page, laid out and painted once.
std::unique_ptr<qm::ScintillaEditSurface> ShownEditor() {
  qm::bench::App();
  auto editor = std::make_unique<qm::ScintillaEditSurface>();
  editor->resize(800, 600);
  editor->show();
  editor->SetText(DensePage());
  return editor;
}

void BM_ColorizeTagRuns(benchmark::State& state) {
  const std::string page = DensePage();
  size_t runs = 0;
  for (auto _ : state) {
    auto coloring = qm::ColorizeTagRuns(page, kSwitches);
    runs = coloring.runs.size();
    benchmark::DoNotOptimize(coloring);
  }
  state.counters["bytes"] = static_cast<double>(page.size());
  state.counters["runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_ColorizeTagRuns)->Unit(benchmark::kMicrosecond);

void BM_QuickColorTagRuns(benchmark::State& state) {
  const std::string page = DensePage();
  for (auto _ : state) benchmark::DoNotOptimize(qm::QuickColorTagRuns(page));
}
BENCHMARK(BM_QuickColorTagRuns)->Unit(benchmark::kMicrosecond);

// The whole F2 command on the real control, shown, as the user has it.
void BM_ColorizeTagsOnScintilla(benchmark::State& state) {
  auto shown = ShownEditor();
  qm::ScintillaEditSurface& editor = *shown;
  editor.SetSelStart(1000);
  QApplication::processEvents();
  qm::bench::SilentPrompts prompts;
  for (auto _ : state) {
    qm::ColorizeTags(editor, prompts, kSwitches, nullptr);
    // Let the control repaint once, as it would after the command returns.
    QApplication::processEvents();
  }
}
BENCHMARK(BM_ColorizeTagsOnScintilla)->Unit(benchmark::kMillisecond);

// Only the repaint that follows the command, to separate it from the command.
void BM_RepaintOnly(benchmark::State& state) {
  auto shown = ShownEditor();
  qm::ScintillaEditSurface& editor = *shown;
  QApplication::processEvents();
  for (auto _ : state) {
    editor.update();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_RepaintOnly)->Unit(benchmark::kMillisecond);

// The command without waiting for the repaint.
void BM_ColorizeTagsNoRepaint(benchmark::State& state) {
  auto shown = ShownEditor();
  qm::ScintillaEditSurface& editor = *shown;
  QApplication::processEvents();
  qm::bench::SilentPrompts prompts;
  for (auto _ : state) qm::ColorizeTags(editor, prompts, kSwitches, nullptr);
  QApplication::processEvents();
}
BENCHMARK(BM_ColorizeTagsNoRepaint)->Unit(benchmark::kMillisecond);

// Hiding and showing the control alone.
void BM_HideShowOnScintilla(benchmark::State& state) {
  auto shown = ShownEditor();
  qm::ScintillaEditSurface& editor = *shown;
  QApplication::processEvents();
  for (auto _ : state) {
    editor.SetVisible(false);
    editor.SetVisible(true);
  }
}
BENCHMARK(BM_HideShowOnScintilla)->Unit(benchmark::kMillisecond);

// Opening a file to the coloured document: read, a new document window, the
// text placed and coloured, as File > Open does after its dialog.
void BM_OpenToColoured(benchmark::State& state) {
  qm::bench::App();
  char folder[] = "/tmp/qmbench.XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(folder) + "/dense.htm";
  std::ofstream(path, std::ios::binary) << DensePage();
  qm::bench::Program program(/*withDocument=*/false, /*colorTags=*/"on");
  qm::MainWindow& window = *program.window;
  for (auto _ : state) {
    const int slot = qm::LoadDocumentFile(window, path);
    QApplication::processEvents();
    state.PauseTiming();
    window.CloseDocument(slot);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  std::remove(path.c_str());
  rmdir(folder);
}
BENCHMARK(BM_OpenToColoured)->Unit(benchmark::kMillisecond);

}  // namespace
