#pragma once
// One phrase of a character dialogue and one choice a phrase offers. The
// content builds a list of them for each dialogue; phrases are numbered from
// 1 in list order.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct PhraseChoice {
  // Picture under the dialogue icons folder; its focus picture adds "_focus".
  std::optional<std::string> icon = {};
  // The answer phrase the choice leads to.
  int phrase = 0;
  // Written by the start: the choice's place in its list from 1. It keeps
  // naming the choice's text after other choices are taken.
  int id = 0;
};

// What a phrase's func_fin calls to go on to the next phrase.
using PhraseContinuation = std::function<void()>;

struct PhraseRecord {
  // "continue", "question", "answer" or "attach".
  std::string type = {};
  // Speaker or pose key: the object "obj_<room>_<object>_<character>".
  std::optional<std::string> character = {};
  // Speaker name key: the plate shows "str_dialog_character_<name>".
  std::optional<std::string> name = {};
  // The phrase that follows; for a question, the one that takes over once
  // its choices are used up.
  std::optional<int> next = {};
  // Answer phrases: the phrase whose choices this one answers.
  std::optional<int> parent = {};
  std::vector<PhraseChoice> versions = {};
  // Read on phrase 1 only: one speaker shown at a time.
  bool only_one = false;
  // Seconds before the choice panel opens by itself (2 when absent).
  std::optional<double> time = {};
  std::function<void()> func_start = {};
  std::function<void(PhraseContinuation)> func_fin = {};
};

using PhraseList = std::vector<PhraseRecord>;

}  // namespace game
