#pragma once
// One entry of a hub: a typed callable that its owner publishes at Init and
// that callers look up at every call, so it can be swapped at run time (the
// replay rooms replace AddSubscriber and the inventory operations for the
// length of a hook). Calling an entry that is not set writes a trace line and
// answers the result type's default.
//
// An alias is an entry that reaches another hub's entry: it looks the owner
// up at every call, so a swap on the owner reaches the callers of the alias
// too. An entry cannot be copied into another, so a snapshot of an owner's
// function cannot be taken by accident.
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

  // What stands on an entry, kept by a hook that replaces the entry for its
  // length and put back at its end. It cannot be called or published.
  class Standing {
   private:
    friend class HubFn;
    Function fn_;
    const HubFn* owner_ = nullptr;
  };

  explicit HubFn(std::string_view name = {}) : name_(name) {}
  HubFn(const HubFn&) = delete;
  HubFn& operator=(const HubFn&) = delete;
  // Only for a hub rebuilt empty at a start (`hubs.cmn = Cmn{}`); an alias
  // that reaches this entry keeps reaching it.
  HubFn& operator=(HubFn&& fresh) noexcept {
    fn_ = std::move(fresh.fn_);
    owner_ = fresh.owner_ == this ? nullptr : fresh.owner_;
    return *this;
  }

  HubFn& operator=(Function fn) {
    fn_ = std::move(fn);
    owner_ = nullptr;
    return *this;
  }

  // Makes this entry an alias of `owner`, which must outlive it (both live
  // in the hubs of one world). An entry cannot reach itself.
  void Reach(const HubFn& owner) {
    fn_ = nullptr;
    owner_ = &owner == this ? nullptr : &owner;
  }

  Standing Keep() const {
    Standing kept;
    kept.fn_ = fn_;
    kept.owner_ = owner_;
    return kept;
  }
  void PutBack(Standing kept) {
    fn_ = std::move(kept.fn_);
    owner_ = kept.owner_;
  }

  // An alias is set while its owner is.
  explicit operator bool() const { return owner_ ? static_cast<bool>(*owner_) : bool(fn_); }
  std::string_view Name() const { return name_; }

  // Not a template, so callers may pass braced lists and other conversions.
  R operator()(Args... args) const {
    if (owner_ && *owner_) return (*owner_)(std::forward<Args>(args)...);
    if (owner_ || !fn_) {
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
  const HubFn* owner_ = nullptr;
};

}  // namespace game
