#pragma once

#include <string_view>
#include <vector>

#include "tools/tag_colors.h"

namespace qm {

class EditSurface;

// The short colouring pass for freshly made pages: tags in the tag colour,
// quoted values (quote marks included) in the quote colour, text outside
// tags left as it is. A tag runs from "<" to the next ">" outside quotes; a
// tag or quoted value still open at the end of the text is coloured to the
// end.
std::vector<ColorRun> QuickColorTagRuns(std::string_view text);

// Colours the document with the control hidden, then leaves the caret at 0
// with nothing selected.
void QuickColorTags(EditSurface& editor);

}  // namespace qm
