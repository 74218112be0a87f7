#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "files/recovery_folder.h"
#include "files/recovery_store.h"

namespace {

// A 32 KB page dense with tags, line ends CR LF.
std::string Page32K() {
  std::string text;
  while (text.size() < 32000) text += "<P>Some <B>bold</B> text and an <A HREF=\"x.htm\">anchor</A>.</P>\r\n";
  text.resize(32000);
  return text;
}

// One recovery copy and its description, written the way the document
// windows write them: through the atomic writer, without waiting for the
// disk. The folder is below TMPDIR (or /tmp): point TMPDIR at the disk the
// state folder lives on to measure that disk.
void BM_RecoveryCopy32K(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillmark-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  qm::DiskRecoveryFolder folder(pattern);
  qm::RecoveryStore store(folder);
  qm::RecoveryDescription d;
  d.document = "/home/user/site/index.htm";
  d.madeAt = "2026-12-16 22:48:41";
  d.diskKnown = true;
  const std::string text = Page32K();
  for (auto _ : state) {
    if (store.Write("doc1", d, text)) state.SkipWithError("write failed");
  }
  std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_RecoveryCopy32K)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
