#pragma once
// The expedition of the menu world: eight pages of story rooms to walk
// through again under the progress type "exp", each rebuilt by its own
// handlers, with the collectibles missed there still to pick up.
#include <memory>
#include <string_view>
#include <vector>

#include "game/levels/menu/rm_expedition/expedition_cards.h"
#include "game/levels/menu/rm_expedition/expedition_names.h"
#include "game/levels/menu/rm_expedition/expedition_visit.h"
#include "game/levels/menu/rm_expedition/room_events.h"
#include "game/shared/protocols.h"

namespace game::expedition {

class ExpeditionRoom : public SceneModule {
 public:
  static constexpr std::string_view kPath = expedition::kPath;

  ExpeditionRoom();

  bool Init() override;
  bool PreOpen() override;
  bool Open() override;
  bool PreClose() override;
  ContentDeclaration DeclaredContent() const override;

  int Page() const { return cards_ ? cards_->Page() : 1; }
  const RoomEvents& Events() const { return events_; }

 private:
  void BindControls();
  void BindButton(std::string_view button, std::function<void()> press);
  void SubscribePerformance();
  void Play(int slot);
  void ReturnToMenu();

  std::vector<ExpeditionRoomRow> rooms_;
  RoomEvents events_;
  std::unique_ptr<ExpeditionCards> cards_;
  std::unique_ptr<ExpeditionVisit> visit_;
};

}  // namespace game::expedition
