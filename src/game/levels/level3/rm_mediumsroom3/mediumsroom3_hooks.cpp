// The medium's room's hooks: the ambience that follows the fountain, the
// fountain zone's callbacks, the pairs game's build, frame and win steps,
// the operations the game's buttons and the mirror's drop name, and the
// blackthorn's gate under the expedition.
#include "game/levels/level3/rm_mediumsroom3/mediumsroom3.h"
#include "game/shared/world.h"

namespace game::level3 {

namespace {

constexpr const char* kRoomEnv = "audio/level3/aud_mediumsroom3_env";
constexpr const char* kFountainEnv = "audio/level3/aud_rm_fountain_env";
constexpr const char* kFountainZoneEnv = "audio/level3/aud_zz_fountain_env";
constexpr const char* kRecipe = "get_potionrecipe";

}  // namespace

MediumsRoom3::MediumsRoom3()
    : RoomBase(kRoom), pairs_(*this, [this] { RunSteps({steps::Sequence("win_blackthorn")}); }) {
  RegisterHooks();
  DefineOperations();
}

void MediumsRoom3::RegisterHooks() {
  AddHook("room_ambience", [this] { PlayRoomEnv(); });
  AddHook("stop_all", [this] {
    Act().StopMusic();
    Act().StopAmbience();
  });
  AddHook("random_music", [this] { Act().BackgroundMusic(); });
  AddTest("zone_open", [this] { return Act().InZone(); });
  // The shared smoke of both views goes under the second, so it does not jump.
  AddHook("neil_smoke", [this] {
    platform::SceneGraph& scene = world().platform().scene();
    for (const char* smoke : {"anm_mediumsroom3_neil2_static_1", "anm_mediumsroom3_neil2_static_2"})
      scene.Attach(smoke, "obj_mediumsroom3_neil2_get", true);
  });
  AddHook("blackthorn_init", [this] { pairs_.Init(); });
  AddHook("blackthorn_show", [this] { pairs_.ShowFrame(); });
  AddHook("blackthorn_hide", [this] { Act().HideMiniGame(BlackthornPairs::kName); });
  // Set done without firing, then the live-only room and zone steps.
  AddHook("blackthorn_done", [this] {
    const std::string win = BlackthornPairs::kWinEvent;
    Act().SetDone(win);
    Act().Call(win + "_loc");
    Act().Call(win + "_zz", std::string(BlackthornPairs::kZone));
  });
}

void MediumsRoom3::DefineOperations() {
  DefineOperation("win_blackthorn_init", [this](const platform::Value&) { pairs_.Init(); });
  DefineOperation("win_blackthorn_skip", [this](const platform::Value&) { pairs_.Skip(); });
  DefineOperation("win_blackthorn_reset", [this](const platform::Value&) { pairs_.Reset(); });
  DefineOperation("win_blackthorn", [this](const platform::Value&) {
    RunSteps({steps::Sequence("win_blackthorn")});
  });
  // The mirror's second drop is named after the solution without its 3.
  DefinePredicate("use_allseeingsolution", [this](const platform::Value& sender) {
    return CallPredicate("use_allseeingsolution3", sender).value_or(false);
  });
}

bool MediumsRoom3::Init() {
  const bool ok = RoomBase::Init();
  RegisterStoryHandlers();
  return ok;
}


void MediumsRoom3::RegisterStoryHandlers() {
  // The win's live room step; its zone step changes nothing.
  Act().Subscribe(
      std::string(BlackthornPairs::kWinEvent) + "_loc",
      [this] { RunSteps({steps::CheckZone(BlackthornPairs::kZone)}); }, std::string(kRoom));
}

void MediumsRoom3::PlayRoomEnv() const {
  if (Done(kRecipe))
    Act().Ambience({kRoomEnv});
  else
    Act().Ambience({kRoomEnv, kFountainEnv});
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

// The room's own ambience in place of the runner's fixed one; under the
// expedition the blackthorn stays shut.
bool MediumsRoom3::PreOpen() {
  RoomBase::PreOpen();
  PlayRoomEnv();
  if (IsExpedition()) {
    platform::SceneGraph& scene = world().platform().scene();
    scene.SetNum(kBlackthornGate, platform::Num::active, 0.0);
    scene.SetNum(kBlackthornGate, platform::Num::input, 0.0);
  }
  return true;
}

}  // namespace game::level3
