#pragma once
// A few values most objects never set, kept apart from the object and made
// when the first is set, so that a room's thousands of objects stay small.
// An unset slot reads as empty; a copy is deep.
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace platform {

template <typename T, std::size_t N>
class LazySlots {
 public:
  LazySlots() = default;
  LazySlots(const LazySlots& other) { *this = other; }
  LazySlots& operator=(const LazySlots& other) {
    if (this != &other) slots_ = other.slots_ ? std::make_unique<Slots>(*other.slots_) : nullptr;
    return *this;
  }
  LazySlots(LazySlots&&) noexcept = default;
  LazySlots& operator=(LazySlots&&) noexcept = default;

  const T& operator[](std::size_t i) const {
    static const T none{};
    return slots_ ? (*slots_)[i] : none;
  }
  void Set(std::size_t i, T v) {
    if (!slots_) {
      if (IsEmpty(v)) return;
      slots_ = std::make_unique<Slots>();
    }
    (*slots_)[i] = std::move(v);
  }

 private:
  static bool IsEmpty(const std::string& v) { return v.empty(); }
  template <typename U>
  static bool IsEmpty(const std::optional<U>& v) {
    return !v;
  }
  using Slots = std::array<T, N>;
  std::unique_ptr<Slots> slots_;
};

}  // namespace platform
