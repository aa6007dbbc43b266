/*
 * Turns the potion model's state into scene changes, either laying the whole picture out at once
 * or playing one move with its animations and sounds. The methods read the model as it stands
 * after the move, so the caller applies the rule first and calls the view next. A move reports its
 * end through an EndFn, which can run before the call returns when there is nothing to play.
 * Several callbacks keep a reference to the model, so it must outlive the animations. MakeHandles
 * has to run before Lay, because Lay sends weights back to the start places recorded there.
 */
#include "game/levels/level3/mg_mgpotion/mgpotion_view.h"

#include <fmt/format.h>

#include "game/shared/world.h"

namespace game::level3 {

using platform::Num;
using platform::Value;
using platform::Vec2;
using Model = PotionModel;

namespace {

constexpr double kFade = MiniGameStage::kFade;
constexpr double kVesselFade = 0.2;
constexpr double kScaleTurn = 0.2;
constexpr double kTwitch = 0.03;
constexpr double kCheckFade = 0.1;
// This and the next value are key times from the start of the track, not lengths: a new portion
// stays unseen until 0.6 and is full at 0.8.
constexpr double kPortionHold = 0.6;
constexpr double kPortionIn = 0.8;
constexpr double kPortionOut = 0.2;
constexpr double kWeightGlide = 0.2;
constexpr double kResetTime = 0.4;
constexpr double kSkipTime = 0.2;
constexpr double kClearLightTime = 0.3;
constexpr double kDragZ = 100;
constexpr double kRestZ = 10;
constexpr double kFlyZ = 100;
// The end frame of a baked animation.
constexpr double kLastFrame = 999;

constexpr const char* kPourGlass = "audio/level3/aud_pour_glass";
constexpr const char* kPourDebris = "audio/level3/aud_clk_glass_pour_debris";
constexpr const char* kWhoosh = "audio/level3/aud_clk_magic_whoosh";
constexpr const char* kOnTable = "audio/level3/aud_put_met_wood";
constexpr const char* kOnScale = "audio/level3/aud_put_met_met";
constexpr const char* kSqueak = "audio/level3/aud_met_squeak_{}";
constexpr const char* kJingle = "audio/level3/aud_jingle_small";
constexpr const char* kChemical = "audio/level3/aud_chemical";
constexpr const char* kFlyImage = "assets/levels/level3/mg_mgpotion/layers/ingredient{}";

// Ingredient 1 has no portions on the pan, so code that handles it along with the others asks here
// first.
bool Weighed(int item) { return item >= 2 && item <= Model::kItems; }

}  // namespace

std::string PotionView::Item(int item) { return fmt::format("obj_mgpotion_item_{}", item); }
std::string PotionView::Vessel(int item) { return fmt::format("obj_mgpotion_item_root_{}", item); }
std::string PotionView::PourAnim(int item) { return fmt::format("anm_mgpotion_use_item_{}", item); }
std::string PotionView::WeightRoot(int weight) {
  return fmt::format("obj_mgpotion_weight_root_{}", weight);
}
std::string PotionView::WeightPicture(int weight) {
  return fmt::format("spr_mgpotion_weight_{}", weight);
}
std::string PotionView::Handle(int weight) { return fmt::format("obj_mgpotion_weight_{}", weight); }
std::string PotionView::WeightPlace(int weight) {
  return fmt::format("obj_mgpotion_scales_weight_root_{}", weight);
}
std::string PotionView::Portion(int item, int portion) {
  return fmt::format("spr_mgpotion_scales_item_{}_{}", item, portion);
}
std::string PotionView::Check(int item) { return fmt::format("spr_mgpotion_check_{}", item); }
std::string PotionView::Amount(int item) { return fmt::format("txt_mgpotion_cauldron_{}", item); }

// Only the sign of the difference counts: a heavier weight side gives 0.2 and a heavier ingredient
// side -0.2, however large the gap.
double PotionView::BeamAngle(const Model& model) { return kTilt * model.Tilt(); }

// Vessels and pour animations exist for ingredients 1 to 4 only, portions for 2 to 6. The drag
// handles and the flying star are left out because MakeHandles and Ingredient create them at run
// time.
ContentDeclaration PotionView::Content() {
  ContentDeclaration declared;
  auto& objects = declared.objects;
  for (int i = 1; i <= Model::kItems; ++i) {
    objects.push_back(Item(i));
    objects.push_back(Check(i));
    objects.push_back(Amount(i));
    if (i <= 4) {
      objects.push_back(Vessel(i));
      objects.push_back(PourAnim(i));
    }
    if (Weighed(i))
      for (int j = 1; j <= kPortions; ++j) objects.push_back(Portion(i, j));
  }
  for (int k = 1; k <= Model::kWeights; ++k)
    for (const std::string& name : {WeightRoot(k), WeightPicture(k), WeightPlace(k)})
      objects.push_back(name);
  for (const char* name : {kRoot, kBranch, kBranchAnim, kPour, kClear, kClearLight, kPanCentre,
                           kBeam, kLeftPan, kRightPan, kItemsPan, kCauldron, kWinAnim, kLoseAnim,
                           kPotionGlow, kRingsGlow, kChain, kWater, kExitFocus})
    objects.push_back(name);
  declared.texts.push_back(kLoseText);
  declared.texts.push_back(kAmountText);
  return declared;
}

platform::SceneGraph& PotionView::Scene() const { return stage_.world().platform().scene(); }

// A weight hangs either under the root or under its place on the pan, so its own pos_x and pos_y
// are not comparable; this gives one common frame. An object without a placement reads as the
// origin.
Vec2 PotionView::InRoot(std::string_view object) const {
  const auto at = Scene().PlacementIn(object, kRoot);
  return at ? Vec2{at->x, at->y} : Vec2{};
}

// The offset kept by StartDrag leads from the handle back to the weight's origin. Outside a drag
// it is zero, and the result is the handle's own place.
Vec2 PotionView::WeightAt(int weight) const {
  const Vec2 handle = InRoot(Handle(weight));
  return {handle.x + drag_delta_.x, handle.y + drag_delta_.y};
}

Vec2 PotionView::PanCentre() const { return InRoot(kPanCentre); }

void PotionView::Show(std::string_view object, bool shown, bool input) {
  stage_.Set(object, Num::active, shown ? 1.0 : 0.0);
  stage_.Set(object, Num::visible, shown ? 1.0 : 0.0);
  stage_.SetInput(object, input);
}

void PotionView::MakeHandles() {
  platform::SceneGraph& scene = Scene();
  for (int k = 1; k <= Model::kWeights; ++k) {
    // The weight's own position is later used as a position in the root, so this must be read
    // while the weights still hang under the root and stand at their start.
    start_[k - 1] = {stage_.Get(WeightRoot(k), Num::pos_x), stage_.Get(WeightRoot(k), Num::pos_y)};
    if (!scene.Exists(WeightRoot(k)) || scene.Exists(Handle(k))) continue;
    scene.Create(platform::ObjectKind::Obj, Handle(k), WeightRoot(k));
    for (Num n : {Num::input, Num::drag, Num::realdrag}) stage_.Set(Handle(k), n, 1.0);
  }
}

// The branch takes clicks only until it is split, ingredients 5 and 6 only afterwards, which
// matches what the model accepts.
void PotionView::SetBranch(bool split) {
  stage_.SetInput(kBranch, !split);
  stage_.SetInput(Item(5), split);
  stage_.SetInput(Item(6), split);
}

void PotionView::SetPortions(const Model& model) {
  const PotionState& s = model.State();
  for (int i = 2; i <= Model::kItems; ++i)
    for (int j = 1; j <= kPortions; ++j) {
      // A fade still running from a pour or a clear would overwrite the value set below.
      stage_.Stop(Portion(i, j), Num::alp);
      // With two portions of ingredient 3 on the pan, only its pictures 1 and 2 show. An empty pan
      // equals no ingredient, so all are hidden.
      const bool shown = s.scales_item == i && j <= s.scales_count;
      stage_.Set(Portion(i, j), Num::alp, shown ? 1.0 : 0.0);
    }
}

void PotionView::Lay(const Model& model) {
  const PotionState& s = model.State();
  SetBranch(s.branch);
  if (s.branch) {
    stage_.Set(kBranchAnim, Num::alp, 1.0);
    stage_.Set(kBranchAnim, Num::frame, kLastFrame);
  }
  for (int k = 1; k <= Model::kWeights; ++k) {
    // A glide left running would pull the weight away from the place it gets here.
    for (Num n : {Num::pos_x, Num::pos_y}) stage_.Stop(WeightRoot(k), n);
    if (s.weights[k - 1]) {
      PutOnPlace(k);
    } else {
      // The parent changes first, since the start place is in the root's coordinates.
      TakeOffPlace(k);
      stage_.Set(WeightRoot(k), Num::pos_x, start_[k - 1].x);
      stage_.Set(WeightRoot(k), Num::pos_y, start_[k - 1].y);
    }
    stage_.Set(WeightRoot(k), Num::pos_z, kRestZ);
  }
  SetPortions(model);
  UpdateScales(model, {}, {.fast = true});
  UpdateChecks(model, true);
}

void PotionView::PutOnPlace(int weight) {
  stage_.PlaceIn(WeightRoot(weight), WeightPlace(weight), {0, 0});
}

void PotionView::TakeOffPlace(int weight) {
  if (stage_.ParentOf(WeightRoot(weight)) != kRoot) stage_.Reparent(WeightRoot(weight), kRoot);
}

// Turns the beam to the model's tilt and calls `end` when it has settled: from a timer after a
// turn or a twitch, otherwise before returning. `end` may be empty.
void PotionView::UpdateScales(const Model& model, EndFn end, ScaleUpdate how) {
  const double target = BeamAngle(model);
  const double now = stage_.Get(kBeam, Num::ang);
  // Done before the angle is compared, so the pour control is right even when the beam need not
  // move.
  Show(kPour, model.Balanced(), model.Balanced());
  if (now != target) {
    if (how.fast) {
      stage_.Set(kBeam, Num::ang, target);
      // The pans take the opposite angle to the beam here, in the turn and in the twitch.
      for (const char* pan : {kLeftPan, kRightPan}) stage_.Set(pan, Num::ang, -target);
      if (end) end();
      return;
    }
    stage_.Animate(kBeam, Num::ang, now, target, kScaleTurn, kFade);
    for (const char* pan : {kLeftPan, kRightPan})
      stage_.Animate(pan, Num::ang, stage_.Get(pan, Num::ang), -target, kScaleTurn, kFade);
    stage_.Sound(fmt::format(kSqueak, stage_.Random().Int(2, 4)));
    stage_.Timer(kScaleTurn, end ? end : EndFn([] {}));
    return;
  }
  // Reached only when the beam already has its target angle, so a twitch never replaces a turn.
  if (how.twitch && target == 0.0) return Twitch(std::move(end));
  if (end) end();
}

// Swings the beam by 0.03 one way and then the other, and the pans against it. The last key lies
// at 0.2, the same as kScaleTurn, which times `end`; change them together.
void PotionView::Twitch(EndFn end) {
  platform::TrackPlayer& tracks = stage_.world().platform().tracks();
  const auto keys = [](double at, double sign) {
    return std::vector<platform::TrackPlayer::Key>{{0.0, 0, {at}},
                                                   {0.05, 0, {at + sign * kTwitch}},
                                                   {0.15, 0, {at - sign * kTwitch}},
                                                   {0.2, 0, {at}}};
  };
  tracks.Play(kBeam, platform::TrackTarget::Of(Num::ang), keys(stage_.Get(kBeam, Num::ang), 1),
              false);
  for (const char* pan : {kLeftPan, kRightPan})
    tracks.Play(pan, platform::TrackTarget::Of(Num::ang), keys(stage_.Get(pan, Num::ang), -1),
                false);
  stage_.Timer(kScaleTurn, end ? end : EndFn([] {}));
}

// Every amount is a multiple of 0.5: whole ones read without a point.
void PotionView::SetAmounts(const Model& model) {
  platform::SceneGraph& scene = Scene();
  for (int i = 1; i <= Model::kItems; ++i) {
    platform::Object* line = scene.Find(Amount(i));
    if (!line) continue;
    line->SetRaw(platform::Str::text, kAmountText);
    line->SetRaw(platform::Str::text_p1, std::to_string(i));
    // For ingredient 3 with 1.5 poured in, the three parameters read 3, 1.5 and 3.
    line->SetRaw(platform::Str::text_p2, fmt::format("{:g}", model.State().cauldron[i - 1]));
    line->SetRaw(platform::Str::text_p3, fmt::format("{:g}", Model::kTarget[i - 1]));
  }
}

void PotionView::UpdateChecks(const Model& model, bool fast) {
  SetAmounts(model);
  for (int i = 1; i <= Model::kItems; ++i) {
    const std::string mark = Check(i);
    const double to = model.AtTarget(i) ? 1.0 : 0.0;
    const double now = stage_.Get(mark, Num::alp);
    if (fast) {
      stage_.Set(mark, Num::alp, to);
      continue;
    }
    // A mark already in its state is left alone, so the jingle sounds only when an ingredient
    // newly reaches its target. Going past it, as 4.5 against 3, fades the mark out silently.
    if (now == to) continue;
    stage_.Animate(mark, Num::alp, now, to, kCheckFade, kFade);
    if (to == 1.0) stage_.Sound(kJingle);
  }
}

// Shows one click on an ingredient: its portion appears, the vessel pours or a star flies, and
// only then does the scale follow. The count already includes this click.
void PotionView::Ingredient(int item, bool counted, const Model& model, EndFn end) {
  if (!counted) return end();
  const int count = model.State().scales_count;
  if (Weighed(item))
    for (int j = 1; j <= std::min(count, kPortions); ++j) {
      const std::string name = Portion(item, j);
      // Portions already on the pan hold at full, so only the new one is seen to appear. Past
      // kPortions the count grows without a new picture.
      const double now = stage_.Get(name, Num::alp);
      stage_.world().platform().tracks().Play(
          name, platform::TrackTarget::Of(Num::alp),
          {{0.0, 0, {now}}, {kPortionHold, 0, {now}}, {kPortionIn, 0, {1.0}}}, false);
    }
  auto update = [this, &model, end = std::move(end)] { UpdateScales(model, end, {}); };
  if (item >= 5) {
    const std::string star = kStar;
    // The names are used again for each flight, so what an earlier one left is deleted before the
    // star is created.
    if (Scene().Exists(star)) Scene().Delete(star);
    if (Scene().Exists(star + "_star")) Scene().Delete(star + "_star");
    Scene().Create(platform::ObjectKind::Spr, star, kRoot);
    const Vec2 at = InRoot(Item(item));
    // Ingredients 5 and 6 use images 1 and 2.
    Scene().SetParams(star, Value{{"res", fmt::format(kFlyImage, item - 4)},
                                  {"pos_x", at.x},
                                  {"pos_y", at.y},
                                  {"pos_z", kFlyZ},
                                  {"width", 60},
                                  {"height", 60}});
    stage_.Sound(kWhoosh);
    stage_.FlyStar(star, kItemsPan, update);
    return;
  }
  const std::string vessel = Vessel(item);
  // The steps are chained: the vessel fades out, the pour plays from its first frame, the vessel
  // fades back in, and then the scale is updated.
  stage_.Animate(vessel, Num::alp, 1.0, 0.0, kVesselFade, kFade, [this, item, update] {
    const std::string anim = PourAnim(item);
    stage_.Set(anim, Num::alp, 1.0);
    stage_.Set(anim, Num::frame, 0.0);
    stage_.PlayAnim(
        anim,
        [this, item, update] {
          stage_.Set(PourAnim(item), Num::alp, 0.0);
          stage_.Animate(Vessel(item), Num::alp, 0.0, 1.0, kVesselFade, kFade, update);
        },
        std::string(item == 1 ? kPourGlass : kPourDebris));
  });
}

// The picture stays visible on its last frame as the split branch; Lay sets that same end state
// directly.
void PotionView::Branch(EndFn end) {
  SetBranch(true);
  stage_.Set(kBranchAnim, Num::alp, 1.0);
  stage_.PlayAnim(kBranchAnim, std::move(end));
}

void PotionView::FadePortions(double seconds) {
  for (int i = 2; i <= Model::kItems; ++i)
    for (int j = 1; j <= kPortions; ++j) {
      const std::string name = Portion(i, j);
      stage_.Animate(name, Num::alp, stage_.Get(name, Num::alp), 0.0, seconds, kFade);
    }
}

void PotionView::Fly(const std::string& name, EndFn end) {
  stage_.Sound(kWhoosh);
  stage_.FlyStar(name, kCauldron, std::move(end));
}

// `item` is passed in because the model's pan is already empty by now. A copy of the first portion
// flies while the real ones fade.
void PotionView::Pour(int item, const Model& model, EndFn end) {
  const std::string first = Portion(item, 1);
  const std::string copy = first + "_fly";
  platform::SceneGraph& scene = Scene();
  for (const std::string& old : {copy, copy + "_star"})
    if (scene.Exists(old)) scene.Delete(old);
  const Vec2 at = InRoot(first);
  FadePortions(kPortionOut);
  // Without a copy there is nothing to fly, so the scale follows at once.
  if (!scene.Clone(first, "_fly", kRoot)) return UpdateScales(model, std::move(end), {});
  // The copy hangs under the root, so it needs the portion's place in the root, and full alpha
  // whatever the source's fade is doing.
  scene.SetParams(copy, Value{{"pos_x", at.x}, {"pos_y", at.y}, {"pos_z", kFlyZ}, {"alp", 1.0}});
  Fly(copy, [this, &model, end = std::move(end)] { UpdateScales(model, end, {}); });
}

void PotionView::Clear(const Model& model, EndFn end) {
  FadePortions(kPortionOut);
  UpdateScales(model, std::move(end), {.twitch = true});
}

void PotionView::ClearLight(bool on) {
  const double now = stage_.Get(kClearLight, Num::alp);
  const double to = on ? 1.0 : 0.0;
  // The time shrinks with the distance left, so the speed stays the same when the light turns back
  // midway: from 0.5 to 1 takes 0.15.
  const double seconds = kClearLightTime * std::abs(to - now);
  if (seconds <= 0) return;
  stage_.Animate(kClearLight, Num::alp, now, to, seconds, kFade);
}

void PotionView::StartDrag(int weight) {
  const std::string w = WeightRoot(weight);
  for (Num n : {Num::pos_x, Num::pos_y}) stage_.Stop(w, n);
  TakeOffPlace(weight);
  stage_.Set(w, Num::pos_z, kDragZ);
  const Vec2 handle = InRoot(Handle(weight));
  const Vec2 at = InRoot(w);
  drag_delta_ = {at.x - handle.x, at.y - handle.y};
}

// The handle follows the pointer inside the weight; the weight takes its
// place and the handle comes back to the weight's origin.
void PotionView::Drag(int weight) {
  const Vec2 to = WeightAt(weight);
  stage_.Set(WeightRoot(weight), Num::pos_x, to.x);
  stage_.Set(WeightRoot(weight), Num::pos_y, to.y);
  // Moving the weight carries its handle along, so the handle is set back by the offset and stays
  // under the pointer. With the weight at 100 and the handle at 110 the offset is -10; a handle
  // dragged to 130 puts the weight at 120 and its own position at 10, again 130 in the root.
  stage_.Set(Handle(weight), Num::pos_x, -drag_delta_.x);
  stage_.Set(Handle(weight), Num::pos_y, -drag_delta_.y);
}

void PotionView::DragDrop(int weight, const Model& model, EndFn end) {
  const std::string w = WeightRoot(weight);
  // The model has already decided whether the drop landed on the pan.
  const bool on = model.State().weights[weight - 1];
  stage_.Set(Handle(weight), Num::pos_x, 0.0);
  stage_.Set(Handle(weight), Num::pos_y, 0.0);
  drag_delta_ = {};
  const Vec2 from = InRoot(w);
  const Vec2 to = on ? InRoot(WeightPlace(weight)) : start_[weight - 1];
  stage_.Move(w, from, to, kWeightGlide, [this, weight, on, &model, end = std::move(end)] {
    stage_.Sound(on ? kOnScale : kOnTable);
    // The weight glides in the root's coordinates and joins the pan only on arrival, before the
    // beam turns.
    if (on) PutOnPlace(weight);
    stage_.Set(WeightRoot(weight), Num::pos_z, kRestZ);
    UpdateScales(model, end, {});
  });
}

void PotionView::Reset(const Model& model, EndFn end) {
  FadePortions(kResetTime);
  for (int k = 1; k <= Model::kWeights; ++k) {
    const std::string w = WeightRoot(k);
    stage_.Set(w, Num::pos_z, kDragZ);
    TakeOffPlace(k);
    stage_.Move(w, InRoot(w), start_[k - 1], kResetTime,
                [this, w] { stage_.Set(w, Num::pos_z, kRestZ); });
  }
  UpdateScales(model, {}, {.twitch = true});
  UpdateChecks(model, false);
  // This timer alone ends the reset; the scale and the check marks take less time than the
  // weights' way home.
  stage_.Timer(kResetTime, std::move(end));
}

void PotionView::Skip(const Model& model, EndFn end) {
  UpdateChecks(model, false);
  stage_.Timer(kSkipTime, std::move(end));
}

void PotionView::Win(EndFn end) {
  stage_.Set(kWinAnim, Num::alp, 1.0);
  stage_.Set(kWinAnim, Num::frame, 0.0);
  stage_.Animate(kClear, Num::alp, 1.0, 0.0, kSkipTime, kFade);
  stage_.PlayAnim(
      kWinAnim,
      [this, end = std::move(end)] {
        stage_.Set(kWinAnim, Num::alp, 0.0);
        // The lock is given back before `end` runs, here and in Lose.
        stage_.FreeLock();
        stage_.SetInput(kRoot, false);
        end();
      },
      std::string(kChemical));
}

void PotionView::Lose(EndFn end) {
  stage_.Set(kLoseAnim, Num::alp, 1.0);
  stage_.Set(kLoseAnim, Num::frame, 0.0);
  stage_.PlayAnim(
      kLoseAnim,
      [this, end = std::move(end)] {
        stage_.Set(kLoseAnim, Num::alp, 0.0);
        stage_.FreeLock();
        end();
      },
      std::string(kChemical));
}

// Here a parent's input switch does not reach its children: every control
// is made deaf besides the root.
void PotionView::ShowWon() {
  Show(kPotion, true, true);
  Show(kPotionGlow, true, false);
  stage_.SetInput(kRoot, false);
  Show(kClear, false, false);
  // UpdateScales would show this control again on a balanced scale, so it must not be called after
  // this.
  Show(kPour, false, false);
  stage_.SetInput(kBranch, false);
  for (int i = 1; i <= Model::kItems; ++i) stage_.SetInput(Item(i), false);
  for (int k = 1; k <= Model::kWeights; ++k) {
    stage_.SetInput(WeightPicture(k), false);
    stage_.SetInput(Handle(k), false);
  }
}

void PotionView::ShowRings() {
  Show(kRings, true, true);
  Show(kRingsGlow, true, false);
  stage_.Set(kRings, Num::alp, 1.0);
  stage_.Set(kChain, Num::alp, 1.0);
  // The chain is put straight on its end frame, without playing.
  stage_.Set(kChain, Num::frame, kLastFrame);
  stage_.Set(kWater, Num::alp, 0.0);
}

}  // namespace game::level3
