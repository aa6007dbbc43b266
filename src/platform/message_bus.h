#pragma once
// Named messages with record payloads. Dispatch is synchronous and
// re-entrant; every subscription belongs to the platform or to one module
// world, and a world's subscriptions are dropped with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/invoker.h"
#include "platform/lifetime.h"
#include "platform/value.h"

namespace platform {

using SubscriptionId = std::uint64_t;
// Never handed out: a refused subscription answers it.
constexpr SubscriptionId kNoSubscription = 0;

class MessageBus {
 public:
  using MessageHandler = std::function<void(const Value& payload)>;

  explicit MessageBus(Invoker& invoker) : invoker_(invoker) {}

  // The owner defaults to the current world. An empty name or handler is
  // refused with kNoSubscription.
  SubscriptionId Subscribe(std::string message, MessageHandler handler,
                           std::optional<OwnerId> owner = {});
  bool Unsubscribe(SubscriptionId id);
  // Calls the subscribers in subscription order. Subscriptions made during
  // the dispatch wait for the next send; ones removed during it are skipped.
  void Send(std::string_view message, const Value& payload = Value::object());
  void DropOwner(OwnerId owner);

  std::size_t Count(std::string_view message) const;

 private:
  struct Subscription {
    std::string message;
    OwnerId owner = kPlatformOwner;
    std::shared_ptr<const MessageHandler> handler;
  };
  // Nested sends beyond this are refused, so a message that sends itself
  // cannot exhaust the stack.
  static constexpr int kMaxNesting = 64;

  void RemoveFromOrder(const std::string& message, SubscriptionId id);

  Invoker& invoker_;
  SubscriptionId next_id_ = 1;
  int nesting_ = 0;
  std::unordered_map<SubscriptionId, Subscription> subs_;
  // Per message, the live subscriptions in subscription order.
  std::unordered_map<std::string, std::vector<SubscriptionId>> order_;
};

}  // namespace platform
