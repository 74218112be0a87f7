/*
 * Builds the help page as one string, walking the whole catalogue once per menu so that rows keep
 * their menu order under each heading. Effect and Location give a row's description and menu path
 * as plain text, and TagReferenceHtml escapes them as it writes the cells.
 */
#include "tags/tag_reference.h"

#include <array>

#include "tags/tag_catalogue.h"

namespace qm {

namespace {

// Text placed in the page as text: catalogue captions and tags are full of
// "<" and ">", and "<!--" would otherwise swallow the rest of the page.
std::string Escaped(std::string_view text) {
  // Each source character is translated once, so the "&" of an entity just written is not escaped
  // again.
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Effect(const CatalogueItem& item) {
  const std::string text(item.text);
  switch (item.kind) {
    case ItemKind::Wrap:
    case ItemKind::Heading:
      return "Puts " + text + " before and " + std::string(item.closeTag) + " after the selected text.";
    case ItemKind::Note: return "Puts <NOTE CLASS=" + text + "> before and </NOTE> after the selected text.";
    case ItemKind::Single:
    case ItemKind::CaretBack: return "Inserts " + text + " at the cursor.";
    case ItemKind::DateTime: return "Inserts the current date and time at the cursor.";
    case ItemKind::Builder: return "Opens the " + std::string(item.title) + " dialog.";
    // These kinds fall through to the empty string, which makes TagReferenceHtml leave the row
    // out.
    case ItemKind::UserButton:
    case ItemKind::Submenu:
    case ItemKind::Separator: break;
  }
  return {};
}

// Access marks are stripped from each caption on its own: "F&ont" under "&Text" gives "Text >
// Font". The separator holds a bare ">", so the result must be escaped before it goes into the
// page.
std::string Location(const CatalogueItem& item) {
  std::string where;
  for (std::string_view submenu : SubmenuPath(item)) where += CaptionText(submenu) + " > ";
  return where + CaptionText(item.caption);
}

}  // namespace

std::string CaptionText(std::string_view caption) {
  std::string out;
  out.reserve(caption.size());
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      // Stepping over the second "&" keeps it from starting another pair: "A&&&B" gives "A&B". A
      // single "&" at the very end is dropped.
      if (i + 1 < caption.size() && caption[i + 1] == '&') out += caption[++i];
      continue;
    }
    out += caption[i];
  }
  return out;
}

std::string TagReferenceHtml() {
  static constexpr std::array kMenus = {CatalogueMenu::InsertHtml, CatalogueMenu::Format,
                                        CatalogueMenu::HtmlExtensions};
  std::string page =
      "<HTML>\n<HEAD>\n<TITLE>HTML Tag Reference</TITLE>\n</HEAD>\n<BODY>\n"
      "<H1>HTML Tag Reference</H1>\n";
  for (CatalogueMenu menu : kMenus) {
    page += "<H2>" + Escaped(CaptionText(MenuCaption(menu))) + " menu</H2>\n";
    page += "<TABLE BORDER=1>\n<TR><TH>Command</TH><TH>Shortcut</TH><TH>What it does</TH></TR>\n";
    for (const CatalogueItem& item : TagCatalogue()) {
      if (item.menu != menu) continue;
      const std::string effect = Effect(item);
      // A submenu gets no row of its own, but its caption still shows in the path of the rows
      // inside it.
      if (effect.empty()) continue;
      page += "<TR><TD>" + Escaped(Location(item)) + "</TD><TD>" + Escaped(item.shortcut) + "</TD><TD>" +
              Escaped(effect) + "</TD></TR>\n";
    }
    page += "</TABLE>\n";
  }
  page += "</BODY>\n</HTML>\n";
  return page;
}

}  // namespace qm
