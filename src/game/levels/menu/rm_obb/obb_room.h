#pragma once
// The expansion-file screen of Android: it stands before the start-up
// screens while the platform downloads the game's expansion file, follows
// the downloader's messages, and goes on to the intro once the file is
// there. A failed check opens the framework's expansion-file error box.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/protocols.h"
#include "platform/message_bus.h"

namespace game::obb {

class ObbRoom : public SceneModule {
 public:
  static constexpr std::string_view kPath = "assets/levels/menu/rm_obb/mod_obb";
  static constexpr std::string_view kTracePrefix = "[menu::obb] ";
  static constexpr double kHideTime = 0.1;

  ObbRoom() : SceneModule("rm_obb") {}

  bool Init() override;
  bool PreOpen() override;
  bool Open() override;
  bool PreClose() override;
  bool Close() override;
  ContentDeclaration DeclaredContent() const override;

  const std::string& State() const { return state_; }

 private:
  void LayOut();
  void Listen();
  void StopListening(bool all);
  void Progress(const platform::Value& payload);
  void StateChanged(const platform::Value& payload);
  void Completed();
  void HideStep();
  void EndStep();
  void StartProgressTimer();
  void Trace(const std::string& text);

  std::string state_ = "ready";
  bool show_ = false;
  // Where the hub belongs while its fade runs beside the room.
  std::string hub_home_;
  platform::SubscriptionId progress_ = platform::kNoSubscription;
  platform::SubscriptionId state_changed_ = platform::kNoSubscription;
  platform::SubscriptionId complete_ = platform::kNoSubscription;
};

}  // namespace game::obb
