#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/builder_model.h"
#include "builders/builder_ids.h"

namespace qm {

class Workspace;

// Web Page Properties: the page title and the BODY tag's attributes. Its OK
// action is ApplyPageProperties. Fields are the controls' object names and
// are written as typed.
class PagePropertiesModel : public BuilderModel {
 public:
  static constexpr std::string_view kTitle = "Text5";
  static constexpr std::string_view kBackgroundColor = "Text1";
  static constexpr std::string_view kTextColor = "Text2";
  static constexpr std::string_view kLinkColor = "Text3";
  static constexpr std::string_view kVisitedColor = "Text4";
  static constexpr std::string_view kActiveColor = "Text10";
  static constexpr std::string_view kLeftMargin = "Text12";
  static constexpr std::string_view kTopMargin = "Text13";
  static constexpr std::string_view kBackgroundImage = "Text9";
  static constexpr std::string_view kWatermark = "SSCheck1";

  // Not the active link colour: Enter there does nothing.
  static constexpr std::array<std::string_view, 8> kEnterFields{
      kBackgroundColor, kTextColor, kLinkColor, kVisitedColor, kTitle, kBackgroundImage, kLeftMargin, kTopMargin};

  static constexpr std::string_view kDefaultTitle = "Document Title should be typed here";

  // The title to write: the title box, or the default when it is empty.
  std::string Title() const;
  // The BODY attributes, each with its leading space, in their fixed order.
  std::string BodyAttributes() const;

  std::optional<BuilderMessage> RunOk(Workspace& workspace) const override;
};

// META Tags: description, key words and a splash screen's refresh. Its OK
// action is ApplyMetaTags.
class MetaTagsModel : public BuilderModel {
 public:
  static constexpr std::string_view kDescription = "Text1";
  static constexpr std::string_view kKeywords = "Text2";
  static constexpr std::string_view kSplash = "Check1";
  static constexpr std::string_view kSeconds = "Text3";
  static constexpr std::string_view kUrl = "Text4";

  // Enter ends the dialog even in the two multi-line boxes.
  static constexpr std::array<std::string_view, 4> kEnterFields{kDescription, kKeywords, kSeconds, kUrl};

  std::optional<BuilderMessage> RunOk(Workspace& workspace) const override;
};

// Builds the three META tags from the dialog's fields.
void ApplyMetaTags(Workspace& workspace, const MetaTagsModel& model);

// Stores the title and the BODY attributes for a new page; outside new-page
// mode it also writes them into the active document: the title between
// <TITLE> and </TITLE>, the attributes right after <BODY (before those the
// tag has), and the META tags right after <HEAD>, all as one undo step. A
// step whose tag the document lacks is left out, and one message names the
// missing tags. The search the user set up in Find is left as it was.
void ApplyPageProperties(Workspace& workspace, const PagePropertiesModel& model);

// What the user sees when tags are missing: their names in document order.
std::string MissingTagsMessage(const std::string& tags);

// Opens Web Page Properties over the active document (or, in new-page mode,
// for the page being made), with the META tags emptied first.
void OpenPageProperties(Workspace& workspace);

}  // namespace qm
