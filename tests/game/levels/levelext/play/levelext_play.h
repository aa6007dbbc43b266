#pragma once
// The bonus chapter as its play-through meets it: the menu's modules beside
// the chapter's, and a player whose story is won, as chapter 3's
// play-through leaves the record, standing in the main menu.
#include <string>
#include <vector>

#include "game/levels/levelext/levelext_table.h"
#include "game/levels/menu/menu_modules.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "game/shared/profile/profile_record.h"
#include "platform/hit_test.h"
#include "support/chapter/chapter_play.h"
#include "support/chapter/story_won_record.h"
#include "support/play/play_menu.h"
#include "support/play/play_rig.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

// The chapter and the menu world its extras lead in from and its credits
// lead back to.
inline ChapterRigSetup LevelextPlaySetup() {
  ChapterRigSetup setup = ChapterPlaySetup(game::levelext::LevelextSpec());
  setup.content = [chapter = setup.content](platform::ModuleRegistry& registry,
                                            ChapterJournal& journal) {
    game::RegisterMenuModules(registry);
    chapter(registry, journal);
  };
  return setup;
}

// The won story's player launches the game into its main menu.
inline bool BeginInTheMainMenu(PlayRig& rig) {
  rig.NewProfile();
  rig.Save(StoryWonRecord(rig.platform().log()));
  if (rig.on_run) rig.on_run(rig.platform());
  rig.platform().Launch(game::paths::kCommon);
  rig.Run([&] { rig.hubs().common.LevelSwitch("menu", std::string("game")); });
  return WaitForMainMenu(rig);
}

// Where the full bar covers a way: by the map, whose last screen opens on
// its first part; the rooms from the armory on lie on its second. The open
// map covers the hint button, so nobody asks it there.
inline std::vector<PlayStep> ByMapToTheSecondPart(const std::string& room) {
  return {play::OpenMap(), play::Click("spr_map_screen_4_arrow_1", 1.5).NoHint(),
          play::TravelByMap(room).NoHint()};
}

// An object the bar covers at its middle, clicked where it still shows
// above it, as a player would.
inline PlayStep ClickWhereItShows(const std::string& object, double settle) {
  return play::Solve(
             object,
             [object](PlayRig& rig) -> std::string {
               const platform::Object* o = rig.scene().Find(object);
               if (!o) return object + " does not exist";
               const platform::Vec2 middle = platform::InputAreaCentre(rig.scene(), *o);
               for (double up = 0.0; up <= 200.0; up += 8.0) {
                 const platform::Vec2 at{middle.x, middle.y - up};
                 if (rig.platform().input().HitAt(at) != o) continue;
                 rig.PressAt(at);
                 rig.ReleaseAt(at);
                 return "";
               }
               return object + " shows nowhere above the bar";
             },
             HintExpect::Step)
      .Settle(settle);
}

// From the main menu through the extras' door: a new bonus run in casual
// mode.
inline std::vector<PlayStep> ExtrasToTheBonusChapter() {
  using namespace play;
  return {
      Click("obj_menu_but_extra", 3.0).NoHint(),
      Click("btn_extra_bonus_chapter", 2.0).NoHint(),
      Click("dialog_gamemode_casual_check", 0.5).NoHint(),
      Click("dialog_gamemode_button_center", 3.0).NoHint(),
  };
}

}  // namespace testing_support::levelext_visits
