/*
 * Writes the groups' rows to scene objects and reads the scene back to find which targets are lit.
 * PlaceGroup or a glide moves the groups, Connect measures the items and targets where they then
 * stand, and Refresh turns the result into lights and lines. The alpha of each light and line
 * doubles as the memory of whether it was on, so no separate flags are kept. Names are built from
 * the same numbers the model uses, which ties the scene's objects to its counts.
 */
#include "game/levels/levelext/mg_mgagatha/mgagatha_view.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "game/levels/common/content/content_actions.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::levelext {

using platform::Num;
using Model = GroupsModel;

namespace {

constexpr const char* kGleamSound = "audio/levelext/aud_ball_gleam";
constexpr const char* kConnectSound = "audio/levelext/aud_connect";
// The time of a full fade; a partial one takes its share.
constexpr double kHoverTime = 0.3;
constexpr double kWobble = 0.03;

// The start angle a full turn nearer the target when they lie more than
// half a turn apart.
double NearFrom(double from, double to) {
  // Both angles look alike, so the start can jump a whole turn unseen. From -9.06 to 0 the start
  // becomes about -2.78 and the group turns less than half round. Only one turn is taken off, so
  // an angle several turns away still spins.
  constexpr double kTurn = 2.0 * std::numbers::pi;
  if (from - to > std::numbers::pi) return from - kTurn;
  if (to - from > std::numbers::pi) return from + kTurn;
  return from;
}

}  // namespace

std::string GroupsView::Group(int g) { return fmt::format("obj_mgagatha_group_{}", g); }
std::string GroupsView::Button(int g, GroupSide side) {
  return fmt::format("obj_mgagatha_buttons_{}_{}", g, Model::SideName(side));
}
std::string GroupsView::ButtonLight(int g, GroupSide side) {
  return fmt::format("spr_mgagatha_buttons_{}_{}_light", g, Model::SideName(side));
}
std::string GroupsView::Item(int i) { return fmt::format("obj_mgagatha_item_{}", i); }
std::string GroupsView::Target(int t) { return fmt::format("obj_mgagatha_target_{}", t); }
std::string GroupsView::TargetLight(int t) {
  return fmt::format("anm_mgagatha_target_{}_light", t);
}
std::string GroupsView::Line(int k) { return fmt::format("obj_mgagatha_line_{}", k); }

// The loops run over the model's counts and give 95 names: the root, 5 groups, 25 buttons with 25
// lights, 30 for items, targets and their lights, and 9 lines.
ContentDeclaration GroupsView::Content() {
  ContentDeclaration declared;
  declared.objects.push_back(kRoot);
  for (int g = 1; g <= Model::kGroups; ++g) {
    declared.objects.push_back(Group(g));
    for (GroupSide side : Model::kSides) {
      declared.objects.push_back(Button(g, side));
      declared.objects.push_back(ButtonLight(g, side));
    }
  }
  for (int i = 1; i <= Model::kItems; ++i)
    for (const std::string& name : {Item(i), Target(i), TargetLight(i)})
      declared.objects.push_back(name);
  for (int k = 1; k <= Model::kLines; ++k) declared.objects.push_back(Line(k));
  return declared;
}

void GroupsView::PlaceGroup(int g, const GroupRow& row) {
  stage_.Set(Group(g), Num::pos_x, row.x);
  stage_.Set(Group(g), Num::pos_y, row.y);
  stage_.Set(Group(g), Num::ang, row.ang);
}

void GroupsView::Lay(const Model& model) {
  for (int g = 1; g <= Model::kGroups; ++g) {
    // Running animations are stopped before the row is written, since one still under way could
    // overwrite it.
    stage_.Stop(Group(g), Num::ang);
    stage_.Stop(Group(g), Num::pos_x);
    PlaceGroup(g, model.Row(g));
    for (GroupSide side : Model::kSides) stage_.SetInput(Button(g, side), true);
  }
  for (int t = 1; t <= Model::kItems; ++t) stage_.Set(TargetLight(t), Num::alp, 0.0);
  Refresh(Connect(), false);
}

// Positions are taken relative to the root, so that items and targets can be compared whatever
// their parents are. An object without a placement gets a point far outside the field.
platform::Vec2 GroupsView::InRoot(const std::string& object) const {
  const auto at = stage_.world().platform().scene().PlacementIn(object, kRoot);
  return at ? platform::Vec2{at->x, at->y} : platform::Vec2{-1e9, -1e9};
}

Model::Lit GroupsView::Connect() const {
  Model::Points targets{};
  Model::Points items{};
  for (int i = 1; i <= Model::kItems; ++i) {
    targets[i - 1] = InRoot(Target(i));
    items[i - 1] = InRoot(Item(i));
  }
  return Model::Connect(targets, items);
}

void GroupsView::Refresh(const Model::Lit& lit, bool sounds) {
  for (int t = 1; t <= Model::kItems; ++t) {
    const bool on = lit[t - 1];
    // The old alpha has to be read before it is set below. A held button refreshes at every step,
    // and this check keeps a target that stays lit from sounding each time. The exact comparison
    // works because Refresh writes only 0 and 1.
    if (on && sounds && stage_.Get(TargetLight(t), Num::alp) != 1.0) stage_.Sound(kGleamSound);
    stage_.Set(TargetLight(t), Num::alp, on ? 1.0 : 0.0);
  }
  for (int k = 1; k <= Model::kLines; ++k) {
    const bool on = Model::LineLit(lit, k);
    if (on && sounds && stage_.Get(Line(k), Num::alp) != 1.0) stage_.Sound(kConnectSound);
    stage_.Set(Line(k), Num::alp, on ? 1.0 : 0.0);
  }
}

// The fade starts from the present alpha at constant speed, so a pointer that leaves midway causes
// no jump: from 0.4 up to 1 takes 0.3 * 0.6 = 0.18.
void GroupsView::LightButton(int g, GroupSide side, bool on) {
  const std::string light = ButtonLight(g, side);
  const double now = stage_.Get(light, Num::alp);
  const double to = on ? 1.0 : 0.0;
  stage_.Animate(light, Num::alp, now, to, kHoverTime * std::abs(to - now), MiniGameStage::kFade);
}

void GroupsView::GlideTo(const Model& model, bool wobble, EndFn end) {
  const ContentActions act(stage_.world(), kRoot);
  for (int g = 1; g <= Model::kGroups; ++g) {
    const GroupRow& to = model.Row(g);
    const GroupRow now{stage_.Get(Group(g), Num::pos_x), stage_.Get(Group(g), Num::pos_y),
                       stage_.Get(Group(g), Num::ang)};
    // A group already at its row would show nothing on a reset, so it swings a little each way and
    // ends on the angle it started from.
    if (wobble && now == to) {
      act.Animate(Group(g), Num::ang,
                  {{0.0, now.ang}, {0.125, now.ang + kWobble}, {0.375, now.ang - kWobble},
                   {kGlideTime, now.ang}});
      continue;
    }
    stage_.Move(Group(g), {now.x, now.y}, {to.x, to.y}, kGlideTime);
    stage_.Animate(Group(g), Num::ang, NearFrom(now.ang, to.ang), to.ang, kGlideTime,
                   MiniGameStage::kFade);
  }
  // One timer serves all the groups, as the wobble and the glide both last kGlideTime; the
  // callback therefore runs once.
  stage_.Timer(kGlideTime, std::move(end));
}

}  // namespace game::levelext
