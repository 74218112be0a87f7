#pragma once

#include <string>
#include <string_view>

namespace qm {

// The plain text of an HTML page as the stripper writes it: tags removed
// (a few turned into line ends, a rule of hyphens or " [IMAGE] "), a few
// entities decoded, the source's CR LF line ends dropped, and the rest cut
// into lines of 80 characters, each written with CR LF after it. A line is
// cut only when it is exactly 80 characters long after a step, so an
// addition that carries it past 80 leaves it growing to the end of the text.
std::string StripHtml(std::string_view text);

}  // namespace qm
