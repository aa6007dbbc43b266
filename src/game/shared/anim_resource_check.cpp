/*
 * Loads each played resource and looks up the function it plays, recording a fault for an entry
 * that fails and moving on, so one run reports them all.
 */
#include "game/shared/anim_resource_check.h"

#include <string>

namespace game {

namespace {

constexpr const char* kSource = "animation resources";

bool HasFunction(const AnimResource& data, std::string_view function) {
  const auto it = data.functions.find(std::string(function));
  // An entry that exists settles the matter: if it is a number, say, the answer is false even for
  // "DoAnim".
  if (it != data.functions.end()) return it->is_object();
  // Without a table of functions the whole length plays as "DoAnim".
  return data.functions.empty() && function == "DoAnim";
}

}  // namespace

std::vector<ContentFault> CheckAnimResources(const std::filesystem::path& assets_root,
                                             std::span<const PlayedAnimResource> played) {
  std::vector<ContentFault> faults;
  for (const PlayedAnimResource& p : played) {
    const std::optional<AnimResource> data = LoadAnimResource(assets_root, p.res);
    if (data && HasFunction(*data, p.function)) continue;
    // An empty action tells missing data apart from a missing function.
    faults.push_back({.kind = ContentFaultKind::kAnimResource,
                      .source = kSource,
                      .name = std::string(p.res),
                      .action = data ? std::string(p.function) : std::string()});
  }
  return faults;
}

}  // namespace game
