#pragma once
// The content check: what every registered module declares it names
// (GameModule::DeclaredContent) against the data that a world running the
// module holds. A room is checked by being registered; there is no second
// list to keep.
//
// Modules are grouped by the chapter folder of their path
// ("assets/levels/<chapter>/..."); framework modules, the HUD and
// levels/common form one group of their own. Each group gets a fresh
// headless Platform, loaded through the game's own loaders with what its
// world loads:
//   - the common scene data and the HUD layouts: every scene file of the
//     assets outside levels/, and those of levels/common/;
//   - for a chapter's module: every scene file of its chapter folder, its
//     own and the other files of its chapter;
//   - the string tables the framework loads at its start.
// Then every declared object must exist in that scene graph and every
// declared text id must resolve in those tables, as must every text id that
// the loaded scene data's objects show (SceneTextIds): the HUD's, the
// dialogs', the menu's and the chapters'. A scene file that does not load is
// a fault of its own. The handlers of a chapter's scene files must name an
// action of the game on an input event it runs on, and a place or item that
// the chapter's data holds (see scene_wiring.h); a chapter's start runs the
// same checks on the world it has just loaded. Declared events are not
// checked against data: a chapter's walkthrough test compares its rows with
// DeclaredEvents. The animation resources the game plays have a check of
// their own (anim_resource_check.h).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/content_declaration.h"
#include "platform/module_registry.h"

namespace platform {
class Platform;
}

namespace game {

struct ContentCheckSetup {
  std::filesystem::path assets_root;
  // Where the check's platforms keep their log and settings.
  std::filesystem::path data_dir;
  // The registration lists to check, as the game installs them.
  std::function<void(platform::ModuleRegistry&)> register_modules;
};

enum class ContentFaultKind {
  kSceneData,     // a scene file does not load
  kObject,        // a declared object is in no scene data
  kText,          // a declared text id is in no string table
  kModule,        // a module of the chapter cannot be made
  kAction,        // a handler names no action
  kEvent,         // a handler stands on an input event its action does not run on
  kTarget,        // a handler's args name what its world does not hold
  kAnimResource,  // a played animation resource has no data or lacks its function
  kHint           // a step's hint record points at what the world does not hold
};

struct ContentFault {
  ContentFaultKind kind = ContentFaultKind::kObject;
  // The module path that declared the name, the module path that cannot be
  // made, or the scene file (relative to the assets root) that does not load
  // holds the handler or shows the text id.
  std::string source = {};
  // The object, text id, action, input event or named target; empty for a
  // scene file or a module. For a hint record `source` is its event and
  // `action` the record's field that names the object.
  std::string name = {};
  // For a handler: the object that holds it and the action it names.
  std::string object = {};
  std::string action = {};
};

// The chapter folder of a module path ("assets/levels/<chapter>/..."); ""
// for the framework, the HUD and levels/common, which every world loads.
std::string ChapterOfModule(std::string_view path);

// The declared objects of `source` missing from the engine's scene graph,
// and with `texts` its declared text ids missing from its string tables.
struct DeclaredCheck {
  std::string source;
  const ContentDeclaration& declared;
  bool texts = true;
};
void CheckDeclared(platform::Platform& engine, const DeclaredCheck& check,
                   std::vector<ContentFault>& faults);

// Every fault, chapter by chapter; empty when all declared content exists.
std::vector<ContentFault> CheckContent(const ContentCheckSetup& setup);

// The events that the modules of one chapter declare, sorted, once each.
std::vector<std::string> DeclaredEvents(const ContentCheckSetup& setup, std::string_view chapter);

// One line for a report: "object 'spr_x' of assets/levels/... is in no scene data".
std::string Describe(const ContentFault& fault);

}  // namespace game
