/*
 * Walks a phrase list in order and returns a message for the first entry that breaks a rule, or
 * nothing when the list can be played. Phrase numbers count from 1, so the entry at index 0 is
 * phrase 1 both in links and in messages.
 */
#include "game/levels/common/services/dialogue/phrase_list_check.h"

#include <fmt/format.h>

namespace game {

namespace {

// The lower bound is tested before the cast, so a negative number cannot wrap to a huge one. With
// a count of 3, numbers 1 to 3 pass and 0 or 4 fail.
bool InList(const std::optional<int>& n, std::size_t count) {
  return n && *n >= 1 && static_cast<std::size_t>(*n) <= count;
}

std::optional<std::string> PhraseFault(const PhraseRecord& phrase, int n, std::size_t count) {
  const std::optional<PhraseType> type = ParsePhraseType(phrase.type);
  if (!type) return fmt::format("phrase {} has the unknown type '{}'", n, phrase.type);
  if (*type == PhraseType::Answer && !InList(phrase.parent, count))
    return fmt::format("answer phrase {} has no parent in 1..{}", n, count);
  if (*type == PhraseType::Question && !phrase.next)
    return fmt::format("question phrase {} has no next", n);
  // Choices are checked on a phrase of any type, not on questions alone.
  for (std::size_t i = 0; i < phrase.versions.size(); ++i) {
    const int target = phrase.versions[i].phrase;
    if (!InList(target, count))
      return fmt::format("choice {} of phrase {} leads to phrase {}, not in 1..{}", i + 1, n,
                         target, count);
  }
  return std::nullopt;
}

}  // namespace

std::optional<PhraseType> ParsePhraseType(std::string_view type) {
  if (type == "continue") return PhraseType::Continue;
  if (type == "question") return PhraseType::Question;
  if (type == "answer") return PhraseType::Answer;
  if (type == "attach") return PhraseType::Attach;
  return std::nullopt;
}

std::optional<std::string> FirstPhraseListFault(const PhraseList& phrases) {
  if (phrases.empty()) return "the phrase list is empty";
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    if (auto fault = PhraseFault(phrases[i], static_cast<int>(i) + 1, phrases.size())) return fault;
  }
  return std::nullopt;
}

}  // namespace game
