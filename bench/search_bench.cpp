#include <benchmark/benchmark.h>

#include <QApplication>

#include "base/memory_edit_surface.h"
#include "base/workspace.h"
#include "bench/bench_support.h"
#include "qt/scintilla_edit_surface.h"
#include "search/find_in_document.h"
#include "search/search_commands.h"
#include "search/search_state.h"
#include "shell/document_window.h"

namespace {

// 32,000 bytes of markup without the word searched for, and the same page
// with it once at the very end.
std::string PlainPage() {
  std::string page;
  while (page.size() < 31990) page += "<P>Some <B>text</B> of a page, line after line.</P>\r\n";
  page.resize(31990);
  return page;
}

// 5,000 occurrences of "cat" in a page of 32 KB, on lines of ten, or all on
// one line (the worst case for the widget, which lays out a line whole).
std::string CatPage(bool oneLine) {
  std::string page;
  for (int i = 0; i < 5000; ++i) page += (oneLine || i % 10 != 9) ? "a cat " : "a cat\r\n";
  page.resize(31990, ' ');
  return page;
}

// A search down from the start that finds the word at the end, or nothing.
template <typename Ws>
void FindOnce(benchmark::State& state, Ws& ws, qm::EditSurface& editor, bool hit) {
  editor.SetText(hit ? PlainPage() + "zebra" : PlainPage());
  qm::SearchState& s = ws.template Record<qm::SearchState>();
  s.SearchText = "ZEBRA";  // without Match Case: both sides in upper case
  s.SearchDown = 1;
  for (auto _ : state) {
    editor.SetSelStart(0);
    s.FreshSearch = true;
    benchmark::DoNotOptimize(qm::FindInDocumentQuietly(ws));
  }
}

void BM_FindInDocumentMemory(benchmark::State& state) {
  qm::bench::MemoryWorkspace ws;
  FindOnce(state, ws, ws.editor, state.range(0) == 1);
}
BENCHMARK(BM_FindInDocumentMemory)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_FindInDocumentWidget(benchmark::State& state) {
  qm::bench::Program program;
  FindOnce(state, *program.window, program.window->ActiveDocument()->editor(), state.range(0) == 1);
}
BENCHMARK(BM_FindInDocumentWidget)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Replace All of 5,000 matches, then Undo, which must take all of them back.
template <typename Ws>
void ReplaceAllOnce(benchmark::State& state, Ws& ws, qm::EditSurface& editor) {
  const std::string page = CatPage(state.range(0) == 1);
  editor.SetText(page);
  ws.template Record<qm::SearchState>().SearchDown = 1;
  for (auto _ : state) {
    editor.SetSelStart(0);
    qm::ReplaceAllClicked(ws, "cat", "dog");
    state.PauseTiming();
    editor.Undo();
    if (editor.Text() != page) state.SkipWithError("Undo did not restore the page");
    state.ResumeTiming();
  }
}

void BM_ReplaceAll5000Memory(benchmark::State& state) {
  qm::bench::MemoryWorkspace ws;
  ReplaceAllOnce(state, ws, ws.editor);
}
BENCHMARK(BM_ReplaceAll5000Memory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReplaceAll5000Widget(benchmark::State& state) {
  qm::bench::Program program;
  ReplaceAllOnce(state, *program.window, program.window->ActiveDocument()->editor());
}
BENCHMARK(BM_ReplaceAll5000Widget)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
