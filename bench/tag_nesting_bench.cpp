// The tag-nesting walk over a page dense with tags, and over a page that
// leaves 20,000 elements open (time must stay linear in the size).
// `quillmark --check` as a whole process is measured by check_command.py.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/tag_nesting.h"

namespace {

// Just under 32,000 bytes, nearly all tags: a table of rows with cells left
// to end themselves, links with slashes, quoted values, comments.
std::string DenseTagPage() {
  const std::string row =
      "<TR><TD ALIGN=center><B><I>a&amp;b</I></B><TD><A HREF=\"/p/q.htm\" TITLE='x > y'>x</A><BR>"
      "<!-- c --><IMG SRC=a.gif/><TD><FONT SIZE=2><P>t<P>u</FONT>\r\n";
  std::string page = "<!DOCTYPE HTML><HTML><HEAD><TITLE>t</TITLE></HEAD><BODY><TABLE>\r\n";
  while (page.size() + row.size() + 30 <= 32000) page += row;
  return page + "</TABLE></BODY></HTML>\r\n";
}

// 360 KB: 20,000 start tags, none of them ended.
std::string UnclosedTagsPage() {
  std::string page;
  for (int k = 0; k < 20000; ++k) page += k % 2 ? "<FONT SIZE=2>abc\r\n" : "<DIV CLASS=xy>ab\r\n";
  return page;
}

void BM_CheckTagNesting(benchmark::State& state) {
  const std::string page = DenseTagPage();
  for (auto _ : state) benchmark::DoNotOptimize(qm::CheckTagNesting(page));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(page.size()));
}
BENCHMARK(BM_CheckTagNesting)->Unit(benchmark::kMicrosecond);

void BM_CheckTagNestingUnclosed(benchmark::State& state) {
  const std::string page = UnclosedTagsPage();
  for (auto _ : state) benchmark::DoNotOptimize(qm::CheckTagNesting(page));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(page.size()));
}
BENCHMARK(BM_CheckTagNestingUnclosed)->Unit(benchmark::kMillisecond);

}  // namespace
