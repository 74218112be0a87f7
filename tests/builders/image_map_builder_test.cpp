// UseMap's image map without its dialog: sequences of shape picks, Insert
// and Done presses, and what each leaves in the document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builders/image_map_builder.h"
#include "builders/image_map_state.h"
#include "support/fake_workspace.h"

namespace qm {
namespace {

using B = ImageMapBuilder;

// Drives ImageMapBuilder directly against a FakeWorkspace: a test picks a shape, fills the shared
// fields, inserts areas and may finish the map, then compares the editor's whole text. The fixture
// opens one empty document, and its fields persist between inserts, so a step sets just what
// changes. A pick must come before an insert; the first successful insert also writes the opening
// MAP line, and Done writes the end tag.
class ImageMapTest : public ::testing::Test {
 protected:
  ImageMapTest() {
    ws.CreateDocumentWindow(1, "Untitled:1");
    // The builder treats this default as no URL at all, so a test that expects an area to be
    // written must set its own.
    fields.url = "http://";
  }
  std::string Text() { return ws.ActiveEditor()->Text(); }
  // Clears every coordinate before copying, so a shape with fewer values leaves nothing behind
  // from the one before. The index is not checked against the size of coords; the longest list
  // passed here is the triangle's six.
  void Coords(std::vector<std::string> values) {
    fields.coords = {};
    for (size_t i = 0; i < values.size(); ++i) fields.coords[i] = values[i];
  }

  FakeWorkspace ws;
  MapAreaFields fields;
};

TEST_F(ImageMapTest, ACircleAndARectangleWithATarget) {
  B map(ws);
  fields.mapName = "nav";
  map.PickShape(0);
  Coords({"50", "50", "20"});
  fields.url = "a.html";
  EXPECT_EQ(map.InsertMapArea(fields), std::nullopt);
  EXPECT_TRUE(map.MapStarted());
  map.PickShape(1);
  Coords({"0", "0", "10", "10"});
  fields.url = "b.html";
  // The first area was inserted with an empty target and gets no TARGET attribute, so only the
  // second one shows it.
  fields.target = "main";
  EXPECT_EQ(map.InsertMapArea(fields), std::nullopt);
  map.Done();
  // An x,y pair is joined by a comma and a space comes before the next item, so 50, 50, 20 becomes
  // "50,50 20". Each AREA line ends in CR LF, but the end tag does not.
  EXPECT_EQ(Text(),
            "<MAP NAME=\"nav\">\r\n"
            "<AREA SHAPE=Circle COORDS=\"50,50 20\" HREF=\"a.html\">\r\n"
            "<AREA SHAPE=Rect COORDS=\"0,0 10,10\" HREF=\"b.html\" TARGET=\"main\">\r\n"
            "</MAP>");
  EXPECT_TRUE(ws.prompts.messages.empty());
}

TEST_F(ImageMapTest, ATriangleHasThreeVertices) {
  B map(ws);
  fields.mapName = "m";
  fields.url = "t.html";
  EXPECT_EQ(map.PickShape(2).word, "Poly");
  Coords({"1", "2", "3", "4", "5", "6"});
  map.InsertMapArea(fields);
  EXPECT_EQ(Text(), "<MAP NAME=\"m\">\r\n<AREA SHAPE=Poly COORDS=\"1,2 3,4 5,6\" HREF=\"t.html\">\r\n");
}

TEST_F(ImageMapTest, TheUrlIsCheckedBeforeTheNameAndTheNameBeforeTheShape) {
  B map(ws);
  struct Step {
    const char* name;
    std::string url;
    std::string mapName;
    bool pick;
    const char* message;
    const char* focus;
  };
  // The first row lacks URL, name and shape at once and still gets only the URL message. The
  // default URL is compared without regard to case.
  const Step steps[] = {
      {"default url, no name", "http://", "", false, "Enter URL to link image area to.", "Combo1"},
      {"default url in capitals", "HTTP://", "nav", true, "Enter URL to link image area to.", "Combo1"},
      {"empty url", "", "nav", true, "Enter URL to link image area to.", "Combo1"},
      {"no name", "a.html", "", true, "Enter a name for your image map.", "Text1"},
      {"no shape picked", "a.html", "nav", false, B::kNeedShape.data(), "Option1(0)"},
  };
  for (const Step& s : steps) {
    // Messages pile up in the workspace, so they are emptied for each row; the check below expects
    // exactly one.
    ws.prompts.messages.clear();
    fields.url = s.url;
    fields.mapName = s.mapName;
    // A new builder for each row keeps an earlier pick from counting in the next one.
    B fresh(ws);
    if (s.pick) fresh.PickShape(0);
    const auto failed = fresh.InsertMapArea(fields);
    ASSERT_TRUE(failed) << s.name;
    EXPECT_EQ(failed->text, s.message) << s.name;
    EXPECT_EQ(failed->focus, s.focus) << s.name;
    EXPECT_EQ(ws.prompts.MessageTexts(), std::vector<std::string>{s.message}) << s.name;
    EXPECT_FALSE(fresh.MapStarted()) << s.name;
  }
  EXPECT_EQ(Text(), "") << "a failed Insert writes nothing";
}

TEST_F(ImageMapTest, TheShapeIsKeptBetweenOpeningsButMustBePickedInEach) {
  {
    B first(ws);
    first.PickShape(1);
  }
  EXPECT_EQ(ws.Record<ImageMapState>().MapAreaShape, "Rect");
  // The shape word lives in the workspace's record and outlives the first builder, while the fact
  // that a shape was picked belongs to one builder. The second therefore starts unpicked although
  // the record says Rect.
  B second(ws);
  EXPECT_FALSE(second.ShapePicked());
  fields.mapName = "nav";
  fields.url = "a.html";
  ASSERT_TRUE(second.InsertMapArea(fields)) << "a shape from an earlier opening is not used unseen";
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(ws.Record<ImageMapState>().MapAreaShape, "Rect");
}

TEST_F(ImageMapTest, OnlyTheFirstAreaNeedsTheNameAndEachInsertIsOneUndoStep) {
  B map(ws);
  map.PickShape(0);
  fields.mapName = "nav";
  fields.url = "a.html";
  Coords({"1", "1", "1"});
  map.InsertMapArea(fields);
  fields.mapName.clear();
  Coords({"2", "2", "2"});
  EXPECT_EQ(map.InsertMapArea(fields), std::nullopt) << "the MAP line is written: the name is not needed again";
  EXPECT_EQ(Text(),
            "<MAP NAME=\"nav\">\r\n<AREA SHAPE=Circle COORDS=\"1,1 1\" HREF=\"a.html\">\r\n"
            "<AREA SHAPE=Circle COORDS=\"2,2 2\" HREF=\"a.html\">\r\n");
  // The snapshot holds the text from just before the second insert. One Undo therefore removes the
  // second AREA line and keeps the MAP line with its first area.
  EXPECT_EQ(ws.appState.snapshot.CapturedText,
            "<MAP NAME=\"nav\">\r\n<AREA SHAPE=Circle COORDS=\"1,1 1\" HREF=\"a.html\">\r\n");
  ws.Run("mnuUndo");
  EXPECT_EQ(Text(), "<MAP NAME=\"nav\">\r\n<AREA SHAPE=Circle COORDS=\"1,1 1\" HREF=\"a.html\">\r\n");
}

TEST_F(ImageMapTest, DoneStraightAfterOpeningWritesOnlyTheEndTag) {
  ws.ActiveEditor()->SetText("ab");
  ws.ActiveEditor()->SetSelStart(1);
  ws.ActiveEditor()->SetSelLength(1);
  B map(ws);
  map.Done();
  EXPECT_EQ(Text(), "a</MAP>") << "over the selection, no line end";
}

TEST_F(ImageMapTest, CoordinatesAreWrittenAsTyped) {
  B map(ws);
  map.PickShape(0);
  fields.mapName = "n\"m";
  fields.url = "a b.html";
  // The empty first value keeps its comma, which gives ",-1 abc".
  Coords({"", "-1", "abc"});
  map.InsertMapArea(fields);
  EXPECT_EQ(Text(), "<MAP NAME=\"n\"m\">\r\n<AREA SHAPE=Circle COORDS=\",-1 abc\" HREF=\"a b.html\">\r\n");
}

TEST(ImageMapShapes, EachShowsExactlyItsFields) {
  const std::vector<std::vector<std::string>> captions = {
      {"Circle center X-coordinate:", "Circle center Y-coordinate:", "Circle radius:"},
      {"Upper left X-coordinate:", "Upper left Y-coordinate:", "Lower right X-coordinate:",
       "Lower right Y-coordinate:"},
      {"First vertex X-coordinate:", "First vertex Y-coordinate:", "Second vertex X-coordinate:",
       "Second vertex Y-coordinate:", "Third vertex X-coordinate:", "Third vertex Y-coordinate:"},
  };
  for (size_t s = 0; s < kMapShapes.size(); ++s) {
    // Stops here on a mismatch, because the loop below uses fieldCount to index the captions.
    ASSERT_EQ(kMapShapes[s].fieldCount, captions[s].size()) << s;
    for (size_t i = 0; i < kMapShapes[s].fieldCount; ++i) {
      // Every shape fills the shared boxes from the first one on, so field i has the name of box i
      // whatever the shape.
      EXPECT_EQ(kMapShapes[s].fields[i].name, kMapCoordinateBoxes[i]);
      EXPECT_EQ(kMapShapes[s].fields[i].caption, captions[s][i]);
    }
  }
}

}  // namespace
}  // namespace qm
