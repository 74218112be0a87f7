#pragma once

#include <string>
#include <string_view>

#include "base/preview_message.h"

namespace qm {

class Workspace;

inline constexpr std::string_view kLivePreviewMissing =
    "The live preview is not installed on this computer.  View the page with Browser 1 instead?";
inline constexpr std::string_view kLivePreviewEnded = "The live preview has ended.";

// What the live preview is sent for the document in `slot`: its text as it
// stands, the folder its relative addresses resolve against (the file's own
// folder; the working folder for an untitled document) and its caption.
PreviewMessage LivePreviewPage(Workspace& workspace, int slot);

// A link the user followed in the preview, opened in browser 1 (asking for
// the browser first when none is chosen). Only web and file addresses are
// opened; a local file is given as its path, as the browser commands do.
void OpenPreviewLink(Workspace& workspace, std::string_view url);

// The preview cannot be started: says so once and offers browser 1.
void OfferBrowserInstead(Workspace& workspace);

}  // namespace qm
