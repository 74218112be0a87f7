// The Form Maker's menu item and the forms palette's element buttons,
// headless: each opens its dialog under its form name over the right model.
#include <gtest/gtest.h>

#include "base/command_table.h"
#include "tags/command_table.h"
#include "makers/form_maker.h"
#include "makers/form_preset_state.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

// Runs a toolbar row through the same handlers without a toolbar widget. An unknown name gives
// false, since the row is tested before it is dereferenced.
bool RunToolbarRow(FakeWorkspace& ws, std::string_view name) {
  const CommandRow* row = FindCommandRow(CommandBar::Toolbar, name);
  return row && ws.handlers.Run(ws, *row);
}

TEST(FormCommands, MenuItemAndFirstPaletteButtonOpenTheFormMaker) {
  FakeWorkspace ws;
  // True here means that the command was handled, not that a dialog opened: with no document the
  // list of dialogs stays empty.
  EXPECT_TRUE(ws.Run("mnuForm"));
  EXPECT_TRUE(ws.prompts.dialogsRun.empty()) << "no document, no dialog";
  ws.CreateDocumentWindow(1, "Untitled:1");
  // One callback answers both openings below, so the menu item and the palette button must hand
  // over the same fresh model, with neither type nor method chosen.
  ws.prompts.everyDialog["FormElement"] = [](DialogModel& opened) {
    auto& maker = dynamic_cast<FormMaker&>(opened);
    EXPECT_EQ(maker.kind(), FormDialogKind::Maker);
    EXPECT_EQ(maker.type(), std::nullopt);
    EXPECT_EQ(maker.method(), FormMethod::None);
    return false;
  };
  EXPECT_TRUE(ws.Run("mnuForm"));
  EXPECT_TRUE(RunToolbarRow(ws, "SSCommand26(0)"));
  EXPECT_EQ(ws.prompts.dialogsRun, (std::vector<std::string>{"FormElement", "FormElement"}));
}

TEST(FormCommands, EachElementButtonPresetsItsTypeAndOpensFormElements) {
  FakeWorkspace ws;
  ws.CreateDocumentWindow(1, "Untitled:1");
  const struct {
    const char* row;
    const char* type;
    FormElementType want;
  } buttons[] = {{"SSCommand26(1)", "Text", FormElementType::Text},
                 {"SSCommand26(2)", "Textarea", FormElementType::Textarea},
                 {"SSCommand26(3)", "Checkbox", FormElementType::Checkbox},
                 {"SSCommand26(4)", "Radio", FormElementType::Radio},
                 {"SSCommand26(5)", "Select", FormElementType::Select},
                 {"SSCommand26(6)", "Image", FormElementType::Image},
                 {"SSCommand26(7)", "Submit", FormElementType::Submit},
                 {"SSCommand26(8)", "Password", FormElementType::Password}};
  for (const auto& button : buttons) {
    SCOPED_TRACE(button.row);
    // One callback is queued per pass and used up by the one run below, so each button meets its
    // own expected type.
    ws.prompts.dialogs["FormStuff"].push_back([&](DialogModel& opened) {
      auto& maker = dynamic_cast<FormMaker&>(opened);
      EXPECT_EQ(maker.kind(), FormDialogKind::Elements);
      EXPECT_EQ(maker.type(), button.want);
      return true;
    });
    EXPECT_TRUE(RunToolbarRow(ws, button.row));
    EXPECT_EQ(ws.prompts.dialogsRun.back(), "FormStuff");
    // The preset is kept as the type's name, while the model holds the enum value. Both are
    // checked because a later row without a type starts from the name.
    EXPECT_EQ(ws.Record<FormPresetState>().PresetElementType, button.type);
  }
}

TEST(FormCommands, ARowWithoutATypeUsesTheLastPreset) {
  FakeWorkspace ws;
  // Built by hand with just a name and a command, so the type has to come from the stored preset.
  CommandRow row;
  row.name = "FormElements";
  row.command = "FormStuff";
  // Nothing preset yet: no dialog.
  EXPECT_TRUE(ws.handlers.Run(ws, row));
  // With a document open the missing preset is the one thing left that holds the dialog back.
  ws.CreateDocumentWindow(1, "Untitled:1");
  EXPECT_TRUE(ws.handlers.Run(ws, row));
  EXPECT_TRUE(ws.prompts.dialogsRun.empty());
  // The palette sets it even while no dialog can open.
  ws.CloseDocument(1);
  // No document is open here, so the press shows nothing but still stores "Radio", which the bare
  // row picks up once a document exists.
  EXPECT_TRUE(RunToolbarRow(ws, "SSCommand26(4)"));
  EXPECT_EQ(ws.Record<FormPresetState>().PresetElementType, "Radio");
  ws.CreateDocumentWindow(1, "Untitled:1");
  ws.prompts.dialogs["FormStuff"].push_back([](DialogModel& opened) {
    EXPECT_EQ(dynamic_cast<FormMaker&>(opened).type(), FormElementType::Radio);
    return false;
  });
  EXPECT_TRUE(ws.handlers.Run(ws, row));
  // One opening in the whole test: the two runs before the preset and the palette press without a
  // document added none.
  EXPECT_EQ(ws.prompts.dialogsRun, std::vector<std::string>{"FormStuff"});
}

}  // namespace
}  // namespace qm
