#pragma once

namespace qm {

class CommandHandlers;

// FormElement opens the Form Maker; FormStuff opens Form Elements for the
// element type of the palette button that ran it (SSCommand26 indexes 1 to
// 8), which it first stores as PresetElementType. Both need an open
// document.
void RegisterFormCommands(CommandHandlers& handlers);

}  // namespace qm
