#pragma once
// The fixture chapter started in the hall, with hint records for its steps
// and the toolkit's location tables built from them.
#include <string>

#include "game/shared/hubs.h"
#include "game/toolkit/ld_impl.h"
#include "game/shared/hubs/common_impl_hints.h"
#include "support/chapter/chapter_rig.h"

namespace testing_support {

class PlacesRig {
 public:
  PlacesRig() {
    rig.NewProfile();
    rig.Save(game::ProfileRecord{});
    Begin();
  }

  // The next run on the same data: the tables come from progress alone.
  void Reload() {
    rig.Run([&] { rig.hubs().common.SaveAll(); });
    rig.Restart();
    Begin();
  }

  void Begin() {
    rig.Start();
    rig.Wait(1.0);
    AddRecords();
  }

  // Before the tables: registrations that the hint set-up binds.
  void BuildTables() {
    rig.Run([&] { toolkit().smart_hint().SmartHint_Init(); });
  }

  // (event, type, room, zone, zone gate, the object the step needs)
  void Add(const std::string& event, const std::string& type, const std::string& room,
           const std::string& zz, const std::string& gate, const std::string& object) {
    game::HintRecord r;
    r.type = type;
    r.room = room;
    if (!zz.empty()) r.zz = zz;
    if (!gate.empty()) r.zz_gate = gate;
    if (type == "get") r.get_obj = object;
    if (type == "click") r.clk_place = object;
    if (type == "win" || type == "use") r.use_place = object;
    if (type == "use") r.inv_obj = "inv_" + event.substr(4);
    rig.Run([&] { rig.hubs().common_impl.AddHintRecord(event, r); });
  }

  void AddRecords() {
    Add("get_key", "get", "rm_hall", "", "", "spr_hall_key");
    Add("opn_cabinet", "click", "rm_hall", "zz_cabinet", "gzz_hall_cabinet", "spr_cabinet_door");
    Add("get_letter", "get", "rm_hall", "zz_cabinet", "gzz_hall_cabinet", "spr_cabinet_letter");
    Add("get_coin", "get", "rm_hall", "zz_drawer", "gzz_cabinet_drawer", "spr_drawer_coin");
    Add("use_letter", "use", "rm_study", "", "", "spr_study_door");
    Add("win_desk", "win", "rm_study", "ho_desk", "gho_study_desk", "spr_desk_ring");
    Add("win_lock", "win", "rm_study", "mg_lock", "gmg_study_lock", "spr_lock_dial");
    Add("get_vase", "get", "rm_hall", "", "", "spr_hall_vase");
  }

  game::LdImpl& toolkit() { return *rig.world().FindAs<game::LdImpl>("ld_impl"); }
  game::Ld& ld() { return rig.hubs().ld; }
  void Click(const std::string& object) { rig.platform().Click(object); }
  void SetInput(const std::string& object, bool on) {
    rig.scene().SetNum(object, platform::Num::input, on ? 1.0 : 0.0);
  }
  std::optional<std::string> Nearest() {
    std::optional<std::string> answer;
    rig.Run([&] { answer = toolkit().smart_hint().SmartHint_GetNearestPrg(); });
    return answer;
  }

  ChapterRig rig{testing_support::FixtureChapterSetup()};
};

}  // namespace testing_support
