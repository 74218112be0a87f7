#pragma once

#include <string_view>

#include "base/rgb.h"

namespace qm {

// The colours tags are painted in.
inline constexpr Rgb kTagColor{255, 0, 50};
inline constexpr Rgb kTableTagColor{0, 160, 42};
inline constexpr Rgb kQuoteColor{0, 0, 255};

// Bytes [start, start + length) of a document take `color`.
struct ColorRun {
  long start = 0;
  long length = 0;
  Rgb color;

  friend bool operator==(const ColorRun&, const ColorRun&) = default;
};

}  // namespace qm
