#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tag_colors.h"

namespace qm {

class EditSurface;
class Prompts;
struct Preferences;

inline constexpr std::string_view kMissingQuoteMessage =
    "There are missing quotation marks or errors in your document.";
inline constexpr std::string_view kColorizingStatus = "Please wait while tags are being colorized...";
inline constexpr std::string_view kHelpStatus = "Press F1 for help";

// The three preference words that steer colouring, as stored.
struct ColorSwitches {
  std::string colorTags;       // "off" (any case): only reset to black
  std::string tableColorTags;  // "on" or empty: table tags get their own colour
  std::string quoteColorTags;  // "on" or empty: quoted values get their own colour

  static ColorSwitches From(const Preferences& prefs);
};

// What colouring a text comes to: when `resetOnly`, the whole text turns
// black and stays selected; otherwise the whole text turns black and then
// each run takes its colour, in order. `messages` are shown to the user, one
// per quoted value that runs into a ">" or into the end of the text.
struct TagColoring {
  bool resetOnly = false;
  std::vector<ColorRun> runs;
  std::vector<std::string> messages;
};

// Walks the text once, tag by tag, and says how to colour it. A tag runs from
// "<" to the next ">" or to the next "<" (which it takes with it); a tag or a
// quoted value still open at the end of the text is coloured to the end.
TagColoring ColorizeTagRuns(std::string_view text, const ColorSwitches& switches);

// The status panel's text; the main window shows it.
using StatusText = std::function<void(std::string_view)>;

// The colour command on a document: computes the colouring of its text and
// applies it in one pass with the control hidden and the busy pointer up,
// shows the messages, then puts the caret back where it was with nothing
// selected and gives the control the focus. The text and its changed flag
// are untouched.
void ColorizeTags(EditSurface& editor, Prompts& prompts, const ColorSwitches& switches, const StatusText& setStatus);

}  // namespace qm
