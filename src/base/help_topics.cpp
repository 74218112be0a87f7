/*
 * Maps topic numbers to page file names; kHelpContents has no case and takes the default.
 */
#include "base/help_topics.h"

namespace qm {

std::string HelpPageForTopic(int topic) {
  switch (topic) {
    case kHelpTutorial: return "tutorial.html";
    case kHelpToolbox: return "toolbox.html";
    case kHelpTagReference: return "tags.html";
    case kHelpHowToUse: return "howto.html";
    default: return "contents.html";
  }
}

}  // namespace qm
