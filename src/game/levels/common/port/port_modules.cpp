#include "game/levels/common/port/port_modules.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/levels/common/port/port_loading/port_loading_module.h"
#include "game/levels/common/port/port_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

namespace {

std::string ArgText(const platform::Value& args, std::size_t i) {
  if (!args.is_array() || i >= args.size() || !args[i].is_string()) return {};
  return args[i].get<std::string>();
}

void ShowLoading(World& world, const std::string& action) {
  auto* loading = world.FindAs<PortLoadingModule>(PortLoadingModule::kName);
  if (!loading) {
    world.log().Write("portInterface: no port_loading in this world");
    return;
  }
  if (action == "show")
    loading->Show();
  else if (action == "hide")
    loading->Hide();
  else
    world.log().Write(fmt::format("portInterface: unknown loading action '{}'", action));
}

void AnswerPortWindow(World& world, const platform::Value& fields) {
  const platform::Value& args =
      fields.is_object() && fields.contains("args") ? fields["args"] : fields;
  const std::string kind = ArgText(args, 0);
  if (kind == "init")
    LoadPortModules(world);
  else if (kind == "loading")
    ShowLoading(world, ArgText(args, 1));
  else
    world.log().Write(fmt::format("portInterface: unknown window kind '{}'", kind));
}

}  // namespace

void LoadPortModules(World& world) {
  std::vector<PortModule*> loaded;
  for (std::string_view path : kPortModulePaths) {
    if (auto* module = dynamic_cast<PortModule*>(world.LoadModule(path))) loaded.push_back(module);
  }
  for (PortModule* module : loaded) module->Init();
  for (PortModule* module : loaded) module->JustInit();
}

void InstallPortWindowHost(platform::Platform& platform) {
  platform.bridge().SetPortWindowHost([&platform](const platform::Value& fields) {
    auto* world = dynamic_cast<World*>(platform.levels().Current());
    if (world) AnswerPortWindow(*world, fields);
  });
}

}  // namespace game
