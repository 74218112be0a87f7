#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/builder_model.h"

namespace qm {

// Background Sound (BGSound): <BGSOUND SRC="Text1"[ LOOP=n]>. Its OK action
// is InsertBackgroundSound. The file name is copied as typed.
class BackgroundSoundModel : public BuilderModel {
 public:
  static constexpr std::string_view kFile = "Text1";   // the sound file; required
  static constexpr std::string_view kLoop = "Combo1";  // editable "Loop:" box

  static constexpr std::array<std::string_view, 2> kEnterFields{kFile, kLoop};
  static constexpr std::array<std::string_view, 11> kLoopItems{"None", "2", "3", "4",  "5",       "6",
                                                               "7",    "8", "9", "10", "Infinite"};

  static constexpr std::string_view kNeedFile = "Please enter sound filename in the box below.";

  BackgroundSoundModel();

  // The loop part follows the Loop box's events, not its text at OK:
  // picking "None" empties it, picking another item makes it " LOOP=" and
  // the item, and typing makes it " LOOP=" and whatever the box then holds,
  // so typing and deleting everything leaves " LOOP=" with no value.
  void PickLoop(std::string_view item);
  void TypeLoop(std::string_view boxText);
  const std::string& SoundLoopPart() const { return soundLoopPart_; }

  std::optional<BuilderMessage> Check() const override;
  std::string Generate() const override;

 private:
  // Empty on every opening, since every opening makes a new model.
  std::string soundLoopPart_;
};

}  // namespace qm
