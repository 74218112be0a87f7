#pragma once

#include <string>
#include <string_view>

namespace qm {

// Turns typed or pasted characters (Unicode code points) into document bytes.
// A code point up to 255 becomes that byte; anything an 8-bit byte cannot hold
// becomes its numeric character reference, "&#8364;" for the euro sign, so
// nothing turns into "?".
std::string EncodeTypedText(std::u32string_view codePoints);

// True when EncodeTypedText would write a reference for some code point.
bool NeedsCharacterReference(std::u32string_view codePoints);

}  // namespace qm
