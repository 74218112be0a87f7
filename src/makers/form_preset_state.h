#pragma once

#include <string>

namespace qm {

// What the forms palette hands to the Form Elements dialog: the element
// type ("Text", "Textarea", "Checkbox", "Radio", "Select", "Image",
// "Submit" or "Password") of the button pressed last; empty until one is.
struct FormPresetState {
  std::string PresetElementType;
};

}  // namespace qm
