// The timelessness room's hooks: the cerberus's and the waterfall's zone
// callbacks, the path puzzle's build, frame and end, the glass pieces' slot
// picture and count, and the operations the puzzle and its buttons name.
#include "game/levels/levelext/rm_timelessness/timelessness.h"

#include "game/shared/world.h"

namespace game::levelext {

namespace {

constexpr const char* kRoomEnv = "audio/levelext/aud_timelessness_env";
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
  DefinePuzzleOperations(SilverwaterfallPath::kWinEvent, {.init = [this] { path_.Init(); },
                                                          .skip = [this] { path_.Skip(); },
                                                          .reset = [this] { path_.Reset(); },
                                                          .win = [this] { WinPath(); }});
}

bool Timelessness::Init() {
  // Before the runner's: the picture switches before the piece comes in.
  RegisterGlassPictures();
  const bool ok = RoomBase::Init();
  RegisterGlassCounts();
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

// Under the lock the frame closes while the event is not yet done, so the
// services keep the skip's charge; the zone stays open for the toy.
void Timelessness::WinPath() {
  const ContentActions act = Act();
  act.Lock(true);
  act.HideMiniGame(SilverwaterfallPath::kName);
  act.Lock(false);
  SetWonLive(SilverwaterfallPath::kWinEvent, SilverwaterfallPath::kZone);
}

bool Timelessness::CerberusSleeps() const { return Done("use_flute4") && Done("use_notes4"); }

ZoneHooks Timelessness::CerberusHooks() {
  return {.Open =
              [this] {
                if (!CerberusSleeps()) Act().Ambience({kRoomEnv, kZoneCerberusEnv});
              },
          .Close = [this] { PlayAmbience(); }};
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
                PlayAmbience();
              }};
}

}  // namespace game::levelext
