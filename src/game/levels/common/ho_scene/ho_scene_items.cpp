// The template's item-panel form: the list on the item panel, still entries
// dimmed or lit, the hidden entry that holds the count, and the steps that
// place, remove and vanish what the panel holds.
#include <algorithm>

#include <fmt/format.h>

#include "game/levels/common/ho_scene/ho_scene.h"
#include "game/shared/common/neighbour_calls.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace game {

using platform::Value;

// An item-panel find is the drop of the panel item on its place.
void HoScene::BindItemDrops() {
  platform::Platform& p = world().platform();
  // A listed id without an object is logged and passed over, so the others still get their
  // handler. With scene "attic" and id "key" the object looked for is "itm_attic_key".
  for (const std::string& id : ListNames()) {
    const std::string item = "itm_" + scene_ + "_" + id;
    if (!p.scene().Exists(item)) {
      world().log().Write(fmt::format("{}: no panel item '{}'", Name(), item));
      continue;
    }
    // The handler copies the world pointer and the item id and leaves the scene object out, so a
    // drop never reads a HoScene that may be gone by then.
    World* w = &world();
    p.scene().SetHandler(item, platform::InputEvent::Drop,
                         platform::Handler{p.lifetime().Current(), [w, item](const Value&) {
                                             w->hubs().cmn.HoItemFind(item, std::nullopt,
                                                                      std::nullopt);
                                           }});
  }
}

// Rows already found stay off the list: the panel knows found rows only by
// their item, and a scene that records its own finds names them otherwise.
void HoScene::ShowItemPanel() {
  Interface& hud = world().hubs().interface;
  ItemPanelList items;
  const std::vector<HoFind> finds = Finds(false);
  std::vector<std::string> shown;
  if (record_.build_list)
    for (const HoListRow& row : record_.build_list()) {
      const bool found = std::any_of(finds.begin(), finds.end(),
                                     [&](const HoFind& f) { return f.task == row.name; });
      if (found) continue;
      std::optional<std::vector<HoHintAlternative>> hint;
      if (!row.hint.empty()) hint = row.hint;
      hud.ItemPanelItemAdd(items, row.name, {.marked = 0, .hint_alternatives = hint});
      // Only rows added in this pass are noted, so the passes below skip those left out as found.
      shown.push_back(row.name);
    }
  // The hidden entry must be in the list before the panel is shown, and its object is deleted just
  // after, so the panel holds it without displaying it.
  AddHiddenEntry(items);
  hud.ItemPanelShow(items);
  HideHiddenEntry();
  // A still item loses its input here as well as its brightness, and answers the pointer only once
  // the scene lights it.
  if (record_.still_items)
    for (const std::string& name : shown) LightItem(name, false);
  if (record_.shown_items)
    for (const std::string& name : shown) StillItem(name);
}

// The entry's object is made anew at every entry: the panel's display
// deletes it.
void HoScene::AddHiddenEntry(ItemPanelList& items) const {
  if (record_.hidden_entry.empty()) return;
  platform::SceneGraph& scene = world().platform().scene();
  const std::string id = ItemId(record_.hidden_entry);
  const std::string parent = "obj_" + scene_ + "_itempanel";
  // An object still there from before is reused. A new one needs the scene's item panel object as
  // its parent; without that, the entry is logged and left out of the list.
  if (!scene.Exists(id)) {
    if (!scene.Exists(parent)) {
      world().log().Write(fmt::format("{}: no parent '{}' for the hidden entry", Name(), parent));
      return;
    }
    scene.Create(platform::ObjectKind::Spr, id, parent);
  }
  // Reused or new, the object is zeroed before it is listed, so it cannot be seen or clicked
  // before HideHiddenEntry.
  for (platform::Num n : {platform::Num::active, platform::Num::visible, platform::Num::input,
                          platform::Num::alp})
    scene.SetNum(id, n, 0.0);
  world().hubs().interface.ItemPanelItemAdd(
      items, record_.hidden_entry,
      {.marked = 0, .hint_alternatives = std::vector<HoHintAlternative>{}});
}

// Runs after ItemPanelShow and asks for the displayed object alone to be deleted; the list entry
// is taken off later by RemoveHiddenEntry.
void HoScene::HideHiddenEntry() const {
  if (record_.hidden_entry.empty()) return;
  NeighbourCalls calls(world(), Name());
  calls.Call("int_itempanel", "DeleteObject", Value::array({ItemId(record_.hidden_entry)}));
}

void HoScene::RemoveHiddenEntry() const {
  if (!record_.hidden_entry.empty()) RemoveItem(record_.hidden_entry);
}

void HoScene::RemoveItem(const std::string& name) const {
  world().hubs().interface.ItemPanelItemRemove(ItemId(name), std::nullopt);
}

// Goes through the same HoItemFind as a drop by the player, but with true as the second argument,
// and hands its result back unchanged.
bool HoScene::PlaceItem(const std::string& name) const {
  return world().hubs().cmn.HoItemFind(ItemId(name), true, std::nullopt);
}

void HoScene::Vanish(const std::string& object) const { world().hubs().ld.HideAnimHO(object); }

void HoScene::ScaleNote(const std::string& small, bool open) const {
  world().hubs().cmn.NoteScale(
      {.event = open ? "open" : "close", .source_name = small, .need_bbt = false});
}

// The names travel through a Value array, and whatever comes back that is not a string is dropped.
// Then the counts decide: three names in and two strings back return the given order.
std::vector<std::string> HoScene::Shuffled(const std::vector<std::string>& names) const {
  Value list = Value::array();
  for (const std::string& name : names) list.push_back(name);
  const Value shuffled = world().hubs().ld.TableShuffle(list);
  std::vector<std::string> out;
  if (shuffled.is_array())
    for (const Value& name : shuffled)
      if (name.is_string()) out.push_back(name.get<std::string>());
  // A shuffle that lost or made up names leaves the given order.
  return out.size() == names.size() ? out : names;
}

void HoScene::SwitchToTasks(const std::vector<HoListRow>& rows) const {
  Interface& hud = world().hubs().interface;
  if (hud.ItemPanelShown()) hud.ItemPanelHide();
  TaskPanelList tasks;
  for (const HoListRow& row : rows) hud.TaskPanelTaskAdd(tasks, row.name, 1, 0, row.hint);
  hud.TaskPanelShow(tasks);
  hud.TaskPanelHideTextPanel(scene_);
}

void HoScene::StillItem(const std::string& name) const {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string id = ItemId(name);
  if (scene.Exists(id)) scene.SetNum(id, platform::Num::drag, 0.0);
}

// Drag is off in both states, so a lit entry can be pointed at but not dragged. Unlit means alpha
// 0.2, colours 0.4 and no input; lit sets all of these to 1.
void HoScene::LightItem(const std::string& name, bool lit) const {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string id = ItemId(name);
  if (!scene.Exists(id)) return;
  constexpr double kDimAlpha = 0.2;
  constexpr double kDimColour = 0.4;
  scene.SetNum(id, platform::Num::drag, 0.0);
  scene.SetNum(id, platform::Num::alp, lit ? 1.0 : kDimAlpha);
  for (platform::Num n : {platform::Num::color_r, platform::Num::color_g, platform::Num::color_b})
    scene.SetNum(id, n, lit ? 1.0 : kDimColour);
  scene.SetNum(id, platform::Num::input, lit ? 1.0 : 0.0);
}

}  // namespace game
