#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/builder_model.h"
#include "base/prompts.h"

namespace qm {

class Workspace;

// One coordinate box of a UseMap shape: its object name and caption.
struct MapCoordinateField {
  std::string_view name;
  std::string_view caption;
};

// A shape of the "Shape" frame: the word written after SHAPE= and the
// coordinate boxes it shows, in order; the other boxes are hidden.
struct MapShape {
  std::string_view word;
  std::array<MapCoordinateField, 6> fields;
  std::size_t fieldCount;
};

// Circle, rectangle, triangle, in the frame's order.
extern const std::array<MapShape, 3> kMapShapes;

// Every coordinate box, Text2 to Text7.
inline constexpr std::array<std::string_view, 6> kMapCoordinateBoxes{"Text2", "Text3", "Text4",
                                                                     "Text5", "Text6", "Text7"};

// The UseMap dialog's boxes as they stand when Insert is pressed.
struct MapAreaFields {
  std::string mapName;                // Text1
  std::array<std::string, 6> coords;  // Text2 .. Text7
  std::string url;                    // Combo1
  std::string target;                 // Text9
};

// The client-side image map behind the UseMap dialog: the MAP line once,
// then one AREA line per Insert, until Done closes the map. The dialog
// stays open between areas. The shape word is the program-level
// MapAreaShape, kept between openings; an Insert still needs a shape picked
// in this opening, so that no AREA is ever written with a shape the user
// does not see. It is the model the UseMap dialog opens over.
class ImageMapBuilder : public DialogModel {
 public:
  static constexpr std::string_view kMapName = "Text1";
  static constexpr std::string_view kUrl = "Combo1";
  static constexpr std::string_view kTarget = "Text9";
  static constexpr std::string_view kFirstShape = "Option1(0)";
  static constexpr std::string_view kDefaultUrl = "http://";

  static constexpr std::string_view kNeedUrl = "Enter URL to link image area to.";
  static constexpr std::string_view kNeedName = "Enter a name for your image map.";
  static constexpr std::string_view kNeedShape = "Pick the shape of the image area: circle, rectangle or triangle.";

  explicit ImageMapBuilder(Workspace& workspace) : workspace_(workspace) {}

  bool MapStarted() const { return mapStarted_; }
  bool ShapePicked() const { return shapePicked_; }

  // A shape option clicked: MapAreaShape takes its word. Returns the shape.
  const MapShape& PickShape(std::size_t index);

  // The Insert button (InsertMapArea): the undo snapshot, the URL check,
  // the map-name check while no MAP line is written, the shape check; a
  // failure is shown as an OK box and nothing is written. Otherwise the MAP
  // line (the first time) and one AREA line go in at the caret. Returns the
  // failure, or none when the area was written and the coordinate boxes are
  // to be emptied.
  std::optional<BuilderMessage> InsertMapArea(const MapAreaFields& fields);

  // The Done button: "</MAP>" at the caret, whether or not a map was started.
  void Done();

  // The AREA line of one area with the given shape word, CRLF included.
  static std::string AreaLine(std::string_view shape, const MapAreaFields& fields);

 private:
  Workspace& workspace_;
  bool mapStarted_ = false;
  bool shapePicked_ = false;
};

}  // namespace qm
