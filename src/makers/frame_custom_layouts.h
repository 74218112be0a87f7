#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The four frames a custom-made layout can hold, by the frame names they
// are written with.
enum class FrameRole { Top, Main, Bottom, SideMenu };

inline constexpr int kCustomLayoutCount = 10;

// The URL typed for each role, indexed by the role's number.
using CustomFrameUrls = std::array<std::string, 4>;

// The layout's entry in the configuration list ("Top banner only", ...).
std::string_view CustomLayoutName(int layout);
// The text the Description frame shows for the layout.
std::string_view CustomLayoutDescription(int layout);
// Whether the layout has that frame; only those URL lists are shown.
bool CustomLayoutHasRole(int layout, FrameRole role);
// The name a frame is written with: Top, Main, Bottom or SideMenu.
std::string_view FrameRoleName(FrameRole role);

// The layout's frameset: the outer set, its members (frames and at most one
// inner set), each frame <FRAME SRC="url" NAME=Role>, the NOFRAMES block and
// "</FRAMESET>" without a line end. Out-of-range layouts give layout 0.
std::string CustomFramesFrameset(int layout, const CustomFrameUrls& urls);

// One box of the layout's preview sketch, in percent of the sketch's width
// and height: banners named "Full" span the whole width, the others only the
// part beside the side menu bar.
struct PreviewBox {
  FrameRole role;
  int left;
  int top;
  int right;
  int bottom;
};
std::vector<PreviewBox> CustomLayoutPreview(int layout);
// The label of a preview box: "Top Banner", "Main Content", ...
std::string_view PreviewLabel(FrameRole role);

}  // namespace qm
