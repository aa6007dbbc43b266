#pragma once
// Where a chapter's items come from, as its walkthrough file and its data
// tell it: a room's get, a stack of numbered gets, a hidden-object scene's
// win, a hand-over, or the start.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/levels/common/chapter/chapter_table.h"
#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/common/ho_scene/ho_scene.h"
#include "platform/log.h"
#include "platform/module_registry.h"
#include "support/chapter/chapter_facts.h"

namespace testing_support {

// The item of a hidden-object scene's win, read from the scenes' records:
// item -> win event.
using RewardWins = std::map<std::string, std::string>;

inline RewardWins RewardWinsOf(const game::ChapterSpec& spec) {
  platform::Log log;
  platform::ModuleRegistry registry(log);
  game::RegisterChapterModules(registry, spec);
  RewardWins wins;
  for (const std::string& path : registry.Paths()) {
    const std::unique_ptr<platform::Module> made = registry.Create(path);
    const auto* scene = dynamic_cast<const game::HoScene*>(made.get());
    if (scene && !scene->record().reward.empty()) wins[scene->record().reward] = scene->WinEvent();
  }
  return wins;
}

// A name without its trailing digits ("stainedglasspart66" -> "stainedglasspart").
inline std::string Stem(const std::string& name) {
  std::size_t end = name.size();
  while (end > 0 && name[end - 1] >= '0' && name[end - 1] <= '9') --end;
  return name.substr(0, end);
}

// The chapter's events, its rules and its scenes' rewards.
struct SourceQuery {
  const std::set<std::string>& events;
  const WalkthroughFacts& rules;
  const RewardWins& wins;
};

// What a use row's item comes from: no value when nothing names a source,
// an empty list for a start item. The use may name its item with a digit
// of its own ("use_allseeingsolution2" takes "inv_allseeingsolution").
inline std::optional<std::vector<std::string>> SourceOfUse(const std::string& use,
                                                           const SourceQuery& q) {
  const std::string name = use.substr(4);
  const std::string stem = Stem(name);
  std::vector<std::string> names = {name};
  if (stem != name && !stem.empty()) names.push_back(stem);
  for (const std::string& n : names)
    if (std::find(q.rules.start_items.begin(), q.rules.start_items.end(), "inv_" + n) !=
        q.rules.start_items.end())
      return std::vector<std::string>{};
  // A stack: several gets of one stem with a number each, all of them
  // needed before the whole is put to use.
  std::vector<std::string> stack;
  if (stem != name)
    for (const std::string& e : q.events)
      if (e.starts_with("get_" + stem) && e.size() > 4 + stem.size() && Stem(e.substr(4)) == stem)
        stack.push_back(e);
  if (stack.size() >= 2) return stack;
  for (const std::string& n : names)
    if (q.events.contains("get_" + n)) return std::vector<std::string>{"get_" + n};
  for (const std::string& n : names) {
    if (auto it = q.wins.find("inv_" + n); it != q.wins.end())
      return std::vector<std::string>{it->second};
    if (auto it = q.rules.handed_over.find("inv_" + n); it != q.rules.handed_over.end())
      return std::vector<std::string>{it->second};
  }
  return std::nullopt;
}

}  // namespace testing_support
