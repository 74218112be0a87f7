/*
 * Checks the fields of the three link models and turns them into anchor markup. The constructors
 * put the opening values into the fields, Check returns the first message that stands in the way
 * or nothing, and Generate joins the fields into the fragment. Generate repeats none of the tests,
 * so call it after Check has returned nothing.
 */
#include "builders/link_builders.h"

#include "base/ascii.h"

namespace qm {

namespace {

BuilderMessage Message(std::string_view text, std::string_view focus = {}) {
  return BuilderMessage{std::string(text), std::string(focus)};
}

}  // namespace

// --- Anchor -----------------------------------------------------------------

AnchorModel::AnchorModel() {
  SetField(kSource, "");
  SetField(kTarget, "");
}

std::optional<BuilderMessage> AnchorModel::Check() const {
  if (Field(kTarget).empty()) return Message(kNeedName, kTarget);
  return std::nullopt;
}

std::string AnchorModel::Generate() const { return "<A NAME=\"" + Field(kTarget) + "\">" + Field(kSource) + "</A>"; }

// --- Hyperlink --------------------------------------------------------------

HyperlinkModel::HyperlinkModel() {
  SetField(kText, "");
  SetField(kUrl, std::string(kDefaultUrl));
  SetField(kFrame, "");
  // An empty value leaves the box unticked, so Check starts out asking for a URL and not for a
  // bookmark.
  SetField(kToBookmark, "");
  SetField(kBookmark, "");
}

std::optional<BuilderMessage> HyperlinkModel::Check() const {
  if (Field(kText).empty()) return Message(kNeedText);
  if (Ticked(kToBookmark)) {
    // The URL may be left empty or at its default: the link then points
    // into the current page.
    if (Field(kBookmark).empty()) return Message(kNeedBookmark);
    return std::nullopt;
  }
  const std::string& url = Field(kUrl);
  if (url.empty() || EqualsNoCase(url, kDefaultUrl)) return Message(kNeedUrl);
  return std::nullopt;
}

std::string HyperlinkModel::Generate() const {
  std::string link = Field(kUrl);
  if (Ticked(kToBookmark)) {
    // With bookmark top, the untouched default gives #top, while page.htm gives page.htm#top.
    // Without the clearing, the prefix would stay in front of the mark.
    if (EqualsNoCase(link, kDefaultUrl)) link.clear();
    link += '#';
    link += Field(kBookmark);
  }
  std::string out = "<A HREF=\"" + link + "\"";
  if (!Field(kFrame).empty()) out += " TARGET=\"" + Field(kFrame) + "\"";
  out += '>';
  out += Field(kText);
  out += "</A>";
  return out;
}

// --- Mail link --------------------------------------------------------------

MailLinkModel::MailLinkModel() {
  SetField(kEmail, "");
  SetField(kText, "");
}

std::optional<BuilderMessage> MailLinkModel::Check() const {
  if (Field(kText).empty()) return Message(kNeedText);
  if (Field(kEmail).empty()) return Message(kNeedEmail);
  return std::nullopt;
}

std::string MailLinkModel::Generate() const {
  return " <A HREF=\"mailto:" + Field(kEmail) + "\">" + Field(kText) + "</A>";
}

}  // namespace qm
