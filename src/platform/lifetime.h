#pragma once
// Which module world a callback belongs to. Every callback the platform keeps
// (object handlers, track and timer ends, flights, bus subscriptions) is tagged
// with its owner; when a world ends its callbacks are never called again.
#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

using OwnerId = std::uint64_t;
constexpr OwnerId kPlatformOwner = 0;

class Lifetime {
 public:
  OwnerId Current() const { return current_; }
  bool IsAlive(OwnerId owner) const { return owner == kPlatformOwner || owner == current_; }
  // Ends the current world; the next one gets a fresh id.
  OwnerId BeginNextWorld() { return ++current_; }

 private:
  OwnerId current_ = 1;
};

// A callback with no arguments and its owner.
struct OwnedCallback {
  OwnerId owner = kPlatformOwner;
  std::function<void()> fn;
  explicit operator bool() const { return static_cast<bool>(fn); }
};

}  // namespace platform
