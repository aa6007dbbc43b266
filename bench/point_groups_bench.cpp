// One 60 Hz tick of the bonus chapter's point groups while a move button is
// held: the step of the group, the connection test of the ten targets and
// the refresh of their lights and lines (with the rest of the tick), in the
// game as the mystery room replays it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "game/game_install.h"
#include "game/levels/levelext/mg_mgagatha/mgagatha_view.h"
#include "game/levels/menu/rm_mysteryroom/mysteryroom_names.h"
#include "game/levels/menu/rm_mysteryroom/mysteryroom_room.h"
#include "game/shared/module_paths.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;
using game::levelext::GroupSide;
using game::levelext::GroupsView;

constexpr const char* kGame = "mg_mgagatha";

game::World& WorldOf(platform::Platform& engine) {
  return *dynamic_cast<game::World*>(engine.levels().Current());
}

std::string OnScreen(platform::Platform& engine) {
  const auto* rooms = WorldOf(engine).FindAs<game::RoomModule>(game::RoomModule::kName);
  return rooms ? rooms->GetCurrent() : std::string();
}

// Steps the games' frame to the point groups and plays them.
bool OpenGroups(platform::Platform& engine) {
  auto* room = WorldOf(engine).FindAs<game::mysteryroom::MysteryRoom>("rm_mysteryroom");
  if (!room) return false;
  const std::size_t rows = room->Lists().Of("mg").size();
  for (std::size_t tries = 0; tries <= rows; ++tries) {
    const game::ReplaySceneRow* row = room->Lists().At("mg", room->Current("mg"));
    if (row && row->module == kGame) {
      engine.Click(game::mysteryroom::Frame("mg"));
      engine.Advance(2.0);
      return OnScreen(engine) == kGame;
    }
    engine.Click(game::mysteryroom::Arrow("mg", "right"));
    engine.Advance(0.5);
  }
  return false;
}

void BM_PointGroupsHeldTick(benchmark::State& state) {
  const fs::path data =
      fs::temp_directory_path() / ("hog_point_groups_bench_" + std::to_string(getpid()));
  {
    platform::PlatformOptions options;
    options.data_dir = data;
    options.assets_root = HOG_SOURCE_ASSETS;
    platform::Platform engine(std::move(options));
    game::InstallGame(engine);
    engine.Launch(game::paths::kCommon);
    engine.Dispatch([&] {
      engine.levels().Request({.framework_path = std::string(game::paths::kCommon),
                               .start = *platform::StartTrigger::Make("menu", "mysteryroom")});
    });
    engine.Advance(3.0);
    const bool ready = OpenGroups(engine);
    const auto bounds = engine.scene().DrawnBounds(GroupsView::Button(4, GroupSide::Turn));
    if (!ready || !bounds) state.SkipWithError("the point groups did not open");
    if (ready && bounds) {
      const platform::Vec2 at{bounds->x + bounds->w / 2.0, bounds->y + bounds->h / 2.0};
      engine.input().MouseMove(at);
      engine.input().MouseDown(at);
    }
    for (auto _ : state) {
      if (!ready || !bounds) break;
      engine.Advance(platform::Platform::kTick);
    }
  }
  std::error_code ec;
  fs::remove_all(data, ec);
}
BENCHMARK(BM_PointGroupsHeldTick)->Unit(benchmark::kMicrosecond);

}  // namespace
