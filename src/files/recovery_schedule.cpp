/*
 * Tracks, for each slot, the first and last change not yet copied and works out due times from
 * them. Due only reports: a slot stays pending until Done erases it.
 */
#include "files/recovery_schedule.h"

namespace qm {

void RecoverySchedule::Changed(int slot, Millis now) {
  const auto [it, added] = pending_.try_emplace(slot, Pending{now, now});
  // The first change stays as it was, so steady typing cannot push the copy past kLongest.
  if (!added) it->second.last = now;
}

std::vector<int> RecoverySchedule::Due(Millis now) const {
  std::vector<int> due;
  for (const auto& [slot, p] : pending_)
    if (p.DueAt() <= now) due.push_back(slot);
  return due;
}

std::optional<RecoverySchedule::Millis> RecoverySchedule::NextDue() const {
  std::optional<Millis> next;
  for (const auto& [slot, p] : pending_)
    if (!next || p.DueAt() < *next) next = p.DueAt();
  return next;
}

}  // namespace qm
