#pragma once
// The chapter a rig runs, as a table: one of the game's catalogue by its
// name or by a scene module it holds, a cut-down copy of one, or the
// fixture chapter; and what a rig derives from the table alone (its
// stand-ins, its rows of the replay catalogue).
#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/chapter/chapter_table.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/chapter/register_chapter.h"
#include "game/shared/replays/replay_catalogue.h"
#include "platform/module_registry.h"
#include "support/chapter/fixture_chapter.h"
#include "support/chapter/stand_in_scene.h"

namespace testing_support {

// The chapter a rig starts: its table, and how its modules are registered
// when the setup names no content (none: from the table, as the install
// does). There is no default chapter: every rig names the one it starts.
class RigChapter {
 public:
  using Registration = std::function<void(platform::ModuleRegistry&, ChapterJournal&)>;

  // A table of a catalogue, or a cut-down copy of one.
  RigChapter(const game::ChapterSpec& spec)
      : spec_(std::make_shared<const game::ChapterSpec>(spec)) {}
  RigChapter(std::shared_ptr<const game::ChapterSpec> spec, Registration registration = {})
      : spec_(std::move(spec)), registration_(std::move(registration)) {}
  RigChapter(std::shared_ptr<game::ChapterSpec> spec, Registration registration = {})
      : RigChapter(std::shared_ptr<const game::ChapterSpec>(std::move(spec)),
                   std::move(registration)) {}

  const game::ChapterSpec& Spec() const { return *spec_; }
  const std::string& Name() const { return spec_->name; }
  void Register(platform::ModuleRegistry& registry, ChapterJournal& journal) const {
    if (registration_)
      registration_(registry, journal);
    else
      game::RegisterChapterModules(registry, *spec_);
  }

 private:
  std::shared_ptr<const game::ChapterSpec> spec_;
  Registration registration_;
};

// A chapter of the game's catalogue by its name; one the catalogue lacks or
// does not build yet: a table with its name alone.
inline const game::ChapterSpec& GameChapter(std::string_view name) {
  static const std::shared_ptr<const game::ChapterCatalogue> catalogue =
      game::DefaultChapterCatalogue();
  if (const game::ChapterEntry* entry = catalogue->Find(name); entry && entry->spec)
    return *entry->spec;
  static std::map<std::string, game::ChapterSpec, std::less<>> unbuilt;
  auto it = unbuilt.find(name);
  if (it == unbuilt.end())
    it = unbuilt.emplace(std::string(name), game::ChapterSpec{.name = std::string(name)}).first;
  return it->second;
}

// The built chapter of the game's catalogue that holds the scene module
// ("mg_mgmovement"); a table with no name when none does.
inline const game::ChapterSpec& GameChapterHolding(std::string_view module) {
  for (const game::ChapterEntry& entry : game::DefaultChapterCatalogue()->Entries()) {
    if (!entry.spec) continue;
    for (const game::SceneModuleRow& scene : entry.spec->scenes)
      if (game::SceneModuleName(scene) == module) return *entry.spec;
  }
  static const game::ChapterSpec none = {};
  return none;
}

// The chapter's rows of the replay catalogue, at its place in the game's
// chapter catalogue. The table outlives the function: it is a catalogue's.
inline std::function<void(game::ReplayCatalogue&)> ReplaysOf(const game::ChapterSpec& spec) {
  return [chapter = &spec](game::ReplayCatalogue& replays) {
    replays.AddChapter(
        game::ReplayRowsOf(*chapter, game::DefaultChapterCatalogue()->OrderOf(chapter->name)));
  };
}

// The fixture chapter, registered with its journalled modules.
inline RigChapter FixtureRigChapter() { return {FixtureChapterTable(), RegisterFixtureChapter}; }

// A chapter's stand-ins, one for each of its scene modules, for the paths
// no module is registered at; their gates come from the scene data.
inline std::vector<StandInRow> StandInsOf(const game::ChapterSpec& spec) {
  std::vector<StandInRow> rows;
  for (const game::SceneModuleRow& scene : spec.scenes)
    rows.push_back({game::SceneModulePath(spec, scene), game::SceneModuleName(scene)});
  return rows;
}

// The chapters of the story `spec` belongs to, in the game's catalogue order.
inline std::vector<const game::ChapterEntry*> StoryChaptersOf(const game::ChapterSpec& spec) {
  const auto catalogue = game::DefaultChapterCatalogue();
  const game::ChapterEntry* entry = catalogue->Find(spec.name);
  if (!entry) return {};
  return catalogue->OfType(entry->progress_type);
}

// Whether every module of the chapter's table is built. A chapter with a
// row still without its factory is refused at its load, so the chapter
// before it plays on to a stand-in in its place.
inline bool WholeChapter(const game::ChapterSpec& spec) {
  return spec.inventory.factory &&
         std::all_of(spec.scenes.begin(), spec.scenes.end(),
                     [](const game::SceneModuleRow& row) { return static_cast<bool>(row.factory); });
}

// The chapter after `spec` in its story; null after the last.
inline const game::ChapterEntry* NextChapterOf(const game::ChapterSpec& spec) {
  const std::vector<const game::ChapterEntry*> story = StoryChaptersOf(spec);
  for (std::size_t i = 0; i + 1 < story.size(); ++i)
    if (story[i]->name == spec.name) return story[i + 1];
  return nullptr;
}

// The built chapter before `spec` in its story; null for the first.
inline const game::ChapterSpec* PreviousChapterOf(const game::ChapterSpec& spec) {
  const std::vector<const game::ChapterEntry*> story = StoryChaptersOf(spec);
  for (std::size_t i = 1; i < story.size(); ++i)
    if (story[i]->name == spec.name) return story[i - 1]->spec;
  return nullptr;
}

}  // namespace testing_support
