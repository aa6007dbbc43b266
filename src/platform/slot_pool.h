#pragma once
// Memory for many objects of one size, taken and given back without the
// allocator: a scene object is too big for its quick per-size caches, and
// the thousands a room load makes and the last one's delete frees left it
// sorting and merging its bins, more each time the room doubled. Slots are
// reused last given, first taken, and kept until the pool goes. Under
// AddressSanitizer each slot is its own allocation, so that a use after
// delete is still caught.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace platform {

#if defined(__SANITIZE_ADDRESS__)
#define HOG_SLOT_POOL_PASSTHROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOG_SLOT_POOL_PASSTHROUGH 1
#endif
#endif

template <std::size_t Size, std::size_t Align>
class SlotPool {
 public:
  SlotPool() = default;
  SlotPool(const SlotPool&) = delete;
  SlotPool& operator=(const SlotPool&) = delete;

  void* Take() {
#ifdef HOG_SLOT_POOL_PASSTHROUGH
    return ::operator new(Size, std::align_val_t{Align});
#else
    if (free_.empty()) Grow();
    void* slot = free_.back();
    free_.pop_back();
    return slot;
#endif
  }

  void Give(void* slot) {
#ifdef HOG_SLOT_POOL_PASSTHROUGH
    ::operator delete(slot, std::align_val_t{Align});
#else
    free_.push_back(slot);
#endif
  }

 private:
  struct alignas(Align) Slot {
    std::byte bytes[Size];
  };

  void Grow() {
    // Chunks double up to a limit, so a small world stays small.
    const std::size_t count = chunks_.size() < kDoublings ? kFirstChunk << chunks_.size() : kMaxChunk;
    chunks_.push_back(std::make_unique_for_overwrite<Slot[]>(count));
    Slot* chunk = chunks_.back().get();
    for (std::size_t k = count; k-- > 0;) free_.push_back(&chunk[k]);
  }

  static constexpr std::size_t kFirstChunk = 16;
  static constexpr std::size_t kDoublings = 6;
  static constexpr std::size_t kMaxChunk = kFirstChunk << kDoublings;
  std::vector<std::unique_ptr<Slot[]>> chunks_;
  std::vector<void*> free_;
};

}  // namespace platform
