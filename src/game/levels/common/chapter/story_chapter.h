#pragma once
// The chapter module of a story chapter: every entry into the chapter, new
// or continued, builds the chapter world here in one call from its table.
// The walkthrough comes from the chapter's data file, read at every start;
// a faulty file refuses the chapter before anything of it is built, and
// the game goes back to the menu with the saved record untouched.
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/chapter/chapter_table.h"
#include "game/shared/chapter_description.h"
#include "game/shared/protocols.h"

namespace game {

class StoryChapter : public ChapterModule {
 public:
  // The table outlives the module: it is one of the catalogue's.
  explicit StoryChapter(const ChapterSpec& spec);
  void Start(const std::optional<std::string>& param) override;
  ContentDeclaration DeclaredContent() const override;

  const ChapterSpec& spec() const { return spec_; }
  // The menu modules loaded into the chapter world, in load order.
  const std::vector<std::string>& menu_moduls() const { return spec_.menu_modules; }

 private:
  bool ReadWalkthrough();
  void AddHud();
  void BuildDescription();
  void LoadInventory();
  void RunSetUpSteps(const std::optional<std::string>& param);

  const ChapterSpec& spec_;
  std::vector<ProgressRow> rows_;
};

}  // namespace game
