#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace qm {

// The records the subsystems keep between commands (a dialog's last
// choices, what one builder hands to the next), one per record type. A
// record is made with its default value the first time it is asked for and
// lives as long as the store. The store knows no record type: each
// subsystem declares its record beside itself and asks for it by type.
class RecordStore {
 public:
  RecordStore() = default;
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;

  template <class Record>
  Record& Get() {
    std::unique_ptr<Slot>& slot = slots_[std::type_index(typeid(Record))];
    if (!slot) slot = std::make_unique<Holder<Record>>();
    return static_cast<Holder<Record>&>(*slot).record;
  }

 private:
  struct Slot {
    virtual ~Slot() = default;
  };
  template <class Record>
  struct Holder final : Slot {
    Record record{};
  };

  std::map<std::type_index, std::unique_ptr<Slot>> slots_;
};

}  // namespace qm
