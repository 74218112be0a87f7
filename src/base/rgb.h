#pragma once

#include <cstdint>

namespace qm {

// A colour as the program stores and compares it: red, green, blue.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};

}  // namespace qm
