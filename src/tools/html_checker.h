#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// What the checker reports about the brackets and the nesting of tags.
enum class TagErrorKind { MissingLessThan, MissingGreaterThan, OutOfOrder, NoStartTag };

struct TagError {
  TagErrorKind kind;
  long position;  // 1-based position in the text

  friend bool operator==(const TagError&, const TagError&) = default;
};

// One walk of CheckHtmlTags over a text.
struct TagCheck {
  // ", " + each start tag pushed (BODY, TABLE and TD are pushed unlisted).
  std::string pushed;
  // ", " + each end tag's name as written.
  std::string ended;
  // The tags still open at the end, outermost first.
  std::vector<std::string> open;
  std::vector<TagError> errors;
  // The inner text of the last tag examined, 0-based; the document's
  // selection is left on it. Both 0 when no tag was examined.
  long lastStart = 0;
  long lastLength = 0;
};

// Walks the text once and checks the angle brackets and the nesting of
// start and end tags against a stack of the open ones. A tag that the end of
// the text cuts off (no ">" follows) is not examined; every scan stops at the
// end of the text.
TagCheck CheckHtmlTags(std::string_view text);

// The message box shown for an error.
std::string_view TagErrorMessage(TagErrorKind kind);
// The error's text after the position in the list line (without the ": ").
std::string_view TagErrorDescription(TagErrorKind kind);
// The list line: "Char " + " " + position + ": " + description.
std::string TagErrorLine(const TagError& error);
// The third field's text: each open tag after a blank.
std::string OpenTagsText(const std::vector<std::string>& open);

}  // namespace qm
