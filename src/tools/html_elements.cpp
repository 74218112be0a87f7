/*
 * Holds the table of known HTML elements with their trait bits, and the rules by which a start tag
 * ends elements that are still open. FindElement turns a name into its row index, and that index
 * is the id which HasTrait and ImplicitCloseFor take. The name lookup and the rules are each built
 * once, on first use, and the rules are built through FindElement, so the lookup must never depend
 * on them. After that nothing here changes.
 */
#include "tools/html_elements.h"

#include <algorithm>
#include <array>
#include <vector>

namespace qm {
namespace {

// Each trait is a separate bit, so a row joins several with "|": HR is E | C, 1 + 32 = 33.
constexpr std::uint16_t E = kEmptyElement, O = kOptionalEnd, R = kRawText, S = kOptionalStart, H = kHeadContent,
                        C = kClosesParagraph, Sc = kParagraphScope;

// The elements of HTML 4 and 3.2 with the browsers' common additions, sorted
// by name. An element not listed here needs its end tag.
constexpr ElementInfo kElements[] = {
    {"A", 0},
    {"ABBR", 0},
    {"ACRONYM", 0},
    {"ADDRESS", C},
    {"APPLET", Sc},
    {"AREA", E},
    {"ARTICLE", C},
    {"ASIDE", C},
    {"B", 0},
    {"BASE", E | H},
    {"BASEFONT", E | H},
    {"BDO", 0},
    {"BGSOUND", E | H},
    {"BIG", 0},
    {"BLINK", 0},
    {"BLOCKQUOTE", C},
    {"BODY", O | S},
    {"BR", E},
    {"BUTTON", Sc},
    {"CAPTION", Sc},
    {"CENTER", C},
    {"CITE", 0},
    {"CODE", 0},
    {"COL", E},
    {"COLGROUP", O},
    {"DATALIST", 0},
    {"DD", O},
    {"DEL", 0},
    {"DETAILS", C},
    {"DFN", 0},
    {"DIR", C},
    {"DIV", C},
    {"DL", C},
    {"DT", O},
    {"EM", 0},
    {"EMBED", E},
    {"FIELDSET", C},
    {"FIGCAPTION", C},
    {"FIGURE", C},
    {"FONT", 0},
    {"FOOTER", C},
    {"FORM", C},
    {"FRAME", E},
    {"FRAMESET", 0},
    {"H1", C},
    {"H2", C},
    {"H3", C},
    {"H4", C},
    {"H5", C},
    {"H6", C},
    {"HEAD", O | S},
    {"HEADER", C},
    {"HR", E | C},
    {"HTML", O | S | Sc},
    {"I", 0},
    {"IFRAME", 0},
    {"IMG", E},
    {"INPUT", E},
    {"INS", 0},
    {"ISINDEX", E | H},
    {"KBD", 0},
    {"KEYGEN", E},
    {"LABEL", 0},
    {"LEGEND", 0},
    {"LI", O},
    {"LINK", E | H},
    {"LISTING", R | C},
    {"MAIN", C},
    {"MAP", 0},
    {"MARQUEE", Sc},
    {"MENU", C},
    {"META", E | H},
    {"NAV", C},
    {"NOFRAMES", 0},
    {"NOSCRIPT", H},
    {"OBJECT", H | Sc},
    {"OL", C},
    {"OPTGROUP", O},
    {"OPTION", O},
    {"P", O | C},
    {"PARAM", E},
    {"PLAINTEXT", R | C},
    {"PRE", C},
    {"Q", 0},
    {"S", 0},
    {"SAMP", 0},
    {"SCRIPT", R | H},
    {"SECTION", C},
    {"SELECT", 0},
    {"SMALL", 0},
    {"SOURCE", E},
    {"SPACER", E},
    {"SPAN", 0},
    {"STRIKE", 0},
    {"STRONG", 0},
    {"STYLE", R | H},
    {"SUB", 0},
    {"SUMMARY", C},
    {"SUP", 0},
    {"TABLE", C | Sc},
    {"TBODY", O | S},
    {"TD", O | Sc},
    {"TEMPLATE", H | Sc},
    {"TEXTAREA", R},
    {"TFOOT", O},
    {"TH", O | Sc},
    {"THEAD", O},
    {"TITLE", R | H},
    {"TR", O},
    {"TRACK", E},
    {"TT", 0},
    {"U", 0},
    {"UL", C},
    {"VAR", 0},
    {"WBR", E},
    {"XMP", R | C},
};

// BLOCKQUOTE and FIGCAPTION reach this length. FindElement turns away longer names before hashing,
// so a longer row needs a higher limit.
constexpr size_t kLongestName = 10;

// Sorted, so that a name is never listed twice; and short, for the lookup.
constexpr bool WellFormed() {
  for (size_t k = 0; k < std::size(kElements); ++k) {
    if (kElements[k].name.size() > kLongestName) return false;
    // Strictly rising neighbours are enough to rule out duplicates anywhere in the table.
    if (k > 0 && !(kElements[k - 1].name < kElements[k].name)) return false;
  }
  return true;
}
static_assert(WellFormed(), "the element names are sorted, each at most kLongestName letters");

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// `a` (upper case) against `b` in any case.
int CompareFolded(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t k = 0; k < n; ++k) {
    const char x = a[k], y = Upper(b[k]);
    // Compared as unsigned, so bytes above 127 sort after the letters whether or not char is
    // signed.
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Folds case while hashing, so "td" and "TD" start probing at the same slot.
size_t HashFolded(std::string_view name) {
  size_t h = 2166136261u;
  for (const char c : name) h = (h ^ static_cast<unsigned char>(Upper(c))) * 16777619u;
  return h;
}

// Each name must have a row: an unknown one would put kNoElement (-1) in the list, and the nesting
// walk uses these ids as indices.
std::vector<ElementId> Ids(std::initializer_list<std::string_view> names) {
  std::vector<ElementId> ids;
  for (std::string_view name : names) ids.push_back(FindElement(name));
  return ids;
}

// The ImplicitClose members hold spans into the vectors, so the vectors must be declared first and
// must not grow once a span has been taken.
struct Rules {
  // Ended by a new item: lists, definitions, options.
  std::vector<ElementId> li = Ids({"LI"}), lists = Ids({"UL", "OL", "MENU", "DIR", "TABLE", "TD", "TH"});
  std::vector<ElementId> dtdd = Ids({"DT", "DD"}), dl = Ids({"DL", "TABLE", "TD", "TH"});
  std::vector<ElementId> option = Ids({"OPTION"}), optionOrGroup = Ids({"OPTION", "OPTGROUP"});
  std::vector<ElementId> select = Ids({"SELECT", "DATALIST"});
  // Tables: a new row or section ends what is open inside the row's
  // container; a new cell what is open inside its row.
  std::vector<ElementId> rowParts = Ids({"TR", "TD", "TH"});
  std::vector<ElementId> rowContainers = Ids({"TABLE", "THEAD", "TBODY", "TFOOT"});
  std::vector<ElementId> cells = Ids({"TD", "TH"}), cellContainers = Ids({"TR", "TABLE", "THEAD", "TBODY", "TFOOT"});
  // Rows and cells are listed too, so a new TBODY also ends a TR that stands directly in the
  // TABLE.
  std::vector<ElementId> tableParts = Ids({"CAPTION", "COLGROUP", "THEAD", "TBODY", "TFOOT", "TR", "TD", "TH"});
  std::vector<ElementId> table = Ids({"TABLE"});
  // Blocks end an open paragraph, unless a cell, a button or the like
  // stands between them.
  std::vector<ElementId> p = Ids({"P"}), pScope;

  // With UL, LI, UL open, a new LI ends nothing, because the inner UL stands above the open LI.
  ImplicitClose newItem{li, lists}, newDefinition{dtdd, dl}, newOption{option, select}, newGroup{optionOrGroup, select};
  // With TABLE, TBODY, TR, TD open at 0 to 3, a new TR finds its container at 1 and ends
  // everything from the TR at 2 up; the TBODY stays open.
  ImplicitClose newRow{rowParts, rowContainers, true}, newCell{cells, cellContainers, true};
  ImplicitClose newSection{tableParts, table, true}, newBlock{p, pScope};

  // The rule of each row, or null.
  std::vector<const ImplicitClose*> byId;

  Rules() {
    const auto count = static_cast<ElementId>(std::size(kElements));
    for (ElementId id = 0; id < count; ++id)
      if (kElements[id].traits & kParagraphScope) pScope.push_back(id);
    // The span taken when newBlock was initialised saw an empty pScope, so it is set again now
    // that the list is complete.
    newBlock.containers = pScope;
    byId.assign(std::size(kElements), nullptr);
    for (ElementId id = 0; id < count; ++id) byId[id] = RuleOf(kElements[id]);
  }
  // A copy's spans and byId pointers would still refer to the original object.
  Rules(const Rules&) = delete;
  Rules& operator=(const Rules&) = delete;

 private:
  const ImplicitClose* RuleOf(const ElementInfo& e) const {
    const std::string_view name = e.name;
    if (name == "LI") return &newItem;
    if (name == "DT" || name == "DD") return &newDefinition;
    if (name == "OPTION") return &newOption;
    if (name == "OPTGROUP") return &newGroup;
    if (name == "TR") return &newRow;
    if (name == "TD" || name == "TH") return &newCell;
    if (name == "CAPTION" || name == "COLGROUP" || name == "THEAD" || name == "TBODY" || name == "TFOOT")
      return &newSection;
    // P has this trait itself, so a new P ends an open one.
    if (e.traits & kClosesParagraph) return &newBlock;
    return nullptr;
  }
};

const Rules& TheRules() {
  static const Rules rules;
  return rules;
}

}  // namespace

std::span<const ElementInfo> ElementTable() { return kElements; }

ElementId FindElement(std::string_view name) {
  // Every tag of a page is looked up: an open-addressed table of the names,
  // hashed in upper case, finds one in a probe or two.
  constexpr size_t kSlots = 512;
  // Free slots hold -1. There are more slots than rows, so every probe reaches a match or a free
  // slot and ends.
  static const std::array<std::int16_t, kSlots> slots = [] {
    std::array<std::int16_t, kSlots> table;
    table.fill(-1);
    for (size_t id = 0; id < std::size(kElements); ++id) {
      // On a collision the row moves to the next free slot, wrapping at the end; the lookup below
      // must step the same way.
      size_t k = HashFolded(kElements[id].name) % kSlots;
      while (table[k] >= 0) k = (k + 1) % kSlots;
      table[k] = static_cast<std::int16_t>(id);
    }
    return table;
  }();
  if (name.empty() || name.size() > kLongestName) return kNoElement;
  for (size_t k = HashFolded(name) % kSlots; slots[k] >= 0; k = (k + 1) % kSlots)
    if (CompareFolded(kElements[static_cast<size_t>(slots[k])].name, name) == 0) return slots[k];
  return kNoElement;
}

bool HasTrait(ElementId id, ElementTrait trait) {
  // Ids the walk gives to unknown names lie past the table and have no traits, so those elements
  // need their end tag.
  return id >= 0 && id < static_cast<ElementId>(std::size(kElements)) && (kElements[id].traits & trait);
}

// The pointer refers into the one static Rules object, so callers neither own nor free it.
const ImplicitClose* ImplicitCloseFor(ElementId id) {
  if (id < 0 || id >= static_cast<ElementId>(std::size(kElements))) return nullptr;
  return TheRules().byId[static_cast<size_t>(id)];
}

}  // namespace qm
