#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// `interface`: tutorial box, dialogue view, cut-scenes, modal window, pause.
struct InterfaceOverlays {};

}  // namespace game
