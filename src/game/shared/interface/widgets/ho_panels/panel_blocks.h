#pragma once
// The facade's hidden-object panel blocks: the bookkeeping of the item,
// task and mini task panels (earlier finds restored from the saved
// progress, the countdown to the win, the win itself), forwarding to the
// panel widgets while they are part of the world.
namespace game {

class World;
struct Interface;

// The item and task panel operations of `interface`.
void PublishHoPanelBlocks(World& world);
// The item panel operations alone (part of the above).
void PublishItemPanelBlock(World& world, Interface& hub);

}  // namespace game
