/*
 * Encodes code points as single bytes or decimal references; both functions must keep the same
 * limit of 255.
 */
#include "base/text_encoding.h"

namespace qm {

std::string EncodeTypedText(std::u32string_view codePoints) {
  std::string out;
  // A starting size only: a reference takes several bytes, so the string may still grow.
  out.reserve(codePoints.size());
  for (char32_t c : codePoints) {
    if (c <= 0xFF) {
      out.push_back(static_cast<char>(static_cast<unsigned char>(c)));
    } else {
      out += "&#";
      out += std::to_string(static_cast<unsigned long>(c));
      out += ';';
    }
  }
  return out;
}

bool NeedsCharacterReference(std::u32string_view codePoints) {
  for (char32_t c : codePoints)
    if (c > 0xFF) return true;
  return false;
}

}  // namespace qm
