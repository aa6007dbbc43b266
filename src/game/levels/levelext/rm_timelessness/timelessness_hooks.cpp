// The timelessness room's hooks: its ambience by the cerberus's sleep, the
// cerberus's and the waterfall's zone callbacks, the path puzzle's build,
// frame and end, the glass pieces' slot picture and count, the operations
// the puzzle and its buttons name, and the scene's gate under the expedition.
#include "game/levels/levelext/rm_timelessness/timelessness.h"

#include "game/shared/world.h"

namespace game::levelext {

namespace {

constexpr const char* kRoomEnv = "audio/levelext/aud_timelessness_env";
constexpr const char* kRoomWaterfallEnv = "audio/levelext/aud_rm_waterfall_env";
constexpr const char* kRoomCerberusEnv = "audio/levelext/aud_rm_cerberus_env";
constexpr const char* kZoneCerberusEnv = "audio/levelext/aud_zz_cerberus_env";
constexpr const char* kZoneWaterfallEnv = "audio/levelext/aud_zz_waterfall_env";
constexpr const char* kGlassSlot = "inv_pieceofglass33";
constexpr const char* kGlassCount = "pieceofglass33";

// The pieces that switch the slot's picture, and the picture.
struct GlassPicture {
  const char* event;
  const char* picture;
};
constexpr GlassPicture kGlassPictures[] = {
    {"get_pieceofglass33", "assets/levels/levelext/rm_timelessness/zz_debris/inv/inv_pieceofglass33"},
    {"get_pieceofglass23",
     "assets/levels/levelext/rm_timelessness/zz_silverwaterfall/inv/inv_pieceofglass23"},
};
constexpr const char* kGlassPieces[] = {"get_pieceofglass13", "get_pieceofglass33",
                                        "get_pieceofglass23"};

}  // namespace

Timelessness::Timelessness() : RoomBase(kRoom), path_(*this, [this] { WinPath(); }) {
  RegisterHooks();
  DefineOperations();
}

void Timelessness::RegisterHooks() {
  AddHook("path_build", [this] { path_.Init(); });
  AddHook("path_show", [this] { Act().ShowMiniGame(SilverwaterfallPath::kName); });
  AddHook("cerberus_quiet", [this] { Act().StopEnv(kZoneCerberusEnv, 0.5); });
}

void Timelessness::DefineOperations() {
  DefineOperation("win_silverwaterfall_init", [this](const platform::Value&) { path_.Init(); });
  DefineOperation("win_silverwaterfall_skip", [this](const platform::Value&) { path_.Skip(); });
  DefineOperation("win_silverwaterfall_reset", [this](const platform::Value&) { path_.Reset(); });
  DefineOperation("win_silverwaterfall", [this](const platform::Value&) { WinPath(); });
}

bool Timelessness::Init() {
  // Before the runner's: the picture switches before the piece comes in.
  RegisterGlassPictures();
  const bool ok = RoomBase::Init();
  RegisterGlassCounts();
  RegisterStoryHandlers();
  return ok;
}

void Timelessness::RegisterGlassPictures() {
  for (const GlassPicture& glass : kGlassPictures)
    Act().Subscribe(glass.event, [this, picture = std::string(glass.picture)] {
      // The slot is the bar's: a world without the bar (the expedition) has none.
      platform::SceneGraph& scene = world().platform().scene();
      if (scene.Exists(kGlassSlot)) scene.SetParam(kGlassSlot, "res", platform::Value(picture));
    });
}

void Timelessness::RegisterGlassCounts() {
  for (const char* piece : kGlassPieces)
    Act().Subscribe(piece, [this] { Act().CountParts(kGlassCount); });
}

void Timelessness::RegisterStoryHandlers() {
  const std::string win = SilverwaterfallPath::kWinEvent;
  Act().Subscribe(
      win + "_zz", [this] { RunSteps({steps::Sequence("path_won_zone")}); },
      std::string(SilverwaterfallPath::kZone));
  Act().Subscribe(
      win + "_loc", [this] { RunSteps({steps::Sequence("path_won_room")}); }, std::string(kRoom));
}

// Under the lock the frame closes while the event is not yet done, so the
// services keep the skip's charge; the zone stays open for the toy.
void Timelessness::WinPath() {
  const ContentActions act = Act();
  act.Lock(true);
  act.HideMiniGame(SilverwaterfallPath::kName);
  act.Lock(false);
  const std::string win = SilverwaterfallPath::kWinEvent;
  act.SetDone(win);
  act.Call(win + "_loc");
  act.Call(win + "_zz", std::string(SilverwaterfallPath::kZone));
}

bool Timelessness::CerberusSleeps() const { return Done("use_flute4") && Done("use_notes4"); }

void Timelessness::PlayRoomEnv() const {
  if (CerberusSleeps())
    Act().Ambience({kRoomEnv, kRoomWaterfallEnv});
  else
    Act().Ambience({kRoomEnv, kRoomWaterfallEnv, kRoomCerberusEnv});
}

ZoneHooks Timelessness::CerberusHooks() {
  return {.Open =
              [this] {
                if (!CerberusSleeps()) Act().Ambience({kRoomEnv, kZoneCerberusEnv});
              },
          .Close = [this] { PlayRoomEnv(); }};
}

// The puzzle's frame while it is pending; the ambience whatever its state.
ZoneHooks Timelessness::WaterfallHooks() {
  ZoneHooks framed = path_.Hooks();
  return {.PreOpen = framed.PreOpen,
          .Open =
              [this, open = framed.Open] {
                if (open) open();
                Act().Ambience({kRoomEnv, kZoneWaterfallEnv});
              },
          .Close =
              [this, close = framed.Close] {
                if (close) close();
                PlayRoomEnv();
              }};
}

// The room's ambience before the expedition takes over; there the scene's
// gate stays shut.
bool Timelessness::PreOpen() {
  PlayRoomEnv();
  RoomBase::PreOpen();
  if (IsExpedition()) {
    platform::SceneGraph& scene = world().platform().scene();
    scene.SetNum(kSceneGate, platform::Num::active, 0.0);
    scene.SetNum(kSceneGate, platform::Num::input, 0.0);
  }
  return true;
}

}  // namespace game::levelext
