/*
 * Turns the inline image fields into one IMG tag, with a link around it when asked. The
 * constructor sets the starting values, Check looks for the required file and link, and Generate
 * joins the fields with three ready-made parts that are set from outside the class.
 */
#include "builders/inline_image.h"

#include "base/ascii.h"
#include "builders/builder_pickers.h"

namespace qm {

// The dialog fills its list in this order and uses the chosen index to look up the entry here, so
// the order is shared by both.
const std::array<ImageAlignItem, 10> kImageAlignItems{{
    {"None", ""},
    {"Top", "Aligns the top of the image with the top of the tallest item (image, text, etc.) in the line."},
    {"Middle", "Aligns the middle of the image with the middle of the baseline text."},
    {"Bottom(Default)", "Aligns the bottom of the image with the baseline of the text."},
    {"Left", "Aligns image to the left margin and wraps multiple lines of text next to (to the right of) the image."},
    {"Right", "Aligns image to the right margin and wraps multiple lines of text next to (to the left of) the image."},
    {"Texttop", "Aligns the top of the image with the top of the tallest text in the line."},
    {"Absmiddle", "Aligns the middle of the image with the middle of the largest item in the line."},
    {"Baseline", "Aligns the bottom of the image with the baseline of the text."},
    {"Absbottom", "Aligns the bottom of the image with the bottom of the lowest item in the line."},
}};

std::string ImageAlignPartFor(std::string_view item) {
  if (item.empty() || item == "None") return {};
  if (item == "Bottom(Default)") return " ALIGN=Bottom";
  return " ALIGN=" + std::string(item);
}

// The link starts as the bare scheme prefix, which Check counts as missing. An unticked link box
// skips that test.
InlineImageModel::InlineImageModel() {
  for (std::string_view field : {kFile, kFolder, kAlt, kLowRes, kHeight, kWidth, kHSpace, kVSpace, kBorder, kLinked})
    SetField(field, "");
  SetField(kLink, std::string(kDefaultLink));
}

std::optional<BuilderMessage> InlineImageModel::Check() const {
  if (Field(kFile).empty()) return BuilderMessage{std::string(kNeedFile), ""};
  if (Ticked(kLinked)) {
    const std::string& link = Field(kLink);
    if (link.empty() || EqualsNoCase(link, kDefaultLink))
      return BuilderMessage{std::string(kNeedLink), std::string(kLink)};
  }
  return std::nullopt;
}

namespace {

// " NAME=value", or nothing when the value is empty.
std::string Bare(std::string_view name, const std::string& value) {
  return value.empty() ? std::string() : " " + std::string(name) + "=" + value;
}

std::string Quoted(std::string_view name, const std::string& value) {
  return value.empty() ? std::string() : " " + std::string(name) + "=\"" + value + "\"";
}

}  // namespace

// Optional values are tested as text, not as numbers: width 100, border 0 and an empty height give
// WIDTH=100 BORDER=0, with no HEIGHT.
std::string InlineImageModel::Generate() const {
  std::string tag = "<IMG SRC=\"" + FolderPrefix(Field(kFolder)) + Field(kFile) + "\"";
  tag += Quoted("LOWSRC", Field(kLowRes));
  tag += ImageVideoPart;
  tag += Quoted("ALT", Field(kAlt));
  // This part brings its own leading space from ImageAlignPartFor, or is empty, so no separator is
  // added here.
  tag += ImageAlignPart;
  tag += Bare("WIDTH", Field(kWidth));
  tag += Bare("HEIGHT", Field(kHeight));
  tag += Bare("BORDER", Field(kBorder));
  tag += Bare("VSPACE", Field(kVSpace));
  tag += Bare("HSPACE", Field(kHSpace));
  tag += ImageMapPart;
  tag += ">";
  if (!Ticked(kLinked)) return tag;
  return "<A HREF=\"" + Field(kLink) + "\">" + tag + "</A>";
}

}  // namespace qm
