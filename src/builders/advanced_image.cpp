/*
 * Builds the video and image-map attribute strings from the model's fields and leaves them in the
 * model for the caller. A part that is not empty starts with a space, so it can be appended
 * directly to a tag.
 */
#include "builders/advanced_image.h"

#include "base/app_state.h"
#include "base/undo_snapshot.h"
#include "base/workspace.h"
#include "builders/builder_pickers.h"

namespace qm {

std::string VideoPartOf(const AdvancedImageModel& model) {
  if (model.clip.empty()) return {};
  std::string part = " DYNSRC=\"" + FolderPrefix(model.clipFolder) + model.clip + "\"";
  if (!model.loop.empty()) part += " LOOP=" + model.loop;
  if (!model.start.empty()) part += " START=" + model.start;
  if (model.controls) part += " CONTROLS";
  return part;
}

std::string MapPartOf(const AdvancedImageModel& model) {
  // The server map wins when both flags are set.
  if (model.serverMap) return " ISMAP";
  if (model.clientMap) return " USEMAP=\"#" + model.mapName + "\"";
  return {};
}

void ApplyAdvancedImage(Workspace& workspace, AdvancedImageModel& model) {
  // With no active editor the earlier snapshot stays in place.
  if (const EditSurface* editor = workspace.ActiveEditor()) CaptureActiveText(workspace.state().snapshot, *editor);
  model.ImageVideoPart = VideoPartOf(model);
  model.ImageMapPart = MapPartOf(model);
}

}  // namespace qm
