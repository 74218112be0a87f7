// The checker and the stripper over a page dense with tags, one pass each.
// `quillmark --check` over many such files is measured as a whole process,
// with /usr/bin/time, outside this program.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/html_checker.h"
#include "tools/html_stripper.h"
#include "tools/text_to_html.h"

namespace {

// Just under 32,000 bytes, nearly all tags: nested start and end tags,
// attributes with slashes, entities, line breaks and rules.
std::string DenseTagPage() {
  const std::string row =
      "<TR><TD ALIGN=center><B><I>a&amp;b</I></B></TD><TD><A HREF=\"p.htm\">x</A><BR></TD></TR><HR>\r\n";
  std::string page = "<HTML><BODY><TABLE>\r\n";
  while (page.size() + row.size() + 30 <= 32000) page += row;
  return page + "</TABLE></BODY></HTML>\r\n";
}

void BM_CheckHtmlTags(benchmark::State& state) {
  const std::string page = DenseTagPage();
  for (auto _ : state) benchmark::DoNotOptimize(qm::CheckHtmlTags(page));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(page.size()));
}
BENCHMARK(BM_CheckHtmlTags)->Unit(benchmark::kMicrosecond);

void BM_StripHtml(benchmark::State& state) {
  const std::string page = DenseTagPage();
  for (auto _ : state) benchmark::DoNotOptimize(qm::StripHtml(page));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(page.size()));
}
BENCHMARK(BM_StripHtml)->Unit(benchmark::kMicrosecond);

void BM_ConvertTextToTable(benchmark::State& state) {
  std::string text;
  while (text.size() < 32000) text += "Dog,Cat,Mouse,Horse,Cow\r\n";
  for (auto _ : state) benchmark::DoNotOptimize(qm::ConvertTextToTable(text, ','));
}
BENCHMARK(BM_ConvertTextToTable)->Unit(benchmark::kMicrosecond);

}  // namespace
