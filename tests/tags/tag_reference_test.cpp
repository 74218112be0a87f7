/*
 * Checks the HTML reference page generated from the tag catalogue. CaptionText strips the access
 * marks from a caption, and TagReferenceHtml must then show the caption, shortcut and effect with
 * angle brackets escaped, so tag names appear as text.
 */
#include <gtest/gtest.h>

#include <string>

#include "tags/tag_catalogue.h"
#include "tags/tag_reference.h"

namespace qm {
namespace {

TEST(TagReference, CaptionTextDropsAccessMarks) {
  EXPECT_EQ(CaptionText("&Bold - <B>"), "Bold - <B>");
  EXPECT_EQ(CaptionText("<H&1>"), "<H1>");
  EXPECT_EQ(CaptionText("Fish && &Chips"), "Fish & Chips");
  // A single mark is dropped, a doubled one leaves one ampersand, and one at the very end
  // vanishes.
  EXPECT_EQ(CaptionText("trailing&"), "trailing");
}

TEST(TagReference, ListsEveryMenuCommandWithItsTagsEscaped) {
  const std::string page = TagReferenceHtml();
  EXPECT_NE(page.find("<TR><TD>Physical Style Tags &gt; Bold - &lt;B&gt;</TD><TD>Ctrl+B</TD>"
                      "<TD>Puts &lt;B&gt; before and &lt;/B&gt; after the selected text.</TD></TR>"),
            std::string::npos);
  EXPECT_NE(page.find("Opens the Insert HyperText dialog."), std::string::npos);
  EXPECT_NE(page.find("Inserts &lt;TAB INDENT= 4&gt; at the cursor."), std::string::npos);
  // Catalogue text never reaches the page as markup.
  EXPECT_EQ(page.find("<!--"), std::string::npos);
  EXPECT_EQ(page.find("<B>"), std::string::npos);
  for (const CatalogueItem& item : TagCatalogue()) {
    if (item.menu == CatalogueMenu::Toolbar || item.kind == ItemKind::Submenu || item.kind == ItemKind::Separator)
      continue;
    std::string caption = CaptionText(item.caption);
    std::string escaped;
    for (char c : caption) escaped += c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    // The cell's end is part of the search because submenu captions may stand before the item's
    // own caption in the same cell.
    EXPECT_NE(page.find(escaped + "</TD>"), std::string::npos) << item.name;
  }
}

}  // namespace
}  // namespace qm
