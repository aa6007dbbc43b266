/*
 * Shows the sphere game on objects the scene already has and on five buttons it creates itself.
 * MakeButtons has to run before the methods that lay, turn or count a button, and DeleteButtons
 * removes them so that the next entry can make new ones. Stage and turn positions come from the
 * model, while flight, fades and the bar run as tracks. LayButtons, ShowButtons and ShowBar stop a
 * track before setting its value, since a running animation would write over it.
 */
#include "game/levels/levelext/mg_mgrobertssphere/mgrobertssphere_view.h"

#include <array>

#include <fmt/format.h>

#include "game/levels/common/content/content_actions.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::levelext {

using platform::Num;
using platform::Vec2;
using Model = SphereModel;

namespace {

// The middles of a symbol's back and of its rotate button, both relative to the button group.
struct ButtonPlace {
  Vec2 button;
  Vec2 rotate;
};

constexpr std::array<ButtonPlace, Model::kSymbols> kPlaces = {{
    {{97, 340}, {120, 270}},
    {{225, 332}, {274, 272}},
    {{336, 400}, {397, 359}},
    {{377, 510}, {445, 500}},
    {{301, 617}, {371, 617}},
}};

constexpr const char* kLayers = "assets/levels/levelext/mg_mgrobertssphere/layers/";
constexpr const char* kBackPicture = "symbols_back_add1";
constexpr const char* kRotatePicture = "reset_copy_7";
constexpr double kBackSize = 96.0;
constexpr double kSymbolSize = 72.0;
constexpr double kRotateSize = 44.0;
// A bar from the symbol's middle towards its top, turned with it: where its
// art shows which way is up.
constexpr double kTopMarkWidth = 6.0;
constexpr double kTopMarkLength = 18.0;
// The blend of the button backs: added light.
constexpr double kAddBlend = 2.0;
constexpr Vec2 kFlightFrom = {761, 206};
constexpr Vec2 kFlightTo = {213, 464};
constexpr double kSphereFade = 0.5;
constexpr const char* kEffectSound = "audio/levelext/aud_ball_to_wand";
constexpr const char* kWinSound = "audio/levelext/aud_sphere_destroy";

}  // namespace

std::string SphereView::Back(int n) { return fmt::format("spr_mgrobertssphere_button_{}", n); }
std::string SphereView::Symbol(int n) {
  return fmt::format("spr_mgrobertssphere_button_{}_symbol", n);
}
std::string SphereView::TopMark(int n) {
  return fmt::format("spr_mgrobertssphere_button_{}_top", n);
}
std::string SphereView::Rotate(int n) { return fmt::format("spr_mgrobertssphere_button_{}_rot", n); }
std::string SphereView::SphereSymbols(int stage) {
  return fmt::format("spr_mgrobertssphere_sphere_symbols_{}", stage);
}
std::string SphereView::Picture(int stage, int n) {
  return fmt::format("{}{}_{}", kLayers, stage, n);
}

// The five stage pictures on the sphere are declared along with the fixed objects; the buttons are
// not, as MakeButtons creates them.
ContentDeclaration SphereView::Content() {
  ContentDeclaration declared;
  for (const char* name : {kRoot, kButtons, kSphere, kIndicator, kBar, kRobert, kWand, kEffect,
                           kSphereAnim, kVideo})
    declared.objects.push_back(name);
  for (int s = 1; s <= Model::kStages; ++s) declared.objects.push_back(SphereSymbols(s));
  return declared;
}

namespace {

// Replaces any object of the same name and returns null when none could be created. The draw
// offset of minus half the size puts the middle on `at`, so a 96 wide sprite is drawn from -48 and
// turns about its centre.
platform::Object* MakeSprite(platform::SceneGraph& scene, const std::string& name,
                             const std::string& parent, Vec2 at, double size) {
  if (scene.Exists(name)) scene.Delete(name);
  platform::Object* o = scene.Create(platform::ObjectKind::Spr, name, parent);
  if (!o) return nullptr;
  for (auto [n, v] : {std::pair{Num::pos_x, at.x}, {Num::pos_y, at.y}, {Num::width, size},
                      {Num::height, size}, {Num::drawoff_x, -size / 2.0},
                      {Num::drawoff_y, -size / 2.0}})
    scene.SetNum(*o, n, v);
  return o;
}

void MakeTopMark(platform::SceneGraph& scene, const std::string& name, const std::string& symbol) {
  // With its middle at -9 and a length of 18 the bar reaches from the symbol's centre to 18 above
  // it. It is made as a square and then narrowed, so the horizontal offset has to be set again.
  platform::Object* o = MakeSprite(scene, name, symbol, {0, -kTopMarkLength / 2.0}, kTopMarkLength);
  if (!o) return;
  scene.SetNum(*o, Num::width, kTopMarkWidth);
  scene.SetNum(*o, Num::drawoff_x, -kTopMarkWidth / 2.0);
}

}  // namespace

void SphereView::MakeButtons(const Model& model, const std::function<void(int)>& rotate,
                             const std::function<void(bool)>& hover) {
  platform::SceneGraph& scene = stage_.world().platform().scene();
  // Without the group nothing is created, and the missing name is traced.
  if (!scene.Exists(kButtons)) {
    stage_.Trace(fmt::format("no button group '{}'", kButtons));
    return;
  }
  for (int n = 1; n <= Model::kSymbols; ++n) {
    const ButtonPlace& place = kPlaces[n - 1];
    if (platform::Object* back = MakeSprite(scene, Back(n), kButtons, place.button, kBackSize)) {
      scene.SetNum(*back, Num::blend, kAddBlend);
      scene.SetParam(Back(n), "res", platform::Value(std::string(kLayers) + kBackPicture));
    }
    // The symbol hangs under the back and the mark under the symbol, which is why DeleteButtons
    // names only the backs and the rotate buttons.
    MakeSprite(scene, Symbol(n), Back(n), {0, 0}, kSymbolSize);
    MakeTopMark(scene, TopMark(n), Symbol(n));
    MakeSprite(scene, Rotate(n), kButtons, place.rotate, kRotateSize);
    scene.SetParam(Rotate(n), "res", platform::Value(std::string(kLayers) + kRotatePicture));
    stage_.SetInput(Rotate(n), true);
    // The handlers hold copies of the callbacks, because the references passed in need not outlive
    // this call.
    stage_.Bind(Rotate(n), platform::InputEvent::MouseDown, [rotate, n] { rotate(n); });
    stage_.Bind(Rotate(n), platform::InputEvent::MouseEnter, [hover] { hover(true); });
    stage_.Bind(Rotate(n), platform::InputEvent::MouseLeave, [hover] { hover(false); });
  }
  // Old and new stage are the same here, so no sphere picture is deleted and only the visible ones
  // are chosen.
  NextStagePictures(model.Stage(), model);
  LayButtons(model);
  ShowButtons();
  ShowBar(model.Stage());
}

void SphereView::DeleteButtons() {
  for (int n = 1; n <= Model::kSymbols; ++n) {
    stage_.Delete(Back(n));
    stage_.Delete(Rotate(n));
  }
}

void SphereView::ShowBar(int stage) {
  stage_.Set(kIndicator, Num::alp, 1.0);
  stage_.Stop(kBar, Num::scale_x);
  // The bar shows passed stages: 0 in stage 1, two steps in stage 3.
  stage_.Set(kBar, Num::scale_x, (stage - 1) * kBarStep);
}

void SphereView::GrowBar(double to, double seconds) {
  stage_.Animate(kBar, Num::scale_x, stage_.Get(kBar, Num::scale_x), to, seconds,
                 MiniGameStage::kFade);
}

// Undoes what Counted did: full alpha, input on, and each symbol at the model's angle even if a
// turn was cut short.
void SphereView::LayButtons(const Model& model) {
  for (int n = 1; n <= Model::kSymbols; ++n) {
    stage_.Stop(Back(n), Num::alp);
    stage_.Set(Back(n), Num::alp, 1.0);
    stage_.SetInput(Rotate(n), true);
    stage_.Stop(Symbol(n), Num::ang);
    stage_.Set(Symbol(n), Num::ang, Model::Angle(model.Position(n)));
  }
}

void SphereView::Counted(int n) {
  stage_.Animate(Back(n), Num::alp, stage_.Get(Back(n), Num::alp), kCountedAlpha, 0.3,
                 MiniGameStage::kFade);
  // A counted symbol can't be turned away from upright again until LayButtons opens its button.
  stage_.SetInput(Rotate(n), false);
}

// Every turn decreases the angle; from the last position the short step
// back to upright starts a full turn higher.
void SphereView::TurnSymbol(int n, int from, int to, EndFn end) {
  double a = Model::Angle(from);
  // From position 4 the angle starts at -4.75 + 6.28 = 1.53 and falls to 0. Without the full turn
  // added it would rise from -4.75 to 0 and spin the long way round.
  if (to == Model::kUpright) a += 2.0 * 3.141592653589793;
  stage_.Animate(Symbol(n), Num::ang, a, Model::Angle(to), kTurnTime, MiniGameStage::kFade,
                 std::move(end));
}

void SphereView::StaticWand() { stage_.PlayFunction(kWand, "func_static_wand", {}); }
void SphereView::StaticRobert() { stage_.PlayFunction(kRobert, "func_static_robert", {}); }

void SphereView::Throw(EndFn end) {
  stage_.PlayFunction(kRobert, "func_throw", std::move(end));
}

// Movement and growth both last kFlightTime, the same time the controller gives its landing timer,
// so the sphere arrives at 1.5 times its size just as it lands.
void SphereView::Fly(int stage) {
  stage_.Animate(kSphere, Num::alp, 0.0, 1.0, kSphereFade, MiniGameStage::kFade);
  stage_.Set(SphereSymbols(stage), Num::alp, 1.0);
  stage_.Move(kSphere, kFlightFrom, kFlightTo, kFlightTime);
  stage_.Animate(kSphere, Num::scale_x, 0.5, 1.5, kFlightTime, MiniGameStage::kFade);
  stage_.Animate(kSphere, Num::scale_y, 0.5, 1.5, kFlightTime, MiniGameStage::kFade);
}

// Freezes the sphere at its present place and size. Its alpha track is left running; HideSphere or
// Shrink deals with that.
void SphereView::StopFlight() {
  if (!stage_.Exists(kSphere)) return;
  platform::Platform& p = stage_.world().platform();
  p.tracks().Stop(kSphere, platform::TrackTarget::Pos());
  stage_.Stop(kSphere, Num::scale_x);
  stage_.Stop(kSphere, Num::scale_y);
}

void SphereView::Destroy() {
  // The effect takes the sphere's place as it is now, in mid-flight, before the sphere is stopped
  // and hidden.
  stage_.Set(kEffect, Num::pos_x, stage_.Get(kSphere, Num::pos_x));
  stage_.Set(kEffect, Num::pos_y, stage_.Get(kSphere, Num::pos_y));
  stage_.PlayAnim(kEffect, {});
  stage_.Sound(kEffectSound);
  StopFlight();
  HideSphere();
}

void SphereView::HideSphere() {
  // A sphere hidden within its first half second is still fading in, and that track would bring it
  // back.
  stage_.Stop(kSphere, Num::alp);
  stage_.Set(kSphere, Num::alp, 0.0);
}

void SphereView::Shrink() {
  StopFlight();
  // Read once the flight has stopped, so the shrinking starts from the size on screen. One value
  // serves both axes because Fly scales them alike.
  const double scale = stage_.Get(kSphere, Num::scale_x);
  stage_.Animate(kSphere, Num::alp, stage_.Get(kSphere, Num::alp), 0.0, 1.0, MiniGameStage::kFade);
  stage_.Animate(kSphere, Num::scale_x, scale, 0.0, 1.0, MiniGameStage::kFade);
  stage_.Animate(kSphere, Num::scale_y, scale, 0.0, 1.0, MiniGameStage::kFade);
}

// Fades the whole group, separately from the alpha of the single backs that Counted and LayButtons
// change.
void SphereView::FadeButtons(double from, double to, double seconds, EndFn end) {
  stage_.Animate(kButtons, Num::alp, from, to, seconds, MiniGameStage::kFade, std::move(end));
}

void SphereView::ShowButtons() {
  stage_.Stop(kButtons, Num::alp);
  stage_.Set(kButtons, Num::alp, 1.0);
}

// The sphere of the passed stage goes with it; the symbols show the new one.
void SphereView::NextStagePictures(int old_stage, const Model& model) {
  if (old_stage != model.Stage()) stage_.Delete(SphereSymbols(old_stage));
  // After a load at stage 3 the pictures of stages 1 and 2 still exist and are hidden here; stages
  // passed in play have already been deleted, hence the check.
  for (int s = 1; s <= Model::kStages; ++s)
    if (stage_.Exists(SphereSymbols(s)))
      stage_.Set(SphereSymbols(s), Num::alp, s == model.Stage() ? 1.0 : 0.0);
  platform::SceneGraph& scene = stage_.world().platform().scene();
  for (int n = 1; n <= Model::kSymbols; ++n)
    if (scene.Exists(Symbol(n)))
      scene.SetParam(Symbol(n), "res", platform::Value(Picture(model.Stage(), n)));
}

void SphereView::WinVideo(EndFn end) {
  // Goes to the full length from wherever the bar stands, so a skip in an early stage fills it
  // too.
  GrowBar(kBarFull, 0.5);
  stage_.Delete(kSphereAnim);
  stage_.Set(kVideo, Num::alp, 1.0);
  stage_.Sound(kWinSound);
  // Shared by both ways out: it runs at the video's end, or directly when the video can't be
  // played, so `end` still follows half a second later.
  EndFn after = [this, end = std::move(end)] {
    stage_.PlayFunction(kRobert, "func_open_eyes", {});
    stage_.Timer(0.5, end);
  };
  // A video, not an animation: the video player plays it.
  if (stage_.world().platform().videos().Play(kVideo, after)) return;
  stage_.Trace(fmt::format("no video '{}'; the win goes on at once", kVideo));
  after();
}

// The end state set at once, without the video or the bar's growth.
void SphereView::ShowSolved() {
  HideSphere();
  stage_.Delete(kSphereAnim);
  stage_.Set(kIndicator, Num::alp, 1.0);
  stage_.Set(kBar, Num::scale_x, kBarFull);
}

}  // namespace game::levelext
