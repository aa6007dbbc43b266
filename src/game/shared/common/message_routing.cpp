#include "game/shared/common/message_routing.h"

#include <fmt/format.h>

#include "game/shared/common/message_ids.h"
#include "game/shared/common/message_routes.h"
#include "game/shared/common/notice_handlers.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

MessageRouting::MessageRouting(World& world) : world_(world) {
  world_.hubs().common.ApplicationClose = [this] { ApplicationClose(world_); };
}

// The ids are constants valued with their own names (message_ids.h); there
// is nothing to make at run time but the record of it.
void MessageRouting::InitEvents() {
  world_.log().Write(fmt::format("common.InitEvents: {} message ids", kOwnMessageIds.size()));
}

void MessageRouting::SubscribeEvents() {
  world_.log().Write("common.SubscribeEvents");
  MessageRoutes::Subscribe(world_.platform());
}

}  // namespace game
