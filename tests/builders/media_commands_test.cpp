// The menu items of the multimedia and character builders, headless: each
// opens its dialog over a fresh model; the dialog is a script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/builder_model.h"
#include "builders/applet_param.h"
#include "builders/background_sound.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

TEST(MediaCommands, EachItemOpensItsFormOnlyWithADocument) {
  // Each pair holds a menu item and the form it must open. The form name is both the key its
  // script is registered under and the entry expected in dialogsRun.
  const std::vector<std::pair<const char*, const char*>> items{
      {"mnuBGSound", "BGSound"},   {"mnuMarquee", "Marquee"},       {"mnuembed", "EMBEDITEM"},
      {"mnuJavaApplet", "Applet"}, {"mnuJavaParam", "Parametr"},    {"mnuNSHR", "HRForm"},
      {"mnuChars", "Vowels"},      {"mnuFormatChar", "FormatChar"},
  };
  FakeWorkspace ws;
  for (const auto& [row, form] : items) {
    // The scripts stay registered for the second loop, where the same items run with a document
    // open. Returning false stands for a cancelled dialog.
    ws.prompts.everyDialog[form] = [](DialogModel&) { return false; };
    // Run reports true although no dialog opens: the result tells that the item has a handler, not
    // that the handler did anything.
    EXPECT_TRUE(ws.Run(row)) << row << " has a handler";
  }
  EXPECT_TRUE(ws.prompts.dialogsRun.empty()) << "no document, no dialog";

  ws.CreateDocumentWindow(1, "Untitled:1");
  std::vector<std::string> want;
  for (const auto& [row, form] : items) {
    ws.Run(row);
    want.push_back(form);
  }
  // Comparing the whole list checks order and number too, so an item that opened a second form or
  // none would fail.
  EXPECT_EQ(ws.prompts.dialogsRun, want);
  EXPECT_EQ(ws.ActiveEditor()->Text(), "") << "cancelled dialogs change nothing";
}

TEST(MediaCommands, EveryOpeningStartsWithAnEmptyLoopPart) {
  FakeWorkspace ws;
  EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
  ws.prompts.everyDialog["BGSound"] = [&ws](DialogModel& opened) {
    auto& model = dynamic_cast<BackgroundSoundModel&>(opened);
    // The check comes before the pick. The first opening leaves the loop at 2, so a model reused
    // for the second opening would fail here.
    EXPECT_EQ(model.SoundLoopPart(), "");
    model.SetField("Text1", "a.wav");
    model.PickLoop("2");
    return !RunBuilderOk(ws, model);
  };
  ws.Run("mnuBGSound");
  ws.Run("mnuBGSound");
  // The second tag follows the first directly: the insert leaves the caret behind its text and
  // adds no separator.
  EXPECT_EQ(ed.Text(), "<BGSOUND SRC=\"a.wav\" LOOP=2><BGSOUND SRC=\"a.wav\" LOOP=2>");
}

TEST(MediaCommands, AppletParameterWritesALinePerPressWithTheFieldsKept) {
  FakeWorkspace ws;
  EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
  ws.prompts.everyDialog["Parametr"] = [&ws](DialogModel& opened) {
    auto& model = dynamic_cast<AppletParamModel&>(opened);
    model.SetField("Text1", "speed");
    model.SetField("Text2", "5");
    // Two presses within one opening, with no field set in between. The identical second line
    // proves that running OK doesn't clear the model.
    RunBuilderOk(ws, model);
    RunBuilderOk(ws, model);
    return true;
  };
  ws.Run("mnuJavaParam");
  EXPECT_EQ(ed.Text(), "<PARAM NAME=\"speed\" VALUE=\"5\">\r\n<PARAM NAME=\"speed\" VALUE=\"5\">\r\n");
}

}  // namespace
}  // namespace qm
