#pragma once
// What the framework does with the platform's notices and its own HUD
// messages, each for the world current when the message arrives.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace game {

class World;

// A field of a message record; null when the record or the field is absent.
platform::Value PayloadField(const platform::Value& payload, std::string_view field);
// A named operation of the rules layer; a trace line when it is not there.
void CallRules(World& world, std::string_view op,
               const platform::Value& args = platform::Value::array());

// The developer F-key jump, then the rules layer's key handler.
void HandleCheatKey(World& world, const platform::Value& payload);
// The platform reports a full-screen or wide-screen toggle.
void HandleScreenMode(World& world, const platform::Value& payload);
// Stores the HUD timers and ends a dialogue volume fade.
void ApplicationClose(World& world);
// The rest of the closing: the rules layer's hook and a save of all profiles.
void HandleClosing(World& world);
void HandleScriptError(World& world, const platform::Value& record);
// A trace line naming the handler, then the rules layer's hook.
void HandlePassedNotice(World& world, std::string_view handler, std::string_view rules_op);

}  // namespace game
