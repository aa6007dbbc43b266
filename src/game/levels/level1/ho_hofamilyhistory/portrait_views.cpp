/*
 * Opens two small portraits as zoom zones and keeps clicks on the wall and in the close-up apart.
 * Define binds the clicks and hooks Update to the opening and closing of each zone, so input
 * changes hands however the zone is closed. The sprites switched off at opening are remembered in
 * held_ until the closing. After a find inside a view, CloseAfterFind closes the zone and removes
 * its portrait.
 */
#include "game/levels/level1/ho_hofamilyhistory/portrait_views.h"

#include "game/levels/common/ho_scene/ho_scene.h"
#include "game/shared/hubs.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::level1 {

namespace {
constexpr int kListObjects = 13;
constexpr const char* kSpritePrefix = "spr_hofamilyhistory_";
constexpr double kCloseWait = 0.7;
}  // namespace

const PortraitView* PortraitViews::Of(const std::string& task) {
  for (const PortraitView& v : kPortraitViews)
    if (task == v.task) return &v;
  return nullptr;
}

void PortraitViews::Define() {
  World& w = scene_.world();
  auto* subroom = w.FindAs<SubroomModule>(SubroomModule::kName);
  for (std::size_t k = 0; k < kPortraitViews.size(); ++k) {
    const PortraitView& v = kPortraitViews[k];
    w.platform().scene().Detach(v.view);
    if (subroom) {
      ZoneCallbacks& table = subroom->Define(v.view);
      table.PreOpen = [this, &v] { Update(v, true); };
      table.Close = [this, &v] { Update(v, false); };
    }
    // View numbers start at 1, and Open subtracts 1 again to index the table.
    const int number = static_cast<int>(k) + 1;
    scene_.OnClick(v.small, [this, number] { Open(number); });
  }
}

void PortraitViews::Open(int view) const {
  if (view < 1 || view > static_cast<int>(kPortraitViews.size())) return;
  ZoneOpenOptions options;
  options.frame = "not_frame";
  scene_.Act().OpenZone(kPortraitViews[view - 1].view, options);
}

// Opening takes the wall's objects that take clicks out of reach; closing
// gives exactly those back, so nothing is offered before its time.
void PortraitViews::Update(const PortraitView& view, bool opening) {
  const HoStage stage = scene_.stage();
  platform::SceneGraph& graph = scene_.world().platform().scene();
  if (opening) {
    held_.clear();
    for (int n = 1; n <= kListObjects; ++n) {
      const std::string task = "obj" + std::to_string(n);
      const std::string sprite = kSpritePrefix + task;
      // Objects inside the views are switched separately below. Those found or without input are
      // left out, so a thirteenth object not yet released stays unclickable after closing.
      if (Of(task) || found_(task) || graph.GetNum(sprite, platform::Num::input) == 0.0) continue;
      held_.push_back(sprite);
      stage.Input(sprite, false);
    }
  } else {
    for (const std::string& sprite : held_) stage.Input(sprite, true);
    held_.clear();
  }
  if (graph.Exists(view.view)) {
    graph.SetNum(view.view, platform::Num::alp, 1);
    graph.SetNum(view.view, platform::Num::input, opening ? 1 : 0);
    graph.SetNum(view.view, platform::Num::active, opening ? 1 : 0);
  }
  // The object inside can be clicked only while its own view is open.
  stage.Input(kSpritePrefix + std::string(view.task), opening);
  for (const PortraitView& v : kPortraitViews) stage.Input(v.small, !opening);
}

// Input stays locked until the view has closed, so it is not closed twice.
void PortraitViews::CloseAfterFind(const std::string& task) const {
  // Finds on the open wall end here, so callers may pass any task.
  if (!Of(task)) return;
  scene_.Act().Lock(true);
  HoScene* scene = &scene_;
  // Copied by value because the callback runs after this call has returned.
  const std::string small = Of(task)->small;
  scene_.Act().After(kCloseWait, [scene, small] {
    scene->Act().Lock(false);
    scene->Act().CloseZone();
    scene->world().platform().scene().Delete(small);
  });
}

void PortraitViews::RemoveSmall(const std::string& task) const {
  if (const PortraitView* v = Of(task)) scene_.world().platform().scene().Delete(v->small);
}

}  // namespace game::level1
