/*
 * Runs the strategy guide: opening and closing, turning pages with a fade out and a fade in, and
 * the image close-up. The look plays the animations and reports their ends by event id, and
 * EventAnimEnd takes the next step, so a page turn is spread over several calls. Goto records the
 * wanted page, ShowPage fades the old panel out, BuildPanel fills the new one. Init has to run
 * before Show; the document is read at the first opening after it. active_ tells open from closed,
 * and the input switch of the look's root gates the buttons.
 */
#include "game/shared/interface/widgets/int_strategy_guide/strategy_guide_widget.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/common_anim_timer.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_strategy_guide/guide_document.h"
#include "game/shared/interface/widgets/int_strategy_guide/guide_navigation.h"
#include "game/shared/interface/widgets/int_strategy_guide/strategy_guide_look_calls.h"
#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;
namespace objects = guide_objects;

namespace {

constexpr int kFadeKind = 0;
// These types are stored in last_page_type_ and begin the page event ids; the strings the panel
// builders set have to match them, or PanelOf falls through to the empty panel.
constexpr std::string_view kToc = "toc";
constexpr std::string_view kPageType = "page";
constexpr std::string_view kEmptyType = "empty";

std::string_view PanelOf(std::string_view type) {
  if (type == kToc) return objects::kToc;
  if (type == kPageType) return objects::kPage;
  return objects::kEmpty;
}

}  // namespace

StrategyGuideWidget::StrategyGuideWidget() : HudWidget(std::string(kName)) {
  DefineOperation("Hide", [this](const Value&) { Hide(); });
  // Without an integer as first argument the guide opens at its contents.
  DefineOperation("Show", [this](const Value& args) {
    Show(args.is_array() && !args.empty() && args[0].is_number_integer() ? args[0].get<int>()
                                                                         : kGuideContents);
  });
}

StrategyGuideLookCalls* StrategyGuideWidget::Look() const {
  return world().FindAs<StrategyGuideLookCalls>(StrategyGuideLookCalls::kName);
}

void StrategyGuideWidget::Init(int pos_z) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  world().hubs().interface.LoadImplementation("strategy_guide", std::nullopt);
  PlaceWidgetRoot(world(), kName, pos_z);
  model_ = {};
  // No current page means no model loaded yet, so the next Show reads the document.
  current_page_num_.reset();
  last_page_type_.reset();
  page_images_res_ = {};
  active_ = false;
  // Saved before PlaceTocRows moves the rows, so that each later showing can start from the
  // layout's own y.
  for (int row = 1; row <= objects::kTocRows; ++row) {
    const std::string name = objects::TocRow(row);
    row_layout_y_[static_cast<std::size_t>(row - 1)] =
        scene.Exists(name) ? std::optional<double>(scene.GetNum(name, Num::pos_y)) : std::nullopt;
  }
  // Closed, it waits off the HUD root.
  overlays::SetSwitches(scene, kName, false);
  scene.Detach(kName);
  // Ends the subscription of an earlier Init, so that a repeated one does not leave two.
  Destroy();
  World* w = &world();
  textures_ = platform.bus().Subscribe(
      std::string(platform::notices::kTexturesReloaded),
      [w](const Value&) { w->hubs().interface.WideScreenUpdate("strategy_guide"); });
}

bool StrategyGuideWidget::Destroy() {
  if (textures_ != platform::kNoSubscription) world().platform().bus().Unsubscribe(textures_);
  textures_ = platform::kNoSubscription;
  return true;
}

void StrategyGuideWidget::Show(int page) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  StrategyGuideLookCalls* look = Look();
  if (!scene.Exists(kName) || !look) {
    world().log().Write("int_strategy_guide: no layout; the guide cannot open");
    return;
  }
  // Asked again while open, it only turns to the page.
  if (active_) {
    Goto(page);
    return;
  }
  active_ = true;
  // A panel's fade starts from its present alp, so running fades are stopped and all three panels
  // set to 0 first.
  for (std::string_view panel : {objects::kToc, objects::kPage, objects::kEmpty}) {
    platform.tracks().Stop(panel, platform::TrackTarget::Of(Num::alp));
    scene.SetNum(panel, Num::alp, 0.0);
    overlays::SetSwitches(scene, panel, false);
  }
  scene.Attach(kName, world().hubs().interface.originhub);
  // With no panel on screen, ShowPage builds the page at once instead of fading an old one out.
  last_page_type_.reset();
  // Goto sets current_page_num_, so this test has to come before it; a reopened guide keeps its
  // model until the next Init.
  if (!current_page_num_) LoadModel();
  Goto(page);
  overlays::SetSwitches(scene, kName, true);
  // Buttons stay dead until the look reports "show".
  scene.SetNum(StrategyGuideLookCalls::kName, Num::input, 0.0);
  look->ShowAnim("show");
}

void StrategyGuideWidget::LoadModel() {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string base = scene.Find(kName)->Get(platform::Str::res);
  const Port& port = world().hubs().port;
  // English stands in when the port has no language call.
  const std::string language = port.ios_lang ? port.ios_lang() : std::string("en");
  model_ = LoadGuideModel(world().platform(), base, language);
}

// Answers whether the guide was open. active_ falls before the animation, so a late "show" report
// cannot turn input on again; without a look there is no "hide" report to wait for, and closing
// finishes here.
bool StrategyGuideWidget::Hide() {
  if (!active_) return false;
  active_ = false;
  world().platform().scene().SetNum(StrategyGuideLookCalls::kName, Num::input, 0.0);
  if (StrategyGuideLookCalls* look = Look())
    look->HideAnim("hide");
  else
    FinishClosing();
  return true;
}

void StrategyGuideWidget::FinishClosing() {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  overlays::SetSwitches(scene, kName, false);
  scene.Detach(kName);
  if (overlays::OnDevice(world())) {
    platform.bridge().Call("unloadGraphics", Value{{"object", std::string(kName)}});
    platform.bridge().Call("releaseUnusedResources", Value::object());
  }
  if (scene.Exists(kCommonAnimTimer)) scene.SetNum(kCommonAnimTimer, Num::active, 1.0);
}

// Turning from the contents to page 3 brings "page_show_first" when the contents have faded out;
// they are hidden, page 3 is built, and its "page_show_last" turns on the page panel's input.
void StrategyGuideWidget::EventAnimEnd(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  if (event_id == "show") {
    if (active_) scene.SetNum(StrategyGuideLookCalls::kName, Num::input, 1.0);
    return;
  }
  if (event_id == "hide") {
    FinishClosing();
    return;
  }
  if (event_id.ends_with("_show_first")) {
    if (last_page_type_) {
      const std::string_view outgoing = PanelOf(*last_page_type_);
      scene.SetNum(outgoing, Num::active, 0.0);
      scene.SetNum(outgoing, Num::visible, 0.0);
    }
    // Built from the current number, not from the event id: if another page was asked for during
    // the fade, the latest one appears.
    if (current_page_num_) BuildPanel(*current_page_num_);
    return;
  }
  if (event_id.ends_with("_show_last") && last_page_type_)
    scene.SetNum(PanelOf(*last_page_type_), Num::input, 1.0);
}

// --- pages -------------------------------------------------------------------

void StrategyGuideWidget::Goto(int page) {
  // Recorded even if ShowPage refuses the number: with 10 pages and page 12, Next then finds 13 >
  // 10 and leads to the contents.
  current_page_num_ = page;
  ShowPage(page);
}

void StrategyGuideWidget::ShowPage(int page) {
  if (page < kGuideContents || page > model_.PageCount()) return;
  if (!last_page_type_) {
    BuildPanel(page);
    return;
  }
  const std::string_view incoming =
      page == kGuideContents ? kToc : (page == kGuideEmptyPage ? kEmptyType : kPageType);
  const std::string_view outgoing = PanelOf(*last_page_type_);
  // The outgoing panel takes no clicks on its rows or images while it fades.
  world().platform().scene().SetNum(outgoing, Num::input, 0.0);
  if (StrategyGuideLookCalls* look = Look())
    look->PageHideAnim(outgoing, fmt::format("{}_show_first", incoming));
}

void StrategyGuideWidget::BuildPanel(int page) {
  if (page == kGuideContents)
    TOCShow();
  else if (page == kGuideEmptyPage)
    EmptyShow();
  else if (page >= 1 && page <= model_.PageCount())
    ShowGuidePage(page);
}

// Also writes the page to the record. Page 3 of 12 gives "3/12", the empty page "0/12", the
// contents no count.
void StrategyGuideWidget::SetTitleAndCount(const std::string& title, int page) {
  world().record().strategy_guide_page = std::max(page, kGuideContents);
  platform::SceneGraph& scene = world().platform().scene();
  const std::string count =
      page <= kGuideContents ? std::string() : fmt::format("{}/{}", page, model_.PageCount());
  for (const auto& [object, text] :
       {std::pair{objects::kTitle, title}, std::pair{objects::kCount, count}}) {
    scene.SetNum(object, Num::raw_text, 1.0);
    scene.SetParam(object, "text", text);
  }
}

// --- navigation --------------------------------------------------------------

namespace {
bool TakesInput(const World& world, std::string_view object) {
  return world.platform().scene().GetNum(object, Num::input) != 0.0;
}
}  // namespace

void StrategyGuideWidget::ButtonCloseMouseDown() {
  if (TakesInput(world(), StrategyGuideLookCalls::kName)) Hide();
}

void StrategyGuideWidget::ButtonTOCMouseDown() {
  if (TakesInput(world(), StrategyGuideLookCalls::kName)) Goto(kGuideContents);
}

void StrategyGuideWidget::ButtonNextMouseDown() {
  if (TakesInput(world(), StrategyGuideLookCalls::kName))
    Goto(GuideNextPage(current_page_num_.value_or(kGuideContents), model_.PageCount()));
}

void StrategyGuideWidget::ButtonPrevMouseDown() {
  if (TakesInput(world(), StrategyGuideLookCalls::kName))
    Goto(GuidePrevPage(current_page_num_.value_or(kGuideContents), model_.PageCount()));
}

// Needs input on the contents panel too, which is off during a page turn. Entries with page 0 lead
// to the empty page.
void StrategyGuideWidget::ButtonChapterMouseDown(int row) {
  if (!TakesInput(world(), StrategyGuideLookCalls::kName) || !TakesInput(world(), objects::kToc))
    return;
  if (row < 1 || row > static_cast<int>(model_.toc.size())) return;
  Goto(model_.toc[static_cast<std::size_t>(row - 1)].page);
}

// --- close-up ----------------------------------------------------------------

void StrategyGuideWidget::ImageShow(int slot) {
  if (!TakesInput(world(), StrategyGuideLookCalls::kName) || !TakesInput(world(), objects::kPage))
    return;
  if (slot < 1 || slot > objects::kSlots) return;
  // A copy goes into the callback, so it holds the image that was clicked even if the page
  // changes.
  const std::string res = page_images_res_[static_cast<std::size_t>(slot - 1)];
  platform::SceneGraph& scene = world().platform().scene();
  // The start point is the slot's place in the window layer, or 512, 384 when it has none there.
  const auto from = scene.PlacementIn(objects::Slot(slot), WindowWidget::kLayer);
  const Value start = from ? Value::array({from->x, from->y}) : Value::array({512, 384});
  World* w = &world();
  world().hubs().interface.WindowShow(
      std::string(kPath), std::string(kName), std::string(objects::kImageWindow),
      [w, res] { w->platform().scene().SetParam(objects::kImage, "res", res); },
      {.start = start, .end = Value::array({512, 384})});
}

void StrategyGuideWidget::ImageHide() {
  world().hubs().interface.WindowHide(std::string(objects::kImageWindow));
}

// --- fades -------------------------------------------------------------------

void StrategyGuideWidget::StdPageShowAnimation(std::string_view panel, std::function<void()> end) {
  platform::Platform& platform = world().platform();
  // Starts from the present alp, so a fade that interrupts another goes on without a jump.
  overlays::Animate(platform, panel, Num::alp, platform.scene().GetNum(panel, Num::alp), 1.0,
                    PAGE_CHANGE_ANIM_TIME, kFadeKind, std::move(end));
}

void StrategyGuideWidget::StdPageHideAnimation(std::string_view panel, std::function<void()> end) {
  platform::Platform& platform = world().platform();
  overlays::Animate(platform, panel, Num::alp, platform.scene().GetNum(panel, Num::alp), 0.0,
                    PAGE_CHANGE_ANIM_TIME, kFadeKind, std::move(end));
}

}  // namespace game
