/*
 * Turns stored sizes and screen areas into window rectangles by pure calculation. PlaceMainWindow
 * restores a saved placement through TwipsToPixels, FirstRunPlacement serves when there is none,
 * and PreviewPlacement sets a second window beside the main one.
 */
#include "shell/window_placement.h"

#include <algorithm>
#include <cmath>

namespace qm {

// At 96 dpi 15 twips make one pixel. Halves round away from zero, so 8 twips give 1 and -8 give
// -1.
int TwipsToPixels(long twips, double dpi) {
  return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / 1440.0));
}

long PixelsToTwips(int pixels, double dpi) {
  return std::lround(static_cast<double>(pixels) * 1440.0 / (dpi > 0 ? dpi : 96.0));
}

PixelRect PlaceMainWindow(long leftTwips, long topTwips, long widthTwips, long heightTwips, double dpi,
                          const std::vector<PixelRect>& screens) {
  if (dpi <= 0) dpi = 96.0;
  const PixelRect first = screens.empty() ? PixelRect{0, 0, 1024, 768} : screens.front();
  PixelRect r{TwipsToPixels(leftTwips, dpi), TwipsToPixels(topTwips, dpi), TwipsToPixels(widthTwips, dpi),
              TwipsToPixels(heightTwips, dpi)};
  // The limit is the first screen's size even when the window lies on another one.
  if (r.width <= 0 || r.width > first.width) r.width = first.width;
  if (r.height <= 0 || r.height > first.height) r.height = first.height;

  // The top-left corner must lie on some screen, with room to grab the window.
  constexpr int kGrip = 40;
  const bool reachable = std::any_of(screens.begin(), screens.end(), [&](const PixelRect& s) {
    // On a screen 1920 wide starting at 0, x may be at most 1880.
    return r.x >= s.x && r.y >= s.y && r.x + kGrip <= s.x + s.width && r.y + kGrip <= s.y + s.height;
  });
  if (!reachable) {
    r.x = first.x;
    r.y = first.y;
  }
  return r;
}

PixelRect FirstRunPlacement(const PixelRect& available) {
  // Four fifths of the area each way, in the middle of it: room for every
  // menu and the file pane, and the desktop still shows around it.
  const int width = available.width * 4 / 5;
  const int height = available.height * 4 / 5;
  return {available.x + (available.width - width) / 2, available.y + (available.height - height) / 2, width, height};
}

std::optional<PixelRect> PreviewPlacement(const PixelRect& main, const PixelRect& available) {
  if (main.width <= 0 || main.height <= 0) return std::nullopt;
  constexpr int kNarrowest = 320;
  constexpr int kWidest = 640;
  const int availableRight = available.x + available.width;
  const int right = availableRight - (main.x + main.width);
  const int left = main.x - available.x;
  const int height = std::min(main.height, available.height);
  if (right < kNarrowest && left < kNarrowest) {
    const int width = std::max(kNarrowest, available.width / 2);
    return PixelRect{availableRight - width, main.y, width, height};
  }
  const bool onRight = right >= left;
  // A main window 500 wide with 900 pixels free beside it gives min(900, max(500, 640)) = 640.
  const int width = std::min(onRight ? right : left, std::max(main.width, kWidest));
  return PixelRect{onRight ? main.x + main.width : main.x - width, main.y, width, height};
}

}  // namespace qm
