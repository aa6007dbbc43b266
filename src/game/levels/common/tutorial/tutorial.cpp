/*
 * Decides which tutorial pages may appear, shows them and records the player's answers in the
 * profile. TutorialSetParams loads the page table and makes sure there is a record, and it must
 * run before a page can be shown. TutorialShow asks Refusal, sets the buttons, notes the current
 * page and passes text and layout to the interface. Tutorial_Click reads that noted page back,
 * stores the answer and may open a following page. The same methods are reachable through named
 * operations and the common_impl hub.
 */
#include "game/levels/common/tutorial/tutorial.h"

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/operation_args.h"
#include "game/shared/profile/game_mode.h"
#include "game/shared/profile/saved_state.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

namespace {

using platform::Value;

constexpr std::string_view kClickArea = "obj_int_tutorial_clk";
constexpr std::string_view kLeftButton = "obj_int_tutorial_buttons_left";
constexpr std::string_view kMidButton = "obj_int_tutorial_buttons_mid";
constexpr std::string_view kRightButton = "obj_int_tutorial_buttons_right";

// A missing argument becomes an empty string, which TutorialSetShown ignores.
std::string PageArg(const Value& args) { return TextArg(args, 0).value_or(std::string()); }

bool Has(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

void Tutorial::Publish(const GameModule::OperationDefiner& define) {
  PublishHub();
  define("TutorialSetParams", [this](const Value&) { TutorialSetParams(); });
  define("TutorialShow", [this](const Value& args) { TutorialShow(PageArg(args)); });
  define("Tutorial_Click", [this](const Value& args) { Tutorial_Click(PageArg(args)); });
  define("TutorialSetShown", [this](const Value& args) { TutorialSetShown(PageArg(args)); });
}

// The lambdas hold `this`, so this object must live as long as the hub entries can be called.
void Tutorial::PublishHub() {
  CommonImpl& hub = world_.hubs().common_impl;
  hub.TutorialSetParams = [this] { TutorialSetParams(); };
  hub.TutorialShow = [this](const std::string& page) { TutorialShow(page); };
  hub.Tutorial_Click = [this](const std::string& id) { Tutorial_Click(id); };
  hub.TutorialSetShown = [this](const std::string& page) { TutorialSetShown(page); };
  hub.IsTutorialShown = [this](const std::string& page) { return IsTutorialShown(page); };
  hub.IsTutorialStart = [this] { return IsTutorialStart(); };
  hub.IsTutorialDone = [this] { return IsTutorialDone(); };
}

// Without a table Refusal turns down every page until TutorialSetParams loads it again.
void Tutorial::Init() { pages_.reset(); }

// A record from a save that is not a record of the right shape is made anew.
// A page table that does not read leaves no page to show.
void Tutorial::TutorialSetParams() {
  platform::Platform& platform = world_.platform();
  pages_ = LoadTutorialPages(platform.loader(), world_.log(), platform.AssetsRoot());
  std::optional<Value>& record = world_.record().tutorial;
  // A usable record is kept with its answers; only the page table is read afresh.
  if (record && record->is_object() && State()) return;
  if (record) world_.log().Write("TutorialSetParams: the tutorial record is damaged; made anew");
  Value pages = Value::object();
  if (pages_)
    for (const auto& [id, page] : *pages_) pages[id] = {{"shown", 0}};
  // In the state, "no" is 0 while nothing is declined, 1 after the "no" button and -1 after
  // "skipall".
  record = Value{{"done", 0},
                 {"start", 0},
                 {"state", {{"no", 0}, {"currentpage", kTutorialStart}, {"pages", pages}}}};
}

Value* Tutorial::Record() const {
  std::optional<Value>& record = world_.record().tutorial;
  return record && record->is_object() ? &*record : nullptr;
}

Value* Tutorial::State() const {
  Value* record = Record();
  if (!record) return nullptr;
  auto it = record->find("state");
  return it != record->end() && it->is_object() ? &*it : nullptr;
}

// A missing record or key counts as 0, so callers can pass the result of Record() or State()
// unchecked.
int Tutorial::Field(const Value* record, std::string_view key) const {
  if (!record) return 0;
  auto it = record->find(std::string(key));
  return it != record->end() ? saved::Count(*it) : 0;
}

bool Tutorial::IsTutorialShown(const std::string& page) const {
  const Value* state = State();
  if (!state) return false;
  const Value pages = state->value("pages", Value::object());
  if (!pages.is_object() || !pages.contains(page)) return false;
  return Field(&pages[page], "shown") == 1;
}

bool Tutorial::IsTutorialStart() const { return Field(Record(), "start") == 1; }

bool Tutorial::IsTutorialDone() const { return Field(Record(), "done") == 1; }

// A page absent from the record gets its entry here, so pages added to the table after the record
// was made can still be marked.
void Tutorial::TutorialSetShown(const std::string& page) {
  Value* state = State();
  if (!state || page.empty()) return;
  Value& pages = (*state)["pages"];
  if (!pages.is_object()) pages = Value::object();
  pages[page]["shown"] = 1;
}

bool Tutorial::ModeAllows() const { return game::ModeAllows(world_.record(), ModeHelp::tutorial); }

// The order of the tests decides which reason is logged. After a "no", pages marked noskip still
// pass; after "skipall", none does.
std::optional<std::string> Tutorial::Refusal(const std::string& page) const {
  if (!pages_ || !pages_->contains(page)) return "no such page";
  if (!ModeAllows()) return "game mode";
  const std::string& type = world_.record().currentprogress;
  if ((type != "std" && type != "ext") || !Record() || IsTutorialDone()) return "progress type";
  // Before the first click only the start page may appear.
  if (!IsTutorialStart() && page != kTutorialStart) return "not started";
  const int no = Field(State(), "no");
  if (no == 1 && !pages_->at(page).noskip) return "declined";
  if (no == -1 || IsTutorialShown(page)) return "answered";
  return std::nullopt;
}

void Tutorial::TutorialShow(const std::string& page) {
  if (const std::optional<std::string> why = Refusal(page)) {
    world_.log().Write(fmt::format("TutorialShow: '{}' refused ({})", page, *why));
    return;
  }
  // The page is known to be in the table here, as Refusal has checked it; the at() below relies on
  // that.
  ShowButtons(Field(State(), "no"));
  (*State())["currentpage"] = page;
  const TutorialPage& row = pages_->at(page);
  world_.hubs().interface.TutorialShow(
      TutorialText(page),
      {.input_block = row.input, .x = row.posx, .y = row.posy, .arrows = ArrowsValue(row)});
}

// The middle button ("no") is offered only until the player has chosen.
void Tutorial::ShowButtons(int no) {
  platform::SceneGraph& scene = world_.platform().scene();
  if (scene.Exists(kClickArea)) {
    // The click area is detached and made deaf to input, leaving the answer to the buttons.
    scene.Detach(kClickArea);
    scene.SetNum(kClickArea, platform::Num::input, 0.0);
  }
  for (std::string_view button : {kLeftButton, kMidButton, kRightButton}) {
    if (!scene.Exists(button)) continue;
    // With "no" at 1 the middle button gets 0 for both visibility and input, while left and right
    // stay at 1.
    const double on = button == kMidButton && no != 0 ? 0.0 : 1.0;
    scene.SetNum(button, platform::Num::visible, on);
    scene.SetNum(button, platform::Num::input, on);
  }
}

void Tutorial::Tutorial_Click(const std::string& button_id) {
  Value* record = Record();
  Value* state = State();
  if (!record || !state) {
    world_.log().Write("Tutorial_Click: there is no tutorial record");
    return;
  }
  // This must come before any TutorialShow below, or Refusal would turn the next page down as "not
  // started".
  if (Field(record, "start") == 0) (*record)["start"] = 1;
  const Value current = state->value("currentpage", Value(kTutorialStart));
  const std::string page = current.is_string() ? current.get<std::string>() : kTutorialStart;
  // Button ids are matched by substring and the first match wins, so an id holding both "no" and
  // "skipall" would count as "no".
  if (Has(button_id, "yes") || Has(button_id, "empty")) {
    // Hiding comes before the next page is shown; the other way round it would hide the new page.
    Answer();
    TutorialSetShown(page);
    // Answering the start page with "yes" marks it shown and leads straight to tutorial_page_1, if
    // Refusal lets that page through.
    if (page == kTutorialStart) TutorialShow("tutorial_page_1");
    if (page == "tutorial_ho1") TutorialShow("tutorial_hint");
  } else if (Has(button_id, "no")) {
    (*state)["no"] = 1;
    Answer();
    TutorialSetShown(page);
  } else if (Has(button_id, "skipall")) {
    (*state)["no"] = -1;
    (*record)["done"] = 1;
    Answer();
    TutorialSetShown(page);
  }
}

void Tutorial::Answer() { world_.hubs().interface.TutorialHide(std::nullopt); }

}  // namespace game
