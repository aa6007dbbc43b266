// The medium's room's hooks: the fountain zone's callbacks, the pairs game's
// build, frame and win steps, and the operations the game's buttons and the
// mirror's drop name.
#include "game/levels/level3/rm_mediumsroom3/mediumsroom3.h"

namespace game::level3 {

namespace {

constexpr const char* kRoomEnv = "audio/level3/aud_mediumsroom3_env";
constexpr const char* kFountainZoneEnv = "audio/level3/aud_zz_fountain_env";
constexpr const char* kRecipe = "get_potionrecipe";

}  // namespace

MediumsRoom3::MediumsRoom3()
    : RoomBase(kRoom), pairs_(*this, [this] { RunSteps({steps::Sequence("win_blackthorn")}); }) {
  RegisterHooks();
  DefineOperations();
}

void MediumsRoom3::RegisterHooks() {
  AddHook("stop_all", [this] {
    Act().StopMusic();
    Act().StopAmbience();
  });
  AddHook("random_music", [this] { Act().BackgroundMusic(); });
  AddTest("zone_open", [this] { return Act().InZone(); });
  // The shared smoke of both views goes under the second, so it does not jump.
  AddHook("neil_smoke", [this] {
    const ContentActions act = Act();
    for (const char* smoke : {"anm_mediumsroom3_neil2_static_1", "anm_mediumsroom3_neil2_static_2"})
      act.Attach(smoke, "obj_mediumsroom3_neil2_get", true);
  });
  AddHook("blackthorn_init", [this] { pairs_.Init(); });
  AddHook("blackthorn_show", [this] { pairs_.ShowFrame(); });
  AddHook("blackthorn_hide", [this] { Act().HideMiniGame(BlackthornPairs::kName); });
  AddHook("blackthorn_done",
          [this] { SetWonLive(BlackthornPairs::kWinEvent, BlackthornPairs::kZone); });
}

void MediumsRoom3::DefineOperations() {
  DefinePuzzleOperations(BlackthornPairs::kWinEvent,
                         {.init = [this] { pairs_.Init(); },
                          .skip = [this] { pairs_.Skip(); },
                          .reset = [this] { pairs_.Reset(); },
                          .win = [this] { RunSteps({steps::Sequence("win_blackthorn")}); }});
  // The mirror's second drop is named after the solution without its 3.
  DefinePredicate("use_allseeingsolution", [this](const platform::Value& sender) {
    return CallPredicate("use_allseeingsolution3", sender).value_or(false);
  });
}

ZoneHooks MediumsRoom3::FountainHooks() {
  return {.Open =
              [this] {
                if (!Done(kRecipe)) Act().Ambience({kRoomEnv, kFountainZoneEnv});
              },
          .Close = [this] {
            RunSteps({steps::IfDone("use_materialitypotion",
                                    {steps::IfNotDone("see_ghostlyarmy",
                                                      {steps::Sequence("see_ghostlyarmy")})}),
                      steps::Hook("room_ambience")});
          }};
}

}  // namespace game::level3
