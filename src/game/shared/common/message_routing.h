#pragma once
// The game's own message ids and the routing of HUD messages and platform
// notices to the rules layer, the HUD facade and the framework.
namespace game {

class World;

class MessageRouting {
 public:
  // Publishes ApplicationClose on `common`.
  explicit MessageRouting(World& world);

  // Publishes the message ids; once per application run.
  void InitEvents();
  // Subscribes the routing; once per application run. The subscriptions
  // belong to the platform and reach whichever world is current.
  void SubscribeEvents();

 private:
  World& world_;
};

}  // namespace game
