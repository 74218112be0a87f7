#pragma once

#include <string>

#include "base/clock.h"

namespace qm {

enum class SkeletonForm {
  Short,     // one empty line between </HEAD> and the creation comment
  Long,      // two empty lines there
  Frameset,  // the short head and comment, four empty lines, no BODY
};

// A new page's text. Lines end with CR LF except the final "</HTML>".
// `attributes` go right after "<BODY", each beginning with its own blank.
std::string PageSkeleton(SkeletonForm form, const std::string& title, const std::string& attributes,
                         const DateTime& created);

// How far back from the end the caret goes after a page is placed: to the
// first empty line of the body, or of a frameset after its comment.
inline constexpr long kPageCaretBack = 22;
inline constexpr long kFramesetCaretBack = 15;

// The start-up page's title.
inline constexpr const char* kStartupPageTitle = "Document Title should go here";

}  // namespace qm
