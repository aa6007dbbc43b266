#pragma once
// What a player acts on in a chapter's scene data and would read as a raw
// id: each item, item lying in a room, gate, use place, talk place, click
// place, zoomable note and combined item's part whose placeholder has no
// words from the text table. Read
// from the scene data and the text table alone, so it costs no play.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/common/common_module.h"
#include "platform/action_registry.h"
#include "platform/invoker.h"
#include "platform/lifetime.h"
#include "platform/log.h"
#include "platform/scene_graph.h"
#include "platform/scene_loader.h"
#include "platform/string_tables.h"
#include "platform/value.h"
#include "presenter/placeholder_captions.h"
#include "presenter/placeholder_look.h"
#include "presenter/short_name.h"

namespace testing_support {

struct RawName {
  std::string file;
  std::string object;
};

// The text tables as the game loads them, from `assets`.
inline void LoadGameStrings(platform::StringTables& strings, const std::filesystem::path& assets) {
  for (std::string_view table : game::CommonModule::kStringTables) strings.LoadTable(assets, table);
}

namespace raw_names {

inline bool Inside(const platform::Object& o, std::string_view owner_kind) {
  for (const platform::Object* up = o.Parent(); up; up = up->Parent())
    if (up->Name().starts_with(owner_kind)) return true;
  return false;
}

// A hidden-object scene's findables and a mini-game's pieces have their
// own names; what is checked here is the room's.
inline bool InRoomOrCloseUp(const platform::Object& o) {
  return !Inside(o, "ho_") && !Inside(o, "mg_");
}

inline bool IsUsePlace(const platform::Object& o) {
  const std::string_view name = o.Name();
  return o.Kind() == platform::ObjectKind::Obj && name.starts_with("obj_") &&
         (name.find("_use_") != std::string_view::npos ||
          name.find("_hh_") != std::string_view::npos) &&
         InRoomOrCloseUp(o);
}

inline bool IsTalkPlace(const platform::Object& o) {
  return o.Kind() == platform::ObjectKind::Obj && o.Name().starts_with("obj_") &&
         o.Name().find("_dlg_") != std::string_view::npos && InRoomOrCloseUp(o);
}

// A place that answers a click with a remark or a step of a puzzle.
inline bool IsClickPlace(const platform::Object& o) {
  const std::string_view name = o.Name();
  return o.Kind() == platform::ObjectKind::Obj && name.starts_with("obj_") &&
         (name.find("_clk") != std::string_view::npos || name.ends_with("_bbt")) &&
         InRoomOrCloseUp(o);
}

// A sprite in a room or close-up named after one of the chapter's items.
inline bool IsPickUp(const platform::Object& o, const std::set<std::string>& items) {
  if (o.Kind() != platform::ObjectKind::Spr || !InRoomOrCloseUp(o)) return false;
  for (const std::string& item : items)
    if (o.Name().ends_with("_" + item)) return true;
  return false;
}

// A zoomable note, its small picture or its big one, wherever it lies.
inline bool IsNote(const platform::SceneGraph& scene, const platform::Object& o) {
  constexpr std::string_view kBig = "_big";
  const std::string& name = o.Name();
  if (o.Kind() != platform::ObjectKind::Spr || !name.starts_with("spr_")) return false;
  if (name.ends_with(kBig)) return scene.Exists(name.substr(0, name.size() - kBig.size()));
  return scene.Exists(name + std::string(kBig));
}

// In a combined item's window: what takes clicks there, and each part laid
// into it ("anm_<item>_use_<part>") once it shows.
inline bool IsCompositePart(const platform::Object& o) {
  if (!Inside(o, "deploy_inv_") || o.Name().starts_with("deploy_inv_")) return false;
  if (o.Flag(platform::Num::input)) return true;
  return o.Kind() == platform::ObjectKind::Anim && o.Name().find("_use_") != std::string::npos;
}

inline bool ActedOn(const platform::SceneGraph& scene, const platform::Object& o,
                    const std::set<std::string>& items) {
  const std::string_view name = o.Name();
  if (presenter::IsGateName(name)) return !name.ends_with("_focus");
  return presenter::IsItemName(name) || IsUsePlace(o) || IsTalkPlace(o) || IsClickPlace(o) ||
         IsPickUp(o, items) || IsNote(scene, o) || IsCompositePart(o);
}

inline bool ReadsWords(const platform::StringTables& strings, const platform::Object& o) {
  const auto caption = presenter::CaptionOf(strings, o);
  return caption && !caption->empty() && *caption != o.Name() &&
         *caption != presenter::ShortName(o);
}

template <class Visit>
void VisitTree(const platform::Object& o, Visit& visit) {
  visit(o);
  for (const platform::Object* child : o.Children()) VisitTree(*child, visit);
}

// Each scene file of the chapter loaded alone, as its world would.
template <class Visit>
void VisitChapterObjects(const std::filesystem::path& assets, const std::string& chapter,
                         Visit visit) {
  namespace fs = std::filesystem;
  for (const fs::directory_entry& entry :
       fs::recursive_directory_iterator(assets / "levels" / chapter)) {
    if (entry.path().filename() != "scene.json") continue;
    platform::Log log;
    platform::Lifetime lifetime;
    platform::Invoker invoker{lifetime, log};
    platform::SceneGraph scene{log};
    platform::ActionRegistry actions{invoker, log};
    platform::SceneLoader loader{scene, actions, invoker, log};
    if (!loader.LoadFile(entry.path(), platform::roots::kLevel)) continue;
    const platform::Object* root = scene.Find(platform::roots::kLevel);
    if (!root) continue;
    auto visit_in_file = [&](const platform::Object& o) { visit(entry.path(), scene, o); };
    VisitTree(*root, visit_in_file);
  }
}

}  // namespace raw_names

inline std::vector<RawName> RawNamesOf(const std::filesystem::path& assets,
                                       const std::string& chapter,
                                       const platform::StringTables& strings) {
  namespace fs = std::filesystem;
  using platform::Object;
  using platform::SceneGraph;
  std::set<std::string> items;
  raw_names::VisitChapterObjects(assets, chapter,
                                 [&](const fs::path&, SceneGraph&, const Object& o) {
                                   if (presenter::IsItemName(o.Name()))
                                     items.insert(o.Name().substr(4));
                                 });
  // What a room's get hands over lies in it first, under the get's name,
  // also a part of a stack that the bar shows as one slot.
  std::ifstream rows_file(assets / "levels" / chapter / "walkthrough.json");
  const platform::Value rows = platform::Value::parse(rows_file, nullptr, false);
  if (rows.is_object() && rows.contains("rows") && rows["rows"].is_array())
    for (const platform::Value& row : rows["rows"]) {
      const std::string event = row.is_object() ? row.value("event", "") : std::string();
      if (event.starts_with("get_")) items.insert(event.substr(4));
    }
  std::vector<RawName> out;
  const auto check = [&](const fs::path& file, SceneGraph& scene, const Object& o) {
    if (!raw_names::ActedOn(scene, o, items)) return;
    // As it reads once the play lets it take clicks.
    scene.SetNum(o.Name(), platform::Num::input, 1.0);
    if (!raw_names::ReadsWords(strings, o))
      out.push_back({fs::relative(file, assets).string(), o.Name()});
  };
  raw_names::VisitChapterObjects(assets, chapter, check);
  return out;
}

}  // namespace testing_support
