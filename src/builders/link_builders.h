#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/builder_model.h"

namespace qm {

// The three builders of the anchor element: a named anchor (Anchor1), a
// hyperlink (LINKTEXT) and a mail link (MailToForm). Fields are the
// controls' object names; every value is copied into the fragment as typed,
// with no trimming and no escaping, because the user is writing markup. A
// field is empty only when it holds no characters: spaces are content.
//
// Each model starts from its dialog's opening state. kEnterFields lists the
// boxes in which Enter runs the OK action (Enter elsewhere does nothing);
// kSelectionField receives the editor's selection when it is not empty, and
// kFocusAfterSelection then gets the first focus (empty: the dialog's own
// first control keeps it).

// Anchor: <A NAME="Target">Source</A>. Its OK action is InsertAnchor.
class AnchorModel : public BuilderModel {
 public:
  static constexpr std::string_view kSource = "Source";  // text inside the anchor; optional
  static constexpr std::string_view kTarget = "Target";  // the bookmark name; required

  static constexpr std::array<std::string_view, 2> kEnterFields{kSource, kTarget};
  static constexpr std::string_view kSelectionField = kSource;
  static constexpr std::string_view kFocusAfterSelection = kTarget;

  static constexpr std::string_view kNeedName = "Please enter Bookmark name in the box below.";

  AnchorModel();
  std::optional<BuilderMessage> Check() const override;
  std::string Generate() const override;
};

// Insert HyperText: <A HREF="url[#bookmark]"[ TARGET="frame"]>text</A>.
// Its OK action is InsertHyperlink.
class HyperlinkModel : public BuilderModel {
 public:
  static constexpr std::string_view kText = "LText1";        // the link text; required
  static constexpr std::string_view kUrl = "httpsite";       // the page or file linked to
  static constexpr std::string_view kFrame = "Text2";        // target frame; optional
  static constexpr std::string_view kToBookmark = "Check1";  // "1" when "Link to a bookmark?" is ticked
  static constexpr std::string_view kBookmark = "Text1";     // read only while kToBookmark is ticked

  // The URL box's opening text. A URL equal to it, in any letter case, counts
  // as no URL at all.
  static constexpr std::string_view kDefaultUrl = "http://";

  // Not the frame box: Enter there does nothing.
  static constexpr std::array<std::string_view, 3> kEnterFields{kText, kUrl, kBookmark};
  static constexpr std::string_view kSelectionField = kText;
  static constexpr std::string_view kFocusAfterSelection = kUrl;

  static constexpr std::string_view kNeedText = "Please enter text to be linked in the box below.";
  static constexpr std::string_view kNeedBookmark = "Please enter the bookmark name you wish to link to.";
  static constexpr std::string_view kNeedUrl = "Please enter Web site to be linked in the appropriate box";

  HyperlinkModel();
  // The messages leave the focus where it was.
  std::optional<BuilderMessage> Check() const override;
  // A bookmark link with the URL left at its default points into the
  // current page: HREF="#name".
  std::string Generate() const override;
};

// MailTo: " <A HREF="mailto:Email">MailToText</A>", with its leading space.
// Its OK action is InsertMailLink.
class MailLinkModel : public BuilderModel {
 public:
  static constexpr std::string_view kEmail = "Email";      // the address; required
  static constexpr std::string_view kText = "MailToText";  // the link text; required

  static constexpr std::array<std::string_view, 2> kEnterFields{kEmail, kText};
  static constexpr std::string_view kSelectionField = kText;
  static constexpr std::string_view kFocusAfterSelection = "";

  static constexpr std::string_view kNeedText = "Please enter Text to link to your Email Address in the box below.";
  static constexpr std::string_view kNeedEmail = "Please enter Email Address in the box below.";

  MailLinkModel();
  // The link text is checked before the address; neither message moves the focus.
  std::optional<BuilderMessage> Check() const override;
  std::string Generate() const override;
};

}  // namespace qm
