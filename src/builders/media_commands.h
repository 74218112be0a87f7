#pragma once

namespace qm {

class CommandHandlers;

// Background Sound (BGSound), Marquee, Embedded Object (EMBEDITEM), Java
// Applet (Applet), Applet Parameter (Parametr), the horizontal rule (HRForm),
// Special Characters (Vowels) and Format Characters (FormatChar): each opens
// its dialog through the prompts, over a fresh model, when a document is
// open. Format Characters wraps the selection once its dialog was accepted.
void RegisterMediaCommands(CommandHandlers& handlers);

}  // namespace qm
