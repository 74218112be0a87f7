#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace qm {

// When each document's recovery copy is due: a fixed quiet time after its
// last change, and no later than a longest wait after the first change not
// yet copied, so that a copy is made while typing goes on. Times are
// milliseconds of a steady clock, given by the caller.
class RecoverySchedule {
 public:
  using Millis = std::int64_t;
  static constexpr Millis kQuiet = 2000;
  static constexpr Millis kLongest = 30000;

  void Changed(int slot, Millis now);
  // The slot's copy was written, or is wanted no more.
  void Done(int slot) { pending_.erase(slot); }
  // The slots whose copy is due at `now`, in slot order.
  std::vector<int> Due(Millis now) const;
  // When the next copy falls due; nothing when none is waiting.
  std::optional<Millis> NextDue() const;
  bool Waiting(int slot) const { return pending_.count(slot) != 0; }

 private:
  struct Pending {
    Millis first = 0;  // the first change not yet copied
    Millis last = 0;
    Millis DueAt() const { return last + kQuiet < first + kLongest ? last + kQuiet : first + kLongest; }
  };
  std::map<int, Pending> pending_;
};

}  // namespace qm
