#include "platform/core/handle.h"

namespace engine {

// Never destroyed: objects still alive at program exit free their slots during static
// teardown, after any ordinary static here would already be gone.
std::vector<std::uint32_t>& HandleTable::FreeList() {
    static auto* list = new std::vector<std::uint32_t>;
    return *list;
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
