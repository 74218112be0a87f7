#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/prompts.h"

namespace qm {

class Workspace;

// Advanced Inline Image (Video): the clip and image-map attributes of the
// image Insert Inline Image is building. Fields by the controls' object
// names; a check box holds "1" when ticked. Its OK action,
// ApplyAdvancedImage, fills the two parts, which Insert Inline Image takes
// over when the dialog was accepted; Cancel leaves them unused.
class AdvancedImageModel : public DialogModel {
 public:
  static constexpr std::string_view kClip = "Text1";        // clip file
  static constexpr std::string_view kClipFolder = "Text2";  // written before the clip by FolderPrefix
  static constexpr std::string_view kLoop = "Combo2";
  static constexpr std::string_view kStart = "Combo1";
  static constexpr std::string_view kControls = "SSCheck1";   // "&VCR Controls"
  static constexpr std::string_view kServerMap = "SSCheck3";  // ISMAP
  static constexpr std::string_view kClientMap = "SSCheck2";  // USEMAP
  static constexpr std::string_view kMapName = "Text7";

  // Enter in these (and in the VCR Controls box) runs the OK action; not in
  // the map name.
  static constexpr std::array<std::string_view, 5> kEnterFields{kClip, kClipFolder, kStart, kLoop, kControls};

  // The lists of the two combo boxes.
  static constexpr std::array<std::string_view, 11> kLoopItems{
      "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Infinite Loop"};
  static constexpr std::array<std::string_view, 3> kStartItems{"FileOpen", "MouseOver", "FileOpen and MouseOver"};

  std::string clip, clipFolder, loop, start, mapName;
  bool controls = false;
  bool serverMap = false;
  bool clientMap = false;

  // What the OK action produced.
  std::string ImageVideoPart;
  std::string ImageMapPart;
};

// " DYNSRC="folder/clip"" with " LOOP=", " START=" and " CONTROLS" as
// filled in; nothing without a clip. The combo texts go in as shown.
std::string VideoPartOf(const AdvancedImageModel& model);
// " ISMAP", " USEMAP="#name"" or nothing; a map name alone adds nothing.
std::string MapPartOf(const AdvancedImageModel& model);

// The OK action: the undo snapshot (the document does not change), then
// both parts from what the dialog shows.
void ApplyAdvancedImage(Workspace& workspace, AdvancedImageModel& model);

}  // namespace qm
