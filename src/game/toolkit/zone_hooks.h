#pragma once
// Extra lifecycle hooks of places (rooms, zoom zones, composite windows):
// per event and place, functions run in the order they were added.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {
class World;
}

namespace game::toolkit {

class ZoneHooks {
 public:
  static constexpr std::array<std::string_view, 8> kEvents = {
      "PreOpenBefore",  "PreOpenAfter",  "OpenBefore",  "OpenAfter",
      "PreCloseBefore", "PreCloseAfter", "CloseBefore", "CloseAfter"};
  using Hook = std::function<void()>;

  explicit ZoneHooks(World& world) : world_(world) {}

  // An event outside the eight is refused with a trace line.
  void ZRMeventAdd(const std::string& event, const std::string& place, Hook fn);
  void ZRMeventRun(const std::string& event, const std::string& place);

 private:
  bool Known(const std::string& event, std::string_view op);

  World& world_;
  // ZRMevents: event -> place -> hooks.
  std::map<std::string, std::map<std::string, std::vector<Hook>, std::less<>>, std::less<>> events_;
};

}  // namespace game::toolkit
