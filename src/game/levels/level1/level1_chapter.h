#pragma once
// Chapter 1's chapter module `level1`: every entry into the chapter, new or
// continued, builds the chapter world here in one call. The walkthrough
// comes from the chapter's data file, read at every start; a faulty file
// refuses the chapter before anything of it is built, and the game goes
// back to the menu with the saved record untouched.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/chapter_description.h"
#include "game/shared/protocols.h"

namespace game::level1 {

class Level1Chapter : public ChapterModule {
 public:
  static constexpr std::string_view kName = "level1";
  static constexpr std::string_view kPath = "assets/levels/level1/mod_level1";
  static constexpr std::string_view kProgressType = "std";
  static constexpr std::string_view kStartRoom = "rm_mediumsstudy";

  Level1Chapter();
  void Start(const std::optional<std::string>& param) override;
  ContentDeclaration DeclaredContent() const override;

  // The menu modules loaded into the chapter world, in load order.
  const std::vector<std::string>& menu_moduls() const { return menu_moduls_; }

 private:
  bool ReadWalkthrough();
  void AddHudWidgets();
  void AddHudExtras();
  void BuildDescription();
  void LoadInventory();
  void RunSetUpSteps(const std::optional<std::string>& param);

  std::vector<ProgressRow> rows_;
  std::vector<std::string> menu_moduls_;
};

}  // namespace game::level1
