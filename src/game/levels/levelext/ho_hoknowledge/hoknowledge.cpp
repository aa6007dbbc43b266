#include "game/levels/levelext/ho_hoknowledge/hoknowledge.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/profile/profile_record.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::levelext {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr const char* kHideSound = "audio/aud_hide_sfx";
constexpr const char* kPageSaved = "current_page";
constexpr const char* kTextsSaved = "is_show_bbt";
constexpr const char* kFlowersSaved = "flowers_found";
constexpr double kGrip = 100.0;

std::vector<HoListRow> BookList() {
  std::vector<HoListRow> rows;
  for (const std::string& item : HoHoknowledge::PanelOrder()) {
    HoListRow row{.name = item};
    if (item == HoHoknowledge::kFlowerItem) {
      for (int k = 1; k <= HoHoknowledge::kFlowers; ++k)
        row.hint.push_back({{HoHoknowledge::Flower(k)}, ""});
    } else {
      row.hint.push_back({{HoHoknowledge::Object(item)}, ""});
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

HoSceneRecord BookRecord() {
  return {.root = "ho_hoknowledge",
          .exit_room = "rm_hideout",
          .reward = "inv_materializationcloak",
          .entry_gate = "gho_hideout_hoknowledge",
          .tutorial = "",
          .ambience = "audio/levelext/aud_hideout_env",
          .list = HoListKind::item_panel,
          .shown_items = true,
          .restore_at_entry = true,
          .text_panel_back_at_close = true,
          .build_list = BookList};
}

// The rest pose of each page: the function and its frame.
struct Pose {
  const char* function;
  int frame;
};
constexpr std::array<Pose, HoHoknowledge::kPages> kPoses = {
    Pose{"func_paper_1", 0}, Pose{"func_paper_2", 0}, Pose{"func_paper_3", 0},
    Pose{"func_paper_3", HoHoknowledge::kTurnFrames}};

}  // namespace

const std::vector<std::string>& HoHoknowledge::PanelOrder() {
  static const std::vector<std::string> order = {"obj_1", "obj_3",  "obj_4",  "obj_5",
                                                 "obj_6", "obj_7",  "obj_8",  "obj_9",
                                                 "obj_10", "obj_11", "obj_12", "obj_2"};
  return order;
}

const std::vector<std::string>& HoHoknowledge::PageObjects(int p) {
  static const std::vector<std::vector<std::string>> pages = {
      {"obj_1", "obj_3", "obj_4", "obj_5"},
      {"obj_6_1", "obj_6_2", "obj_6_3", "obj_6_4", "obj_7", "obj_8"},
      {"obj_9", "obj_10", "obj_11", "obj_12"},
      {"obj_2"}};
  static const std::vector<std::string> none;
  return p >= 1 && p <= kPages ? pages[static_cast<std::size_t>(p - 1)] : none;
}

std::string HoHoknowledge::Page(int p) { return fmt::format("obj_hoknowledge_page_{}", p); }
std::string HoHoknowledge::Arrow(int id) { return fmt::format("obj_hoknowledge_arrow_{}", id); }
std::string HoHoknowledge::Flower(int k) { return fmt::format("spr_hoknowledge_obj_6_{}", k); }

HoHoknowledge::HoHoknowledge() : HoScene(BookRecord()) {}

void HoHoknowledge::BindClicks() {
  for (int p = 1; p <= kPages; ++p)
    for (const std::string& name : PageObjects(p)) {
      const std::string object = Object(name);
      const std::string item = IsFlower(object) ? std::string(kFlowerItem) : name;
      OnClick(object, [this, item, object] { TaskComplete(item, object); });
      stage().Input(object, true);
    }
  for (int id = 1; id <= 2; ++id) {
    OnClick(Arrow(id), [this, id] { ArrowMDown(id); });
    OnPointer(Arrow(id), InputEvent::MouseEnter, [this, id] { ArrowMEnter(id); });
    OnPointer(Arrow(id), InputEvent::MouseLeave, [this, id] { ArrowMLeave(id); });
  }
}

// An item's find names its own object; the flowers' item only its stand-in.
bool HoHoknowledge::FitsAt(const HoFind& find, std::size_t /*index*/) const {
  return find.object == Object(find.task);
}

bool HoHoknowledge::IsFlower(const std::string& object) const {
  for (int k = 1; k <= kFlowers; ++k)
    if (object == Flower(k)) return true;
  return false;
}

void HoHoknowledge::Restore(const std::vector<HoFind>& finds) {
  ReadSaved();
  UpdatePage();
  platform::SceneGraph& scene = world().platform().scene();
  for (const HoFind& find : finds)
    if (scene.Exists(find.object)) scene.Delete(find.object);
  for (const std::string& flower : flowers_)
    if (scene.Exists(flower)) scene.Delete(flower);
  for (const std::string& item : PanelOrder()) {
    const std::string picture = "itm_hoknowledge_" + item;
    if (!scene.Exists(picture)) continue;
    scene.SetNum(picture, Num::inputrect_init, 1);
    scene.SetNum(picture, Num::inputrect_x, -kGrip / 2);
    scene.SetNum(picture, Num::inputrect_y, -kGrip / 2);
    scene.SetNum(picture, Num::inputrect_w, kGrip);
    scene.SetNum(picture, Num::inputrect_h, kGrip);
    scene.SetNum(picture, Num::drag, 0);
  }
  UpdateCounter();
}

// The saved fields come from outside: each is checked before it names a
// page, a text or a flower, and a bad one is rebuilt with one trace line.
void HoHoknowledge::ReadSaved() {
  ProgressEntry* entry = Entry();
  page_ = 1;
  show_text_ = {false, true, true, true};
  flowers_.clear();
  if (!entry) return;
  const Value& extra = entry->extra;
  if (const auto it = extra.find(kPageSaved); it != extra.end()) {
    if (it->is_number_integer() && it->get<long long>() >= 1 && it->get<long long>() <= kPages)
      page_ = static_cast<int>(it->get<long long>());
    else
      Act().Trace("saved current_page is no page of the book; page 1");
  }
  bool texts_ok = false;
  if (const auto it = extra.find(kTextsSaved); it != extra.end()) {
    texts_ok = it->is_array() && it->size() == kPages &&
               std::all_of(it->begin(), it->end(), [](const Value& v) { return v.is_boolean(); });
    if (texts_ok)
      for (int p = 0; p < kPages; ++p) show_text_[static_cast<std::size_t>(p)] = (*it)[p].get<bool>();
    else
      Act().Trace("saved is_show_bbt is not four flags; rebuilt");
  }
  if (!texts_ok) SaveTexts();
  if (const auto it = extra.find(kFlowersSaved); it != extra.end()) {
    bool dropped = !it->is_array();
    if (it->is_array())
      for (const Value& v : *it) {
        const std::string name = v.is_string() ? v.get<std::string>() : std::string();
        if (IsFlower(name) && std::find(flowers_.begin(), flowers_.end(), name) == flowers_.end())
          flowers_.push_back(name);
        else
          dropped = true;
      }
    if (dropped) {
      Act().Trace("saved flowers_found held names of no flower or repeats; dropped");
      SaveFlowers();
    }
  }
}

void HoHoknowledge::SavePage() const {
  if (ProgressEntry* entry = Entry()) entry->extra[kPageSaved] = page_;
}

void HoHoknowledge::SaveTexts() const {
  ProgressEntry* entry = Entry();
  if (!entry) return;
  Value flags = Value::array();
  for (bool f : show_text_) flags.push_back(f);
  entry->extra[kTextsSaved] = flags;
}

void HoHoknowledge::SaveFlowers() const {
  ProgressEntry* entry = Entry();
  if (!entry) return;
  Value names = Value::array();
  for (const std::string& f : flowers_) names.push_back(f);
  entry->extra[kFlowersSaved] = names;
}

bool HoHoknowledge::Taken(const std::string& object) const {
  if (std::find(flowers_.begin(), flowers_.end(), object) != flowers_.end()) return true;
  const std::vector<HoFind> finds = Finds(false);
  return std::any_of(finds.begin(), finds.end(), [&](const HoFind& f) { return f.object == object; });
}

void HoHoknowledge::UpdatePage() {
  for (int p = 1; p <= kPages; ++p) {
    for (const std::string& name : PageObjects(p))
      stage().Input(Object(name), p == page_ && !Taken(Object(name)));
    stage().Alpha(Page(p), p == page_ ? 1.0 : 0.0);
  }
  const Pose& pose = kPoses[static_cast<std::size_t>(page_ - 1)];
  stage().Pose(kBook, pose.function, pose.frame);
  platform::SceneGraph& scene = world().platform().scene();
  for (int id = 1; id <= 2; ++id) {
    const bool usable = id == 1 ? page_ > 1 : page_ < kPages;
    stage().Input(Arrow(id), usable);
    if (!scene.Exists(Arrow(id))) continue;
    for (Num n : {Num::color_r, Num::color_g, Num::color_b})
      scene.SetNum(Arrow(id), n, usable ? 1.0 : 0.5);
  }
  bool& text = show_text_[static_cast<std::size_t>(page_ - 1)];
  if (!text) return;
  Act().Say(fmt::format("bbt_hoknowledge_page_{}", page_));
  text = false;
  SaveTexts();
}

void HoHoknowledge::ArrowMDown(int id) {
  const int before = page_;
  page_ = std::clamp(id == 1 ? page_ - 1 : page_ + 1, 1, kPages);
  if (page_ == before) return;
  SavePage();
  Act().Lock(true);
  stage().Fade(Page(before), 1.0, 0.0, kTurnTime);
  stage().Fade(Page(page_), 0.0, 1.0, kTurnTime);
  Act().Sound("audio/levelext/aud_turn_page");
  if (page_ > before) {
    PlayFunction(kBook, "func_paper", [this] { TurnEnded(); });
    return;
  }
  stage().Pose(kBook, "func_paper", kTurnFrames);
  world().hubs().ld.AnimReverse(kBook, [this] { TurnEnded(); }, {});
}

void HoHoknowledge::TurnEnded() {
  Act().Lock(false);
  UpdatePage();
}

void HoHoknowledge::ArrowMEnter(int id) {
  Act().Cursor("CURSOR_HAND");
  world().hubs().ld.Anim.Light(fmt::format("spr_hoknowledge_arrow_{}_light", id), true, {});
}

void HoHoknowledge::ArrowMLeave(int id) {
  Act().Cursor("CURSOR_DEFAULT");
  world().hubs().ld.Anim.Light(fmt::format("spr_hoknowledge_arrow_{}_light", id), false, {});
}

void HoHoknowledge::TaskComplete(const std::string& item, const std::string& object) {
  if (Taken(object)) return;
  if (item != kFlowerItem) {
    RecordFind(item, Object(item));
  } else {
    flowers_.push_back(object);
    SaveFlowers();
  }
  stage().Alpha(object, 1.0);
  Vanish(object);
  Act().Sound(kHideSound);
  UpdateCounter();
  if (item != kFlowerItem) {
    RemoveItem(item);
  } else if (static_cast<int>(flowers_.size()) == kFlowers) {
    RecordFind(kFlowerItem, Object(kFlowerItem));
    RemoveItem(kFlowerItem);
  }
}

void HoHoknowledge::UpdateCounter() {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kCounter)) return;
  const int left = std::max(kFlowers - static_cast<int>(flowers_.size()), 0);
  scene.SetNum(kCounter, Num::raw_text, 1);
  scene.SetParam(kCounter, "text", Value(fmt::format("x{}", left)));
}

std::optional<std::vector<std::string>> HoHoknowledge::CustomHint() {
  platform::SceneGraph& scene = world().platform().scene();
  std::vector<std::vector<std::string>> candidates;
  for (const std::string& name : PageObjects(page_))
    if (scene.Exists(Object(name)) && scene.GetNum(Object(name), Num::input) != 0.0)
      candidates.push_back({Object(name)});
  if (!candidates.empty()) return PickOne(candidates);
  for (int p = 1; p <= kPages; ++p) {
    const auto& names = PageObjects(p);
    const bool left = std::any_of(names.begin(), names.end(),
                                  [&](const std::string& n) { return !Taken(Object(n)); });
    if (left) return std::vector<std::string>{Arrow(p < page_ ? 1 : 2)};
  }
  return std::vector<std::string>{};
}

ContentDeclaration HoHoknowledge::DeclaredContent() const {
  ContentDeclaration declared = HoScene::DeclaredContent();
  auto& objects = declared.objects;
  for (int p = 1; p <= kPages; ++p) {
    objects.push_back(Page(p));
    for (const std::string& name : PageObjects(p)) objects.push_back(Object(name));
    if (p > 1) declared.texts.push_back(fmt::format("bbt_hoknowledge_page_{}", p));
  }
  for (const std::string& item : PanelOrder()) objects.push_back("itm_hoknowledge_" + item);
  for (int id = 1; id <= 2; ++id)
    objects.insert(objects.end(), {Arrow(id), fmt::format("spr_hoknowledge_arrow_{}_light", id)});
  objects.insert(objects.end(), {kBook, kCounter, "obj_hoknowledge_items"});
  return declared;
}

}  // namespace game::levelext
