#pragma once

#include <cstdint>
#include <string_view>

namespace qm {

// A 64-bit FNV-1a hash of some bytes: enough to tell whether a file still
// holds what this program wrote into it.
inline std::uint64_t ContentHash(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

}  // namespace qm
