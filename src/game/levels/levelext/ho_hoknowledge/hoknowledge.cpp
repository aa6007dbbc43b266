/*
 * Runs a find scene spread over the pages of a book, where four flower objects together count as
 * one panel item. Progress lives in two places: the entry's finds hold whole items, while book_
 * holds the open page, the text flags and the single flowers, and is written to the entry's extra
 * fields by SaveBook. PreOpen reads and reconciles both before anything is drawn, and TaskComplete
 * keeps them in step on each click. Page turning is left to pages_, which reads and changes book_
 * through this class.
 */
#include "game/levels/levelext/ho_hoknowledge/hoknowledge.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::levelext {

using platform::Num;
using platform::Value;

namespace {

constexpr const char* kPrefix = "spr_hoknowledge_";
constexpr double kPanelGrip = 100.0;
constexpr const char* kBookFields[] = {"current_page", "is_show_bbt", "flowers_found"};

std::vector<HoListRow> BookList() {
  std::vector<HoListRow> rows;
  for (const std::string& item : PanelOrder()) {
    HoListRow row{.name = item};
    // The flower item has no scene object of its own to point at, so its row carries four hints,
    // one for each flower.
    if (item == kFlowerItem) {
      for (const std::string& flower : FlowerNames())
        row.hint.push_back({{HoHoknowledge::Object(flower)}, ""});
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

}  // namespace

std::string HoHoknowledge::Object(const std::string& name) { return kPrefix + name; }

std::string HoHoknowledge::PanelItem(const std::string& item) { return "itm_hoknowledge_" + item; }

HoHoknowledge::HoHoknowledge() : HoScene(BookRecord()), pages_(*this) {}

void HoHoknowledge::BindClicks() {
  // Starts from a fresh book; the saved one is read later in ReadBook.
  book_ = {};
  for (int p = 1; p <= kBookPages; ++p)
    for (const std::string& name : PageObjects(p)) {
      // The handler keeps both names: a click on obj_6_2 arrives as item obj_6 with name obj_6_2,
      // so the flower can be stored singly and the item recorded once.
      const std::string item = ItemOf(name);
      OnClick(Object(name), [this, item, name] { TaskComplete(item, name); });
      // Input is switched on for the objects of all pages here; UpdatePage later narrows it to the
      // uncounted ones on the open page.
      stage().Input(Object(name), true);
    }
  pages_.Bind();
}

// A find names its item's own object; the flower item names its own too,
// which no picture carries.
bool HoHoknowledge::OwnsFind(const HoFind& find) const { return find.object == Object(find.task); }

// Filters out finds whose object does not match their task and traces each one skipped. ReadBook
// hands the result to KeepFinds, so the mismatched rows do not reach the panel.
std::vector<HoFind> HoHoknowledge::OwnFinds() const {
  std::vector<HoFind> own;
  for (const HoFind& find : Finds(true)) {
    if (OwnsFind(find)) {
      own.push_back(find);
      continue;
    }
    Act().Trace(fmt::format("saved find {} of '{}' names '{}', not its own object; skipped",
                            find.row, platform::ForTrace(find.task),
                            platform::ForTrace(find.object)));
  }
  return own;
}

bool HoHoknowledge::HasItem(const std::string& item) const {
  const ProgressEntry* entry = Entry();
  // A missing entry, or a found field that is absent or not a list, counts as nothing found.
  if (!entry || !entry->found || !entry->found->is_array()) return false;
  for (const Value& row : *entry->found)
    if (row.is_object() && row.value("item", Value()) == Value(item)) return true;
  return false;
}

// Flowers are looked up in book_, because the entry's finds hold one row for obj_6 and say nothing
// of which flowers were taken before it was complete.
bool HoHoknowledge::Counted(const std::string& name) const {
  if (IsFlower(name))
    return std::find(book_.flowers.begin(), book_.flowers.end(), name) != book_.flowers.end();
  return HasItem(name);
}

bool HoHoknowledge::PreOpen() {
  // Asked before StartEntry, so that a first entry can still be told from a return; ReadBook
  // clears the book's fields on that answer.
  const bool started = Act().Started(WinEvent());
  ReplayHook();
  StartEntry();
  // The order matters from here: the finds are mended before ShowList builds the panel from them,
  // and the panel's pictures are adjusted after it.
  ReadBook(started);
  ShowList();
  StartSound();
  UpdatePage();
  DeleteCounted();
  StillPanelItems();
  UpdateCounter();
  return true;
}

// Before the panel counts the finds: every fault is traced once, and the
// finds and the flowers are made to agree.
void HoHoknowledge::ReadBook(bool started) {
  ProgressEntry* entry = Entry();
  if (!entry) {
    book_ = {};
    return;
  }
  // An entry not yet started drops any leftover book fields, so CheckedBook falls back to page 1,
  // the first flags and no flowers.
  if (!started)
    for (const char* field : kBookFields) entry->extra.erase(field);
  std::vector<HoFind> finds = OwnFinds();
  book_ = CheckedBook({.extra = &entry->extra, .scene = Name()}, world().log());
  MendFlowerItem(finds);
  // KeepFinds has to come before the HasItem test, which reads the entry and not the local list.
  // With four flowers and no flower item, the missing find is then added on top of the kept ones.
  KeepFinds(finds);
  if (book_.flowers.size() == kFlowerCount && !HasItem(kFlowerItem))
    RecordFind(kFlowerItem, Object(kFlowerItem));
  SaveBook();
}

// The fourth flower and the flower item's find are saved together; a save
// holding one without the other is made whole from what it holds.
void HoHoknowledge::MendFlowerItem(std::vector<HoFind>& finds) {
  // Works on the book alone: an item found with two flowers fills the list to four. The opposite
  // case is just traced here, and ReadBook records the find afterwards.
  const bool item = std::any_of(finds.begin(), finds.end(),
                                [](const HoFind& f) { return f.task == kFlowerItem; });
  if (item && book_.flowers.size() < kFlowerCount) {
    Act().Trace("the flower item is found with fewer than four flowers; all four taken");
    book_.flowers = FlowerNames();
  }
  if (!item && book_.flowers.size() == kFlowerCount)
    Act().Trace("four flowers are found without the flower item; its find added");
}

void HoHoknowledge::SaveBook() const {
  ProgressEntry* entry = Entry();
  if (!entry) return;
  entry->extra["current_page"] = book_.page;
  entry->extra["is_show_bbt"] = FlagsValue(book_.show_bbt);
  entry->extra["flowers_found"] = FlowersValue(book_.flowers);
}

void HoHoknowledge::DeleteCounted() const {
  platform::SceneGraph& scene = world().platform().scene();
  for (int p = 1; p <= kBookPages; ++p)
    for (const std::string& name : PageObjects(p))
      if (Counted(name) && scene.Exists(Object(name))) scene.Delete(Object(name));
}

// The panel's pictures are only shown and hinted: a square grip and no drag.
void HoHoknowledge::StillPanelItems() const {
  platform::SceneGraph& scene = world().platform().scene();
  for (const std::string& item : PanelOrder()) {
    const std::string picture = PanelItem(item);
    if (!scene.Exists(picture)) continue;
    scene.SetNum(picture, Num::inputrect_init, 1);
    // A grip of 100 starting at -50 on both axes runs from -50 to 50, centred on the picture's
    // origin.
    scene.SetNum(picture, Num::inputrect_x, -kPanelGrip / 2);
    scene.SetNum(picture, Num::inputrect_y, -kPanelGrip / 2);
    scene.SetNum(picture, Num::inputrect_w, kPanelGrip);
    scene.SetNum(picture, Num::inputrect_h, kPanelGrip);
    scene.SetNum(picture, Num::drag, 0);
  }
}

void HoHoknowledge::TaskComplete(const std::string& item, const std::string& name) {
  const std::string object = Object(name);
  // A found object may still be vanishing when it is clicked again; Counted is already true by
  // then, so the click changes nothing.
  if (Counted(name) || !world().platform().scene().Exists(object)) return;
  if (item == kFlowerItem) {
    // The first three flowers are just stored and the panel item stays. The fourth brings the size
    // to 4, records obj_6 and takes it off the panel. Storing the flower first means that a save
    // holding four flowers without the find can be completed by ReadBook.
    book_.flowers.push_back(name);
    SaveBook();
    if (book_.flowers.size() == kFlowerCount) {
      RecordFind(kFlowerItem, Object(kFlowerItem));
      RemoveItem(kFlowerItem);
    }
  } else {
    RecordFind(item, object);
    RemoveItem(item);
  }
  stage().Alpha(object, 1.0);
  Vanish(object);
  Act().Sound(kFindSound);
  UpdateCounter();
}

void HoHoknowledge::UpdateCounter() const {
  // The sizes are unsigned, so the minimum keeps the subtraction from wrapping below zero. One
  // flower found gives x3, four give x0.
  const std::size_t left = kFlowerCount - std::min(book_.flowers.size(), kFlowerCount);
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kCounter)) return;
  scene.SetParam(kCounter, "text", Value(fmt::format("x{}", left)));
}

std::optional<std::vector<std::string>> HoHoknowledge::CustomHint() {
  platform::SceneGraph& scene = world().platform().scene();
  std::vector<std::vector<std::string>> candidates;
  // An object on the open page is preferred, as long as it still exists and takes input; found
  // objects are deleted on reload or have their input switched off by the next page update.
  for (const std::string& name : PageObjects(Page())) {
    const std::string object = Object(name);
    if (scene.Exists(object) && scene.GetNum(object, Num::input) != 0.0)
      candidates.push_back({object});
  }
  if (!candidates.empty()) return PickOne(candidates);
  // With nothing to show here, the hint points to an arrow towards the lowest page with something
  // left. If page 4 is open and obj_7 remains on page 2, that is the previous arrow, and a hint on
  // page 3 gives it again.
  for (int p = 1; p <= kBookPages; ++p) {
    const std::vector<std::string>& objects = PageObjects(p);
    const bool left = std::any_of(objects.begin(), objects.end(),
                                  [this](const std::string& name) { return !Counted(name); });
    if (!left) continue;
    const int arrow = p < Page() ? KnowledgePages::kPrevious : KnowledgePages::kNext;
    return std::vector<std::string>{KnowledgePages::Arrow(arrow)};
  }
  // Everything is counted: the result is an empty list, not an empty optional.
  return std::vector<std::string>{};
}

ContentDeclaration HoHoknowledge::DeclaredContent() const {
  ContentDeclaration declared = HoScene::DeclaredContent();
  auto& objects = declared.objects;
  for (int p = 1; p <= kBookPages; ++p) {
    objects.push_back(KnowledgePages::Group(p));
    for (const std::string& name : PageObjects(p)) objects.push_back(Object(name));
    // Page 1 starts with its text flag off, so texts are declared from page 2 on.
    if (p > 1) declared.texts.push_back(KnowledgePages::PageText(p));
  }
  for (const std::string& item : PanelOrder()) objects.push_back(PanelItem(item));
  for (int id : {KnowledgePages::kPrevious, KnowledgePages::kNext}) {
    objects.push_back(KnowledgePages::Arrow(id));
    objects.push_back(KnowledgePages::Highlight(id));
  }
  objects.insert(objects.end(), {KnowledgePages::kBook, kCounter});
  return declared;
}

}  // namespace game::levelext
