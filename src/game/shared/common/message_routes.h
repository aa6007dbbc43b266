#pragma once
// The routing subscriptions of one application run. They are owned by the
// platform, so they outlive every module world; each handler looks up the
// world that is current when its message arrives and acts on that one.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/message_bus.h"
#include "platform/value.h"

namespace platform {
class Platform;
}

namespace game {

class World;

class MessageRoutes : public std::enable_shared_from_this<MessageRoutes> {
 public:
  using Handler = std::function<void(World&, const platform::Value&)>;

  explicit MessageRoutes(platform::Platform& platform) : platform_(platform) {}

  // Subscribes the whole routing table in its order.
  static void Subscribe(platform::Platform& platform);
  // Removes every subscription made by Subscribe.
  void UnsubscribeEvents();

 private:
  void SubscribeAll();
  void SubscribeOwnMessages();
  void SubscribeNotices();
  void Route(std::string_view message, Handler handler);
  World* CurrentWorld() const;

  platform::Platform& platform_;
  std::vector<platform::SubscriptionId> ids_;
};

}  // namespace game
