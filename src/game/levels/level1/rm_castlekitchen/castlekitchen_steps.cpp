// The kitchen's set-up and the step pieces its tables name: the puzzle
// and the handlers that are code, the eyes' and the lighter's stages, the
// fireplace's ambience, PreOpen and the lock element's hand-over.
#include <cmath>

#include <fmt/format.h>

#include "game/levels/level1/rm_castlekitchen/castlekitchen.h"
#include "game/shared/profile/current_entry.h"
#include "game/shared/world.h"

namespace game::level1 {

using platform::Num;

namespace {

constexpr const char* kKitchenAmbience = "audio/level1/aud_castlekitchen_env";
constexpr const char* kRoomFireAmbience = "audio/level1/aud_rm_fireplace_env";
constexpr const char* kZoneFireAmbience = "audio/level1/aud_zz_fireplace_env";
constexpr double kFallDelay = 1.2;

// The result may be null; SavedClicks and StoreClicks both test it before they touch extra.
ProgressEntry* EntryOf(World& world, const std::string& event) {
  return CurrentEntry(world.record(), event);
}

}  // namespace

CastleKitchen::CastleKitchen() : RoomBase(kRoom), agatha_(*this) { BuildSequences(); }

// Sets up agatha_ before the base set-up, and registers the story handlers whatever RoomBase::Init
// returned; the result is the base's alone.
bool CastleKitchen::Init() {
  agatha_.Init({.reward = [this] { RunGet("get_lockelement13"); },
                .started_end =
                    [this] {
                      ApplyEndState(world(), {Show("anm_castlekitchen_monster"),
                                              Activate("anm_castlekitchen_monster")});
                    }});
  const bool ok = RoomBase::Init();
  RegisterStoryHandlers();
  return ok;
}

void CastleKitchen::RegisterStoryHandlers() {
  Cmn& cmn = hubs().cmn;
  cmn.AddSubscriber(
      kStoneEvent, [this] { StoneZoneHandler(); }, std::string(kStoneZone));
  HintRecord hint;
  hint.type = "click";
  hint.clk_place = agathapower_names::kLayer;
  hint.room = kRoom;
  hint.zz = kStoneZone;
  hint.zz_gate = "gzz_castlekitchen_firststone";
  hubs().common_impl.AddHintRecord(AgathaPower::kWinEvent, hint);
  cmn.AddSubscriber(
      AgathaPower::kWinEvent, [this] { agatha_.RoomHandler(); }, std::string(kRoom));
  // The first part of three: its picture, the item, one more on the counter.
  cmn.AddSubscriber(
      "get_lockelement13",
      [this] {
        world().platform().scene().SetNum("spr_lockelement13", Num::alp, 1.0);
        hubs().interface.InventoryItemAdd("inv_lockelement33", "spr_firststone_lockelement13",
                                          std::nullopt, {});
        hubs().common_impl.CountInv("lockelement33");
      },
      std::nullopt);
}

// None and 0 differ: none means no usable count is stored, 0 that ClickStone stored the field but
// no step has ended yet. Callers that only need the number use value_or(0).
std::optional<int> CastleKitchen::SavedClicks() const {
  const ProgressEntry* entry = EntryOf(world(), kStoneEvent);
  if (!entry || !entry->extra.is_object() || !entry->extra.contains(kClickField))
    return std::nullopt;
  const platform::Value& v = entry->extra[kClickField];
  if (v.is_number()) {
    const double n = v.get<double>();
    // Range and wholeness are tested before the cast: 2.0 gives 2, while 2.5, -1 and 4 go on to
    // the log line and count as none.
    if (n >= 0.0 && n <= 3.0 && std::floor(n) == n) return static_cast<int>(n);
  }
  world().log().Write(fmt::format(
      "{}: saved stone clicks '{}' are no count from 0 to 3; none counted", Name(), v.dump()));
  return std::nullopt;
}

void CastleKitchen::StoreClicks(std::optional<int> count) {
  ProgressEntry* entry = EntryOf(world(), kStoneEvent);
  if (!entry) return;
  // An extra of another type is replaced by an empty object, since a named field can be set or
  // erased only in an object.
  if (!entry->extra.is_object()) entry->extra = platform::Value::object();
  if (count)
    entry->extra[kClickField] = *count;
  else
    entry->extra.erase(kClickField);
}

void CastleKitchen::PreOpenSteps() {
  if (Done("use_lighter")) hubs().common_impl.EnvPlay({kRoomFireAmbience}, 1.0, std::nullopt);
  // Tests that a count is stored, not its value: 0 also calls the handler, which then changes
  // nothing unless the event is done. Once the puzzle has taken the zone the count is gone and
  // this call is skipped.
  if (SavedClicks()) hubs().cmn.CallEventHandler(kStoneEvent, std::nullopt, std::nullopt);
}

void CastleKitchen::FireplaceAmbience(bool zone_open) {
  const bool lit = Done("use_lighter");
  // Opening the zone of an unlit fireplace leaves the current ambience running. When the zone
  // closes, the room gets the fire's sound if it is lit and the kitchen's if it is not.
  if (zone_open && !lit) return;
  const char* ambience = zone_open ? kZoneFireAmbience : lit ? kRoomFireAmbience : kKitchenAmbience;
  hubs().common_impl.EnvPlay({ambience}, 1.0, std::nullopt);
}

AnimateFn CastleKitchen::EyeStage(const std::string& event, const std::string& other) {
  // Both strings are copied into the function, as it runs after EyeStage has returned. The two
  // events may come in either order: the stage that finds the other one done plays the statue's
  // use_eyes step as well, and hands done on to it.
  return [this, event, other](StepFn done) {
    PlayStep(
        "anm_lionstatue_" + event,
        [this, other, done] {
          if (!Done(other)) {
            done();
            return;
          }
          PlayStep("anm_lionstatue_use_eyes", done, std::string("aud_zz_lionstatue_open_stone"));
        },
        "aud_" + event + "_castlekitchen");
  };
}

// The lighter's use, then the fire's start video, then the flames.
AnimateFn CastleKitchen::LighterStages() {
  return [this](StepFn done) {
    PlayStep(
        "anm_fireplace_use_lighter",
        [this, done] {
          const std::string start = "vid_fireplace_crop_fireplace_start";
          platform::SceneGraph& scene = world().platform().scene();
          scene.SetNum(start, Num::alp, 1.0);
          // Serves both as the end of the start video and as the fallback below when Play returns
          // false, so the flames and then done follow either way.
          const StepFn flames = [this, start, done] {
            platform::SceneGraph& s = world().platform().scene();
            s.SetNum(start, Num::alp, 0.0);
            s.SetNum("vid_fireplace_crop_fireplace_loop", Num::alp, 1.0);
            PlayStep("anm_fireplace_anim_fire", done, std::nullopt);
          };
          if (!world().platform().videos().Play(start, flames)) flames();
        },
        std::string("aud_use_lighter_castlekitchen"));
  };
}

// The hand-over locks input until the falling video starts.
void CastleKitchen::TakeLockElement() {
  // The delayed call releases this lock just before it calls Falling, which starts the video and
  // blackens the room.
  Lock(true);
  hubs().cmn.DelayFunc(
      kFallDelay,
      [this] {
        Lock(false);
        Falling();
        hubs().cmn.CheckZz(kRoom, kStoneZone, std::nullopt);
      },
      std::nullopt, std::nullopt);
}

}  // namespace game::level1
