#include "tools/colorizer.h"

#include <algorithm>
#include <array>

#include "base/ascii.h"
#include "base/edit_surface.h"
#include "base/prompts.h"
#include "settings/preference_keys.h"
#include "tools/color_run_list.h"
#include "tools/hidden_editor.h"

namespace qm {
namespace {

// Names that make a tag a table tag: a prefix test on the characters right
// after "<", so THEAD counts and "< TD" does not.
constexpr std::array<std::string_view, 8> kTableTagPrefixes = {"TABLE",  "TR",  "TD",  "TH",
                                                               "/TABLE", "/TR", "/TD", "/TH"};

// Upper case for ASCII letters only: the names are ASCII, and a byte above
// 127 must not turn into a letter under some locale.
char AsciiUpper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

bool StartsTableTag(std::string_view rest) {
  // Every table name begins with T or /T; most tags are ruled out here.
  const bool slash = !rest.empty() && rest[0] == '/';
  if (rest.size() < (slash ? 3u : 2u) || AsciiUpper(rest[slash ? 1 : 0]) != 'T') return false;
  for (std::string_view prefix : kTableTagPrefixes) {
    if (rest.size() < prefix.size()) continue;
    bool same = true;
    for (size_t k = 0; k < prefix.size() && same; ++k) same = AsciiUpper(rest[k]) == prefix[k];
    if (same) return true;
  }
  return false;
}

}  // namespace

ColorSwitches ColorSwitches::From(const Preferences& prefs) {
  return {prefs.ColorTags, prefs.TableColorTags, prefs.QuoteColorTags};
}

TagColoring ColorizeTagRuns(std::string_view text, const ColorSwitches& switches) {
  TagColoring out;
  if (EqualsNoCase(switches.colorTags, "off")) {
    out.resetOnly = true;
    return out;
  }
  const bool tables = OnOrEmpty(switches.tableColorTags);
  const bool quotes = OnOrEmpty(switches.quoteColorTags);
  const size_t n = text.size();
  // Each run begins at a "<", at an opening quote or right after a closing
  // quote, so these bytes bound the number of runs: one allocation instead
  // of a series of regrowths.
  out.runs.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '<') +
                                       (quotes ? std::count(text.begin(), text.end(), '"') : 0)));
  ColorRunList runs(out.runs);
  auto add = [&runs](size_t from, size_t to, Rgb color) {
    runs.Add(static_cast<long>(from), static_cast<long>(to), color);
  };

  size_t i = 0;
  while (i < n) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    size_t s = i;  // start of the part of the tag still to colour
    const Rgb c = tables && StartsTableTag(text.substr(i + 1)) ? kTableTagColor : kTagColor;
    // Scan to the byte that ends the tag; i == n when the text ends first.
    while (text[i] != '>') {
      ++i;
      if (i == n || text[i] == '<') break;
      if (!quotes || text[i] != '"') continue;
      add(s, i, c);
      const size_t q = i;
      // The value ends at its closing quote, or at a ">" that shows the
      // quote is missing; every byte after the opening quote is tested.
      for (++i; i < n && text[i] != '"'; ++i) {
        if (text[i] == '>') {
          out.messages.emplace_back(kMissingQuoteMessage);
          break;
        }
      }
      if (i == n) {
        out.messages.emplace_back(kMissingQuoteMessage);
        add(q, n, kQuoteColor);
        s = n;
        break;
      }
      add(q, i + 1, kQuoteColor);
      s = i + 1;
    }
    add(s, i == n ? n : i + 1, c);
    if (i < n) ++i;
  }
  return out;
}

void ColorizeTags(EditSurface& editor, Prompts& prompts, const ColorSwitches& switches, const StatusText& setStatus) {
  auto status = [&setStatus](std::string_view s) {
    if (setStatus) setStatus(s);
  };
  auto selectAllBlack = [&editor] {
    editor.SetSelStart(0);
    editor.SetSelLength(editor.Length());
    editor.SetSelColor(kBlack);
  };

  const TagColoring coloring = ColorizeTagRuns(editor.Text(), switches);
  if (coloring.resetOnly) {
    selectAllBlack();
    return;
  }
  const long caret = editor.SelStart();
  status(kColorizingStatus);
  {
    BusyPointer busy(prompts);
    HiddenEditor hidden(editor);
    editor.ColorRange(0, editor.Length(), kBlack);
    ApplyColorRuns(editor, coloring.runs);
  }
  for (const std::string& message : coloring.messages) prompts.Message(message);
  editor.SetSelStart(caret);
  status(kHelpStatus);
  editor.SetFocus();
}

}  // namespace qm
