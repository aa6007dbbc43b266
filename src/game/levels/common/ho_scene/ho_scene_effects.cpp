// The template's reach into the panels and the toolkit for a scene's own
// steps: marks, a panel of its own rows, timed changes and sparkles.
#include <optional>

#include "game/levels/common/ho_scene/ho_scene.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

void HoScene::MarkTask(const std::string& task, bool marked) const {
  Interface& hud = world().hubs().interface;
  if (marked)
    hud.TaskPanelTaskMark(scene_, task);
  else
    hud.TaskPanelTaskUnmark(scene_, task);
}

void HoScene::ShowItems(const std::vector<HoListRow>& rows) const {
  Interface& hud = world().hubs().interface;
  ItemPanelList items;
  for (const HoListRow& row : rows)
    hud.ItemPanelItemAdd(items, row.name,
                         {.marked = 0, .hint_alternatives = std::optional(row.hint)});
  hud.ItemPanelShow(items);
}

void HoScene::Tween(const std::string& object, const platform::Value& to, double seconds,
                    std::function<void()> end) const {
  if (!world().platform().scene().Exists(object)) {
    Act().Trace("no object '" + object + "' to move");
    if (end) end();
    return;
  }
  world().hubs().ld.Anim.Set(object, to, TimedEnd{seconds, std::move(end)}, {});
}

std::string HoScene::Sparkle(const std::string& object, const std::string& res, bool keep) const {
  BlickAnmOptions options{.keep = keep};
  if (!res.empty()) options.res = res;
  return world().hubs().ld.FxBlickAnmObj(object, !keep, options).value_or("");
}

}  // namespace game
