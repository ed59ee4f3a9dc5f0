// A steady frame of a district room allocates nothing on the heap. Allocations are counted
// through the sanitizer's allocation hook in sanitizer builds, and by a counting global
// operator new (in this test binary only) otherwise.
#include <atomic>
#include <cstdlib>
#include <new>

#include "../shell/flow_fixture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_COUNT_WITH_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KV_COUNT_WITH_SANITIZER 1
#endif

namespace {
std::atomic<long long> gAllocations{0};
std::atomic<bool> gCounting{false};

void Count() {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

#ifdef KV_COUNT_WITH_SANITIZER
// The sanitizer runtime's hook (declared here: GCC ships no header for it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));
namespace {
void OnMalloc(const volatile void*, std::size_t) {
    Count();
}
void OnFree(const volatile void*) {}
void InstallCounter() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
    (void)installed;
}
}  // namespace
#else
void* operator new(std::size_t n) {
    Count();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    Count();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
namespace {
void InstallCounter() {}
}  // namespace
#endif

namespace {
// The store's periodic write in those frames is the only allowed source.
constexpr long long kAllowance = 0;
}  // namespace

class SteadyFrameTest : public FlowTest {};

TEST_F(SteadyFrameTest, AHundredSteadyDistrict1FramesAllocateNothing) {
    InstallCounter();
    engine::Prefs::SetInt("FirstPlay", 1);
    engine::Prefs::SetInt("PolicyAgreement", 1);
    engine::Prefs::SetInt("TutorCopComplete", 1);  // the police tip seen: normal play
    engine::Prefs::SetInt("ItemsTutorialShown", 1);
    engine::Prefs::SetInt("TutorComplete", 1);
    engine::Prefs::SetInt("Level", 3);
    engine::Prefs::SetInt("Cash", 5000);
    for (int n = 1; n <= 5; ++n) engine::Prefs::SetInt("Pots" + std::to_string(n) + "Type1", 1);
    Globals::curDistrictNum = 1;
    Scene("District1");
    Frames(600);  // past the loading screen and every first-time set-up
    ASSERT_EQ(engine::World::ActiveSceneName(), "District1");
    gAllocations = 0;
    gCounting = true;
    Frames(100);
    gCounting = false;
    EXPECT_LE(gAllocations.load(), kAllowance) << "heap allocations in 100 steady frames";
}
