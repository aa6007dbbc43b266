#pragma once
// `port_loading`: the port layer's full-screen loading overlay, a back over
// the whole application and an icon that turns while the game waits for the
// native side.
#include <string>
#include <string_view>

#include "game/levels/common/port/port_module.h"

namespace game {

class PortLoadingModule : public PortModule {
 public:
  static constexpr std::string_view kName = "port_loading";
  static constexpr std::string_view kRoot = "port_loading";
  static constexpr std::string_view kWrapper = "obj_port_loading_wrapper";
  static constexpr std::string_view kBack = "spr_port_loading_back";
  static constexpr std::string_view kIcon = "spr_port_loading";
  static constexpr std::string_view kPortRoot = "port_common";
  static constexpr double kRootZ = 99;
  static constexpr double kBackSide = 32;
  static constexpr double kIconTurnTime = 2.0;

  PortLoadingModule() : PortModule(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override;

  void Init() override;
  void Show();
  void Hide();

 private:
  void Fade(double from, double to);

  double fade_time_ = 0.3;
};

}  // namespace game
