#pragma once
// The loading widget `int_loading`: a shell that loads its look and keeps
// it under its root; it takes no z order, hangs nowhere and shows nothing.
#include <string>
#include <string_view>

#include "game/shared/protocols.h"

namespace game {

class LoadingWidget : public ServiceModule {
 public:
  static constexpr std::string_view kName = "int_loading";
  static constexpr std::string_view kPath = "assets/shared/interface/int_loading";
  static constexpr std::string_view kLookPath = "assets/interface/int_loading_impl";
  static constexpr std::string_view kLookRoot = "int_loading_impl";

  LoadingWidget() : ServiceModule(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName})};
  }

  void Init() override;
  bool Destroy() { return true; }
};

}  // namespace game
