// The anchor, hyperlink and mail-link builders without their dialogs: what
// the OK action writes, or the first message it shows and where the focus
// goes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "builders/link_builders.h"

namespace qm {
namespace {

// Tests three link builders through one table-driven body. Each row names a builder, the fields to
// set over its opening state, and either the fragment it must write or the message it must show.
// The body creates the model through the common BuilderModel interface, sets the fields, calls
// Check, and calls Generate only for rows that expect a fragment. Two plain tests after the tables
// pin the wording of the messages and the opening state on which the rows rely.
enum class Builder { Anchor, Hyperlink, MailLink };

// Returns a new model through the base class, so the test body needs no knowledge of the concrete
// type. Another builder would need an enumerator, a case here, a table of rows and an
// instantiation below.
std::unique_ptr<BuilderModel> Make(Builder which) {
  switch (which) {
    case Builder::Anchor: return std::make_unique<AnchorModel>();
    case Builder::Hyperlink: return std::make_unique<HyperlinkModel>();
    case Builder::MailLink: return std::make_unique<MailLinkModel>();
  }
  // Each enumerator returns inside the switch, so this is reached only by a value outside the
  // enum. Leaving out a default case lets compilers warn when an enumerator is not handled.
  return nullptr;
}

using Fields = std::vector<std::pair<std::string, std::string>>;

// Exactly one of fragment and message is set. Writes and Refuses keep this rule, and the test body
// chooses its branch by whether message is present, so rows should be made through those two.
struct OkCase {
  std::string name;
  Builder which;
  Fields fields;  // set over the model's opening state
  // Either the fragment written, or the first message with its focus field.
  std::optional<std::string> fragment;
  std::optional<BuilderMessage> message;
};

// Makes a row that must pass Check. The arguments are taken by value and moved into the row, which
// then owns all its text.
OkCase Writes(std::string name, Builder which, Fields fields, std::string fragment) {
  return {std::move(name), which, std::move(fields), std::move(fragment), std::nullopt};
}

// Makes a row that must be stopped by Check. Leaving focus out gives an empty name, which expects
// a message that does not move the focus; the anchor rows pass "Target". Both views are copied
// into strings, so the row does not depend on the caller's text.
OkCase Refuses(std::string name, Builder which, Fields fields, std::string_view text, std::string_view focus = {}) {
  return {std::move(name), which, std::move(fields), std::nullopt,
          BuilderMessage{std::string(text), std::string(focus)}};
}

const std::string kOdd = "say \"hi\" <b>&amp;</b>\tend";  // quotes, markup, an ampersand and a tab
// Ten thousand characters, so a length limit anywhere between SetField and Generate would show up
// as a shorter fragment.
const std::string kLong(10000, 'w');

// Short names keep the rows below readable. The matching class aliases after them serve to reach
// the message constants.
constexpr auto A = Builder::Anchor;
constexpr auto H = Builder::Hyperlink;
constexpr auto M = Builder::MailLink;
using Anchor = AnchorModel;
using Link = HyperlinkModel;
using Mail = MailLinkModel;

// Only the name in Target is required; an empty Source gives an empty element. Required means not
// empty, with no trimming, so two spaces pass as a name and are written as they are.
std::vector<OkCase> AnchorCases() {
  return {
      Writes("AnchorNameAndText", A, {{"Target", "top"}, {"Source", "Top of page"}}, "<A NAME=\"top\">Top of page</A>"),
      Writes("AnchorNameWithoutTextIsAnEmptyAnchor", A, {{"Target", "top"}}, "<A NAME=\"top\"></A>"),
      Writes("AnchorSpacesOnlyNameCounts", A, {{"Target", "  "}, {"Source", " "}}, "<A NAME=\"  \"> </A>"),
      Writes("AnchorOddCharactersCopiedAsTyped", A, {{"Target", kOdd}, {"Source", kOdd}},
             "<A NAME=\"" + kOdd + "\">" + kOdd + "</A>"),
      Writes("AnchorLongValuesCopiedWhole", A, {{"Target", kLong}, {"Source", kLong}},
             "<A NAME=\"" + kLong + "\">" + kLong + "</A>"),
      Refuses("AnchorOpeningStateNeedsAName", A, {}, Anchor::kNeedName, "Target"),
      Refuses("AnchorTextWithoutNameNeedsAName", A, {{"Source", "Top of page"}}, Anchor::kNeedName, "Target"),
  };
}

std::vector<OkCase> HyperlinkCases() {
  // Check asks for the link text first. After that a ticked bookmark needs its name and makes the
  // URL optional, while without the tick the URL is required. That is why a ticked, empty bookmark
  // with the URL still at its default gets the bookmark message.
  return {
      // Page links.
      Writes("LinkToPage", H, {{"LText1", "text"}, {"httpsite", "page.html"}}, "<A HREF=\"page.html\">text</A>"),
      Writes("LinkToPageIntoFrame", H, {{"LText1", "text"}, {"httpsite", "page.html"}, {"Text2", "main"}},
             "<A HREF=\"page.html\" TARGET=\"main\">text</A>"),
      Writes("LinkToFullAddress", H, {{"LText1", "text"}, {"httpsite", "http://example.com/"}},
             "<A HREF=\"http://example.com/\">text</A>"),
      Writes("LinkUntickedBookmarkNameIsIgnored", H,
             {{"LText1", "text"}, {"httpsite", "page.html"}, {"Check1", ""}, {"Text1", "top"}},
             "<A HREF=\"page.html\">text</A>"),
      // Bookmark links.
      Writes("BookmarkInSamePageUrlAtDefault", H, {{"LText1", "text"}, {"Check1", "1"}, {"Text1", "top"}},
             "<A HREF=\"#top\">text</A>"),
      Writes("BookmarkInSamePageUrlEmpty", H, {{"LText1", "text"}, {"httpsite", ""}, {"Check1", "1"}, {"Text1", "top"}},
             "<A HREF=\"#top\">text</A>"),
      Writes("BookmarkIntroDefaultInCapitals", H,
             {{"LText1", "Introduction"}, {"httpsite", "HTTP://"}, {"Check1", "1"}, {"Text1", "intro"}},
             "<A HREF=\"#intro\">Introduction</A>"),
      Writes("BookmarkDefaultInMixedCase", H,
             {{"LText1", "text"}, {"httpsite", "hTtP://"}, {"Check1", "1"}, {"Text1", "top"}},
             "<A HREF=\"#top\">text</A>"),
      Writes("BookmarkInOtherPage", H,
             {{"LText1", "text"}, {"httpsite", "page.html"}, {"Check1", "1"}, {"Text1", "top"}},
             "<A HREF=\"page.html#top\">text</A>"),
      Writes("BookmarkIntoFrame", H, {{"LText1", "text"}, {"Check1", "1"}, {"Text1", "top"}, {"Text2", "main"}},
             "<A HREF=\"#top\" TARGET=\"main\">text</A>"),
      // Spaces are content, so nothing here is left out or trimmed; a URL
      // that differs from the default by a space is a URL of its own.
      Writes("SpacesOnlyLinkText", H, {{"LText1", "  "}, {"httpsite", "page.html"}}, "<A HREF=\"page.html\">  </A>"),
      Writes("SpacesOnlyUrl", H, {{"LText1", "text"}, {"httpsite", " "}}, "<A HREF=\" \">text</A>"),
      Writes("SpacesOnlyFrame", H, {{"LText1", "text"}, {"httpsite", "page.html"}, {"Text2", " "}},
             "<A HREF=\"page.html\" TARGET=\" \">text</A>"),
      Writes("SpacesOnlyBookmark", H, {{"LText1", "text"}, {"Check1", "1"}, {"Text1", " "}}, "<A HREF=\"# \">text</A>"),
      Writes("DefaultUrlWithTrailingSpaceIsAUrl", H, {{"LText1", "text"}, {"httpsite", "http:// "}},
             "<A HREF=\"http:// \">text</A>"),
      Writes("BookmarkAfterDefaultWithSpaceKeepsIt", H,
             {{"LText1", "text"}, {"httpsite", " http://"}, {"Check1", "1"}, {"Text1", "top"}},
             "<A HREF=\" http://#top\">text</A>"),
      // Copied as typed.
      Writes("LinkOddCharactersCopiedAsTyped", H,
             {{"LText1", kOdd}, {"httpsite", kOdd}, {"Text2", kOdd}, {"Check1", "1"}, {"Text1", kOdd}},
             "<A HREF=\"" + kOdd + "#" + kOdd + "\" TARGET=\"" + kOdd + "\">" + kOdd + "</A>"),
      Writes("LinkLongValuesCopiedWhole", H, {{"LText1", kLong}, {"httpsite", kLong}, {"Text2", kLong}},
             "<A HREF=\"" + kLong + "\" TARGET=\"" + kLong + "\">" + kLong + "</A>"),
      // Refusals, in their order; none moves the focus.
      Refuses("LinkOpeningStateNeedsText", H, {}, Link::kNeedText),
      Refuses("LinkTextIsCheckedBeforeUrl", H, {{"httpsite", ""}}, Link::kNeedText),
      Refuses("LinkTextIsCheckedBeforeBookmark", H, {{"Check1", "1"}}, Link::kNeedText),
      Refuses("LinkUrlAtDefault", H, {{"LText1", "text"}}, Link::kNeedUrl),
      Refuses("LinkUrlEmpty", H, {{"LText1", "text"}, {"httpsite", ""}}, Link::kNeedUrl),
      Refuses("LinkUrlDefaultInCapitals", H, {{"LText1", "text"}, {"httpsite", "HTTP://"}}, Link::kNeedUrl),
      Refuses("LinkUntickedBookmarkDoesNotStandInForUrl", H, {{"LText1", "text"}, {"Text1", "top"}}, Link::kNeedUrl),
      Refuses("BookmarkTickedNameEmptyUrlAtDefault", H, {{"LText1", "text"}, {"Check1", "1"}}, Link::kNeedBookmark),
      Refuses("BookmarkTickedNameEmptyUrlEmpty", H, {{"LText1", "text"}, {"httpsite", ""}, {"Check1", "1"}},
              Link::kNeedBookmark),
      Refuses("BookmarkTickedNameEmptyUrlGiven", H, {{"LText1", "text"}, {"httpsite", "page.html"}, {"Check1", "1"}},
              Link::kNeedBookmark),
  };
}

// With both fields empty the text is asked for before the address. The space in front of the tag
// is part of the fragment itself, so it is added even where the document already has one.
std::vector<OkCase> MailLinkCases() {
  return {
      Writes("MailLinkStartsWithOneSpace", M, {{"Email", "ann@example.com"}, {"MailToText", "Write to Ann"}},
             " <A HREF=\"mailto:ann@example.com\">Write to Ann</A>"),
      Writes("MailSpacesOnlyFieldsCount", M, {{"Email", " "}, {"MailToText", "  "}}, " <A HREF=\"mailto: \">  </A>"),
      Writes("MailOddCharactersCopiedAsTyped", M, {{"Email", kOdd}, {"MailToText", kOdd}},
             " <A HREF=\"mailto:" + kOdd + "\">" + kOdd + "</A>"),
      Writes("MailLongValuesCopiedWhole", M, {{"Email", kLong}, {"MailToText", kLong}},
             " <A HREF=\"mailto:" + kLong + "\">" + kLong + "</A>"),
      Refuses("MailBothEmptyAsksForTextOnly", M, {}, Mail::kNeedText),
      Refuses("MailAddressWithoutText", M, {{"Email", "ann@example.com"}}, Mail::kNeedText),
      Refuses("MailTextWithoutAddress", M, {{"MailToText", "Write to Ann"}}, Mail::kNeedEmail),
  };
}

// Adds nothing of its own; it gives the parameterized test its suite name and the row type.
class LinkOkAction : public ::testing::TestWithParam<OkCase> {};

TEST_P(LinkOkAction, WritesTheFragmentOrShowsTheFirstMessage) {
  const OkCase& c = GetParam();
  auto model = Make(c.which);
  for (const auto& [name, value] : c.fields) model->SetField(name, value);
  const std::optional<BuilderMessage> message = model->Check();
  // The branch follows what the row expects, not what Check returned, so a model that wrongly
  // accepts a refused row fails the comparison.
  if (c.message) {
    EXPECT_EQ(message, c.message);
  } else {
    // Stops before Generate when Check refuses. The streamed text is evaluated only if the
    // assertion fails, which is when message holds a value, so reading it is valid.
    ASSERT_EQ(message, std::nullopt) << message->text;
    EXPECT_EQ(model->Generate(), *c.fragment);
  }
}

// GoogleTest appends this to the test's name, so each row name must be unique within its table and
// use only letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<OkCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Anchor, LinkOkAction, ::testing::ValuesIn(AnchorCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Hyperlink, LinkOkAction, ::testing::ValuesIn(HyperlinkCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(MailLink, LinkOkAction, ::testing::ValuesIn(MailLinkCases()), CaseName);

// The messages word for word, as the user sees them.
TEST(LinkMessages, AreWordForWord) {
  // The rows above compare the model's message with the same constant and would pass after a
  // change of wording. Literals are needed here to notice one.
  EXPECT_EQ(AnchorModel::kNeedName, "Please enter Bookmark name in the box below.");
  EXPECT_EQ(HyperlinkModel::kNeedText, "Please enter text to be linked in the box below.");
  EXPECT_EQ(HyperlinkModel::kNeedBookmark, "Please enter the bookmark name you wish to link to.");
  // Unlike the other five messages, this one ends without a full stop.
  EXPECT_EQ(HyperlinkModel::kNeedUrl, "Please enter Web site to be linked in the appropriate box");
  EXPECT_EQ(MailLinkModel::kNeedText, "Please enter Text to link to your Email Address in the box below.");
  EXPECT_EQ(MailLinkModel::kNeedEmail, "Please enter Email Address in the box below.");
}

// What a fresh dialog shows: every field empty but the URL box.
TEST(LinkOpening, StartsFromTheDesignState) {
  const AnchorModel anchor;
  EXPECT_EQ(anchor.Field("Source"), "");
  EXPECT_EQ(anchor.Field("Target"), "");
  const HyperlinkModel link;
  EXPECT_EQ(link.Field("LText1"), "");
  // This is the value that Check treats as no URL given, so the opening state and that comparison
  // must stay in step.
  EXPECT_EQ(link.Field("httpsite"), "http://");
  EXPECT_EQ(link.Field("Text2"), "");
  EXPECT_EQ(link.Field("Text1"), "");
  // Ticked reads a check box as a yes or no; the rows above set the same field with "1" for ticked
  // and "" for unticked.
  EXPECT_FALSE(link.Ticked("Check1"));
  const MailLinkModel mail;
  EXPECT_EQ(mail.Field("Email"), "");
  EXPECT_EQ(mail.Field("MailToText"), "");
}

}  // namespace
}  // namespace qm
