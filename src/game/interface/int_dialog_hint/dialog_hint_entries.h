#pragma once
// The facade operations of the teleport hint dialog: its adder and the two
// forwarders, which do nothing while the dialog was not added.
#include <string_view>

namespace game {

class World;

inline constexpr std::string_view InterfaceWidget_Dialog_Hint = "InterfaceWidget_Dialog_Hint";

// Publishes DialogHintAdd, DialogHintShow and DialogHintHide on `interface`.
void PublishDialogHint(World& world);

}  // namespace game
