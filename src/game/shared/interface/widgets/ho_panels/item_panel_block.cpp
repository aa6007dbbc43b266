/*
 * Publishes the item panel operations on the interface hub as lambdas over one World pointer and
 * one shared countdown. A caller fills a list through ItemPanelItemAdd and hands it to
 * ItemPanelShow, which trims it by the saved progress and sets the countdown to what remains.
 * ItemPanelItemRemove counts down and wins the scene on reaching zero. The panel widget is looked
 * up anew on each call, so counting and winning go on without it.
 */
#include <memory>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widgets/ho_panels/ho_panel_shared.h"
#include "game/shared/interface/widgets/ho_panels/panel_blocks.h"
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"
#include "game/shared/world.h"
#include "platform/notices.h"

namespace game {

namespace {

ItemPanelWidget* Panel(World& w) { return w.FindAs<ItemPanelWidget>(ItemPanelWidget::kName); }

std::string ItemId(const std::string& scene, const std::string& item) {
  return "itm_" + scene + "_" + item;
}

void Inventory(World& w, bool back) {
  Interface& hud = w.hubs().interface;
  hud.WidgetSetInput(InterfaceWidget_Inventory, back);
  // The flag is the reverse of back: with the panel up (back false) the inventory loses its input
  // and fades out, while the notice carries enabled true.
  ho::Send(w, platform::notices::kZoom, {{"enabled", !back}});
  hud.WidgetSetVisible(InterfaceWidget_Inventory, back, {.fade = true});
}

// Drops found entries, lifts marks lifted earlier, names the entries by id.
ItemPanelList Restore(World& w, const ItemPanelList& list, const std::string& scene) {
  const ProgressEntry& entry = ho::WinEntry(w, scene);
  ItemPanelList out;
  for (ItemPanelItem item : list) {
    bool found = false;
    // Saved finds apply only once the entry's start is 1. A single found row drops every list
    // entry of that name.
    if (entry.start == 1) {
      if (item.marked == 1 && ho::UnmarkDone(entry, item.name)) item.marked = 0;
      found = ho::CountFound(entry, "item", item.name) > 0;
    }
    // The progress lookups above need the bare name, so the id goes in last: "key" in scene "desk"
    // becomes "itm_desk_key".
    item.name = ItemId(scene, item.name);
    if (!found) out.push_back(std::move(item));
  }
  return out;
}

void Win(World& w) {
  const std::string room = ho::RoomOnScreen(w);
  const std::string scene = ho::ShortName(room);
  // The win is recorded first, so that HoComplete and the receivers of the dialog message run with
  // the entry already marked.
  ho::MarkWon(w, scene);
  if (auto* module = w.FindAs<SceneModule>("ho_" + scene)) module->HoComplete();
  ho::Send(w, "Event_DialogHo_Show", platform::Value::object());
}

}  // namespace

void PublishItemPanelBlock(World& world, Interface& hub) {
  World* w = &world;
  auto countdown = std::make_shared<int>(0);
  hub.ItemPanelItemAdd = [w](ItemPanelList& list, const std::string& item,
                             const ItemPanelAddOptions& options) {
    ItemPanelItem entry{item, options.marked.value_or(0), options.postfix, {}};
    // A postfix of "0" means the same as no postfix.
    if (entry.postfix && *entry.postfix == "0") entry.postfix.reset();
    if (options.hint_alternatives) {
      entry.hint = *options.hint_alternatives;
    } else {
      const std::string scene = ho::ShortName(ho::RoomOnScreen(*w));
      // The default is one alternative naming two objects: for "key" in room "ho_desk",
      // "itm_desk_key" and "obj_desk_use_key".
      entry.hint = {{{ItemId(scene, item), "obj_" + scene + "_use_" + item}, ""}};
    }
    list.push_back(std::move(entry));
  };
  hub.ItemPanelShow = [w, countdown](const ItemPanelList& list) {
    const std::string room = ho::RoomOnScreen(*w);
    w->hubs().common_impl.PassingHoStart(room);
    Inventory(*w, false);
    // The countdown must come from the trimmed list: 10 items with 3 already found leave 7
    // removals to the win.
    const ItemPanelList remaining = Restore(*w, list, ho::ShortName(room));
    *countdown = static_cast<int>(remaining.size());
    if (auto* panel = Panel(*w)) panel->Show(remaining);
  };
  hub.ItemPanelHide = [w] {
    Inventory(*w, true);
    if (auto* panel = Panel(*w)) panel->Hide();
  };
  hub.ItemPanelItemRemove = [w, countdown](const std::string& id, std::optional<bool> no_check) {
    if (auto* panel = Panel(*w)) panel->DeleteObject(id);
    --*countdown;
    // With no_check the removal still counts but cannot win. The exact test for 0 lets one showing
    // win at most once, as further removals go below zero.
    if (!no_check.value_or(false) && *countdown == 0) Win(*w);
  };
  hub.ItemPanelHoHintShow = [w] {
    if (auto* panel = Panel(*w)) panel->ShowHoHint();
  };
  hub.ItemPanelTryToComplete = [w] {
    if (auto* panel = Panel(*w)) panel->TryCompleteHo();
  };
  hub.ItemPanelGetItemId = [](const std::string& scene, const std::string& item) {
    return ItemId(scene, item);
  };
  hub.ItemPanelItemUnmark = [w](const std::string& scene, const std::string& item) {
    if (auto* panel = Panel(*w)) panel->SetItemMark(ItemId(scene, item), 0);
  };
  hub.ItemPanelItemMark = [w](const std::string& scene, const std::string& item) {
    if (auto* panel = Panel(*w)) panel->SetItemMark(ItemId(scene, item), 1);
  };
  hub.ItemPanelShown = [w] {
    const auto* panel = Panel(*w);
    return panel && panel->IsShown();
  };
}

}  // namespace game
