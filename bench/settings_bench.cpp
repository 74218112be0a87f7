/*
 * Times the parsing of a whole settings text and the conversion of a single number, both from
 * strings in memory, so no disk access enters the results.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "settings/ini_text.h"
#include "settings/settings_number.h"

namespace {

std::string SampleIni() {
  std::string text;
  // 9 headings and 9 x 20 keys make 189 lines.
  for (int s = 0; s < 9; ++s) {
    text += "[Section" + std::to_string(s) + "]\n";
    for (int k = 0; k < 20; ++k) text += "Key" + std::to_string(k) + "=value " + std::to_string(k) + "\n";
  }
  return text;
}

void BM_ParseSettingsFile(benchmark::State& state) {
  const std::string text = SampleIni();
  for (auto _ : state) benchmark::DoNotOptimize(qm::IniText::Parse(text));
}
BENCHMARK(BM_ParseSettingsFile);

void BM_SettingsNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(qm::SettingsNumber("  12345.5"));
}
BENCHMARK(BM_SettingsNumber);

}  // namespace
