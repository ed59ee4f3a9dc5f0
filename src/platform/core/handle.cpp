#include "platform/core/handle.h"

namespace engine {

std::vector<HandleTable::Slot>& HandleTable::Slots() {
    static std::vector<Slot> slots;
    return slots;
}
std::vector<std::uint32_t>& HandleTable::FreeList() {
    static std::vector<std::uint32_t> list;
    return list;
}

std::uint32_t HandleTable::Alloc(Handled* p) {
    auto& slots = Slots();
    auto& free = FreeList();
    if (!free.empty()) {
        std::uint32_t i = free.back();
        free.pop_back();
        slots[i].ptr = p;
        return i;
    }
    slots.push_back({p, 1});
    return static_cast<std::uint32_t>(slots.size() - 1);
}

void HandleTable::Free(std::uint32_t index) {
    auto& slot = Slots()[index];
    slot.ptr = nullptr;
    // Generation 0 is reserved for the empty Ref; skip it when wrapping.
    if (++slot.gen == 0) slot.gen = 1;
    FreeList().push_back(index);
}

}  // namespace engine
