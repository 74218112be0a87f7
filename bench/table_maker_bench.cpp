/*
 * Measures a full 50 x 50 table at two points: when the grid is turned into HTML, and when the
 * dialog for editing it opens. Both benchmarks take the same settings and cell contents, prepared
 * before the timed loop starts. Generating needs just the settings and the grid, while the dialog
 * also needs the application object and a workspace.
 */
#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>

#include "base/app_state.h"
#include "base/memory_edit_surface.h"
#include "base/workspace.h"
#include "bench/bench_support.h"
#include "makers/table_generator.h"
#include "makers/table_maker.h"
#include "makers/table_maker_dialog.h"
#include "makers/table_settings.h"

namespace {

// A bordered 50 x 50 table with every TABLE attribute, and every cell with
// a text and all twelve properties set.
qm::TableSettings FullSettings() {
  qm::TableSettings s;
  s.rows = 50;
  s.columns = 50;
  // Each attribute is ready markup with its own leading space; the caption is a whole element and
  // starts with a line break instead.
  s.border = " BORDER=1";
  s.cellSpacing = " CELLSPACING=2";
  s.cellPadding = " CELLPADDING=3";
  s.width = " WIDTH=\"100%\"";
  s.height = " HEIGHT=\"80%\"";
  s.backgroundColor = " BGCOLOR=FFFFCC";
  s.borderColor = " BORDERCOLOR=000080";
  s.borderColorLight = " BORDERCOLORLIGHT=C0C0C0";
  s.borderColorDark = " BORDERCOLORDARK=404040";
  s.caption = "\r\n<CAPTION ALIGN=Top>Everything</CAPTION>";
  return s;
}

void FillEveryCell(qm::TableGrid& grid) {
  using P = qm::CellProp;
  // Values are passed as text, numbers included. Both spans are 1, so no cell stretches over a
  // neighbour.
  const std::pair<P, const char*> props[] = {{P::ColSpan, "1"},
                                             {P::RowSpan, "1"},
                                             {P::Align, "Center"},
                                             {P::VAlign, "Middle"},
                                             {P::BgColor, "FF0000"},
                                             {P::BorderColor, "00FF00"},
                                             {P::BorderColorLight, "0000FF"},
                                             {P::BorderColorDark, "123456"},
                                             {P::Header, "1"},
                                             {P::FontFace, "Times New Roman"},
                                             {P::FontSize, "3"},
                                             {P::FontColor, "ABCDEF"}};
  // Rows and columns count from 1, so the last cell is 50,50 and its text reads "Cell 50,50".
  for (int r = 1; r <= grid.Rows(); ++r)
    for (int c = 1; c <= grid.Columns(); ++c) {
      grid.SetCurrent({r, c});
      grid.SetCurrentText("Cell " + std::to_string(r) + "," + std::to_string(c));
    }
  // Selecting the whole grid lets each property reach all 2,500 cells in one call: 12 calls rather
  // than 30,000.
  grid.Select({1, 1, grid.Rows(), grid.Columns()}, {1, 1});
  for (const auto& [prop, value] : props) grid.SetProp(prop, value, qm::TableGrid::Scope::Selection);
  grid.SetCurrent({1, 1});
}

void BM_GenerateFullTable50x50(benchmark::State& state) {
  const qm::TableSettings settings = FullSettings();
  qm::TableGrid grid(settings.rows, settings.columns);
  FillEveryCell(grid);
  // Lives outside the loop so that the size of the last table can still be reported after it; the
  // input is the same in every pass.
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string table = qm::GenerateTable(settings, grid);
    bytes = table.size();
    benchmark::DoNotOptimize(table.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GenerateFullTable50x50)->Unit(benchmark::kMillisecond);

// From the dialog's construction (the installed fonts read, the grid built
// and filled) until it has been shown and painted once.
void BM_OpenTableMaker50x50(benchmark::State& state) {
  // Has to come before the first dialog, since Qt widgets cannot be made without an application
  // object.
  qm::bench::App();
  qm::bench::MemoryWorkspace ws;
  // Filled once and handed to a new dialog in each pass, so filling the cells is not part of the
  // time.
  qm::TableMakerModel model(FullSettings());
  FillEveryCell(model.grid());
  for (auto _ : state) {
    qm::TableMakerDialog dialog(ws, model);
    dialog.show();
    // show() leaves the painting to the event loop, so this call brings it into the measured time.
    QApplication::processEvents();
    state.PauseTiming();
    dialog.hide();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenTableMaker50x50)->Unit(benchmark::kMillisecond);

}  // namespace
