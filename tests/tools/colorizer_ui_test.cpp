#include <QWidget>

#include <gtest/gtest.h>

#include "base/memory_edit_surface.h"
#include "qt/scintilla_edit_surface.h"
#include "support/scripted_prompts.h"
#include "tools/colorizer.h"
#include "tools/quick_color_tags.h"

namespace qm {
namespace {

const ColorSwitches kDefault{"on", "", ""};
const std::string kPage = "<HTML>\r\n<TD ALIGN=\"center\">x</TD>\r\n<A HREF=\"a>b\">y</A>\r\n<B";

std::vector<Rgb> Colors(const EditSurface& editor) {
  std::vector<Rgb> out;
  for (long pos = 0; pos < editor.Length(); ++pos) out.push_back(editor.ColorAt(pos));
  return out;
}

// The real control ends up painted exactly like the stand-in, with its text
// untouched, no change reported, the caret back and the control showing.
TEST(ColorizeTagsOnTheControl, PaintsLikeTheStandInAndReportsNoChange) {
  QWidget window;
  auto* editor = new ScintillaEditSurface(&window);
  window.show();
  editor->SetText(kPage);
  int changes = 0;
  EditSurface::Handlers handlers;
  handlers.textChanged = [&] { ++changes; };
  editor->SetHandlers(handlers);
  editor->SetSelStart(9);
  ScriptedPrompts prompts;
  ColorizeTags(*editor, prompts, kDefault, nullptr);

  MemoryEditSurface standIn(kPage);
  ScriptedPrompts standInPrompts;
  ColorizeTags(standIn, standInPrompts, kDefault, nullptr);

  EXPECT_EQ(Colors(*editor), Colors(standIn));
  EXPECT_EQ(editor->Text(), kPage);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(editor->SelStart(), 9);
  EXPECT_EQ(editor->SelLength(), 0);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{std::string(kMissingQuoteMessage)});
}

// Loading a file colours the control before its window is shown; it must
// still appear when the window does.
TEST(ColorizeTagsOnTheControl, AControlInAWindowNotYetShownAppearsWithIt) {
  QWidget window;
  auto* editor = new ScintillaEditSurface(&window);
  editor->SetText(kPage);
  ScriptedPrompts prompts;
  ColorizeTags(*editor, prompts, kDefault, nullptr);
  QuickColorTags(*editor);
  window.show();
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->ColorAt(0), kTagColor);
}

}  // namespace
}  // namespace qm
