#pragma once
// `cmn`: the functions and state that all modules of one world share. Its
// parts come from their owners: the framework core (state, event bus, screen
// and trace), the rules layer and the services layer.
#include "game/shared/hubs/cmn_back_key.h"
#include "game/shared/hubs/cmn_bus.h"
#include "game/shared/hubs/cmn_interaction.h"
#include "game/shared/hubs/cmn_port.h"
#include "game/shared/hubs/cmn_rules.h"
#include "game/shared/hubs/cmn_runs.h"
#include "game/shared/hubs/cmn_screen.h"
#include "game/shared/hubs/cmn_services.h"
#include "game/shared/hubs/cmn_state.h"
#include "game/shared/hubs/cmn_waiting.h"

namespace game {

struct Cmn : CmnState,
             CmnBus,
             CmnScreen,
             CmnRules,
             CmnServices,
             CmnInteraction,
             CmnRuns,
             CmnBackKey,
             CmnPort,
             CmnWaiting {};

}  // namespace game
