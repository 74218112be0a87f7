#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qm {

// What the tag-nesting walk knows about an HTML 4 / 3.2 element.
enum ElementTrait : std::uint16_t {
  kEmptyElement = 1,      // never has content or an end tag (BR, IMG)
  kOptionalEnd = 2,       // its end tag may be left out (P, LI, TD)
  kRawText = 4,           // its content is text up to its own end tag (SCRIPT)
  kOptionalStart = 8,     // its start tag may be left out, so a lone end tag is fine (BODY)
  kHeadContent = 16,      // may stand in HEAD without ending it (TITLE, META)
  kClosesParagraph = 32,  // a block that ends an open P when it starts (DIV, TABLE)
  kParagraphScope = 64,   // a P outside it is not ended by a block inside it (TD)
};

// An element: its row's index in the table, or an id of the walk's own for a name the table does not know.
using ElementId = int;
inline constexpr ElementId kNoElement = -1;

struct ElementInfo {
  std::string_view name;  // upper case
  std::uint16_t traits;
};

// The rows, sorted by name.
std::span<const ElementInfo> ElementTable();
// The row of `name` given in any letter case, or kNoElement for a name the
// table does not know (such elements need their end tag).
ElementId FindElement(std::string_view name);
bool HasTrait(ElementId id, ElementTrait trait);

// How a start tag ends elements the browsers close for it: a new LI ends the
// open LI of the same list, a new TR the open row of the same table. The
// start tag ends the topmost open `targets` element when no `containers`
// element is open above it. With `wholeContainer`, everything open inside
// the container ends (a new TBODY ends the open row and its cell too).
struct ImplicitClose {
  std::span<const ElementId> targets;
  std::span<const ElementId> containers;
  bool wholeContainer = false;
};

// The rule for a start tag, or nothing when it ends no element.
const ImplicitClose* ImplicitCloseFor(ElementId id);

}  // namespace qm
