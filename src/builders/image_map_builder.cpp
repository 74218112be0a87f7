/*
 * Writes a client-side image map into the active editor piece by piece. PickShape stores the shape
 * word in the workspace's ImageMapState, InsertMapArea reads it back to build each AREA line, and
 * Done writes the closing tag. The two flags belong to one builder object, while the shape word
 * outlives it.
 */
#include "builders/image_map_builder.h"

#include "base/app_state.h"
#include "base/ascii.h"
#include "base/edit_surface.h"
#include "base/undo_snapshot.h"
#include "base/workspace.h"
#include "builders/image_map_state.h"

namespace qm {

const std::array<MapShape, 3> kMapShapes{{
    {"Circle",
     {{{"Text2", "Circle center X-coordinate:"},
       {"Text3", "Circle center Y-coordinate:"},
       {"Text4", "Circle radius:"}}},
     3},
    {"Rect",
     {{{"Text2", "Upper left X-coordinate:"},
       {"Text3", "Upper left Y-coordinate:"},
       {"Text4", "Lower right X-coordinate:"},
       {"Text5", "Lower right Y-coordinate:"}}},
     4},
    {"Poly",
     {{{"Text2", "First vertex X-coordinate:"},
       {"Text3", "First vertex Y-coordinate:"},
       {"Text4", "Second vertex X-coordinate:"},
       {"Text5", "Second vertex Y-coordinate:"},
       {"Text6", "Third vertex X-coordinate:"},
       {"Text7", "Third vertex Y-coordinate:"}}},
     6},
}};

const MapShape& ImageMapBuilder::PickShape(std::size_t index) {
  // at() throws on an index past the table, before the stored word or the flag changes.
  const MapShape& shape = kMapShapes.at(index);
  workspace_.Record<ImageMapState>().MapAreaShape = std::string(shape.word);
  shapePicked_ = true;
  return shape;
}

// Circle uses three values, Rect four and any other word six. With boxes 1 to 6 the coordinates
// read "1,2 3", "1,2 3,4" and "1,2 3,4 5,6".
std::string ImageMapBuilder::AreaLine(std::string_view shape, const MapAreaFields& f) {
  const auto& c = f.coords;
  // Points are x,y; values are separated by one space.
  std::string coords = c[0] + "," + c[1] + " " + c[2];
  if (shape == "Rect")
    coords += "," + c[3];
  else if (shape != "Circle")
    coords += "," + c[3] + " " + c[4] + "," + c[5];
  std::string line = "<AREA SHAPE=" + std::string(shape) + " COORDS=\"" + coords + "\"";
  line += " HREF=\"" + f.url + "\"";
  if (!f.target.empty()) line += " TARGET=\"" + f.target + "\"";
  line += ">\r\n";
  return line;
}

std::optional<BuilderMessage> ImageMapBuilder::InsertMapArea(const MapAreaFields& fields) {
  EditSurface* editor = workspace_.ActiveEditor();
  if (!editor) return std::nullopt;
  // This runs before the checks, so a refused Insert reaches it too.
  CaptureActiveText(workspace_.state().snapshot, *editor);
  std::optional<BuilderMessage> failed;
  // Only the first failure is reported: URL, then map name, then shape. The name matters only
  // until the MAP line is written.
  if (fields.url.empty() || EqualsNoCase(fields.url, kDefaultUrl))
    failed = BuilderMessage{std::string(kNeedUrl), std::string(kUrl)};
  else if (!mapStarted_ && fields.mapName.empty())
    failed = BuilderMessage{std::string(kNeedName), std::string(kMapName)};
  else if (!shapePicked_)
    failed = BuilderMessage{std::string(kNeedShape), std::string(kFirstShape)};
  if (failed) {
    workspace_.services().prompts.Message(failed->text);
    return failed;
  }
  std::string text;
  if (!mapStarted_) text = "<MAP NAME=\"" + fields.mapName + "\">\r\n";
  text += AreaLine(workspace_.Record<ImageMapState>().MapAreaShape, fields);
  editor->SetSelText(text);
  // Set only after the text has gone in, so a refused first Insert still leaves the MAP line to be
  // written by the next one.
  mapStarted_ = true;
  return std::nullopt;
}

void ImageMapBuilder::Done() {
  if (EditSurface* editor = workspace_.ActiveEditor()) editor->SetSelText("</MAP>");
}

}  // namespace qm
