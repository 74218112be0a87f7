#pragma once

#include <string>
#include <string_view>

namespace qm {

// The help page listing every tag command of the "&Insert HTML", "Fo&rmat"
// and "&HTML Extensions" menus with its shortcut and what it inserts or
// opens, generated from the tag catalogue so that it never drifts from the
// menus.
std::string TagReferenceHtml();

// A caption as shown: "&" access marks removed ("&&" stays one "&").
std::string CaptionText(std::string_view caption);

}  // namespace qm
