#include "tools/quick_color_tags.h"

#include <algorithm>

#include "base/edit_surface.h"
#include "tools/color_run_list.h"
#include "tools/hidden_editor.h"

namespace qm {

std::vector<ColorRun> QuickColorTagRuns(std::string_view text) {
  std::vector<ColorRun> out;
  // Each run begins at a "<", at an opening quote or right after a closing
  // quote: one allocation instead of a series of regrowths.
  out.reserve(
      static_cast<size_t>(std::count(text.begin(), text.end(), '<') + std::count(text.begin(), text.end(), '"')));
  ColorRunList runs(out);
  const long n = static_cast<long>(text.size());
  long i = 0;
  while (i < n) {
    if (text[static_cast<size_t>(i)] != '<') {
      ++i;
      continue;
    }
    long s = i;  // start of the part of the tag still to colour
    for (;;) {
      if (i == n) {
        runs.Add(s, n, kTagColor);
        break;
      }
      const char ch = text[static_cast<size_t>(i)];
      if (ch == '>') {
        runs.Add(s, i + 1, kTagColor);
        ++i;
        break;
      }
      if (ch == '"') {
        runs.Add(s, i, kTagColor);
        const size_t close = text.find('"', static_cast<size_t>(i) + 1);
        const long end = close == std::string_view::npos ? n : static_cast<long>(close) + 1;
        runs.Add(i, end, kQuoteColor);
        s = i = end;
        continue;
      }
      ++i;
    }
  }
  return out;
}

void QuickColorTags(EditSurface& editor) {
  {
    HiddenEditor hidden(editor);
    ApplyColorRuns(editor, QuickColorTagRuns(editor.Text()));
  }
  editor.SetSelStart(0);
}

}  // namespace qm
