#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/builder_model.h"

namespace qm {

// An item of the applet's "Align:" list with what the alignment preview
// explains for it (empty for "None", which hides the preview).
struct AppletAlignItem {
  std::string_view item;
  std::string_view explanation;
};

// The "Align:" list in its order: the image list's ten items.
inline constexpr std::array<AppletAlignItem, 10> kAppletAlignItems{{
    {"None", ""},
    {"Top", "Aligns the top of the applet with the top of the tallest item (image, text, etc.) in the line."},
    {"Middle", "Aligns the middle of the applet with the middle of the baseline text."},
    {"Bottom(Default)", "Aligns the bottom of the applet with the baseline of the text."},
    {"Left", "Aligns applet to the left margin and wraps multiple lines of text next to (to the right of) the image."},
    {"Right", "Aligns applet to the right margin and wraps multiple lines of text next to (to the left of) the image."},
    {"Texttop", "Aligns the top of the applet with the top of the tallest text in the line."},
    {"Absmiddle", "Aligns the middle of the applet with the middle of the largest item in the line."},
    {"Baseline", "Aligns the bottom of the applet with the baseline of the text."},
    {"Absbottom", "Aligns the bottom of the applet with the bottom of the lowest item in the line."},
}};

// Java Applet (Applet): <APPLET CODE="Text1"[ parts]>, CRLF, </APPLET>. Its
// OK action is InsertApplet. The parts stand in this order: CODEBASE, ALT,
// the alignment, WIDTH, HEIGHT, VSPACE, HSPACE. The caret ends after
// "</APPLET>"; parameters go between the tags afterwards.
class AppletModel : public BuilderModel {
 public:
  static constexpr std::string_view kCode = "Text1";  // the applet; required
  static constexpr std::string_view kAlt = "Text4";
  static constexpr std::string_view kCodebase = "Text5";
  static constexpr std::string_view kHeight = "Text2";
  static constexpr std::string_view kWidth = "Text3";
  static constexpr std::string_view kVspace = "Text6";
  static constexpr std::string_view kHspace = "Text7";
  static constexpr std::string_view kAlign = "Combo1";  // list

  static constexpr std::array<std::string_view, 8> kEnterFields{kCode,     kHeight, kWidth,  kAlt,
                                                                kCodebase, kVspace, kHspace, kAlign};

  static constexpr std::string_view kNeedCode = "Please enter Applet name in the box below.";

  // The neighbouring text of the preview, and its longer form for "Left"
  // and "Right", where the applet stands at a margin with text wrapped
  // beside it.
  static constexpr std::string_view kNeighbour = "This is neighboring text.";
  static constexpr std::string_view kNeighbourWrapped = "This is neighboring text and more text.";

  AppletModel();

  // Choosing an "Align:" item sets AppletAlignPart: nothing for "None",
  // " ALIGN=Bottom" for "Bottom(Default)", else " ALIGN=" and the item.
  void ChooseAlign(std::string_view item);
  const std::string& AppletAlignPart() const { return appletAlignPart_; }

  std::optional<BuilderMessage> Check() const override;
  std::string Generate() const override;

 private:
  // Empty on every opening, since every opening makes a new model.
  std::string appletAlignPart_;
};

// The preview's explanation for an "Align:" item; empty for "None" or an
// unknown item.
std::string_view AppletAlignExplanation(std::string_view item);

}  // namespace qm
