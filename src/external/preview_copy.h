#pragma once

#include <string>

namespace qm {

class Workspace;
struct PreviewCopies;

inline constexpr const char* kPreviewCopyName = "qmrktemp.htm";

// Writes `text` and one CR LF, atomically, to "qmrktemp.htm" in the folder of
// `documentPath`, for a browser to show a document whose changes are not
// saved. A file of that name that this run of the program did not write (or
// that changed since it did) is never replaced. Returns the copy's path, or
// empty after telling the user why nothing was written.
std::string WritePreviewCopy(Workspace& workspace, const std::string& documentPath, const std::string& text);

// Removes every preview copy this run wrote that still holds what it wrote;
// for the end of the program.
void RemovePreviewCopies(PreviewCopies& copies);

std::string ForeignPreviewCopyMessage(const std::string& path);

}  // namespace qm
