/*
 * Checks the placement arithmetic on plain rectangles, written as left, top, width and height, so
 * no real window or screen is needed. Stored placements go in as twips and come out as pixels; at
 * 96 dots per inch 15 twips make one pixel. The first-run and preview placements work in pixels
 * throughout.
 */
#include <gtest/gtest.h>

#include "shell/window_placement.h"

namespace qm {
namespace {

TEST(WindowPlacement, AlwaysOnAScreen) {
  const std::vector<PixelRect> screens = {{0, 0, 1280, 800}};
  struct Case {
    const char* name;
    long x, y, w, h;
    PixelRect want;
  };
  // The first row divides by 15: 1440, 720, 7200, 4320 become 96, 48, 480, 288. A position off the
  // screen, such as 30000 / 15 = 2000, goes to the corner and not to the nearest edge, and the
  // size is kept.
  const Case cases[] = {
      {"stored", 1440, 720, 7200, 4320, {96, 48, 480, 288}},
      {"zero size is the screen's", 0, 0, 0, 0, {0, 0, 1280, 800}},
      {"negative size is the screen's", 0, 0, -500, -5, {0, 0, 1280, 800}},
      {"larger than the screen", 0, 0, 32767, 32767, {0, 0, 1280, 800}},
      {"off to the right", 30000, 0, 1440, 1440, {0, 0, 96, 96}},
      {"above the top", 0, -3000, 1440, 1440, {0, 0, 96, 96}},
      {"far negative", -32768, -32768, 1440, 1440, {0, 0, 96, 96}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceMainWindow(c.x, c.y, c.w, c.h, 96.0, screens), c.want) << c.name;
  // A second screen to the right is a fine place to be.
  const std::vector<PixelRect> two = {{0, 0, 1280, 800}, {1280, 0, 1280, 800}};
  // 21600 twips are 1440 pixels, past the first screen but inside the second, so the position
  // stands.
  EXPECT_EQ(PlaceMainWindow(1440 * 15, 0, 1440, 1440, 96.0, two), (PixelRect{1440, 0, 96, 96}));
}

TEST(WindowPlacement, AFirstRunFillsFourFifthsOfTheScreenInItsMiddle) {
  // Four fifths of 1280 is 1024, which leaves 128 on each side.
  EXPECT_EQ(FirstRunPlacement({0, 0, 1280, 800}), (PixelRect{128, 80, 1024, 640}));
  // A panel at the top: the area below it counts.
  EXPECT_EQ(FirstRunPlacement({0, 30, 1920, 1050}), (PixelRect{192, 135, 1536, 840}));
}

TEST(WindowPlacement, ThePreviewGoesBesideTheMainWindowOrOverItsRightHalf) {
  const PixelRect screen{0, 0, 1280, 800};
  struct Case {
    const char* name;
    PixelRect main;
    std::optional<PixelRect> want;
  };
  // The preview takes the main window's top and height and is at most 640 wide. A strip of 320
  // beside the window is still used; 128 on either side is not.
  const Case cases[] = {
      {"room on the right", {0, 0, 600, 700}, PixelRect{600, 0, 640, 700}},
      {"the right side is cut to the screen", {0, 0, 900, 700}, PixelRect{900, 0, 380, 700}},
      {"more room on the left", {700, 50, 500, 700}, PixelRect{60, 50, 640, 700}},
      {"exactly 320 on the right", {0, 0, 960, 800}, PixelRect{960, 0, 320, 800}},
      {"no room either side: the right half", {128, 80, 1024, 640}, PixelRect{640, 80, 640, 640}},
      {"taller than the area", {0, 0, 1100, 2000}, PixelRect{640, 0, 640, 800}},
      {"no size", {0, 0, 0, 0}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PreviewPlacement(c.main, screen), c.want) << c.name;
  // A panel at the left: the area starts after it.
  EXPECT_EQ(PreviewPlacement({600, 0, 600, 700}, {100, 0, 1180, 800}), (PixelRect{100, 0, 500, 700}));
}

TEST(WindowPlacement, TwipsRoundTrip) {
  EXPECT_EQ(TwipsToPixels(1440, 96.0), 96);
  EXPECT_EQ(PixelsToTwips(96, 96.0), 1440);
  // 51 * 15 = 765, a value that is not a whole number of inches.
  EXPECT_EQ(PixelsToTwips(51, 96.0), 765);
}

}  // namespace
}  // namespace qm
