#pragma once
// The look of the loading widget: an empty root; it shows nothing.
#include <string>
#include <string_view>

#include "game/shared/protocols.h"

namespace game {

class LoadingLook : public HudLook {
 public:
  static constexpr std::string_view kName = "int_loading_impl";
  static constexpr std::string_view kPath = "assets/interface/int_loading_impl";

  LoadingLook() : HudLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName})};
  }
  // Does nothing: the root comes with the module's layout.
  void Init() override {}
};

}  // namespace game
