/*
 * Runs a find scene in two stages: pictures clicked in the scene are recorded as finds, and the
 * last of them starts a zoom that puts one final object on the panel. BindClicks shuffles the
 * panel order into order_, which the record's list callback later turns into rows, so it must run
 * before the list is built. Clicks go through TaskComplete, which decides from the number of finds
 * whether to start the zoom. ZoomEnded and Restore both end in AddFeather, so live play and a
 * reloaded save reach the same second stage.
 */
#include "game/levels/levelext/ho_hohappened/hohappened.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::levelext {

namespace {

constexpr const char* kHideSound = "audio/aud_hide_sfx";
constexpr const char* kZoomSound = "audio/levelext/aud_afterhohappened";

HoSceneRecord HappenedRecord() {
  return {.root = "ho_hohappened",
          .exit_room = "rm_privateroom",
          .reward = "inv_amuletfeather",
          .entry_gate = "gho_privateroom_hohappened",
          .tutorial = "",
          .ambience = "audio/levelext/aud_privateroom_env",
          .list = HoListKind::item_panel,
          .hidden_entry = HoHohappened::kHidden,
          .find_prefix = HoHohappened::kFindPrefix,
          .shown_items = true,
          .restore_at_entry = true};
}

}  // namespace

std::string HoHohappened::Item(int n) { return fmt::format("obj_{}", n); }

HoHohappened::HoHohappened()
    : HoScene([this] {
        // order_ is a member and is built after the HoScene base, so the record just stores a
        // callback holding `this`. Calling it has to wait until BindClicks has filled order_.
        HoSceneRecord record = HappenedRecord();
        record.build_list = [this] { return PictureList(); };
        return record;
      }()) {}

std::vector<HoListRow> HoHohappened::PictureList() const {
  std::vector<HoListRow> rows;
  for (const std::string& item : order_)
    rows.push_back(
        {.name = item, .hint = {{{"spr_hohappened_" + item, "itm_hohappened_" + item}, ""}}});
  return rows;
}

std::vector<std::string> HoHohappened::FindNames() const {
  std::vector<std::string> names;
  for (int n = 1; n <= kFeather; ++n) names.push_back(Item(n));
  return names;
}

// Init's first steps: this world's panel order, and the clicks.
void HoHohappened::BindClicks() {
  // FindNames ends with the feather, so dropping the last name leaves the 24 pictures to shuffle.
  // The feather still gets its click handler in the loop below.
  std::vector<std::string> pictures = FindNames();
  pictures.pop_back();
  order_ = Shuffled(pictures);
  for (int n = 1; n <= kFeather; ++n) OnClick(Object(n), [this, n] { TaskComplete(n); });
}

// Each find names its own object; the feather comes only after the 24.
bool HoHohappened::FitsAt(const HoFind& find, std::size_t index) const {
  if (find.object != "spr_hohappened_" + find.task) return false;
  // The index counts from zero, so the feather fits at 24 alone and a picture fits anywhere else:
  // obj_25 at index 3 compares true with false and is refused.
  return (find.task == Item(kFeather)) == (index == static_cast<std::size_t>(kPictures));
}

void HoHohappened::Restore(const std::vector<HoFind>& finds) {
  platform::SceneGraph& scene = world().platform().scene();
  for (const HoFind& find : finds)
    if (scene.Exists(find.object)) scene.Delete(find.object);
  // Exactly 24 finds means the zoom has been earned but the feather is still to be found. With
  // fewer, pictures remain; with 25, the feather is already taken.
  if (static_cast<int>(finds.size()) != kPictures) return;
  stage().ShowAt(kClickAnim, HoStage::kLastFrame);
  stage().Alpha(kZoom, 0.0);
  AddFeather();
}

void HoHohappened::OpenBeforeTutorial() {
  Act().MapButton(false);
  // A scene with finds shows its objects at once. A fresh one fades them in over two seconds, and
  // the lock holds until the fade's callback releases it.
  if (FindCount() > 0) {
    stage().Alpha(kObjects, 1.0);
    return;
  }
  Act().Lock(true);
  stage().Fade(kObjects, 0.0, 1.0, kFirstFade, [this] { Act().Lock(false); });
}

void HoHohappened::Closed() { Act().MapButton(true); }

void HoHohappened::TaskComplete(int n) {
  const std::string item = Item(n);
  const std::vector<HoFind> before = Finds(false);
  // A second click on an object already recorded stops here, so it cannot count twice or start the
  // zoom again.
  if (std::any_of(before.begin(), before.end(), [&](const HoFind& f) { return f.task == item; }))
    return;
  if (!RecordFind(kFindPrefix + item, Object(n))) return;
  RemoveItem(item);
  // Counted after the find is recorded, so the last picture reads 24 and starts the zoom, while
  // the feather reads 25 and returns before it.
  const int finds = FindCount();
  if (finds == kPictures)
    stage().Hide(Object(n));
  else
    Vanish(Object(n));
  Act().Sound(kHideSound);
  if (finds != kPictures) return;
  Act().Lock(true);
  Act().Play(
      kZoom, [this] { ZoomEnded(); }, std::string(kZoomSound));
}

// Releases the lock taken in TaskComplete before the zoom; without this the feather could not be
// clicked.
void HoHohappened::ZoomEnded() {
  Act().Lock(false);
  Act().Play(kClickAnim, {}, std::nullopt);
  stage().Alpha(kClickAnim, 1.0);
  AddFeather();
}

// The feather alone on the panel: the count of one that its find ends.
void HoHohappened::AddFeather() {
  // Replaces the panel's rows with a single one, whose hint pairs the feather's scene object with
  // its panel picture.
  ShowItems({{.name = Item(kFeather), .hint = {{{Object(kFeather), Picture(kFeather)}, ""}}}});
  StillItem(Item(kFeather));
  stage().Show(Object(kFeather), true);
}

ContentDeclaration HoHohappened::DeclaredContent() const {
  ContentDeclaration declared = HoScene::DeclaredContent();
  auto& objects = declared.objects;
  for (int n = 1; n <= kFeather; ++n) objects.insert(objects.end(), {Object(n), Picture(n)});
  objects.insert(objects.end(),
                 {kObjects, kZoom, kClickAnim, "obj_hohappened_itempanel", "obj_hohappened_items"});
  return declared;
}

}  // namespace game::levelext
