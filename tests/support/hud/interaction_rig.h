#pragma once
// The fixture chapter with the HUD calls of the rules layer's interaction
// services recorded: black-bar texts, popups and the lock layers. The
// recorders replace hub entries, so they are installed again after every
// start of a world.
#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "game/shared/protocols.h"
#include "support/chapter/chapter_rig.h"

namespace testing_support {

// What the HUD was asked to show.
struct HudCalls {
  std::vector<std::string> texts;   // black-bar text ids
  std::vector<std::string> popups;  // popup text ids, "-" for a hide
  std::vector<std::string> locks;   // "show", "hide", "show:name", "hide:name"
  bool locked = false;
};

// A stand-in of the hall that lists the steps of its zones.
class ZonedHall : public game::SceneModule, public game::RoomEventsHolder {
 public:
  static constexpr std::string_view kPath = "tests/interaction/rm_hall_zones";
  ZonedHall() : SceneModule("rm_hall") {
    room_events["zz_cabinet"] = {"opn_cabinet", "get_letter"};
    room_events["zz_drawer"] = {};
  }
};

class InteractionRig : public ChapterRig {
 public:
  InteractionRig() : ChapterRig(FixtureChapterSetup()) { RegisterExtras(); }

  void Restart() {
    ChapterRig::Restart();
    RegisterExtras();
  }
  // A new profile and the chapter started, with the recorders in place.
  void Begin() {
    NewProfile();
    StartRecorded();
  }
  void StartRecorded() {
    Start();
    Record();
  }
  void Record() {
    game::Interface& hud = hubs().interface;
    hud.BBTShow = [this](const std::string& id, const std::optional<platform::Value>&) {
      calls.texts.push_back(id);
    };
    hud.PopupShow = [this](const std::string& id, const std::vector<std::string>&) {
      calls.popups.push_back(id);
    };
    hud.PopupHide = [this] { calls.popups.push_back("-"); };
    hud.LockShow = [this] {
      calls.locks.push_back("show");
      calls.locked = true;
    };
    hud.LockHide = [this] {
      calls.locks.push_back("hide");
      calls.locked = false;
    };
    hud.CustomLockShow = [this](const std::string& n) { calls.locks.push_back("show:" + n); };
    hud.CustomLockHide = [this](const std::string& n) { calls.locks.push_back("hide:" + n); };
  }
  // Replaces the hall's module by one that lists its zones' steps.
  void UseZonedHall() {
    Run([&] { world().LoadModule(ZonedHall::kPath); });
  }
  // An object under a parent, with its parameters.
  platform::Object* Make(const std::string& name, const std::string& parent,
                         const platform::Value& params = platform::Value::object(),
                         platform::ObjectKind kind = platform::ObjectKind::Spr) {
    platform::Object* o = scene().Create(kind, name, parent);
    if (o) scene().SetParams(name, params);
    return o;
  }
  int Cursor(const char* name) {
    auto it = hubs().cmn.cursors.find(name);
    return it == hubs().cmn.cursors.end() ? -1 : it->second;
  }
  bool Played(std::string_view sound) const {
    for (const std::string& line : const_cast<InteractionRig*>(this)->platform().sound().Journal())
      if (line.find(sound) != std::string::npos) return true;
    return false;
  }

  HudCalls calls;

 private:
  void RegisterExtras() {
    platform().modules().Register(std::string(ZonedHall::kPath),
                                  [] { return std::make_unique<ZonedHall>(); });
  }
};

}  // namespace testing_support
