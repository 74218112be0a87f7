#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// What the tag-nesting walk reports.
enum class NestingProblemKind {
  StrayGreaterThan,  // a ">" outside any tag
  UnendedTag,        // a tag, comment or quoted value the text never ends
  NoOpenElement,     // an end tag whose element is not open
  ClosedOutOfOrder,  // an element ended while one inside it is still open
  NeverClosed,       // an element whose end tag is required, left open
};

struct NestingProblem {
  NestingProblemKind kind;
  size_t offset;  // 0-based, at the "<" or ">" concerned
  size_t length;  // of the tag there, so it can be selected
  std::string message;

  friend bool operator==(const NestingProblem&, const NestingProblem&) = default;
};

// Checks the tags of an HTML page in one pass, the way browsers read it:
// attributes and quoted values are part of their tag, comments,
// declarations and the text of SCRIPT, STYLE and the like are skipped,
// empty elements need no end tag and elements such as P, LI and TD are
// ended where browsers end them. The problems come in text order.
std::vector<NestingProblem> CheckTagNesting(std::string_view text);

// Line and column (both 1-based, the column in bytes) of offsets in a text
// whose lines end with LF, CR LF or a lone CR. It counts forward from the
// last offset asked, so offsets asked in order cost one pass in all.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text_(text) {}
  struct Position {
    size_t line;
    size_t column;
  };
  Position At(size_t offset);

 private:
  std::string_view text_;
  size_t at_ = 0;         // counted up to here
  size_t line_ = 1;       // the line `at_` is on
  size_t lineStart_ = 0;  // where that line starts
};

}  // namespace qm
