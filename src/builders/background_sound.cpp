/*
 * Builds a BGSOUND tag from a required file name and a loop part kept by PickLoop and TypeLoop.
 * Generate uses that stored part and does not read the kLoop field, so setting the field alone
 * changes nothing.
 */
#include "builders/background_sound.h"

namespace qm {

BackgroundSoundModel::BackgroundSoundModel() {
  SetField(kFile, "");
  SetField(kLoop, "");
}

void BackgroundSoundModel::PickLoop(std::string_view item) {
  soundLoopPart_ = item == "None" ? std::string() : " LOOP=" + std::string(item);
}

void BackgroundSoundModel::TypeLoop(std::string_view boxText) { soundLoopPart_ = " LOOP=" + std::string(boxText); }

std::optional<BuilderMessage> BackgroundSoundModel::Check() const {
  if (Field(kFile).empty()) return BuilderMessage{std::string(kNeedFile), std::string(kFile)};
  return std::nullopt;
}

std::string BackgroundSoundModel::Generate() const {
  return "<BGSOUND SRC=\"" + Field(kFile) + "\"" + soundLoopPart_ + ">";
}

}  // namespace qm
