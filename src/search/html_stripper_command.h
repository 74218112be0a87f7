#pragma once

#include <string_view>

namespace qm {

class Workspace;

inline constexpr std::string_view kStripperTitle = "Save Stripped File As...";
inline constexpr std::string_view kStripperFilter =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html";

// "HTML &Stripper" (F6): writes the active document's text without its tags
// to a file the user names, and offers to open it. The document is not
// changed. The file is replaced whole or not at all; an existing file is
// replaced only after the user agrees, and the document's own file is
// refused, since its HTML would be lost.
void StripActiveDocument(Workspace& workspace);

}  // namespace qm
