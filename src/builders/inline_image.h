#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/builder_model.h"

namespace qm {

// One item of the "Align:" list and the line the alignment preview shows
// for it (empty for "None", which hides the preview).
struct ImageAlignItem {
  std::string_view item;
  std::string_view explanation;
};

// The "Align:" list in its order.
extern const std::array<ImageAlignItem, 10> kImageAlignItems;

// What choosing an "Align:" item adds to the image tag: " ALIGN=" and the
// item, except "None" (nothing) and "Bottom(Default)" (" ALIGN=Bottom").
std::string ImageAlignPartFor(std::string_view item);

// Insert Inline Image (LinkGraph): one IMG element, optionally wrapped in a
// link. Its OK action is InsertImage. Fields are the controls' object names
// and go into the tag as typed: no trimming, no quoting of sizes, no
// escaping. The three parts below come from the "Align:" list and the
// Advanced dialog and start empty at every opening, since each opening
// makes a new model.
class InlineImageModel : public BuilderModel {
 public:
  static constexpr std::string_view kFile = "GraphText";  // image file; required
  static constexpr std::string_view kFolder = "Text6";    // written before the file by FolderPrefix
  static constexpr std::string_view kAlt = "Alt";         // ALT text
  static constexpr std::string_view kLowRes = "Text8";    // LOWSRC file
  static constexpr std::string_view kHeight = "Text2";
  static constexpr std::string_view kWidth = "Text1";
  static constexpr std::string_view kHSpace = "Text5";
  static constexpr std::string_view kVSpace = "Text4";
  static constexpr std::string_view kBorder = "Text3";
  static constexpr std::string_view kLinked = "SSCheck1";  // "1": wrap the image in a link
  static constexpr std::string_view kLink = "XimageLink";  // the link's target

  // The link box's opening text; a link equal to it in any letter case
  // counts as no link.
  static constexpr std::string_view kDefaultLink = "http://";

  // The five size fields a double-click on the background empties.
  static constexpr std::array<std::string_view, 5> kSizeFields{kHeight, kWidth, kHSpace, kVSpace, kBorder};
  // Not the low-res box: Enter there does nothing.
  static constexpr std::array<std::string_view, 9> kEnterFields{kFile,   kFolder, kAlt,    kWidth, kHeight,
                                                                kBorder, kVSpace, kHSpace, kLink};

  static constexpr std::string_view kNeedFile = "Please enter image filename in the box below.";
  static constexpr std::string_view kNeedLink =
      "Please enter URL or the filename of an External image or Sound to be linked in the appropriate box";

  InlineImageModel();

  // The file first (the focus stays), then the link when the link box is
  // ticked (the focus goes to the link box).
  std::optional<BuilderMessage> Check() const override;
  // "<IMG SRC="folder/file"" and the optional parts in their fixed order:
  // LOWSRC, the clip, ALT, ALIGN, WIDTH, HEIGHT, BORDER, VSPACE, HSPACE,
  // the map; wrapped in <A HREF="link">...</A> when linked.
  std::string Generate() const override;

  std::string ImageAlignPart;
  std::string ImageVideoPart;
  std::string ImageMapPart;
};

}  // namespace qm
