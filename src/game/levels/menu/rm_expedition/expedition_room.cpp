/*
 * Ties the expedition screen together: Init builds the room list, the cards that show it and the
 * visit object that enters a room, then binds the controls. On each opening PreOpen resets the
 * menu state and draws the saved page, and Open starts the ambience and lifts the lock. Clicking a
 * card switches the current progress type to the expedition's and hands the room to the visit
 * object; the menu button travels to the extras room instead.
 */
#include "game/levels/menu/rm_expedition/expedition_room.h"

#include <string>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/menu/focus_hover.h"
#include "game/shared/interface/object_handlers.h"
#include "game/shared/replays/replay_rows_in_build.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::expedition {

using platform::InputEvent;
using platform::Num;
using platform::Value;

ExpeditionRoom::ExpeditionRoom() : SceneModule(std::string(kRoom)) {
  // The operation is defined in the constructor, but visit_ exists only after Init, so an earlier
  // call does nothing.
  DefineOperation("LoadHandlers", [this](const Value&) {
    if (visit_) visit_->LoadHandlers();
  });
}

bool ExpeditionRoom::Init() {
  World& w = world();
  // The cards keep a reference to rooms_ rather than a copy, so the list is filled first and must
  // live as long as they do.
  rooms_ = RoomsInBuild(w.replays().Rooms(),
                        {.registry = w.platform().modules(), .log = w.log(), .room = kRoom});
  events_ = BuildRoomEvents(w);
  cards_ = std::make_unique<ExpeditionCards>(w, rooms_);
  visit_ = std::make_unique<ExpeditionVisit>(w, events_);
  Interface& hud = w.hubs().interface;
  hud.BtnCollectibles2Add(kToastZ);
  hud.BtnCollectiblesAdd(kToastZ);
  hud.AchievementsAdd(kToastZ);
  // Comes after cards_ and visit_ are made, because the handlers use both without a null test.
  BindControls();
  SubscribePerformance();
  return true;
}

void ExpeditionRoom::BindControls() {
  World& w = world();
  World* pw = &w;
  for (int slot = 1; slot <= kSlots; ++slot) {
    SetObjectHandler(w, Location(slot), InputEvent::MouseDown, [this, slot] { Play(slot); });
    SetObjectHandler(w, Location(slot), InputEvent::MouseEnter, [this, pw, slot] {
      ShowCursor(*pw, "CURSOR_LOUPE");
      // The room is looked up when the cursor enters, not when the handler is bound, so one
      // handler per slot serves every page.
      if (const ExpeditionRoomRow* room = cards_->Card(slot))
        pw->hubs().common_impl.PopupShow(Bare(room->module));
    });
    SetObjectHandler(w, Location(slot), InputEvent::MouseLeave, [pw] {
      ShowCursor(*pw, "CURSOR_DEFAULT");
      pw->hubs().common_impl.PopupHide();
    });
  }
  BindButton("arrow_left", [this] { cards_->Step("left"); });
  BindButton("arrow_right", [this] { cards_->Step("right"); });
  BindButton("menu", [this] { ReturnToMenu(); });
}

void ExpeditionRoom::BindButton(std::string_view button, std::function<void()> press) {
  World& w = world();
  World* pw = &w;
  // The handlers outlive this call, so they capture their own copy of the name.
  const std::string focus = ButtonFocus(button);
  SetObjectHandler(w, Button(button), InputEvent::MouseDown, std::move(press));
  SetObjectHandler(w, Button(button), InputEvent::MouseEnter,
                   [pw, focus] { FocusEnter(*pw, focus); });
  SetObjectHandler(w, Button(button), InputEvent::MouseLeave,
                   [pw, focus] { FocusLeave(*pw, focus); });
}

void ExpeditionRoom::SubscribePerformance() {
  ContentActions(world(), "menu")
      .SubscribePerformanceAnims({.event = std::string(kPerformanceEvent),
                                  .objects = {std::string(kAnims)},
                                  .owner = Name()});
}

bool ExpeditionRoom::PreOpen() {
  // Without a successful Init there are no cards to show, and the steps below would use a null
  // pointer.
  if (!cards_) return true;
  // Back from a story room the menu world acts as the menu again: bonus
  // screens and later changes record no game room.
  World& w = world();
  w.hubs().cmn.is_inmenunow = true;
  w.record().progress[std::string(kProgressType)].common.currentroom.reset();
  // Show draws whatever page is set, so the saved page has to be checked and taken first.
  cards_->TakeSavedPage();
  cards_->Show();
  return true;
}

bool ExpeditionRoom::Open() {
  world().hubs().common_impl.EnvPlay({std::string(kAmbience)}, {.fade_in = 1.0});
  ContentActions(world(), "menu").Lock(false);
  return true;
}

bool ExpeditionRoom::PreClose() {
  world().hubs().cmn.StopMusEnv(std::nullopt);
  world().hubs().common_impl.StopAllEnv(std::nullopt);
  return true;
}

// Resolves the slot on the page now in view and does nothing for an empty one, so the progress
// type changes only when a room is really entered.
void ExpeditionRoom::Play(int slot) {
  const ExpeditionRoomRow* room = cards_->Card(slot);
  if (!room) return;
  World& w = world();
  // The record and the progress hub each hold the current type; both are set before Enter, so that
  // the visit starts with the two in agreement.
  w.record().currentprogress = std::string(kProgressType);
  w.hubs().prg.current = std::string(kProgressType);
  visit_->Enter(*room);
}

void ExpeditionRoom::ReturnToMenu() {
  ClickSound(world());
  ContentActions(world(), "menu").Travel(std::string(kExtras));
}

ContentDeclaration ExpeditionRoom::DeclaredContent() const {
  std::vector<std::string> objects = {std::string(kRoom), std::string(kAnims)};
  // Six names for each of the three slots, 18 in all, join the two fixed objects above; the
  // buttons below add another six.
  for (int slot = 1; slot <= kSlots; ++slot)
    for (const std::string& o : {Location(slot), LocationPicture(slot), PieceGroup(slot),
                                 PieceIcon(slot), ItemGroup(slot), ItemIcon(slot)})
      objects.push_back(o);
  for (std::string_view button : {"arrow_left", "arrow_right", "menu"}) {
    objects.push_back(Button(button));
    objects.push_back(ButtonFocus(button));
  }
  return {.objects = std::move(objects), .texts = {"pop_" + std::string(kStripPopup)}};
}

}  // namespace game::expedition
