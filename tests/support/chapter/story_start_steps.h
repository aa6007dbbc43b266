/*
 * Builds the expected text of a chapter's start as one flat list of strings, one per call, for a
 * test to hold against what was recorded. Only the load line depends on the arguments; all the
 * other entries are fixed text, the same for every chapter. The position of an entry is its place
 * in the sequence, so a call that moves in the start has to move here too.
 */
#pragma once
// The calls a story chapter's start makes, as the start spy records them:
// the HUD rows, the load with its jump key ("-" when none), then the set-up
// calls in their order.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/levels/common/chapter/chapter_table.h"

namespace testing_support {

// The jump key goes into the load line exactly as given: the caller passes "-" itself for no jump,
// since an empty string is not turned into one.
inline std::vector<std::string> StoryStartSteps(const game::ChapterSpec& spec,
                                                const std::string& jump) {
  // A widget row ends in a number or in "-", while the other HUD calls are a bare name with no
  // arguments.
  std::vector<std::string> steps = {"WidgetAdd InterfaceWidget_Pause 10000000",
                                    "WidgetAdd InterfaceWidget_BtnMenu 15",
                                    "WidgetAdd InterfaceWidget_BtnHint 15",
                                    "WidgetAdd InterfaceWidget_BtnSkip 15",
                                    "WidgetAdd InterfaceWidget_InfoPanel 12",
                                    "WidgetAdd InterfaceWidget_Inventory 14",
                                    "WidgetAdd InterfaceWidget_TaskPanel 12",
                                    "WidgetAdd InterfaceWidget_ItemPanel 11",
                                    "WidgetAdd InterfaceWidget_Effects 15",
                                    "WidgetAdd InterfaceWidget_BtnMap 15",
                                    "WidgetAdd InterfaceWidget_DialogHo 16",
                                    "WidgetAdd InterfaceWidget_FrameSubroom 8",
                                    "WidgetAdd InterfaceWidget_Popup 30",
                                    "WidgetAdd InterfaceWidget_BlackBarText 1480",
                                    "WidgetAdd InterfaceWidget_Dialog -",
                                    "WidgetAdd InterfaceWidget_DialogVideo 26",
                                    "WidgetAdd InterfaceWidget_DialogCharacter 26",
                                    "WidgetAdd InterfaceWidget_StrategyGuide -",
                                    "WidgetAdd InterfaceWidget_Window -",
                                    "WidgetAdd InterfaceWidget_Tutorial 27",
                                    "WidgetAdd InterfaceWidget_Map 26",
                                    "WidgetAdd InterfaceWidget_BtnGuide 16",
                                    "ButtonLockAdd",
                                    "ButtonTaskAdd",
                                    "ButtonResetAdd",
                                    "ButtonChangeDifficultyAdd",
                                    "LockAdd",
                                    "DialogHintAdd",
                                    "DialogTaskAdd",
                                    "DeployInvAdd",
                                    "WidgetTaskMiniPanelAdd",
                                    "CluePopupAdd",
                                    "BtnCollectibles2Add",
                                    "BtnCollectiblesAdd",
                                    "AchievementsAdd"};
  // Modules are joined by commas without spaces: name "level1", type "std", room "rm_a", jump "-"
  // and modules "a" and "b" give "LevelLoad level1 std rm_a - a,b". With no modules the line still
  // ends in the space after the jump key.
  steps.push_back(fmt::format("LevelLoad {} {} {} {} {}", spec.name, spec.progress_type,
                              spec.start_room, jump, fmt::join(spec.menu_modules, ",")));
  // Appended after the load line, so these always close the list.
  for (const char* step :
       {"DeployInvRelationsCreate", "UpdatePerformanceMode", "Collectibles2Load",
        "SetCollectEventDone", "TutorialSetParams", "KeyUpdate", "PlayMusEnv"})
    steps.push_back(step);
  return steps;
}

}  // namespace testing_support
