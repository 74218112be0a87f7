#pragma once

#include <string>

namespace qm {

// Help topics that commands open by number.
inline constexpr int kHelpContents = 0;
inline constexpr int kHelpTutorial = 10;
inline constexpr int kHelpToolbox = 18;
inline constexpr int kHelpTagReference = 33;
inline constexpr int kHelpHowToUse = 40;

// The help page that shows a topic; unknown topics show the contents.
std::string HelpPageForTopic(int topic);

}  // namespace qm
