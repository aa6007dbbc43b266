#pragma once
// The book of knowledge found by clicks: each page's objects, the flowers
// counted as one, the arrows turning the pages, then the completion dialog.
#include <string>
#include <vector>

#include "game/levels/levelext/ho_hoknowledge/hoknowledge.h"
#include "game/levels/levelext/ho_hoknowledge/knowledge_pages.h"
#include "game/levels/levelext/play/scene_hint_steps.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

inline std::vector<PlayStep> BookOfKnowledgeFinds() {
  using Book = game::levelext::HoHoknowledge;
  using Pages = game::levelext::KnowledgePages;
  const std::vector<std::vector<std::string>> pages = {
      {"obj_1", "obj_3", "obj_4", "obj_5"},
      {"obj_6_1", "obj_6_2", "obj_6_3", "obj_6_4", "obj_7", "obj_8"},
      {"obj_9", "obj_10", "obj_11", "obj_12"},
      {"obj_2"}};
  std::vector<PlayStep> steps = {play::Wait(1.0)};
  for (std::size_t p = 0; p < pages.size(); ++p) {
    // The page turns under the lock.
    if (p > 0) steps.push_back(SceneHinted(play::Click(Pages::Arrow(Pages::kNext), 1.0)));
    for (const std::string& name : pages[p])
      steps.push_back(SceneHinted(play::Click(Book::Object(name), 0.3)));
  }
  steps.back() = steps.back().Settle(2.0);
  steps.push_back(play::Click("obj_int_dialog_ho_button", 3.0).NoHint());
  return steps;
}

}  // namespace testing_support::levelext_visits
