#pragma once
// One entry of a hub: a typed callable that its owner publishes at Init and
// that callers look up at every call, so it can be swapped at run time (the
// replay rooms replace AddSubscriber and the inventory operations for the
// length of a hook). Calling an entry that is not set writes a trace line and
// answers the result type's default.
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace game {

// Where hub traces go; set by the running world.
void HubTrace(std::string_view hub_entry);

template <typename Signature>
class HubFn;

template <typename R, typename... Args>
class HubFn<R(Args...)> {
 public:
  using Function = std::function<R(Args...)>;

  explicit HubFn(std::string_view name = {}) : name_(name) {}
  HubFn(const HubFn&) = default;
  HubFn& operator=(const HubFn&) = default;

  HubFn& operator=(Function fn) {
    fn_ = std::move(fn);
    return *this;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  const Function& Get() const { return fn_; }
  std::string_view Name() const { return name_; }

  // Not a template, so callers may pass braced lists and other conversions.
  R operator()(Args... args) const {
    if (!fn_) {
      HubTrace(name_);
      if constexpr (!std::is_void_v<R>) return R{};
      else return;
    }
    // Copy first: the entry may replace itself while it runs.
    const Function fn = fn_;
    return fn(std::forward<Args>(args)...);
  }

 private:
  std::string_view name_;
  Function fn_;
};

}  // namespace game
