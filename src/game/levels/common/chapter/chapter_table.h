#pragma once
// A story chapter as a table: what StoryChapter runs at its start and what
// RegisterChapter registers. The walkthrough file (levels/<name>/
// walkthrough.json) and the module paths follow from the name.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/chapter/story_hud.h"
#include "platform/module_registry.h"

namespace game {

enum class SceneKind { Room, HiddenObject, MiniGame };

// A scene module of the chapter: `name` without its kind prefix
// ("mediumsstudy" of kind Room is the module "rm_mediumsstudy").
struct SceneModuleRow {
  SceneKind kind = SceneKind::Room;
  std::string name = {};
  platform::ModuleRegistry::Factory factory = {};
};

// The chapter's inventory module, "<chapter>_inv"; no name: the chapter has none.
struct InventoryModuleRow {
  std::string name = {};
  platform::ModuleRegistry::Factory factory = {};
};

// The collectibles found in a story room: the item (empty when none) and
// the jigsaw pieces. The rooms' rows give them (chapter_collectibles.h).
struct CollectibleRow {
  std::string room = {};
  std::string item_event = {};
  std::vector<std::string> piece_events = {};
};

struct ChapterSpec {
  std::string name = {};           // its folder under levels/, and its start point
  std::string progress_type = {};  // "std"; the bonus chapter "ext"
  std::string start_room = {};
  InventoryModuleRow inventory = {};
  std::vector<SceneModuleRow> scenes = {};  // in load order
  std::vector<std::string> menu_modules = {};
  // The rooms the expedition lists as cards, in their order; none: every
  // room of `scenes`.
  std::optional<std::vector<std::string>> expedition_rooms = std::nullopt;
  // None: the whole story HUD. A small chapter names the rows it needs.
  std::optional<ChapterHudRows> hud = std::nullopt;
};

// The factory of a module class, for a chapter table's rows.
template <typename T>
std::unique_ptr<platform::Module> MakeModule() {
  return std::make_unique<T>();
}

// "rm_mediumsstudy" of {Room, "mediumsstudy"}.
std::string SceneModuleName(const SceneModuleRow& row);
// "assets/levels/<chapter>/<module>/mod_<name>".
std::string SceneModulePath(const ChapterSpec& spec, const SceneModuleRow& row);
// "assets/levels/<chapter>/mod_<chapter>".
std::string ChapterModulePath(const ChapterSpec& spec);
// "assets/levels/<chapter>/mod_<inventory>".
std::string InventoryModulePath(const ChapterSpec& spec);

}  // namespace game
