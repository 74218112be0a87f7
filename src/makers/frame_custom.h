#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/builder_model.h"
#include "makers/frame_custom_layouts.h"

namespace qm {

// Custom-Made Frames (CstmFrame): three steps, the layout, the URLs of its
// frames and a closing note; "Done" on the last step writes the layout's
// frameset. Fields by the controls' object names.
class CustomFramesModel : public BuilderModel {
 public:
  static constexpr std::string_view kTopUrl = "Combo1";     // "Top Banner URL:"
  static constexpr std::string_view kMainUrl = "Combo2";    // "Main Banner URL:"
  static constexpr std::string_view kBottomUrl = "Combo3";  // "Bottom Banner URL:"
  static constexpr std::string_view kSideUrl = "Combo4";    // "Side Menu bar URL:"

  static constexpr std::string_view kUrlsDescription =
      "Enter the appropriate URLs (Web page addresses) for each specific frame in the layout.  Then press the "
      "'Next' button.";
  static constexpr std::array<std::string_view, 3> kNote{
      "Default names have been used for each of the frames.",
      "Also, default frame sizes have been used.  They can be adjusted in the HTML code by changing the "
      "existing percentages or by using number of pixels.",
      "Other frame properties can be added .  Check the help file for other properties that you can use."};

  // The URL list of a frame.
  static std::string_view UrlField(FrameRole role);

  int Step() const { return step_; }
  int Layout() const { return layout_; }
  void SetLayout(int layout);

  // "&Next >" on steps 1 and 2 moves on; on step 3 the button is "Done".
  void Next();
  void Previous();
  bool PreviousEnabled() const { return step_ > 1; }
  std::string NextCaption() const { return step_ == 3 ? "Done" : "&Next >"; }
  // The Description frame's text: the layout's on step 1, the URL hint on
  // step 2, hidden (empty) on step 3.
  std::string Description() const;

  std::string Generate() const override;

 private:
  int step_ = 1;
  int layout_ = 0;
};

}  // namespace qm
