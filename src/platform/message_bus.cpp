/*
 * Delivers named messages to their subscribers in the order they subscribed. Two maps are kept in
 * step: one from id to subscription, one from message to its ids in order. Sending walks a copy of
 * the id list and looks each id up again, so handlers may subscribe, unsubscribe or send while a
 * dispatch runs.
 */
#include "platform/message_bus.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

SubscriptionId MessageBus::Subscribe(std::string message, MessageHandler handler,
                                     std::optional<OwnerId> owner) {
  if (message.empty() || !handler) return kNoSubscription;
  const SubscriptionId id = next_id_++;
  // Must come before the message is moved into the subscription below.
  order_[message].push_back(id);
  subs_.emplace(id, Subscription{std::move(message), owner.value_or(invoker_.CurrentOwner()),
                                 std::make_shared<const MessageHandler>(std::move(handler))});
  return id;
}

void MessageBus::RemoveFromOrder(const std::string& message, SubscriptionId id) {
  auto it = order_.find(message);
  if (it == order_.end()) return;
  auto& ids = it->second;
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
  if (ids.empty()) order_.erase(it);
}

bool MessageBus::Unsubscribe(SubscriptionId id) {
  auto it = subs_.find(id);
  if (it == subs_.end()) return false;
  // The message text lives in the subscription, so the order list is cleaned before the erase
  // destroys it.
  RemoveFromOrder(it->second.message, id);
  subs_.erase(it);
  return true;
}

void MessageBus::Send(std::string_view message, const Value& payload) {
  const std::string where = "message " + std::string(message);
  if (nesting_ >= kMaxNesting) {
    // Reported through the invoker so it reaches the log and the
    // script-error notice like any other failing callback.
    const std::function<void()> refuse = [] {
      throw std::runtime_error("messages nested too deeply; send dropped");
    };
    invoker_.Call(kPlatformOwner, where, refuse);
    return;
  }
  auto it = order_.find(std::string(message));
  if (it == order_.end()) return;
  // A handler subscribed during this dispatch is not in the copy and hears only later sends.
  const std::vector<SubscriptionId> snapshot = it->second;
  ++nesting_;
  for (SubscriptionId id : snapshot) {
    auto sub = subs_.find(id);
    if (sub == subs_.end()) continue;  // removed earlier in this dispatch
    // Held here so a handler that unsubscribes itself stays alive while it runs.
    const std::shared_ptr<const MessageHandler> handler = sub->second.handler;
    invoker_.Call(sub->second.owner, where, *handler, payload);
  }
  // Reached even when a handler throws, because the invoker catches the failure; otherwise the
  // depth would creep up to the limit.
  --nesting_;
}

// Walks all subscriptions, since none are indexed by owner; erase returns the next position, so
// only the other branch advances.
void MessageBus::DropOwner(OwnerId owner) {
  for (auto it = subs_.begin(); it != subs_.end();) {
    if (it->second.owner == owner) {
      RemoveFromOrder(it->second.message, it->first);
      it = subs_.erase(it);
    } else {
      ++it;
    }
  }
}

std::size_t MessageBus::Count(std::string_view message) const {
  auto it = order_.find(std::string(message));
  return it == order_.end() ? 0 : it->second.size();
}

}  // namespace platform
