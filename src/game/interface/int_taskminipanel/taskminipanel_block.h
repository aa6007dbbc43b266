#pragma once
// The facade's mini task panel block, installed by the facade's extension:
// the adder, earlier finds restored from the search's saved progress, the
// countdown to the win and the win itself, forwarding to the widget while
// it is part of the world.
namespace game {

class World;

void PublishTaskMiniPanel(World& world);

}  // namespace game
