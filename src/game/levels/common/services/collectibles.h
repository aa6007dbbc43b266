#pragma once
// The two kinds of collectibles: 24 puzzle pieces ("get_collect2_obj_<n>")
// and 12 collectible items ("get_collect_item_<chapter>_<n>"). Pickups are
// kept in the profile record beyond progress resets, counted for the
// achievements and replayed at every chapter load so the rooms drop them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hubs/collectible_options.h"
#include "platform/value.h"

namespace game {

class RunContext;
class Achievements;

class Collectibles {
 public:
  using EndFn = std::function<void()>;
  static constexpr double kEffectSeconds = 1.0;
  static constexpr double kItemEffectSeconds = 0.7;
  static constexpr const char* kEffectResource = "assets/interface/resources/effects_ho";
  static constexpr const char* kPiecePrefix = "get_collect2_obj_";
  static constexpr const char* kItemPrefix = "get_collect_item_";

  Collectibles(RunContext& context, Achievements& achievements)
      : context_(context), achievements_(achievements) {}

  bool IsGetCollect2(const std::optional<platform::Value>& number);
  void GetCollect2(int number, const CollectOptions& options);
  void GetCollectItem(const std::string& event);
  bool IsCollectEventDone(const std::string& event);
  void Collectibles2Load();
  void SetCollectEventDone();
  void PlayEffectHO(const std::string& object, EndFn func_end, const HoEffectOptions& options);

 private:
  platform::Value& Pieces();
  platform::Value& Items();
  void Fire(const std::string& event);
  int ItemsFound();

  RunContext& context_;
  Achievements& achievements_;
  // The item suffixes of the loaded chapter's walkthrough.
  std::vector<std::string> chapter_items_;
};

}  // namespace game
