#pragma once

#include <optional>
#include <vector>

namespace qm {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Twips are 1/1440 inch at the screen's logical DPI.
int TwipsToPixels(long twips, double dpi);
long PixelsToTwips(int pixels, double dpi);

// Where the main window goes for a stored placement in twips. A size that is
// not positive or larger than the screen is cut to the screen; a window that
// would not show its top-left corner on any screen comes to the first
// screen's top-left corner, so it is always reachable.
PixelRect PlaceMainWindow(long leftTwips, long topTwips, long widthTwips, long heightTwips, double dpi,
                          const std::vector<PixelRect>& screens);

// Where the main window goes when no placement has been stored yet: four
// fifths of the available area each way, centred in it.
PixelRect FirstRunPlacement(const PixelRect& available);

// Where the live preview goes beside the main window's frame `main`: on the
// side of `available` with more room, as tall as the main window and at
// most as wide (but 640 pixels where there is room). Where neither side has
// 320 pixels, over the right-hand half of the area, keeping the start of
// the text lines in view. Nothing when the main window has no size.
std::optional<PixelRect> PreviewPlacement(const PixelRect& main, const PixelRect& available);

}  // namespace qm
