// One contract for every edit surface: the in-memory stand-in that most tests
// use must behave exactly like the real QScintilla control.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/memory_edit_surface.h"
#include "qt/scintilla_edit_surface.h"

namespace qm {
namespace {

// Runs one set of typed tests against both MemoryEditSurface and ScintillaEditSurface, calling
// them through the EditSurface interface only. GoogleTest builds a fresh fixture for each test and
// type, so a test starts with its own surface and a zero change count. The constructor hooks
// textChanged to that counter, and the tests then set text, select, edit and read the state back.
// Positions and lengths count bytes, so a CR LF pair takes two.
template <typename T>
class EditSurfaceContract : public ::testing::Test {
 protected:
  EditSurfaceContract() : surface_(std::make_unique<T>()) {
    EditSurface::Handlers h;
    h.textChanged = [this] { ++changes_; };
    surface().SetHandlers(h);
  }
  EditSurface& surface() { return *surface_; }
  // Selects [start, start + length).
  void Select(long start, long length) {
    // The start must be set first: SetSelStart empties the selection, so a length set before it
    // would be lost.
    surface().SetSelStart(start);
    surface().SetSelLength(length);
  }

  std::unique_ptr<T> surface_;
  int changes_ = 0;
};

using Surfaces = ::testing::Types<MemoryEditSurface, ScintillaEditSurface>;
class SurfaceNames {
 public:
  template <typename T>
  static std::string GetName(int) {
    // Any type other than MemoryEditSurface is labelled "Scintilla", so a third entry in Surfaces
    // needs its own branch here.
    return std::is_same_v<T, MemoryEditSurface> ? "Memory" : "Scintilla";
  }
};
TYPED_TEST_SUITE(EditSurfaceContract, Surfaces, SurfaceNames);

TYPED_TEST(EditSurfaceContract, SettingTextPutsTheCaretAtZero) {
  auto& s = this->surface();
  s.SetText("hello");
  // Moves the caret off zero first, so that the zero read below proves the second SetText reset
  // it.
  s.SetSelStart(3);
  s.SetText("<P>new text</P>");
  EXPECT_EQ(s.Text(), "<P>new text</P>");
  EXPECT_EQ(s.SelStart(), 0);
  EXPECT_EQ(s.SelLength(), 0);
  EXPECT_EQ(s.Length(), 15);
}

TYPED_TEST(EditSurfaceContract, SelStartIsClampedToTheText) {
  auto& s = this->surface();
  s.SetText("abc\r\ndef");
  // The text is 3 + 2 + 3 = 8 bytes long, so 5008 is cut to 8, and -4 below is raised to 0.
  s.SetSelStart(s.Length() + 5000);
  EXPECT_EQ(s.SelStart(), 8);
  EXPECT_EQ(s.SelLength(), 0);
  s.SetSelStart(-4);
  EXPECT_EQ(s.SelStart(), 0);
}

TYPED_TEST(EditSurfaceContract, SettingSelStartEmptiesTheSelection) {
  auto& s = this->surface();
  s.SetText("abcdef");
  this->Select(1, 3);
  EXPECT_EQ(s.SelText(), "bcd");
  // Position 2 lies inside the old selection [1, 4); a surface that kept the old end would report
  // a length of 2.
  s.SetSelStart(2);
  EXPECT_EQ(s.SelLength(), 0);
  EXPECT_EQ(s.SelText(), "");
}

TYPED_TEST(EditSurfaceContract, SelLengthStopsAtTheEnd) {
  auto& s = this->surface();
  s.SetText("abcdef");
  this->Select(4, 100);
  EXPECT_EQ(s.SelLength(), 2);
  EXPECT_EQ(s.SelText(), "ef");
}

TYPED_TEST(EditSurfaceContract, SelTextReplacesOrInsertsAndLeavesTheCaretAfterIt) {
  struct Case {
    const char* name;
    long start, length;
    const char* insert;
    const char* text;
    long caret;
  };
  // The caret ends at start plus the inserted length, whatever was replaced: 3 + 7 = 10 for the
  // first case, 1 + 2 = 3 for the second.
  const Case cases[] = {
      {"insert at caret", 3, 0, "<B></B>", "abc<B></B>def", 10},
      {"replace selection", 1, 4, "XY", "aXYf", 3},
      {"insert at end", 6, 0, "!", "abcdef!", 7},
      {"empty deletes selection", 2, 2, "", "abef", 2},
      {"empty on nothing changes nothing", 2, 0, "", "abcdef", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& s = this->surface();
    // The cases share one surface, so the text is put back before each of them.
    s.SetText("abcdef");
    this->Select(c.start, c.length);
    s.SetSelText(c.insert);
    EXPECT_EQ(s.Text(), c.text);
    EXPECT_EQ(s.SelStart(), c.caret);
    EXPECT_EQ(s.SelLength(), 0);
  }
}

TYPED_TEST(EditSurfaceContract, ALineEndCountsTwo) {
  auto& s = this->surface();
  s.SetText("ab\r\ncd");
  // Selects the four bytes b, CR, LF and c. Their replacement is 11 bytes long, which puts the
  // caret at 1 + 11 = 12.
  this->Select(1, 4);
  EXPECT_EQ(s.SelText(), "b\r\nc");
  s.SetSelText("<I>b\r\nc</I>");
  EXPECT_EQ(s.Text(), "a<I>b\r\nc</I>d");
  EXPECT_EQ(s.SelStart(), 12);
}

TYPED_TEST(EditSurfaceContract, EveryByteReadsBackUnchanged) {
  auto& s = this->surface();
  std::string all;
  // The counter is an int because a char could not reach 256 to end the loop. The tail adds lone
  // and paired line ends, which a control that normalises line ends would alter.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  all += "\r lone CR \n lone LF \r\n pair";
  s.SetText(all);
  EXPECT_EQ(s.Text(), all);
  EXPECT_EQ(s.Length(), static_cast<long>(all.size()));
  // And through the selection: a NUL in the middle does not cut the text.
  s.SetSelStart(0);
  // The length is given explicitly, since a string built from the bare literal would stop at the
  // NUL and hold only "x".
  s.SetSelText(std::string("x\0y", 3));
  EXPECT_EQ(s.Text(), std::string("x\0y", 3) + all);
  this->Select(0, 3);
  EXPECT_EQ(s.SelText(), std::string("x\0y", 3));
}

TYPED_TEST(EditSurfaceContract, ColoursReadBackPerPosition) {
  auto& s = this->surface();
  s.SetText("<B>bold</B>");
  const Rgb blue{0, 0, 255}, red{255, 0, 0};
  this->Select(0, 3);
  s.SetSelColor(blue);
  this->Select(3, 4);
  s.SetSelColor(red);
  this->Select(7, 4);
  s.SetSelColor(blue);
  for (long i = 0; i < s.Length(); ++i) {
    // Positions 0 to 2 are the opening tag, 3 to 6 the word and 7 to 10 the closing tag.
    const Rgb want = i < 3 ? blue : i < 7 ? red : blue;
    EXPECT_EQ(s.ColorAt(i), want) << "at " << i;
  }
  // Text placed afterwards is black; colour survives a font change.
  s.SetFontName("DejaVu Sans Mono");
  s.SetFontSize(12);
  s.SetSelStart(s.Length());
  // The new character follows a blue one, so reading black shows that it does not inherit its
  // neighbour's colour.
  s.SetSelText("x");
  EXPECT_EQ(s.ColorAt(s.Length() - 1), kBlack);
  EXPECT_EQ(s.ColorAt(0), blue);
  EXPECT_EQ(s.ColorAt(3), red);
}

TYPED_TEST(EditSurfaceContract, TextChangedFiresForProgramChangesOnly) {
  auto& s = this->surface();
  s.SetText("abc");
  EXPECT_EQ(this->changes_, 1);
  s.SetSelStart(1);
  s.SetSelText("X");
  EXPECT_EQ(this->changes_, 2);
  s.SetSelText("");  // nothing selected, nothing inserted
  s.SetSelStart(0);
  this->Select(0, 2);
  // Colouring and moving the selection leave the text alone, so the count stays at 2.
  s.SetSelColor(Rgb{1, 2, 3});
  EXPECT_EQ(this->changes_, 2);
  // Inserting X at 1 already made the text "aXbc", so this call changes nothing and must not be
  // reported.
  s.SetText("aXbc");  // same text
  EXPECT_EQ(this->changes_, 2);
}

TYPED_TEST(EditSurfaceContract, UndoTakesBackTheLastChange) {
  auto& s = this->surface();
  s.SetText("abc");
  // Makes "abc" the starting point, so the insertion below is the only step left to undo.
  s.EmptyUndoBuffer();
  EXPECT_FALSE(s.CanUndo());
  s.SetSelStart(3);
  s.SetSelText("def");
  EXPECT_TRUE(s.CanUndo());
  s.Undo();
  EXPECT_EQ(s.Text(), "abc");
}

TYPED_TEST(EditSurfaceContract, AGroupUndoesAsOneStep) {
  auto& s = this->surface();
  s.SetText("word");
  s.EmptyUndoBuffer();
  {
    // The group ends with this block, so Undo is called after it. The second insertion goes at 7,
    // the length once "<B>" is in, and a single Undo removes both.
    UndoGroup group(s);
    s.SetSelStart(0);
    s.SetSelText("<B>");
    s.SetSelStart(s.Length());
    s.SetSelText("</B>");
  }
  EXPECT_EQ(s.Text(), "<B>word</B>");
  s.Undo();
  EXPECT_EQ(s.Text(), "word");
  EXPECT_FALSE(s.CanUndo());
}

TYPED_TEST(EditSurfaceContract, ReplaceRangeReplacesAndUndoes) {
  auto& s = this->surface();
  s.SetText("one two three");
  s.EmptyUndoBuffer();
  this->changes_ = 0;
  s.ReplaceRange(4, 3, "2");
  EXPECT_EQ(s.Text(), "one 2 three");
  // Only a lower bound is checked, so a surface may report one replacement as several changes,
  // such as a deletion and an insertion.
  EXPECT_GE(this->changes_, 1);
  // The text is 11 bytes long here, so only positions 9 and 10, the final "ee", are removed. The
  // two Undo calls below take back one ReplaceRange each.
  s.ReplaceRange(9, 100, "");  // clamped to the end
  EXPECT_EQ(s.Text(), "one 2 thr");
  s.Undo();
  s.Undo();
  EXPECT_EQ(s.Text(), "one two three");
}

TYPED_TEST(EditSurfaceContract, AGroupReportsItsChangesOnceAtItsEnd) {
  auto& s = this->surface();
  s.SetText("one two");
  this->changes_ = 0;
  {
    UndoGroup outer(s);
    {
      UndoGroup inner(s);
      s.SetSelStart(0);
      s.SetSelText("1");
      s.SetText("x");
    }
    s.SetSelStart(1);
    s.SetSelText("y");
    // The inner group has already ended, yet nothing is reported: only the end of the outermost
    // group fires textChanged, once for all four edits.
    EXPECT_EQ(this->changes_, 0);
  }
  EXPECT_EQ(this->changes_, 1);
  {
    // A group in which only the caret moved ends without a report.
    UndoGroup unchanged(s);
    s.SetSelStart(0);
  }
  EXPECT_EQ(this->changes_, 1);
}

TYPED_TEST(EditSurfaceContract, SelectAllOnAnEmptyTextSelectsNothing) {
  auto& s = this->surface();
  s.SetText("");
  s.SetSelStart(0);
  s.SetSelLength(s.Length());
  EXPECT_EQ(s.SelLength(), 0);
  EXPECT_EQ(s.SelText(), "");
}

TYPED_TEST(EditSurfaceContract, FontSettingsAreKept) {
  auto& s = this->surface();
  s.SetFontName("DejaVu Sans");
  s.SetFontSize(14);
  // No text has been set in this test, so the settings must hold without characters to carry them.
  s.SetSelBold(true);
  EXPECT_EQ(s.FontName(), "DejaVu Sans");
  EXPECT_EQ(s.FontSize(), 14);
  EXPECT_TRUE(s.Bold());
}

}  // namespace
}  // namespace qm
