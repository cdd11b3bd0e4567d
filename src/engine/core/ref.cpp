/*
 * Hands every Referent a slot in a shared table, through which Refs find it or learn that it has
 * died. Freed slots are reused, and nothing here is locked.
 */
#include "engine/core/ref.h"

#include <vector>

#include "engine/core/fault.h"

namespace kerb {
namespace {

std::vector<std::uint32_t>& freeSlots() {
    static std::vector<std::uint32_t> slots;
    return slots;
}

}  // namespace

// Until the first Referent exists this lone slot answers for empty Refs.
Referent::Slot* Referent::slots_ = [] {
    static Slot neverHeld{};
    return &neverHeld;
}();

Referent::Referent() {
    static std::vector<Slot> table(1);
    if (auto& free = freeSlots(); !free.empty()) {
        slot_ = free.back();
        free.pop_back();
    } else {
        slot_ = std::uint32_t(table.size());
        table.emplace_back();
        // Growing may move the table, so the shared pointer is refreshed each time.
        slots_ = table.data();
    }
    slots_[slot_].holder = this;
}

Referent::~Referent() {
    // Raising the generation before the slot is reused keeps old Refs from matching its next
    // holder.
    slots_[slot_] = {nullptr, slots_[slot_].generation + 1};
    freeSlots().push_back(slot_);
}

void Referent::throwEmpty(const std::type_info& type) { throw Fault("used an empty reference to " + className(type)); }

}  // namespace kerb
