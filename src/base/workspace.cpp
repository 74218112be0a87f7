/*
 * Record lookup is defined here because the header only forward-declares AppState.
 */
#include "base/workspace.h"

#include "base/app_state.h"

namespace qm {

RecordStore& Workspace::Records() { return state().records; }

}  // namespace qm
