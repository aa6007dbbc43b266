/*
 * Names the messages that the HUD and the routing table exchange, so that sender and subscriber
 * share one constant instead of repeating a literal. The array at the end gathers them, and
 * InitEvents logs its size. Its length is written out by hand: an added id needs the count raised,
 * or the array does not compile, while a count set too high leaves empty names at its end.
 */
#pragma once
// The game's own message ids, each valued with its own name. The HUD defines
// Command_Effect_ShowHoHint with its commands.
#include <array>
#include <string_view>

#include "game/shared/interface/widget_ids.h"

namespace game {

inline constexpr std::string_view Event_ButtonGuide_Click = "Event_ButtonGuide_Click";
// Its route passes on the field `hint_state`.
inline constexpr std::string_view Event_ButtonHint_Click = "Event_ButtonHint_Click";
inline constexpr std::string_view Event_ButtonReset_Click = "Event_ButtonReset_Click";
// Its route passes on `skip_ready`.
inline constexpr std::string_view Event_ButtonSkip_Click = "Event_ButtonSkip_Click";
inline constexpr std::string_view Event_ButtonLock_Click = "Event_ButtonLock_Click";
inline constexpr std::string_view Event_ButtonMap_Click = "Event_ButtonMap_Click";
inline constexpr std::string_view Event_ButtonMenu_Click = "Event_ButtonMenu_Click";
inline constexpr std::string_view Event_FrameSubroom_Click = "Event_FrameSubroom_Click";
// Its route passes on `button_id`.
inline constexpr std::string_view Event_Tutorial_Click = "Event_Tutorial_Click";
inline constexpr std::string_view Event_HoHint_NoObjects = "Event_HoHint_NoObjects";
// May carry `ho_name`, as may the Hide message.
inline constexpr std::string_view Event_DialogHo_Show = "Event_DialogHo_Show";
inline constexpr std::string_view Event_DialogHo_Hide = "Event_DialogHo_Hide";
// Its route passes on `notification_type`.
inline constexpr std::string_view Event_PanelNotification_Click = "Event_PanelNotification_Click";
inline constexpr std::string_view Event_ButtonChangeDifficulty_Click =
    "Event_ButtonChangeDifficulty_Click";

// Every id InitEvents defines, in its order.
inline constexpr std::array<std::string_view, 15> kOwnMessageIds = {
    Event_ButtonGuide_Click,       Event_ButtonHint_Click,    Event_ButtonReset_Click,
    Event_ButtonSkip_Click,        Event_ButtonLock_Click,    Event_ButtonMap_Click,
    Event_ButtonMenu_Click,        Event_FrameSubroom_Click,  Event_Tutorial_Click,
    Event_HoHint_NoObjects,        Event_DialogHo_Show,       Event_DialogHo_Hide,
    Event_PanelNotification_Click, Command_Effect_ShowHoHint, Event_ButtonChangeDifficulty_Click,
};

}  // namespace game
