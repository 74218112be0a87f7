#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qm {

// The program-wide record of preference values, one field per settings key,
// filled by LoadPreferences. Other code reads these fields, not the store.
struct Preferences {
  std::string FontName;
  std::int16_t FontSize = 10;
  std::string WorkingDirectory;
  std::string ImageDirectory;
  std::string Browser;
  std::string Browser2;
  std::string ImageMapper;
  std::string FTPClient;
  std::string PrinterProgram;
  std::int16_t LeftXCoord = 0;
  std::int16_t LeftYCoord = 0;
  std::int16_t WindowXSize = 0;
  std::int16_t WindowYSize = 0;
  std::string DocumentStartBox;
  std::string MainMenuBox;
  std::string ColorTags;
  std::string TableColorTags;
  std::string QuoteColorTags;
  std::string HTML3Menu;
  std::string MenuSystem;
  std::string StructMenu;
  std::string AnchorMenu;
  std::string FormsMenu;
  std::string TablesMenu;
  std::string NetscapeMenu;
  std::string IEMenu;
  std::string JavaMenu;
  std::array<std::string, 16> FavoriteURLs;  // slots 1..15; 0 unused
  std::array<std::string, 9> ButtonText;     // slots 4..8; 0..3 unused
  std::array<std::string, 9> ButtonInsText;  // slots 4..8; 0..3 unused
};

}  // namespace qm
