#pragma once
// What a module's tables name, as the module itself answers it: the scene
// objects it reaches, the progress events it sets, starts or tests and the
// text ids it shows. The content check proves the objects and texts exist;
// a chapter's walkthrough test compares its rows with the events.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Each list may be left out of a designated initialiser.
struct ContentDeclaration {
  std::vector<std::string> objects{};
  std::vector<std::string> events{};
  std::vector<std::string> texts{};
};

// A name list from a module's name constants.
inline std::vector<std::string> DeclaredNames(std::initializer_list<std::string_view> names) {
  return {names.begin(), names.end()};
}

}  // namespace game
