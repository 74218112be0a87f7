/*
 * Tests the tag colouring in two layers. ColorizeTagRuns turns text and switches into colour runs
 * and messages without an editor; those results are compared with golden files or painted onto an
 * in-memory editor and read back as one letter per byte. ColorizeTags applies the colouring to an
 * editor, and its tests watch the side effects: caret, visibility, focus, status texts, busy
 * display and message boxes.
 */
#include "tools/colorizer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/memory_edit_surface.h"
#include "base/preferences.h"
#include "support/golden.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

// The order is tags, tables, quotes. With these values table tags and quoted values get their own
// colours, as the paint cases show.
const ColorSwitches kDefault{"on", "", ""};

std::string ColorName(Rgb c) {
  if (c == kTagColor) return "tag";
  if (c == kTableTagColor) return "table";
  if (c == kQuoteColor) return "quote";
  if (c == kBlack) return "black";
  // An unexpected colour is written as its numbers, so it shows up in the golden file instead of
  // passing for a known one.
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Keeps a run that crosses a line end on one line of the rendering.
std::string Escaped(std::string_view bytes) {
  std::string out;
  for (char ch : bytes) {
    if (ch == '\r')
      out += "\\r";
    else if (ch == '\n')
      out += "\\n";
    else
      out.push_back(ch);
  }
  return out;
}

// One line per run, "start length colour |text|", then the messages: easy to
// read in a diff of the golden file.
std::string Render(std::string_view text, const TagColoring& coloring) {
  std::ostringstream out;
  if (coloring.resetOnly) out << "reset only\n";
  // A run that reached past the end of the text would print its full length beside a shorter piece
  // of text, since substr cuts at the end.
  for (const ColorRun& run : coloring.runs)
    out << run.start << ' ' << run.length << ' ' << ColorName(run.color) << " |"
        << Escaped(text.substr(static_cast<size_t>(run.start), static_cast<size_t>(run.length))) << "|\n";
  for (const std::string& message : coloring.messages) out << "message: " << message << '\n';
  return out.str();
}

// The colour of every byte, as the control shows it: a string with one
// letter per byte (. black, t tag, g table, q quote).
std::string Paint(const EditSurface& editor) {
  std::string out;
  for (long pos = 0; pos < editor.Length(); ++pos) {
    const Rgb c = editor.ColorAt(pos);
    out.push_back(c == kTagColor ? 't' : c == kTableTagColor ? 'g' : c == kQuoteColor ? 'q' : c == kBlack ? '.' : '?');
  }
  return out;
}

// Applies the runs in order to a fresh surface, where bytes that no run covers stay black, and
// then reads the colours back.
std::string Paint(std::string_view text, const TagColoring& coloring) {
  MemoryEditSurface editor{std::string(text)};
  for (const ColorRun& run : coloring.runs) {
    editor.SetSelStart(run.start);
    editor.SetSelLength(run.length);
    editor.SetSelColor(run.color);
  }
  return Paint(editor);
}

// The name becomes both the test's suffix and the middle of the golden file's name, as in
// page.quotes_off.runs.
struct GoldenCase {
  const char* name;
  ColorSwitches switches;
};
// GoogleTest finds this overload by its name and prints the case name in failures instead of raw
// bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class ColorizerGolden : public testing::TestWithParam<GoldenCase> {};

// The sample page has table tags in both letter cases, THEAD, a "< B" tag, a
// "<B" missing its ">", and a ">" inside a quoted value.
TEST_P(ColorizerGolden, MatchesExpectedRuns) {
  const std::string page = ReadTestData("colorizer/page.htm");
  // Stops here if the sample page could not be read, so that no golden comparison runs on empty
  // text.
  ASSERT_FALSE(page.empty());
  ExpectGolden(std::string("colorizer/page.") + GetParam().name + ".runs",
               Render(page, ColorizeTagRuns(page, GetParam().switches)));
}

INSTANTIATE_TEST_SUITE_P(Switches, ColorizerGolden,
                         testing::Values(GoldenCase{"default", {"on", "", ""}},
                                         GoldenCase{"quotes_off", {"on", "on", "off"}},
                                         GoldenCase{"tables_off", {"ON", "Off", "On"}},
                                         GoldenCase{"colortags_off", {"OFF", "on", "on"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PaintCase {
  const char* name;
  // A std::string, as positions are counted in bytes: the two high bytes in the last case are one
  // letter each in paint.
  std::string text;
  ColorSwitches switches;
  // Must be as long as text. A link whose HREF is a quoted x gives 8 t for the part up to the
  // equals sign, 3 q for the value with both quotes, and 1 t for the closing bracket.
  std::string paint;  // . black, t tag, g table, q quote
  int messages;
};
void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.name; }

class ColorizerPaint : public testing::TestWithParam<PaintCase> {};

TEST_P(ColorizerPaint, ColoursEachByte) {
  const PaintCase& c = GetParam();
  const TagColoring coloring = ColorizeTagRuns(c.text, c.switches);
  EXPECT_EQ(Paint(c.text, coloring), c.paint);
  EXPECT_EQ(static_cast<int>(coloring.messages.size()), c.messages);
  // A missing closing quote is the only thing that raises a message.
  for (const std::string& m : coloring.messages) EXPECT_EQ(m, kMissingQuoteMessage);
}

// Rules the cases pin down: a table tag is known by the start of its name in either letter case,
// so THEAD counts through TH but TITLE does not. A tag without its closing bracket runs up to and
// including the next opening one, which then starts no tag of its own. Inside a quoted value a
// closing bracket ends value and tag together, is painted as quote and costs one message, while an
// opening bracket is part of the value. Text that ends inside a value also costs one message.
INSTANTIATE_TEST_SUITE_P(
    Walk, ColorizerPaint,
    testing::Values(PaintCase{"NoTags", "plain text\r\n", kDefault, "............", 0},
                    PaintCase{"LinkWithQuotedValue", "<A HREF=\"x\">", kDefault, "ttttttttqqqt", 0},
                    PaintCase{"TableDataTag", "<TD>", kDefault, "gggg", 0},
                    PaintCase{"LowerCaseTableHeaderEnd", "</th>", kDefault, "ggggg", 0},
                    PaintCase{"TableTagsWithTablesOff", "<TD></th>", {"on", "off", "on"}, "ttttttttt", 0},
                    PaintCase{"LongerNameCounts", "<THEAD><TITLE>", kDefault, "gggggggttttttt", 0},
                    PaintCase{"BlankBeforeNameIsOrdinary", "< TD>", kDefault, "ttttt", 0},
                    PaintCase{"MissingCloseRunsThroughNextLt", "<B x<I>y", kDefault, "ttttt...", 0},
                    PaintCase{"GtInsideQuotedValueEndsTag", "<A HREF=\"a>b\">", kDefault, "ttttttttqqq...", 1},
                    PaintCase{"GtRightAfterOpeningQuote", "<A HREF=\">x</A>", kDefault, "ttttttttqq.tttt", 1},
                    PaintCase{"TwoBrokenValuesTwoMessages", "<A B=\"x> <C D=\"y>", kDefault,
                              "ttttt"
                              "qqq"
                              "."
                              "tttttqqq",
                              2},
                    PaintCase{"QuotesOffColourLikeTag", "<A B=\"x\">", {"on", "on", "off"}, "ttttttttt", 0},
                    PaintCase{"ValueAfterValue", "<A B=\"x\" C=\"y\">", kDefault, "tttttqqqtttqqqt", 0},
                    PaintCase{"EmptyValue", "<A B=\"\">", kDefault, "tttttqqt", 0},
                    PaintCase{"LtInsideQuoteIsPartOfValue", "<A B=\"<\">", kDefault, "tttttqqqt", 0},
                    PaintCase{"EmptyTag", "<>x", kDefault, "tt.", 0},
                    PaintCase{"TextEndsInsideTag", "x<B", kDefault, ".tt", 0},
                    PaintCase{"TextEndsAfterLt", "x<", kDefault, ".t", 0},
                    PaintCase{"TextEndsInsideQuotedValue", "<A B=\"xy", kDefault, "tttttqqq", 1},
                    PaintCase{"TextEndsRightAfterOpeningQuote", "<A B=\"", kDefault, "tttttq", 1},
                    PaintCase{"TablePrefixCutByEnd", "<T", kDefault, "tt", 0},
                    PaintCase{"HighBytesAreOrdinary", "\xE9<\xFF>", kDefault, ".ttt", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorizeTags, ColoursAndPutsTheCaretBackWithoutChangingText) {
  const std::string text = "ab <B>bold</B> \"x\"";
  MemoryEditSurface editor(text);
  int changes = 0;
  EditSurface::Handlers handlers;
  // Counts change reports; colouring must cause none, or it would look like an edit.
  handlers.textChanged = [&] { ++changes; };
  editor.SetHandlers(handlers);
  editor.SetSelStart(3);
  editor.SetSelColor(kQuoteColor);  // nothing selected: no effect
  editor.SetSelStart(0);
  editor.SetSelLength(2);
  editor.SetSelColor(kTagColor);  // stale colour the reset must clear
  // A real selection is set to show that only its start survives: afterwards the caret is at 7
  // with nothing selected.
  editor.SetSelStart(7);
  editor.SetSelLength(3);
  ScriptedPrompts prompts;
  std::vector<std::string> statuses;
  ColorizeTags(editor, prompts, kDefault, [&](std::string_view s) { statuses.emplace_back(s); });

  // The quoted x at the end stays black, because quotes count only inside a tag.
  EXPECT_EQ(Paint(editor), "...ttt....tttt....");
  EXPECT_EQ(editor.Text(), text);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(editor.SelStart(), 7);
  EXPECT_EQ(editor.SelLength(), 0);
  EXPECT_TRUE(editor.Visible());
  EXPECT_EQ(editor.focusRequests(), 1);
  EXPECT_EQ(statuses, (std::vector<std::string>{std::string(kColorizingStatus), std::string(kHelpStatus)}));
  EXPECT_EQ(prompts.busyShown, 1);
  // Depth 0 after one showing means the busy display was also taken down again.
  EXPECT_EQ(prompts.busyDepth, 0);
  EXPECT_TRUE(prompts.messages.empty());
}

// Records whether the control was showing when each message came up.
class WatchingPrompts : public ScriptedPrompts {
 public:
  // Keeps only a reference, so the editor must outlive this object; the test declares the editor
  // first for that reason.
  explicit WatchingPrompts(const EditSurface& editor) : editor_(editor) {}
  MessageAnswer Message(std::string_view text, std::string_view title, MessageButtons buttons,
                        MessageIcon icon) override {
    // Visibility is read before the base class answers, at the moment the message would come up.
    visibleAtMessage.push_back(editor_.Visible());
    return ScriptedPrompts::Message(text, title, buttons, icon);
  }
  std::vector<bool> visibleAtMessage;

 private:
  const EditSurface& editor_;
};

TEST(ColorizeTags, ShowsOneMessagePerBrokenValueWithTheControlShowing) {
  MemoryEditSurface editor("<A B=\"x> <C D=\"y>");
  WatchingPrompts prompts(editor);
  // The status callback may be null.
  ColorizeTags(editor, prompts, kDefault, nullptr);
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].text, kMissingQuoteMessage);
  EXPECT_EQ(prompts.messages[0].title, kAppTitle);
  EXPECT_EQ(prompts.visibleAtMessage, (std::vector<bool>{true, true}));
  EXPECT_EQ(Paint(editor), "tttttqqq.tttttqqq");
}

TEST(ColorizeTags, ColorTagsOffOnlyResetsAndLeavesAllSelected) {
  MemoryEditSurface editor("<B>x</B>");
  editor.SetSelStart(0);
  editor.SetSelLength(3);
  editor.SetSelColor(kTagColor);
  editor.SetSelStart(5);
  ScriptedPrompts prompts;
  int statusCalls = 0;
  // With tags off, the old colour is cleared and the work stops there: no status text, no busy
  // display, and the caret is not put back, so all 8 characters stay selected.
  ColorizeTags(editor, prompts, {"Off", "on", "on"}, [&](std::string_view) { ++statusCalls; });
  EXPECT_EQ(Paint(editor), "........");
  EXPECT_EQ(editor.SelStart(), 0);
  EXPECT_EQ(editor.SelLength(), 8);
  EXPECT_EQ(statusCalls, 0);
  EXPECT_EQ(prompts.busyShown, 0);
}

TEST(ColorizeTags, LeavesAHiddenControlHidden) {
  MemoryEditSurface editor("<B>");
  // A control hidden beforehand is still painted, but it must not be shown as a side effect of the
  // colouring.
  editor.SetVisible(false);
  ScriptedPrompts prompts;
  ColorizeTags(editor, prompts, kDefault, nullptr);
  EXPECT_FALSE(editor.Visible());
  EXPECT_EQ(Paint(editor), "ttt");
}

TEST(ColorSwitches, ComeFromThePreferences) {
  Preferences prefs;
  prefs.ColorTags = "on";
  prefs.TableColorTags = "off";
  prefs.QuoteColorTags = "";
  const ColorSwitches sw = ColorSwitches::From(prefs);
  // With tables off, the 6 bytes before the value take the plain tag colour, while the value keeps
  // the quote colour. This shows that each preference reaches its own switch.
  EXPECT_EQ(Paint("<TD B=\"x\">", ColorizeTagRuns("<TD B=\"x\">", sw)), "ttttttqqqt");
}

}  // namespace
}  // namespace qm
