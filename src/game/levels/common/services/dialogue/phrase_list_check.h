#pragma once
// What a phrase list must hold before a dialogue plays it.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/phrase_records.h"

namespace game {

enum class PhraseType { Continue, Question, Answer, Attach };

std::optional<PhraseType> ParsePhraseType(std::string_view type);

// The first fault of the list in phrase order, or none: it is not empty,
// every type is known, every answer names a parent in 1..n, every question
// a next, and every choice leads to a phrase in 1..n.
std::optional<std::string> FirstPhraseListFault(const PhraseList& phrases);

}  // namespace game
