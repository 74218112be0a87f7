// The single-tag builders of sounds, marquees, embedded objects, applets,
// applet parameters and rules, without their dialogs: every optional part
// alone, all together in their order, and the checks with their messages.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "builders/applet_builder.h"
#include "builders/applet_param.h"
#include "builders/background_sound.h"
#include "builders/embedded_object.h"
#include "builders/marquee_builder.h"
#include "builders/rule_builder.h"

namespace qm {
namespace {

using Fields = std::map<std::string, std::string>;

// One row of a table: the entries of fields are set on a model, and want is the whole generated
// text, compared exactly, so a stray space or a changed order fails the row. The name only labels
// the failure output.
struct Case {
  const char* name;
  Fields fields;
  std::string want;
};

// Fills the model, checks it and returns its tag. The model comes in by value: without a second
// argument each call starts from a default-built one, and a caller that has prepared its own model
// hands in that state and keeps its original untouched. Fields is a std::map, so the values are
// set in key order, not in the order a row writes them; a case that depends on the sequence of
// inputs can't be expressed this way.
template <typename Model>
std::string Generated(const Fields& fields, Model model = Model()) {
  for (const auto& [name, value] : fields) model.SetField(name, value);
  // Only input that passes the check belongs in a table. A failed expectation doesn't stop the
  // function, so the generated text is still compared and both results show up for the row.
  EXPECT_EQ(model.Check(), std::nullopt);
  return model.Generate();
}

// Model can't be deduced from the cases, so callers have to name it. Failing rows don't end the
// loop, and one run reports every row that differs.
template <typename Model>
void ExpectTable(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(Generated<Model>(c.fields), c.want) << c.name;
}

// --- Background Sound --------------------------------------------------------

TEST(BackgroundSound, TheLoopPartFollowsPicksAndTyping) {
  // Here the result depends on the order of events and on picking versus typing, which Fields
  // can't carry, so a row holds a function instead. It is a plain function pointer: the lambdas
  // convert to it only as long as they capture nothing.
  struct LoopCase {
    const char* name;
    void (*events)(BackgroundSoundModel&);
    std::string want;
  };
  const std::vector<LoopCase> cases{
      {"no loop touched", [](BackgroundSoundModel&) {}, "<BGSOUND SRC=\"tune.wav\">"},
      {"Infinite picked", [](BackgroundSoundModel& m) { m.PickLoop("Infinite"); },
       "<BGSOUND SRC=\"tune.wav\" LOOP=Infinite>"},
      {"None picked after 5",
       [](BackgroundSoundModel& m) {
         // The 5 gives the second pick something to remove. None has to take the whole LOOP part
         // away, not leave LOOP=5 or a bare LOOP= behind.
         m.PickLoop("5");
         m.PickLoop("None");
       },
       "<BGSOUND SRC=\"tune.wav\">"},
      {"3 typed", [](BackgroundSoundModel& m) { m.TypeLoop("3"); }, "<BGSOUND SRC=\"tune.wav\" LOOP=3>"},
      {"typed, then all deleted",
       [](BackgroundSoundModel& m) {
         // An emptied box isn't the same as an untouched one: typing 3 and deleting it leaves
         // LOOP= without a value, while the first row has no LOOP at all. The model therefore
         // can't decide from the box being empty whether to write the part.
         m.TypeLoop("3");
         m.TypeLoop("");
       },
       "<BGSOUND SRC=\"tune.wav\" LOOP=>"},
      {"None typed is text like any other", [](BackgroundSoundModel& m) { m.TypeLoop("None"); },
       "<BGSOUND SRC=\"tune.wav\" LOOP=None>"},
  };
  for (const LoopCase& c : cases) {
    BackgroundSoundModel model;
    // The file name is set before the events run, so the rows differ in the loop part alone.
    model.SetField(BackgroundSoundModel::kFile, "tune.wav");
    c.events(model);
    EXPECT_EQ(model.Generate(), c.want) << c.name;
  }
}

TEST(BackgroundSound, AsksForTheFileAndTakesItAsTyped) {
  BackgroundSoundModel model;
  // The message is compared together with the name of the field it belongs to, here the file name
  // box.
  EXPECT_EQ(model.Check(), (BuilderMessage{"Please enter sound filename in the box below.", "Text1"}));
  // A single space counts as a file name. Neither the check nor the generator trims it, so it
  // stands between the quotes of SRC.
  model.SetField("Text1", " ");
  EXPECT_EQ(model.Check(), std::nullopt) << "spaces are content";
  EXPECT_EQ(model.Generate(), "<BGSOUND SRC=\" \">");
}

// --- Marquee ------------------------------------------------------------------

TEST(Marquee, EachPartAloneAndAllInTheirOrder) {
  const Fields text{{"Text1", "News"}};
  // Adds the required text to a row's own fields. A map's insert skips keys that are already
  // there, so a row giving its own Text1 would keep it. For example, Text3=200 becomes Text1=News
  // plus Text3=200.
  auto with = [&](Fields more) {
    more.insert(text.begin(), text.end());
    return more;
  };
  // DIRECTION is the one attribute written even when nothing is chosen; no choice and Option1(1)
  // both give Right. List items lose their "(Default)" suffix, so "Scroll(Default)" becomes
  // BEHAVIOR=Scroll, and None drops its part altogether. Values are written without quotes.
  ExpectTable<MarqueeModel>({
      {"only the text", text, "<MARQUEE DIRECTION=Right>News</MARQUEE>"},
      {"Left", with({{"Option1(0)", "1"}}), "<MARQUEE DIRECTION=Left>News</MARQUEE>"},
      {"Right chosen", with({{"Option1(1)", "1"}}), "<MARQUEE DIRECTION=Right>News</MARQUEE>"},
      {"Scroll(Default)", with({{"Combo2", "Scroll(Default)"}}),
       "<MARQUEE DIRECTION=Right BEHAVIOR=Scroll>News</MARQUEE>"},
      {"Slide", with({{"Combo2", "Slide"}}), "<MARQUEE DIRECTION=Right BEHAVIOR=Slide>News</MARQUEE>"},
      {"Alternate", with({{"Combo2", "Alternate"}}), "<MARQUEE DIRECTION=Right BEHAVIOR=Alternate>News</MARQUEE>"},
      {"align None", with({{"Combo1", "None"}}), "<MARQUEE DIRECTION=Right>News</MARQUEE>"},
      {"align Top", with({{"Combo1", "Top"}}), "<MARQUEE DIRECTION=Right ALIGN=Top>News</MARQUEE>"},
      {"align Middle", with({{"Combo1", "Middle"}}), "<MARQUEE DIRECTION=Right ALIGN=Middle>News</MARQUEE>"},
      {"align Bottom(Default)", with({{"Combo1", "Bottom(Default)"}}),
       "<MARQUEE DIRECTION=Right ALIGN=Bottom>News</MARQUEE>"},
      {"loop None", with({{"Combo3", "None"}}), "<MARQUEE DIRECTION=Right>News</MARQUEE>"},
      {"loop Infinite", with({{"Combo3", "Infinite"}}), "<MARQUEE DIRECTION=Right LOOP=Infinite>News</MARQUEE>"},
      {"loop typed", with({{"Combo3", "12"}}), "<MARQUEE DIRECTION=Right LOOP=12>News</MARQUEE>"},
      {"width", with({{"Text3", "200"}}), "<MARQUEE DIRECTION=Right WIDTH=200>News</MARQUEE>"},
      {"height", with({{"Text2", "40"}}), "<MARQUEE DIRECTION=Right HEIGHT=40>News</MARQUEE>"},
      {"vspace", with({{"Text6", "3"}}), "<MARQUEE DIRECTION=Right VSPACE=3>News</MARQUEE>"},
      {"hspace", with({{"Text7", "4"}}), "<MARQUEE DIRECTION=Right HSPACE=4>News</MARQUEE>"},
      {"scroll amount", with({{"Text8", "6"}}), "<MARQUEE DIRECTION=Right SCROLLAMOUNT=6>News</MARQUEE>"},
      {"scroll delay", with({{"Text9", "90"}}), "<MARQUEE DIRECTION=Right SCROLLDELAY=90>News</MARQUEE>"},
      {"colour", with({{"Text4", "FFFF00"}}), "<MARQUEE DIRECTION=Right BGCOLOR=FFFF00>News</MARQUEE>"},
      {"the example", with({{"Text3", "200"}, {"Text4", "FFFF00"}}),
       "<MARQUEE DIRECTION=Right WIDTH=200 BGCOLOR=FFFF00>News</MARQUEE>"},
      // BEHAVIOR, ALIGN and LOOP stand in the order of their boxes.
      {"all together",
       with({{"Option1(0)", "1"},
             {"Combo2", "Slide"},
             {"Combo1", "Top"},
             {"Combo3", "3"},
             {"Text3", "200"},
             {"Text2", "40"},
             {"Text6", "1"},
             {"Text7", "2"},
             {"Text8", "5"},
             {"Text9", "80"},
             {"Text4", "00FF00"}}),
       "<MARQUEE DIRECTION=Left BEHAVIOR=Slide ALIGN=Top LOOP=3 WIDTH=200 HEIGHT=40 VSPACE=1 HSPACE=2 "
       "SCROLLAMOUNT=5 SCROLLDELAY=80 BGCOLOR=00FF00>News</MARQUEE>"},
  });
}

TEST(Marquee, BadInputIsWrittenAsTyped) {
  // These rows pass the check as well, because Generated expects no message. Quotes and the CR LF
  // pair reach the output unescaped, and neither the colour nor the width is validated or
  // corrected.
  ExpectTable<MarqueeModel>({
      {"quotes and a line end",
       {{"Text1", "say \"hi\"\r\nthere"}},
       "<MARQUEE DIRECTION=Right>say \"hi\"\r\nthere</MARQUEE>"},
      {"colour zz", {{"Text1", "x"}, {"Text4", "zz"}}, "<MARQUEE DIRECTION=Right BGCOLOR=zz>x</MARQUEE>"},
      {"a size that is no number",
       {{"Text1", "x"}, {"Text3", "wide"}},
       "<MARQUEE DIRECTION=Right WIDTH=wide>x</MARQUEE>"},
  });
}

TEST(Marquee, AsksForItsText) {
  MarqueeModel model;
  // A filled optional field doesn't make up for the missing text: the check still reports Text1.
  model.SetField("Text4", "FF0000");
  EXPECT_EQ(model.Check(), (BuilderMessage{"Please enter text to be marqueed in the box below.", "Text1"}));
}

// --- Embedded Object ------------------------------------------------------------

TEST(EmbeddedObject, EachPartAloneAndAllInTheirOrder) {
  const Fields src{{"Text1", "clip.avi"}};
  // The same merge as for the marquee, with the source file as the part that has to be present.
  auto with = [&](Fields more) {
    more.insert(src.begin(), src.end());
    return more;
  };
  // Combo1 picks between different attributes, not just values: Hidden gives HIDDEN=TRUE, while
  // Small and Normal give CONTROLS with SMALLCONSOLE or CONSOLE. Check boxes count as ticked with
  // the value "1". SRC and ALT are quoted, the sizes are not.
  ExpectTable<EmbeddedObjectModel>({
      {"only the source", src, "<EMBED SRC=\"clip.avi\">"},
      {"width", with({{"Text2", "160"}}), "<EMBED SRC=\"clip.avi\" WIDTH=160>"},
      {"height", with({{"Text3", "120"}}), "<EMBED SRC=\"clip.avi\" HEIGHT=120>"},
      {"align", with({{"Combo2", "Middle"}}), "<EMBED SRC=\"clip.avi\" ALIGN=Middle>"},
      {"Hidden", with({{"Combo1", "Hidden"}}), "<EMBED SRC=\"clip.avi\" HIDDEN=TRUE>"},
      {"Small", with({{"Combo1", "Small"}}), "<EMBED SRC=\"clip.avi\" CONTROLS=SMALLCONSOLE>"},
      {"Normal", with({{"Combo1", "Normal"}}), "<EMBED SRC=\"clip.avi\" CONTROLS=CONSOLE>"},
      {"autostart", with({{"Check1", "1"}}), "<EMBED SRC=\"clip.avi\" AUTOSTART=TRUE>"},
      {"loop", with({{"Check2", "1"}}), "<EMBED SRC=\"clip.avi\" LOOP=TRUE>"},
      {"alt", with({{"Text4", "a clip"}}), "<EMBED SRC=\"clip.avi\" ALT=\"a clip\">"},
      {"the example", with({{"Text2", "160"}, {"Text3", "120"}, {"Combo1", "Normal"}, {"Check1", "1"}}),
       "<EMBED SRC=\"clip.avi\" WIDTH=160 HEIGHT=120 CONTROLS=CONSOLE AUTOSTART=TRUE>"},
      {"all together",
       with({{"Text2", "1"},
             {"Text3", "2"},
             {"Combo2", "Top"},
             {"Combo1", "Hidden"},
             {"Check1", "1"},
             {"Check2", "1"},
             {"Text4", "alt"}}),
       "<EMBED SRC=\"clip.avi\" WIDTH=1 HEIGHT=2 ALIGN=Top HIDDEN=TRUE AUTOSTART=TRUE LOOP=TRUE ALT=\"alt\">"},
  });
}

TEST(EmbeddedObject, AsksForTheObjectWithoutMovingTheFocus) {
  EmbeddedObjectModel model;
  // The field name is empty here, unlike in the sound and marquee messages, so the caller gets no
  // box to move the focus to.
  EXPECT_EQ(model.Check(), (BuilderMessage{"Please enter object to be embedded in the box below.", ""}));
}

// --- Java Applet ------------------------------------------------------------------

TEST(Applet, EachPartAloneAndAllInTheirOrder) {
  const Fields code{{"Text1", "Clock.class"}};
  auto with = [&](Fields more) {
    more.insert(code.begin(), code.end());
    return more;
  };
  // The line end between the opening and closing tag belongs to the output even with no optional
  // part filled. No row covers the alignment, since that is set through ChooseAlign and not
  // through a field.
  ExpectTable<AppletModel>({
      {"only the code", code, "<APPLET CODE=\"Clock.class\">\r\n</APPLET>"},
      {"codebase", with({{"Text5", "classes/"}}), "<APPLET CODE=\"Clock.class\" CODEBASE=\"classes/\">\r\n</APPLET>"},
      {"alt", with({{"Text4", "a clock"}}), "<APPLET CODE=\"Clock.class\" ALT=\"a clock\">\r\n</APPLET>"},
      {"width", with({{"Text3", "100"}}), "<APPLET CODE=\"Clock.class\" WIDTH=100>\r\n</APPLET>"},
      {"height", with({{"Text2", "50"}}), "<APPLET CODE=\"Clock.class\" HEIGHT=50>\r\n</APPLET>"},
      {"vspace", with({{"Text6", "5"}}), "<APPLET CODE=\"Clock.class\" VSPACE=5>\r\n</APPLET>"},
      {"hspace", with({{"Text7", "6"}}), "<APPLET CODE=\"Clock.class\" HSPACE=6>\r\n</APPLET>"},
      {"the example", with({{"Text3", "100"}, {"Text2", "50"}}),
       "<APPLET CODE=\"Clock.class\" WIDTH=100 HEIGHT=50>\r\n</APPLET>"},
      {"a name with blanks", {{"Text1", "My Clock.class"}}, "<APPLET CODE=\"My Clock.class\">\r\n</APPLET>"},
  });
  // ExpectTable builds its own models, so the case with an alignment is run separately: the choice
  // is made on this model first, and Generated fills a copy that already carries it. ALIGN has to
  // come out between ALT and WIDTH.
  AppletModel all;
  all.ChooseAlign("Texttop");
  EXPECT_EQ(
      Generated(with({{"Text5", "c"}, {"Text4", "a"}, {"Text3", "1"}, {"Text2", "2"}, {"Text6", "3"}, {"Text7", "4"}}),
                all),
      "<APPLET CODE=\"Clock.class\" CODEBASE=\"c\" ALT=\"a\" ALIGN=Texttop WIDTH=1 HEIGHT=2 VSPACE=3 "
      "HSPACE=4>\r\n</APPLET>");
}

TEST(Applet, TheAlignPartFollowsTheImageRule) {
  const std::map<std::string, std::string> want{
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
  // Equal sizes catch an item missing from either list, and want.at below throws for an item the
  // map doesn't know. The loop is pointless if the lists differ in length, hence the assertion
  // that ends the test.
  ASSERT_EQ(kAppletAlignItems.size(), want.size());
  for (const AppletAlignItem& item : kAppletAlignItems) {
    AppletModel model;
    // Top is chosen first so that every item has an earlier choice to replace. Without it, None
    // would pass even if it failed to clear the part.
    model.ChooseAlign("Top");
    model.ChooseAlign(item.item);
    EXPECT_EQ(model.AppletAlignPart(), want.at(std::string(item.item))) << item.item;
    // Compares two truth values: None must have no explanation, and each other item must have one.
    EXPECT_EQ(item.explanation.empty(), item.item == "None") << item.item;
  }
  // Two items may share one text: Baseline and Bottom(Default) are explained alike although they
  // write different ALIGN values.
  EXPECT_EQ(AppletAlignExplanation("Baseline"), AppletAlignExplanation("Bottom(Default)"));
  EXPECT_EQ(AppletAlignExplanation("Left"),
            "Aligns applet to the left margin and wraps multiple lines of text next to (to the right of) the image.");
}

TEST(Applet, AsksForTheAppletName) {
  AppletModel model;
  // A width alone isn't enough; the message still names the applet's own box.
  model.SetField("Text3", "100");
  EXPECT_EQ(model.Check(), (BuilderMessage{"Please enter Applet name in the box below.", "Text1"}));
}

// --- Applet Parameter and the rule ---------------------------------------------------

TEST(AppletParam, OneLinePerPressWithBareAttributesForEmptyFields) {
  const std::string longValue(10000, 'v');
  // No field is required, so even the empty row passes the check. An empty field keeps its
  // attribute but loses the quotes: no name and the value 5 give NAME= VALUE="5". Each result ends
  // in CR LF so that repeated inserts stack up as separate lines.
  ExpectTable<AppletParamModel>({
      {"the example", {{"Text1", "speed"}, {"Text2", "5"}}, "<PARAM NAME=\"speed\" VALUE=\"5\">\r\n"},
      {"both empty", {}, "<PARAM NAME= VALUE=>\r\n"},
      {"no name", {{"Text2", "5"}}, "<PARAM NAME= VALUE=\"5\">\r\n"},
      {"no value", {{"Text1", "speed"}}, "<PARAM NAME=\"speed\" VALUE=>\r\n"},
      {"a value of 10,000 characters",
       {{"Text1", "a"}, {"Text2", longValue}},
       "<PARAM NAME=\"a\" VALUE=\"" + longValue + "\">\r\n"},
  });
}

TEST(Rule, EachPartAloneAndAllTogether) {
  // Nothing is required here either, and an empty form gives a plain HR. The option index decides
  // the alignment: 0 is left, 1 is right, 2 is center; with none chosen no ALIGN is written. The
  // percent sign is kept as typed.
  ExpectTable<RuleModel>({
      {"nothing filled", {}, "<HR>"},
      {"size", {{"Text1", "4"}}, "<HR SIZE=4>"},
      {"width", {{"Text2", "50%"}}, "<HR WIDTH=50%>"},
      {"left", {{"Option1(0)", "1"}}, "<HR ALIGN=left>"},
      {"right", {{"Option1(1)", "1"}}, "<HR ALIGN=right>"},
      {"center", {{"Option1(2)", "1"}}, "<HR ALIGN=center>"},
      {"no shading", {{"Check1", "1"}}, "<HR NOSHADE>"},
      {"the example",
       {{"Text1", "4"}, {"Text2", "50%"}, {"Option1(2)", "1"}, {"Check1", "1"}},
       "<HR SIZE=4 WIDTH=50% ALIGN=center NOSHADE>"},
  });
}

}  // namespace
}  // namespace qm
