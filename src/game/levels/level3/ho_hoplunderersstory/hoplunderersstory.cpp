/*
 * Runs a scene that shows its pictures one after another, two objects to each, and moves on when
 * both are found. The count of finds decides which picture stands: PreOpen derives it on entry,
 * and TaskComplete starts a change after every second find. A change runs through NextImage,
 * ChangeImage and ImageChanged under a lock, with changing_ naming the picture on its way out so
 * that late callbacks can be told apart. The last find leads to the caretaker's dialogue, after
 * which RemoveHiddenEntry is called.
 */
#include "game/levels/level3/ho_hoplunderersstory/hoplunderersstory.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/levels/common/room_pattern/dialogue_texts.h"
#include "game/levels/common/services/dialogue/dialogue_names.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::level3 {

using platform::Value;

namespace {

constexpr const char* kScene = "hoplunderersstory";
constexpr const char* kExitRoom = "rm_castlewall";
constexpr const char* kFindPrefix = "hoplunderersstory_";
constexpr const char* kItems = "obj_hoplunderersstory_items";
constexpr const char* kItemPanel = "obj_hoplunderersstory_itempanel";
constexpr const char* kHideSound = "audio/aud_hide_sfx";
constexpr const char* kChangeSound = "audio/level3/aud_win_hoplunderersstory";
constexpr const char* kCaretaker = "caretaker";
constexpr double kFadeOut = 0.75;
constexpr double kFadeIn = 0.4;
// Picture m holds objects 2m - 1 and 2m. The loops that start at kPerPicture * m - 1 and the
// rounding in FitsAt hold for the value 2 alone, so another value needs new arithmetic there.
constexpr int kPerPicture = 2;

HoSceneRecord StoryRecord() {
  return {.root = "ho_hoplunderersstory",
          .exit_room = kExitRoom,
          .reward = "inv_bronzeknob",
          // The castle wall has no gate into the scene.
          .entry_gate = "",
          .tutorial = "",
          .ambience = "audio/level3/aud_plunderersstory_env",
          .list = HoListKind::item_panel,
          .still_items = true,
          .hidden_entry = HoHoplunderersstory::kHidden,
          .find_prefix = kFindPrefix};
}

}  // namespace

std::string HoHoplunderersstory::Task(int n) { return fmt::format("obj_{}", n); }
std::string HoHoplunderersstory::Object(int n) { return "spr_hoplunderersstory_" + Task(n); }
std::string HoHoplunderersstory::Picture(int k) {
  return fmt::format("spr_hoplunderersstory_ho_{}", k);
}
std::string HoHoplunderersstory::Caption(int k) {
  return fmt::format("bbt_hoplunderersstory_img{}", k);
}
// Integer division gives picture 1 for 0 or 1 finds and picture 2 for 2 or 3. The clamp keeps the
// result within the existing pictures when everything is found.
int HoHoplunderersstory::PictureFor(int finds) {
  return std::clamp(finds / kPerPicture + 1, 1, kPictures);
}

// The record is built before this class's own members exist. Its build_list just stores the
// pointer, and StoryList reads order_, so it must not be called until construction has gone past
// the base class.
HoHoplunderersstory::HoHoplunderersstory() : HoScene([this] {
  HoSceneRecord record = StoryRecord();
  record.build_list = [this] { return StoryList(); };
  return record;
}()) {
  caretaker_.name = kCaretaker;
  caretaker_.speaker = kCaretaker;
  caretaker_.phrases = {{.pose = "talk1"}};
  caretaker_.location = kCaretakerFigure;
  caretaker_.set_event = false;
  caretaker_.then = [this] { RemoveHiddenEntry(); };
}

// Every object id in the panel's order, with its one hint alternative.
// Before the first shuffle (a declaration of the scene's content), the
// objects in their own order.
std::vector<HoListRow> HoHoplunderersstory::StoryList() const {
  std::vector<HoListRow> rows;
  // The conditional yields a temporary vector in both cases, and the range-for keeps it alive for
  // the whole loop.
  for (const std::string& task : order_.empty() ? FindNames() : order_)
    rows.push_back(
        {task, {{{"spr_hoplunderersstory_" + task, "itm_hoplunderersstory_" + task}, ""}}});
  return rows;
}

std::vector<std::string> HoHoplunderersstory::FindNames() const {
  std::vector<std::string> names;
  for (int n = 1; n <= kObjects; ++n) names.push_back(Task(n));
  return names;
}

// Init's first steps: a new panel order for this world, and the clicks.
void HoHoplunderersstory::BindClicks() {
  // The order is drawn anew on each call and affects the panel alone; finds are matched by name,
  // so progress does not depend on it.
  order_ = Shuffled(FindNames());
  for (int n = 1; n <= kObjects; ++n) OnClick(Object(n), [this, n] { TaskComplete(n); });
}

// A change left over from before must not pass the changing_ checks in the new state.
void HoHoplunderersstory::FirstLooks() { changing_.reset(); }

// The i-th find lies on picture ceil(i / 2) and names its own object.
bool HoHoplunderersstory::FitsAt(const HoFind& find, std::size_t index) const {
  // For the fourth find, index 3, the right side is 3 / 2 + 1 = 2; objects 3 and 4 give 4 / 2 and
  // 5 / 2, both 2, so either fits. The two objects of a picture may therefore come in either
  // order. An unknown task matches no n and is refused.
  for (int n = 1; n <= kObjects; ++n)
    if (find.task == Task(n))
      return find.object == Object(n) &&
             (n + 1) / kPerPicture == static_cast<int>(index) / kPerPicture + 1;
  return false;
}

void HoHoplunderersstory::Restore(const std::vector<HoFind>& finds) { KeepFinds(finds); }

bool HoHoplunderersstory::PreOpen() {
  HoScene::PreOpen();
  // Done before the early return, so found objects are removed in a won scene too.
  DeleteFoundObjects();
  if (Act().Done(WinEvent())) return true;
  const int finds = FindCount();
  ShowPicture(PictureFor(finds));
  // All objects found without a win means the ending was broken off, so the dialogue is started
  // again.
  if (finds >= kObjects) dlg_caretaker();
  return true;
}

void HoHoplunderersstory::DeleteFoundObjects() {
  platform::SceneGraph& scene = world().platform().scene();
  for (const HoFind& find : Finds(false))
    if (scene.Exists(find.object)) scene.Delete(find.object);
}

// Pictures before it gone; it and its objects take input; their entries lit.
void HoHoplunderersstory::ShowPicture(int m) {
  platform::SceneGraph& scene = world().platform().scene();
  for (int k = 1; k < m; ++k)
    if (scene.Exists(Picture(k))) scene.Delete(Picture(k));
  stage().Show(Picture(m), true);
  // For m = 3 this covers objects 5 and 6.
  for (int n = kPerPicture * m - 1; n <= kPerPicture * m; ++n) {
    LightItem(Task(n), true);
    stage().Input(Object(n), true);
  }
}

void HoHoplunderersstory::TaskComplete(int n) {
  // A click that records nothing, because the object is already found or there is no entry, has no
  // effect on screen either.
  if (!Record(Task(n))) return;
  RemoveItem(Task(n));
  stage().Alpha(Object(n), 1.0);
  Vanish(Object(n));
  Act().Sound(kHideSound);
  const int finds = FindCount();
  // The full count is tested first, since it can also be a multiple of 2 and there is no picture
  // to change to after the last.
  if (finds >= kObjects)
    dlg_caretaker();
  else if (finds % kPerPicture == 0)
    NextImage(finds / kPerPicture);
}

// The scene records its finds itself, under its own item names; the vanish
// took the object's input, so a find never comes twice.
bool HoHoplunderersstory::Record(const std::string& task) {
  ProgressEntry* entry = Entry();
  const std::vector<HoFind> finds = Finds(false);
  const bool found =
      std::any_of(finds.begin(), finds.end(), [&](const HoFind& f) { return f.task == task; });
  if (!entry || found) return false;
  entry->start = 1;
  // A missing list, or a value that is not an array, is replaced by an empty array, as push_back
  // below needs one.
  if (!entry->found || !entry->found->is_array()) entry->found = Value::array();
  // The item is stored with the prefix, for example hoplunderersstory_obj_3, while tasks are
  // compared without it. The object must equal Object(n), or FitsAt refuses the find on the next
  // load.
  entry->found->push_back(
      Value{{"item", kFindPrefix + task}, {"object", "spr_hoplunderersstory_" + task}});
  return true;
}

void HoHoplunderersstory::NextImage(int k) {
  Act().Lock(true);
  stage().Input(Picture(k), false);
  // Set before the timer, because ChangeImage compares it with its own k and gives up on a
  // mismatch.
  changing_ = k;
  Delay(kChangeTimer, kChangeWait, [this, k] { ChangeImage(k); });
}

void HoHoplunderersstory::ChangeImage(int k) {
  if (changing_ != k) return;
  stage().Fade(Picture(k), 1.0, 0.0, kFadeOut);
  stage().Show(kChange, false);
  Act().Play(kChange, [this, k] { ImageChanged(k); }, std::string(kChangeSound));
}

void HoHoplunderersstory::ImageChanged(int k) {
  // LeaveNow may have finished this change already; changing_ is then empty and the animation's
  // late callback stops here, so the next picture is not set up twice.
  if (changing_ != k) return;
  changing_.reset();
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(Picture(k))) scene.Delete(Picture(k));
  // After the fourth find k is 2, so picture 3 comes up with objects 5 and 6.
  const int next = k + 1;
  stage().Input(Picture(next), true);
  stage().Fade(Picture(next), 0.0, 1.0, kFadeIn);
  for (int n = kPerPicture * next - 1; n <= kPerPicture * next; ++n) {
    stage().Input(Object(n), true);
    LightItem(Task(n), true);
  }
  Act().Say(Caption(next));
  stage().Hide(kChange);
  scene.SetNum(kChange, platform::Num::visible, 0);
  scene.SetNum(kChange, platform::Num::active, 0);
  Act().Lock(false);
}

void HoHoplunderersstory::dlg_caretaker() {
  // A replay goes straight to the step that otherwise follows the dialogue.
  if (InReplay()) {
    RemoveHiddenEntry();
    return;
  }
  PlayDialogue(world(), caretaker_);
}

void HoHoplunderersstory::OpenBeforeTutorial() {
  Act().MapButton(false);
  const int finds = FindCount();
  // Speaks the caption of the picture now standing, which ImageChanged does for later ones; with
  // all objects found or the scene won there is none to speak.
  if (finds < kObjects && !Act().Done(WinEvent())) Act().Say(Caption(PictureFor(finds)));
}

// Only a leave no click makes (a replay's return) comes in a change: the
// next picture stands at once, and the lock goes.
void HoHoplunderersstory::LeaveNow() {
  if (!changing_) return;
  // The value is copied out because ImageChanged clears changing_. The timer and the picture's
  // fade are stopped first, as ImageChanged deletes that picture.
  const int k = *changing_;
  Cancel(kChangeTimer);
  stage().StopTracks(Picture(k));
  ImageChanged(k);
}

void HoHoplunderersstory::Closed() { Act().MapButton(true); }

ContentDeclaration HoHoplunderersstory::DeclaredContent() const {
  ContentDeclaration declared = HoScene::DeclaredContent();
  auto& objects = declared.objects;
  for (int k = 1; k <= kPictures; ++k) {
    objects.push_back(Picture(k));
    declared.texts.push_back(Caption(k));
  }
  for (int n = 1; n <= kObjects; ++n) {
    objects.push_back(Object(n));
    objects.push_back("itm_hoplunderersstory_" + Task(n));
  }
  objects.insert(objects.end(), {kItems, kItemPanel, kChange, kCaretakerFigure});
  const DialogueNames caretaker{.room = kScene, .object = kCaretaker, .voice_folder = {}};
  // The pose and the single video mirror caretaker_.phrases, so a new phrase needs its names added
  // here.
  objects.insert(objects.end(), {caretaker.Portrait(), caretaker.Speakers(),
                                 caretaker.Speaker("talk1"), caretaker.Video(1)});
  const std::vector<std::string> texts = DialogueTexts(caretaker_, Name());
  declared.texts.insert(declared.texts.end(), texts.begin(), texts.end());
  return declared;
}

}  // namespace game::level3
