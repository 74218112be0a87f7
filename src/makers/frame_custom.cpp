/*
 * Keeps a three-step wizard's step and layout within range and turns its URL fields into frameset
 * markup through the layout table.
 */
#include "makers/frame_custom.h"

namespace qm {

std::string_view CustomFramesModel::UrlField(FrameRole role) {
  switch (role) {
    case FrameRole::Top: return kTopUrl;
    case FrameRole::Bottom: return kBottomUrl;
    case FrameRole::SideMenu: return kSideUrl;
    case FrameRole::Main: break;
  }
  return kMainUrl;
}

void CustomFramesModel::SetLayout(int layout) {
  // An index outside the table, such as the -1 a Qt list reports for no current row, keeps the
  // previous layout.
  if (layout >= 0 && layout < kCustomLayoutCount) layout_ = layout;
}

void CustomFramesModel::Next() {
  if (step_ < 3) ++step_;
}

void CustomFramesModel::Previous() {
  if (step_ > 1) --step_;
}

std::string CustomFramesModel::Description() const {
  if (step_ == 1) return std::string(CustomLayoutDescription(layout_));
  if (step_ == 2) return std::string(kUrlsDescription);
  return {};
}

std::string CustomFramesModel::Generate() const {
  CustomFrameUrls urls;
  // Roles the layout lacks are read too; CustomFramesFrameset writes only the frames its layout
  // holds.
  for (FrameRole role : {FrameRole::Top, FrameRole::Main, FrameRole::Bottom, FrameRole::SideMenu})
    urls[static_cast<size_t>(role)] = Field(UrlField(role));
  return CustomFramesFrameset(layout_, urls);
}

}  // namespace qm
