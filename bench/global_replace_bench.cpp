#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "search/global_replace.h"
#include "search/global_replace_state.h"

namespace {

namespace fs = std::filesystem;

// A page of exactly 64,000 bytes holding "<B>" 100 times.
std::string Page() {
  std::string page;
  const std::string line = "<P>Some plain text of a page, line after line, <B>bold</B> and more words here.</P>\r\n";
  for (int i = 0; i < 100; ++i) page += line;
  while (page.size() < 64000) page += "<P>Filler text without the bold tag in it, line after line.</P>\r\n";
  page.resize(64000);
  return page;
}

// Global replace of "<B>" by "<STRONG>" over 500 such files, the undo
// backup of every file included; the files are written afresh between runs.
// The folder is made under $TMPDIR: on a disk, most of the time is the
// atomic writer's own create, flush to disk and rename of each file.
void BM_GlobalReplace500Files(benchmark::State& state) {
  const fs::path root = fs::temp_directory_path() / ("qm_bench_global_replace_" + std::to_string(::getpid()));
  fs::create_directories(root / "site");
  qm::bench::MemoryWorkspace ws;
  ws.Record<qm::GlobalReplaceState>().backupFolder = (root / "backup").string();
  const std::string page = Page();
  std::vector<std::string> names;
  for (int i = 0; i < 500; ++i) names.push_back("page" + std::to_string(i) + ".htm");
  for (auto _ : state) {
    state.PauseTiming();
    for (const std::string& name : names) std::ofstream(root / "site" / name, std::ios::binary) << page;
    state.ResumeTiming();
    const qm::GlobalReplaceOutcome outcome =
        qm::RunGlobalReplace(ws, (root / "site").string(), names, "<B>", "<STRONG>");
    if (outcome.replacements != 500 * 100) state.SkipWithError("not every match was replaced");
  }
  fs::remove_all(root);
}
BENCHMARK(BM_GlobalReplace500Files)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
