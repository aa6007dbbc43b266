#pragma once
// The multitouch rule of phones and tablets for the object being entered:
// tablets take two fingers only in hidden-object scenes, phones everywhere
// but in zoom zones. Desktops are left alone.
#include <string_view>

#include "platform/platform.h"

namespace game {

void SetMultiTouch(platform::Platform& platform, std::string_view room_object);

}  // namespace game
