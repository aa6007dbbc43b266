#pragma once
// Hint effects: the short animated marks on the object to pick up, the item
// and its use place, the object to click, a gate or a zone's close button.
// Every effect is a scene object made on demand and deleted at its end.
#include <optional>
#include <string>

#include "platform/value.h"

namespace game {

class World;
class HintRecords;
class HintScreen;
class HintHud;
struct HintTable;

class HintEffects {
 public:
  HintEffects(World& world, const HintRecords& records, const HintScreen& screen, HintHud& hud)
      : world_(world), records_(records), screen_(screen), hud_(hud) {}

  // Marks one object, unless it is marked already or does not exist. With
  // `deploy` the effect belongs to the open composite window; the event's
  // record chooses the place otherwise.
  void ShowAnim(const std::string& target, bool deploy = false,
                const std::optional<std::string>& event = std::nullopt);
  // The end of a scene effect, and the end of an inventory effect's timer.
  void ShowAnimEnd(const std::string& target, const std::string& place);
  void HideInventoryEnd(const std::string& target);
  // Removes every live effect.
  void DeleteFx();

  static constexpr std::string_view kHintPrefix = "obj_hint_";
  static constexpr std::string_view kAnimPrefix = "anm_hint_";
  static constexpr std::string_view kTimerPrefix = "tmr_inv_";

 private:
  std::string PlaceOf(bool deploy, const std::optional<std::string>& event) const;
  void CreateHintObj(const std::string& target, const std::string& place);
  void CreateInvHintPartSys(const std::string& target, const std::string& place);
  void CreateEffectAnim(const std::string& target, const std::string& res, bool delete_at_end);
  // The marks (`show_hint`) and the hint table; null without the rules layer.
  platform::Value* Marks() const;
  HintTable* Table() const;
  void AddLive(const std::string& name);
  void Unmark(const std::string& key);

  World& world_;
  const HintRecords& records_;
  const HintScreen& screen_;
  HintHud& hud_;
};

}  // namespace game
