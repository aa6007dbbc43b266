#include "game/shared/common/message_routing.h"

#include <fmt/format.h>

#include "game/shared/common/message_ids.h"
#include "game/shared/world.h"

namespace game {

void MessageRouting::InitEvents() {
  world_.log().Write(fmt::format("common.InitEvents: {} message ids", kOwnMessageIds.size()));
}

void MessageRouting::SubscribeEvents() { world_.log().Write("common.SubscribeEvents"); }

}  // namespace game
