#pragma once
// Runs game callbacks on behalf of the platform: skips callbacks whose world
// has ended, and turns a failure inside a callback into the script-error
// notice instead of ending the game.
#include <exception>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/lifetime.h"
#include "platform/log.h"
#include "platform/value.h"

namespace platform {

class Invoker {
 public:
  using ErrorSink = std::function<void(const Value& record)>;

  Invoker(Lifetime& lifetime, Log& log) : lifetime_(lifetime), log_(log) {}

  // Where failures go (the platform sends them as the script-error notice).
  void SetErrorSink(ErrorSink sink) { sink_ = std::move(sink); }
  Lifetime& GetLifetime() const { return lifetime_; }
  OwnerId CurrentOwner() const { return lifetime_.Current(); }

  // Calls fn(args...) when its owner is alive. Returns false when skipped or
  // when the callback failed.
  template <typename Fn, typename... Args>
  bool Call(OwnerId owner, std::string_view where, const Fn& fn, Args&&... args) {
    if constexpr (std::is_constructible_v<bool, const Fn&>) {
      if (!static_cast<bool>(fn)) return false;
    }
    if (!lifetime_.IsAlive(owner)) return false;
    try {
      fn(std::forward<Args>(args)...);
      return true;
    } catch (const std::exception& e) {
      Report(where, e.what());
    } catch (...) {
      Report(where, "unknown failure");
    }
    return false;
  }

  bool Call(const OwnedCallback& cb, std::string_view where) { return Call(cb.owner, where, cb.fn); }

 private:
  void Report(std::string_view where, std::string_view what) {
    Value record = {{"where", std::string(where)}, {"message", std::string(what)}};
    log_.Write("script error in " + std::string(where) + ": " + std::string(what));
    if (sink_ && !reporting_) {
      reporting_ = true;  // a failing error handler must not recurse
      try {
        sink_(record);
      } catch (...) {
      }
      reporting_ = false;
    }
  }

  Lifetime& lifetime_;
  Log& log_;
  ErrorSink sink_;
  bool reporting_ = false;
};

}  // namespace platform
