/*
 * Holds the table of ready-made frame layouts and derives everything else from it: names, the
 * roles in use, the frameset markup and the boxes of the preview. A layout is an outer set of rows
 * or columns in which one member may be a nested inner set. Lookups go through LayoutAt, so an
 * index outside the table gives the first layout. The descriptions and the preview percentages are
 * kept apart from the table and have to be changed along with it.
 */
#include "makers/frame_custom_layouts.h"

namespace qm {
namespace {

using R = FrameRole;

constexpr const char* kCrLf = "\r\n";
// One nesting level; frames of an inner set are indented twice, by 16 spaces.
const std::string kIndent(8, ' ');
constexpr const char* kNoFramesText = "Enter HTML code and text here to be read by browsers that can't display frames";

// A member of the outer set: one frame, or the inner set when `inner` is set.
struct Member {
  // Has no meaning when `inner` is set; Inner() fills in Main merely as a placeholder.
  R role = R::Main;
  bool inner = false;
};

// The kind and size list of a set belong to the frames beside them: the list needs one entry per
// member, in the same order. Without an inner set the inner fields stay empty. The two flags
// repeat, for the preview and the indentation, what the nesting already says, so they must agree
// with it.
struct Layout {
  std::string_view name;
  std::string_view outerKind;  // "ROWS" or "COLS"
  std::string_view outerList;
  std::vector<Member> members;
  std::string_view innerKind;
  std::string_view innerList;
  std::vector<R> innerFrames;
  bool fullTop = false;     // the top banner spans the side menu bar too
  bool fullBottom = false;  // so does the bottom banner
};

constexpr Member Frame(R role) { return Member{role, false}; }
constexpr Member Inner() { return Member{R::Main, true}; }

// The position in this table is the layout number used everywhere, including the cases of
// CustomLayoutDescription, so reordering entries means renumbering those. Entries that leave out
// the trailing flags get false for both. The table is built on the first call and shared
// afterwards.
const std::array<Layout, kCustomLayoutCount>& Layouts() {
  // clang-format off
  static const std::array<Layout, kCustomLayoutCount> layouts{{
      {"Top banner only", "ROWS", "20%,*", {Frame(R::Top), Frame(R::Main)}, "", "", {}},
      {"Bottom banner only", "ROWS", "80%,*", {Frame(R::Main), Frame(R::Bottom)}, "", "", {}},
      {"Top and bottom banners", "ROWS", "20%,60%,*",
       {Frame(R::Top), Frame(R::Main), Frame(R::Bottom)}, "", "", {}},
      {"Side Menu bar only", "COLS", "20%,*", {Frame(R::SideMenu), Frame(R::Main)}, "", "", {}},
      {"Top banner with Side Menu bar", "COLS", "20%,*", {Frame(R::SideMenu), Inner()}, "ROWS", "20%,*",
       {R::Top, R::Main}},
      {"Full Top banner with Side Menu bar", "ROWS", "20%,*", {Frame(R::Top), Inner()}, "COLS", "20%,*",
       {R::SideMenu, R::Main}, true},
      {"Bottom banner with Side Menu bar", "COLS", "20%,*", {Frame(R::SideMenu), Inner()}, "ROWS", "80%,*",
       {R::Main, R::Bottom}},
      {"Full Bottom banner with Side Menu bar", "ROWS", "80%,*", {Inner(), Frame(R::Bottom)}, "COLS", "20%,*",
       {R::SideMenu, R::Main}, false, true},
      {"Top and Bottom banners w/ Side Menu bar", "COLS", "20%,*", {Frame(R::SideMenu), Inner()}, "ROWS",
       "20%,60%,*", {R::Top, R::Main, R::Bottom}},
      {"Full Top and Bottom banners w/ Side Menu bar", "ROWS", "20%,60%,*",
       {Frame(R::Top), Inner(), Frame(R::Bottom)}, "COLS", "20%,*", {R::SideMenu, R::Main}, true, true},
  }};
  // clang-format on
  return layouts;
}

const Layout& LayoutAt(int layout) { return Layouts()[layout >= 0 && layout < kCustomLayoutCount ? layout : 0]; }

// The role's numeric value is the index into the URLs, matching how Generate fills them. A top
// frame with the URL a.htm becomes <FRAME SRC="a.htm" NAME=Top> and a line end.
std::string FrameLine(R role, const CustomFrameUrls& urls) {
  return "<FRAME SRC=\"" + urls[static_cast<size_t>(role)] + "\" NAME=" + std::string(FrameRoleName(role)) + ">" +
         kCrLf;
}

}  // namespace

std::string_view CustomLayoutName(int layout) { return LayoutAt(layout).name; }

std::string_view CustomLayoutDescription(int layout) {
  switch (layout) {
    case 1:
      return "Useful for putting a logo, advertisement, footnotes or menu items in the bottom frame and having "
             "the content display in the Main frame.";
    case 2:
      return "Useful for putting a logo and/or menu items in the top frame,  an advertisement , footnotes "
             "and/or menu items in the bottom frame and having the content display in the Main frame.";
    case 3:
      return "Useful for putting menu items in the Side Menu bar and having the content display in the Main "
             "frame.";
    case 4:
    case 5:
      return "Useful for putting a logo in the top frame,  menu items in the Side Menu bar and having the "
             "content display in the Main frame.";
    case 6:
    case 7:
      return "Useful for putting a logo, advertisement, or footnotes in the bottom frame,  menu items in the "
             "Side Menu bar and having the content display in the Main frame.";
    case 8:
    case 9:
      return "Useful for putting a logo in the top frame, advertisements or footnotes in the bottom frame,  "
             "menu items in the Side Menu bar and having the content display in the Main frame.";
    // Serves layout 0 and also numbers outside the table, in step with LayoutAt's fallback to the
    // first entry.
    default:
      return "Useful for putting a logo, advertisement or menu items in the top frame and having the content "
             "display in the Main frame.";
  }
}

bool CustomLayoutHasRole(int layout, FrameRole role) {
  const Layout& l = LayoutAt(layout);
  // The inner set's entry is skipped because its role is a placeholder; the frames it really holds
  // are checked in the second loop.
  for (const Member& m : l.members)
    if (!m.inner && m.role == role) return true;
  for (R inner : l.innerFrames)
    if (inner == role) return true;
  return false;
}

std::string_view FrameRoleName(FrameRole role) {
  switch (role) {
    case R::Top: return "Top";
    case R::Bottom: return "Bottom";
    case R::SideMenu: return "SideMenu";
    case R::Main: break;
  }
  return "Main";
}

// Writes the outer set member by member, expanding the inner set where it stands. Layout 5 gives
// ROWS="20%,*", the Top frame at 8 spaces, a nested COLS="20%,*" with SideMenu and Main at 16
// spaces, and its end tag back at 8. The order of members matters, since browsers assign the sizes
// in that order.
std::string CustomFramesFrameset(int layout, const CustomFrameUrls& urls) {
  const Layout& l = LayoutAt(layout);
  std::string text = "<FRAMESET " + std::string(l.outerKind) + "=\"" + std::string(l.outerList) + "\">" + kCrLf;
  // Affects the indentation only. Layout 7 is the one entry whose bottom frame goes to the left
  // margin; layout 9 also has a frame after its inner set but is full at the top too, so it keeps
  // the 8 spaces.
  bool afterInner = false;
  for (const Member& m : l.members) {
    if (m.inner) {
      text += kIndent + "<FRAMESET " + std::string(l.innerKind) + "=\"" + std::string(l.innerList) + "\">" + kCrLf;
      for (R role : l.innerFrames) text += kIndent + kIndent + FrameLine(role, urls);
      text += kIndent + "</FRAMESET>" + kCrLf;
      afterInner = true;
    } else {
      // A frame after an inner set (the full bottom banner beside the side
      // menu bar) is written at the left margin.
      text += (afterInner && l.fullBottom && !l.fullTop ? std::string() : kIndent) + FrameLine(m.role, urls);
    }
  }
  // The NOFRAMES part has to stay inside the outer set, so that set's end tag comes last, with no
  // line end after it.
  text += std::string(kCrLf) + "<NOFRAMES>" + kCrLf + "<BODY>" + kCrLf + kIndent + kNoFramesText + kCrLf + "</BODY>" +
          kCrLf + "</NOFRAMES>" + kCrLf + "</FRAMESET>";
  return text;
}

// Works out each frame's left, top, right and bottom edges as percentages of the whole. Layout 5
// gives Top 0,0 to 100,20, SideMenu 0,20 to 20,100 and Main 20,20 to 100,100. In layout 4, where
// the banner is not full, Top starts at 20 and SideMenu at 0,0.
std::vector<PreviewBox> CustomLayoutPreview(int layout) {
  const Layout& l = LayoutAt(layout);
  // These mirror the sizes in the table: 20% for the side and top, and a bottom banner starting at
  // 80%, whether the rows are "80%,*" or "20%,60%,*".
  constexpr int kSide = 20, kTop = 20, kBottom = 80;
  const bool side = CustomLayoutHasRole(layout, R::SideMenu);
  const bool top = CustomLayoutHasRole(layout, R::Top);
  const bool bottom = CustomLayoutHasRole(layout, R::Bottom);
  const int besideSide = side ? kSide : 0;
  std::vector<PreviewBox> boxes;
  if (top) boxes.push_back({R::Top, l.fullTop ? 0 : besideSide, 0, 100, kTop});
  if (bottom) boxes.push_back({R::Bottom, l.fullBottom ? 0 : besideSide, kBottom, 100, 100});
  if (side)
    boxes.push_back({R::SideMenu, 0, top && l.fullTop ? kTop : 0, kSide, bottom && l.fullBottom ? kBottom : 100});
  // Every layout in the table has a Main frame, so it is added without a test and fills what the
  // others leave.
  boxes.push_back({R::Main, besideSide, top ? kTop : 0, 100, bottom ? kBottom : 100});
  return boxes;
}

std::string_view PreviewLabel(FrameRole role) {
  switch (role) {
    case R::Top: return "Top Banner";
    case R::Bottom: return "Bottom Banner";
    case R::SideMenu: return "Side Menu Bar";
    case R::Main: break;
  }
  return "Main Content";
}

}  // namespace qm
