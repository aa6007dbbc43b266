#pragma once
// The modules of the clue chain, the task header with its panels' header
// looks, the complex inventory window and the loading widget.
#include "game/interface/int_cluepopup/clue_popup_widget.h"
#include "game/interface/int_complex_inv_impl/complex_inv_look.h"
#include "game/interface/int_loading_impl/loading_look.h"
#include "game/interface/int_taskheader_impl/taskheader_look.h"
#include "game/interface/int_taskheader_inventory_impl/taskheader_inventory_look.h"
#include "game/interface/int_taskheader_taskpanel_impl/taskheader_taskpanel_look.h"
#include "game/shared/interface/widgets/int_complex_inv/complex_inv_widget.h"
#include "game/shared/interface/widgets/int_loading/loading_widget.h"
#include "game/shared/interface/widgets/int_taskheader/taskheader_widget.h"
