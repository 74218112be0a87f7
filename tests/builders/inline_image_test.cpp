// Insert Inline Image and Advanced Inline Image without their dialogs: the
// image tag's fixed attribute order, its checks, and the clip and map parts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/builder_model.h"
#include "builders/advanced_image.h"
#include "builders/inline_image.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

using M = InlineImageModel;

// Builds image tags from InlineImageModel by setting fields by name, and compares the whole
// generated string. Besides its fields the model carries three ready-made parts, for alignment,
// video clip and map, which helper functions produce either empty or with a leading space, so
// Generate can put them in place without adding separators. Check is a separate step that returns
// the first problem, or nothing. The later tests bring in a workspace to follow the advanced
// settings into the model and to run the menu command with scripted dialogs.
struct ImageCase {
  const char* name;
  std::vector<std::pair<std::string_view, std::string>> fields;
  const char* tag;
};

TEST(InsertImage, WritesEachFieldInItsPlace) {
  // An empty field leaves its attribute out. Folder and file are joined by one forward slash
  // however the folder ends: "images", "images/" and "images\" all give "images/logo.gif". Sizes,
  // spacing and border are written without quotes.
  const ImageCase cases[] = {
      {"file only", {{M::kFile, "name.gif"}}, "<IMG SRC=\"name.gif\">"},
      {"folder", {{M::kFile, "logo.gif"}, {M::kFolder, "images"}}, "<IMG SRC=\"images/logo.gif\">"},
      {"folder with slash", {{M::kFile, "logo.gif"}, {M::kFolder, "images/"}}, "<IMG SRC=\"images/logo.gif\">"},
      {"folder with backslash", {{M::kFile, "logo.gif"}, {M::kFolder, "images\\"}}, "<IMG SRC=\"images/logo.gif\">"},
      {"alt", {{M::kFile, "a.gif"}, {M::kAlt, "Logo"}}, "<IMG SRC=\"a.gif\" ALT=\"Logo\">"},
      {"low-res", {{M::kFile, "a.gif"}, {M::kLowRes, "low.gif"}}, "<IMG SRC=\"a.gif\" LOWSRC=\"low.gif\">"},
      {"height", {{M::kFile, "a.gif"}, {M::kHeight, "50"}}, "<IMG SRC=\"a.gif\" HEIGHT=50>"},
      {"width in percent, unquoted", {{M::kFile, "a.gif"}, {M::kWidth, "50%"}}, "<IMG SRC=\"a.gif\" WIDTH=50%>"},
      {"horizontal space", {{M::kFile, "a.gif"}, {M::kHSpace, "5"}}, "<IMG SRC=\"a.gif\" HSPACE=5>"},
      {"vertical space", {{M::kFile, "a.gif"}, {M::kVSpace, "5"}}, "<IMG SRC=\"a.gif\" VSPACE=5>"},
      {"border", {{M::kFile, "a.gif"}, {M::kBorder, "0"}}, "<IMG SRC=\"a.gif\" BORDER=0>"},
      {"linked",
       {{M::kFile, "a.gif"}, {M::kLinked, "1"}, {M::kLink, "big.gif"}},
       "<A HREF=\"big.gif\"><IMG SRC=\"a.gif\"></A>"},
      {"link text ignored while unticked", {{M::kFile, "a.gif"}, {M::kLink, "big.gif"}}, "<IMG SRC=\"a.gif\">"},
      // Nothing checks a value: what is typed is written.
      {"sizes that are not numbers",
       {{M::kFile, "a.gif"}, {M::kHeight, "abc"}, {M::kWidth, "-1"}, {M::kBorder, "50%"}},
       "<IMG SRC=\"a.gif\" WIDTH=-1 HEIGHT=abc BORDER=50%>"},
      {"quotes and brackets in the alt text",
       {{M::kFile, "a.gif"}, {M::kAlt, "say \"hi\" > <b>"}},
       "<IMG SRC=\"a.gif\" ALT=\"say \"hi\" > <b>\">"},
      {"spaces are content", {{M::kFile, " "}, {M::kAlt, " "}}, "<IMG SRC=\" \" ALT=\" \">"},
      {"bytes that are not UTF-8", {{M::kFile, "caf\xE9\xFF.gif"}}, "<IMG SRC=\"caf\xE9\xFF.gif\">"},
  };
  for (const ImageCase& c : cases) {
    // Each row gets a new model, so fields it does not name keep their opening state.
    M model;
    for (const auto& [field, value] : c.fields) model.SetField(field, value);
    EXPECT_EQ(model.Check(), std::nullopt) << c.name;
    EXPECT_EQ(model.Generate(), c.tag) << c.name;
  }
}

TEST(InsertImage, TheFullLinkedExample) {
  M model;
  model.SetField(M::kFile, "logo.gif");
  model.SetField(M::kFolder, "images");
  model.SetField(M::kAlt, "Logo");
  model.SetField(M::kLowRes, "low.gif");
  model.SetField(M::kHeight, "50");
  model.SetField(M::kWidth, "100");
  model.SetField(M::kHSpace, "5");
  model.SetField(M::kVSpace, "5");
  model.SetField(M::kBorder, "0");
  // The tick is stored as the text "1". Without it the link field is ignored and no A element is
  // put around the image.
  model.SetField(M::kLinked, "1");
  model.SetField(M::kLink, "big.gif");
  // The alignment part is looked up from the item as the list shows it; here it is " ALIGN=Left",
  // leading space included.
  model.ImageAlignPart = ImageAlignPartFor("Left");
  AdvancedImageModel advanced;
  advanced.clip = "intro.avi";
  advanced.clipFolder = "video";
  advanced.loop = "2";
  advanced.start = "FileOpen";
  advanced.controls = true;
  advanced.clientMap = true;
  advanced.mapName = "nav";
  // The video and map parts are made separately because they land in different places: the video
  // part between LOWSRC and ALT, the map part at the very end.
  model.ImageVideoPart = VideoPartOf(advanced);
  model.ImageMapPart = MapPartOf(advanced);
  // The attribute order is fixed and does not follow the order of the SetField calls: height was
  // set before width, yet WIDTH is written first.
  EXPECT_EQ(model.Generate(),
            "<A HREF=\"big.gif\"><IMG SRC=\"images/logo.gif\" LOWSRC=\"low.gif\" DYNSRC=\"video/intro.avi\" LOOP=2 "
            "START=FileOpen CONTROLS ALT=\"Logo\" ALIGN=Left WIDTH=100 HEIGHT=50 BORDER=0 VSPACE=5 HSPACE=5 "
            "USEMAP=\"#nav\"></A>");
}

TEST(InsertImage, ALongFileNameGoesInWhole) {
  M model;
  // Parentheses matter here: they select the constructor that repeats a character 5000 times,
  // where braces would be read as a list of characters.
  const std::string name(5000, 'n');
  model.SetField(M::kFile, name);
  EXPECT_EQ(model.Generate(), "<IMG SRC=\"" + name + "\">");
}

TEST(InsertImage, EachAlignItemsPart) {
  // The item text and the attribute value can differ: "Bottom(Default)" is written as "
  // ALIGN=Bottom", and "None" gives an empty part.
  const std::pair<const char*, const char*> cases[] = {
      {"None", ""},
      {"Top", " ALIGN=Top"},
      {"Middle", " ALIGN=Middle"},
      {"Bottom(Default)", " ALIGN=Bottom"},
      {"Left", " ALIGN=Left"},
      {"Right", " ALIGN=Right"},
      {"Texttop", " ALIGN=Texttop"},
      {"Absmiddle", " ALIGN=Absmiddle"},
      {"Baseline", " ALIGN=Baseline"},
      {"Absbottom", " ALIGN=Absbottom"},
  };
  // The loop indexes both tables with the same i, so their sizes must agree before it starts.
  ASSERT_EQ(std::size(cases), kImageAlignItems.size());
  for (size_t i = 0; i < kImageAlignItems.size(); ++i) {
    EXPECT_EQ(kImageAlignItems[i].item, cases[i].first) << "the list's order";
    EXPECT_EQ(ImageAlignPartFor(cases[i].first), cases[i].second) << cases[i].first;
    EXPECT_EQ(kImageAlignItems[i].explanation.empty(), i == 0) << "only None has no explanation";
  }
}

TEST(InsertImage, ChecksTheFileFirstThenTheLink) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string_view, std::string>> fields;
    std::optional<BuilderMessage> failure;
  };
  // The file message has an empty focus name, while the link message names the field XimageLink.
  const BuilderMessage needFile{std::string(M::kNeedFile), ""};
  const BuilderMessage needLink{std::string(M::kNeedLink), "XimageLink"};
  const Case cases[] = {
      {"nothing", {}, needFile},
      {"no file, link ticked and empty", {{M::kLinked, "1"}, {M::kLink, ""}}, needFile},
      {"link left at its default", {{M::kFile, "a.gif"}, {M::kLinked, "1"}}, needLink},
      {"default in capitals", {{M::kFile, "a.gif"}, {M::kLinked, "1"}, {M::kLink, "HTTP://"}}, needLink},
      {"empty link", {{M::kFile, "a.gif"}, {M::kLinked, "1"}, {M::kLink, ""}}, needLink},
      {"link unticked", {{M::kFile, "a.gif"}, {M::kLink, ""}}, std::nullopt},
      {"a real link", {{M::kFile, "a.gif"}, {M::kLinked, "1"}, {M::kLink, "http://x"}}, std::nullopt},
  };
  for (const Case& c : cases) {
    M model;
    for (const auto& [field, value] : c.fields) model.SetField(field, value);
    EXPECT_EQ(model.Check(), c.failure) << c.name;
  }
  EXPECT_EQ(M::kNeedLink.back(), 'x') << "the link message has no full stop";
}

TEST(AdvancedImage, ClipAndMapParts) {
  struct Case {
    const char* name;
    AdvancedImageModel model;
    const char* video;
    const char* map;
  };
  // Lets a table row build its model in place: it starts from a default model, applies the row's
  // changes through a reference and returns the result.
  auto with = [](auto set) {
    AdvancedImageModel m;
    set(m);
    return m;
  };
  // The clip decides whether there is a video part: loop, start and controls give nothing without
  // one. The map name is used only with the client map; the server map writes ISMAP and leaves the
  // name out.
  const Case cases[] = {
      {"nothing", {}, "", ""},
      {"clip alone", with([](auto& m) { m.clip = "a.avi"; }), " DYNSRC=\"a.avi\"", ""},
      {"clip folder with backslash", with([](auto& m) { m.clip = "a.avi", m.clipFolder = "v\\"; }),
       " DYNSRC=\"v/a.avi\"", ""},
      {"items as shown, spaces included",
       with([](auto& m) { m.clip = "a.avi", m.loop = "Infinite Loop", m.start = "FileOpen and MouseOver"; }),
       " DYNSRC=\"a.avi\" LOOP=Infinite Loop START=FileOpen and MouseOver", ""},
      {"controls", with([](auto& m) { m.clip = "a.avi", m.controls = true; }), " DYNSRC=\"a.avi\" CONTROLS", ""},
      {"loop, start and controls without a clip",
       with([](auto& m) { m.loop = "2", m.start = "MouseOver", m.controls = true; }), "", ""},
      {"map name, neither box", with([](auto& m) { m.mapName = "nav"; }), "", ""},
      {"server map", with([](auto& m) { m.serverMap = true, m.mapName = "nav"; }), "", " ISMAP"},
      {"client map", with([](auto& m) { m.clientMap = true, m.mapName = "nav"; }), "", " USEMAP=\"#nav\""},
  };
  for (const Case& c : cases) {
    // Both parts are compared for every row, so a clip setting that leaked into the map part, or
    // the other way round, would show.
    EXPECT_EQ(VideoPartOf(c.model), c.video) << c.name;
    EXPECT_EQ(MapPartOf(c.model), c.map) << c.name;
  }
}

TEST(AdvancedImage, TakesTheSnapshotAndLeavesTheDocument) {
  FakeWorkspace ws;
  EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
  ed.SetText("before");
  // Position 3 is neither the start nor the end of the six characters, so the snapshot check below
  // cannot pass on a default of 0.
  ed.SetSelStart(3);
  AdvancedImageModel model;
  model.clip = "a.avi";
  model.serverMap = true;
  // Stores the two parts in the model for the image tag to use later. It takes an Undo snapshot
  // although the document text stays as it is.
  ApplyAdvancedImage(ws, model);
  EXPECT_EQ(model.ImageVideoPart, " DYNSRC=\"a.avi\"");
  EXPECT_EQ(model.ImageMapPart, " ISMAP");
  EXPECT_EQ(ed.Text(), "before");
  EXPECT_EQ(ws.appState.snapshot.CapturedText, "before");
  EXPECT_EQ(ws.appState.snapshot.CapturedSelStart, 3);
}

TEST(InlineImageCommand, EachOpeningStartsWithEmptyParts) {
  FakeWorkspace ws;
  // Run returns true even with no document open, so the empty dialog list is what shows that
  // nothing was opened.
  EXPECT_TRUE(ws.Run("Graphics"));
  EXPECT_TRUE(ws.prompts.dialogsRun.empty()) << "no document, no dialog";
  EditSurface& ed = ws.CreateDocumentWindow(1, "Untitled:1");
  ed.SetText("x");
  ed.SetSelStart(1);
  // Scripts wait in a list under the dialog's name and each opening uses the next one: this is the
  // first opening, the block below the second.
  ws.prompts.dialogs["LinkGraph"].push_back([&ws](DialogModel& opened) {
    // A cast to a reference throws std::bad_cast if the command opens the dialog with another kind
    // of model, so a wrong pairing cannot go unnoticed.
    auto& model = dynamic_cast<M&>(opened);
    EXPECT_EQ(model.Field(M::kLink), "http://");
    model.SetField(M::kFile, "a.gif");
    // The parts are filled by hand, as the advanced settings would leave them. The second script
    // then expects all three empty, which holds only if the command does not reuse this model.
    model.ImageAlignPart = " ALIGN=Top";
    model.ImageVideoPart = " DYNSRC=\"a.avi\"";
    model.ImageMapPart = " ISMAP";
    return !RunBuilderOk(ws, model);
  });
  ws.prompts.dialogs["LinkGraph"].push_back([&ws](DialogModel& opened) {
    auto& model = dynamic_cast<M&>(opened);
    EXPECT_EQ(model.ImageAlignPart, "");
    EXPECT_EQ(model.ImageVideoPart, "");
    EXPECT_EQ(model.ImageMapPart, "");
    model.SetField(M::kFile, "b.gif");
    return !RunBuilderOk(ws, model);
  });
  ws.Run("Graphics");
  ws.Run("Graphics");
  // The second tag follows the first directly, so the insertion point has moved past the text
  // inserted by the first run.
  EXPECT_EQ(ed.Text(), "x<IMG SRC=\"a.gif\" DYNSRC=\"a.avi\" ALIGN=Top ISMAP><IMG SRC=\"b.gif\">");
}

}  // namespace
}  // namespace qm
