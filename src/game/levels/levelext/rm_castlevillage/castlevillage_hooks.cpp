// The village's hooks: the ambience that follows the story, the music the
// headman's leave stops, and the fire's ambience the water fades out. Its
// room-view uses and gets have a key of their own in `room_events`.
#include "game/levels/levelext/rm_castlevillage/castlevillage.h"

namespace game::levelext {

namespace {

// The first row whose event is done chooses the village's ambience.
struct AmbienceRow {
  const char* done;
  std::vector<std::string> set;
};

std::vector<std::string> RoomAmbience(const std::function<bool(const std::string&)>& done) {
  const std::string village = CastleVillage::kVillageEnv;
  const std::vector<AmbienceRow> rows = {
      {"use_water", {village}},
      {"see_fallingext", {village, CastleVillage::kFireEnv}},
      {"see_attack", {village, "audio/levelext/aud_crowd_after_attack_env"}},
  };
  for (const AmbienceRow& row : rows)
    if (done(row.done)) return row.set;
  return {village, "audio/levelext/aud_crowd_before_attack_env"};
}

}  // namespace

CastleVillage::CastleVillage() : RoomBase(kRoom) {
  AddHook("room_env", [this] {
    Act().Ambience(RoomAmbience([this](const std::string& e) { return Done(e); }));
  });
  AddHook("stop_music", [this] { Act().StopMusic(); });
  AddHook("fade_fire", [this] { Act().StopEnv(kFireEnv, 0.5); });
}

bool CastleVillage::Init() {
  if (!RoomBase::Init()) return false;
  room_events["zz_castlevillage"] = {"get_woodenseal", "get_grandmacoin2", "use_headmansbracer55",
                                     "use_loadedslingshot", "use_water"};
  return true;
}

}  // namespace game::levelext
