#pragma once
// Argument readers and name parts for the interaction services.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/operation_args.h"

namespace game::interaction {

// The shared readers under the names this folder calls them by.
using game::Arg;
using game::FlagArg;
using game::IntArg;
using game::TextArg;
using game::ValueArg;

// The part of a name after its kind prefix ("rm_hall" -> "hall"); the
// name itself when it has no underscore.
inline std::string AfterKind(std::string_view name) {
  const std::size_t cut = name.find('_');
  return std::string(cut == std::string_view::npos ? name : name.substr(cut + 1));
}

inline std::string KindOf(std::string_view name) {
  const std::size_t cut = name.find('_');
  return std::string(cut == std::string_view::npos ? name : name.substr(0, cut));
}

}  // namespace game::interaction
