#include "makers/maker_dialogs.h"

namespace qm {

void RegisterMakerDialogs(QtPrompts&, Workspace&) {}

}  // namespace qm
