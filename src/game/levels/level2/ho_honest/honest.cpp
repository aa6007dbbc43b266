#include "game/levels/level2/ho_honest/honest.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/levels/common/ho_scene/ho_task_numbers.h"
#include "game/shared/hubs/common_impl_hints.h"
#include "game/shared/profile/saved_state.h"
#include "game/shared/world.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace game::level2 {

using platform::Value;

namespace {

constexpr const char* kExitRoom = "rm_treehouse";
constexpr const char* kEntryGate = "gho_treehouse_honest";
constexpr const char* kFirstOwnText = "tsk_honest_taskpanel";
constexpr const char* kOpenSound = "audio/level2/aud_open_casket";
constexpr const char* kShakeSound = "audio/level2/aud_xx_casket";
constexpr const char* kWinTask = "win";

std::string NestTask(int n) { return NumberedTask(n); }
std::string NestSprite(const std::string& task) { return "spr_honest_" + task; }
std::string NestOverlay(const std::string& task) { return NestSprite(task) + "_over"; }

// The object a find of the task is made with.
std::string OwnObject(const std::string& task) {
  return task == kWinTask ? std::string(HoHonest::kBracelet) : NestSprite(task);
}

// The twelve objects in order, then the bracelet.
std::vector<HoListRow> NestList() {
  std::vector<HoListRow> rows;
  for (int n = 1; n <= HoHonest::kObjectCount; ++n)
    rows.push_back({NestTask(n), {{{NestSprite(NestTask(n))}, ""}}});
  rows.push_back({kWinTask, {{{HoHonest::kBracelet}, ""}}});
  return rows;
}

HoSceneRecord NestRecord() {
  return {.root = "ho_honest",
          .exit_room = kExitRoom,
          .reward = "inv_hintbracelet",
          .entry_gate = kEntryGate,
          .tutorial = "",
          .ambience = "audio/level2/aud_treehouse_env",
          .list = HoListKind::task_panel,
          // The own panel replaces the list only once the casket is open.
          .own_panel_content = false,
          .build_list = NestList};
}

}  // namespace

HoHonest::HoHonest() : HoScene(NestRecord()) {}

void HoHonest::BindClicks() {
  for (int n = 1; n <= kObjectCount; ++n) {
    const std::string task = NestTask(n);
    OnClick(NestSprite(task), [this, task] { TaskComplete(task); });
  }
  OnClick(kBox, [this] { box_hh(); });
  OnClick(kBracelet, [this] { GetWinObject(); });
}

// The own panel waits out of sight until the casket opens.
void HoHonest::FirstLooks() {
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(kOwnPanel)) scene.Detach(kOwnPanel);
  stage().Input(kBracelet, false);
}

void HoHonest::RegisterSteps() {
  HintRecord hint;
  hint.type = "win";
  hint.room = kExitRoom;
  hint.zz = Name();
  hint.zz_gate = kEntryGate;
  Act().Hint(kOpenBox, hint);
  Act().Subscribe(kOpenBox, [this] { BoxOpened(); });
}

void HoHonest::TaskComplete(const std::string& task) {
  stage().Alpha(NestOverlay(task), 0);
  Find(task, NestSprite(task));
  if (!AllObjectsFound()) return;
  // A shake started now would unlock input in the middle of the opening.
  stage().Input(kBox, false);
  Delay(kOpenTimer, kOpenWait, [this] { WinAnim(); });
}

void HoHonest::WinAnim() {
  stage().Alpha(kShake, 0);
  Act().Lock(true);
  Act().Play(
      kOpening,
      [this] {
        Act().Lock(false);
        Act().Call(kOpenBox);
        ShowOwnPanel();
      },
      std::string(kOpenSound));
}

// The casket on its open frame, the last task on the own panel and the
// bracelet to take; again and again without harm.
void HoHonest::BoxOpened() {
  platform::SceneGraph& scene = world().platform().scene();
  for (const char* closed : {kShake, kBox})
    if (scene.Exists(closed)) scene.Delete(closed);
  if (scene.Exists(kOwnText)) scene.SetParam(kOwnText, "text", Value(kLastTask));
  stage().ShowAt(kOpening, HoStage::kHeldFrame);
  stage().Input(kOpening, true);
  if (!IsFound(kWinTask)) stage().Input(kBracelet, true);
}

void HoHonest::ShowOwnPanel() { Act().ShowOwnTaskPanel(SceneName(), true); }

void HoHonest::box_hh() {
  Act().Lock(true);
  Act().Play(
      kShake, [this] { Act().Lock(false); }, std::string(kShakeSound));
}

void HoHonest::GetWinObject() { Find(kWinTask, kBracelet); }

bool HoHonest::PreOpen() {
  HoScene::PreOpen();
  // Every entry after the twelfth find shows the open casket at once, as a
  // load does, whether or not its opening was seen.
  if (AllObjectsFound()) {
    BoxOpened();
    ShowOwnPanel();
  }
  return true;
}

bool HoHonest::AllObjectsFound() const {
  const std::vector<HoFind> finds = Finds(false);
  // Counted by task, as the panel counts them.
  return std::count_if(finds.begin(), finds.end(),
                       [](const HoFind& f) { return f.task != kWinTask; }) == kObjectCount;
}

void HoHonest::Restore(const std::vector<HoFind>& finds) {
  RepairObjects();
  for (const HoFind& find : finds) stage().Alpha(NestOverlay(find.task), 0);
  if (AllObjectsFound()) Act().Call(kOpenBox);
}

// The panel counts a saved find by its task whatever object the row names,
// so a row naming another object is set back to its task's own: the clean-up
// of found objects then takes the right one, never another task's sprite.
void HoHonest::RepairObjects() {
  ProgressEntry* entry = Entry();
  if (!entry || !entry->found || !entry->found->is_array()) return;
  // A list longer than the scene's finds is refused whole where it is read.
  if (!saved::List(*entry->found, ListNames().size())) return;
  for (Value& row : *entry->found) {
    if (!row.is_object() || !row.contains("task") || !row["task"].is_string()) continue;
    const std::string task = row["task"].get<std::string>();
    const std::string own = OwnObject(task);
    if (!IsListed(task) || row.value("object", Value()) == Value(own)) continue;
    Act().Trace(fmt::format("saved find of '{}' named '{}', not its own object; set to '{}'",
                            platform::ForTrace(task),
                            platform::ForTrace(row.value("object", Value())), own));
    row["object"] = own;
  }
}

bool HoHonest::IsListed(const std::string& task) const {
  const std::vector<std::string> names = ListNames();
  return std::find(names.begin(), names.end(), task) != names.end();
}

// Leaving in the wait before the opening: the next entry shows the casket
// open, without the animation.
void HoHonest::LeaveNow() { Cancel(kOpenTimer); }

void HoHonest::Closed() { Act().ShowOwnTaskPanel(SceneName(), false); }

ContentDeclaration HoHonest::DeclaredContent() const {
  ContentDeclaration declared = HoScene::DeclaredContent();
  auto& objects = declared.objects;
  for (int n = 1; n <= kObjectCount; ++n) {
    objects.push_back(NestSprite(NestTask(n)));
    objects.push_back(NestOverlay(NestTask(n)));
  }
  objects.insert(objects.end(), {kBox, kShake, kOpening, kBracelet, kOwnPanel, kOwnText});
  // "open_box" is fired only, never set: it has no walkthrough row.
  declared.texts.insert(declared.texts.end(), {kLastTask, kFirstOwnText});
  return declared;
}

}  // namespace game::level2
