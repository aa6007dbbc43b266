// The room's hooks: the route's entry and its win's way to the forest, the
// book closed last and the scroll that calls out the next one, the potion's
// room animation (played again whenever its room handler runs) and the
// coordinates' branch under the expedition.
#include "game/levels/level2/rm_theresasroom/theresasroom.h"

namespace game::level2 {

namespace {

constexpr const char* kScrollPlace = "obj_library2_use_returningspell";
constexpr const char* kPotion = "use_potionofallseeing";
constexpr const char* kBookThreeOpen = "anm_library2_func_open_book3_2";

}  // namespace

TheresasRoom::TheresasRoom() : RoomBase(kRoom) { RegisterHooks(); }

void TheresasRoom::RegisterHooks() {
  AddHook("map_enter", [this] { route_.Enter(); });
  AddHook("scroll_end", [this] { ScrollEnd(); });
  for (int n = 1; n <= 3; ++n) {
    AddHook("last_book_" + std::to_string(n), [this, n] { last_book_ = n; });
    AddHook("spell_done_" + std::to_string(n),
            [this, n] { Act().SetDone("clk_returningspell_" + std::to_string(n)); });
  }
}

bool TheresasRoom::Init() {
  last_book_.reset();
  route_.Attach(world(), Later({steps::CutScene("totheforest")}));
  const bool ok = RoomBase::Init();
  RegisterExtraHandlers();
  return ok;
}

void TheresasRoom::RegisterExtraHandlers() {
  const ContentActions act = Act();
  const StepFn potion = [this] { PotionRoomAnimation(); };
  act.Subscribe(kPotion, potion, Name());
  act.Subscribe(std::string(kPotion) + "_loc", potion, Name());
  act.Subscribe("win_map2_loc", Later({steps::CheckZone(MapRoute::kZone)}), Name());
  act.Subscribe(
      "get_mapcoordinates",
      [this] {
        if (!IsExpedition()) return;
        ApplyEndState(world(), {Hide(kBookThreeOpen), Disable(kBookThreeOpen),
                                Disable("obj_library2_book3_close")});
      },
      std::string("zz_library2"));
  // Whichever of the two comes last, book 3's close stays off in a replay.
  act.Subscribe(
      "get_bolts",
      [this] {
        if (IsExpedition() && Done("get_mapcoordinates"))
          ApplyEndState(world(), {Disable("obj_library2_book3_close")});
      },
      std::string("zz_library2"));
}

void TheresasRoom::PotionRoomAnimation() {
  Act().Play("anm_theresasroom_ho_hosubmission", {}, std::nullopt);
}

void TheresasRoom::ScrollEnd() {
  // The place takes clicks only after book 1 or 2 was closed.
  if (!last_book_ || *last_book_ < 1 || *last_book_ > 2) {
    Act().Trace("the scroll has no book closed before it");
    Act().Lock(false);
    return;
  }
  const int last = *last_book_;
  const std::string next = std::to_string(last + 1);
  using namespace steps;
  // The next book slides out without the lock; its area lives at the end.
  RunSteps({Unlock(), Set({Disable(kScrollPlace)}),
            PlayFunction("anm_library2_book" + next, "func_output_book" + next, "aud_move_book"),
            Hook("spell_done_" + std::to_string(last)), Set({Enable("obj_library2_book" + next)})});
}

}  // namespace game::level2
