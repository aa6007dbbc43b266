#pragma once
// One auto-play run of the bot, headless, on a chapter given by its setup:
// the game installed on a data folder with the chapter's modules, the bot's
// settings as configuration keys, a fresh profile, then the chapter started
// and the bot loaded and set up in every world as the console does (at every
// menu and chapter load). Time goes in large steps until the run reports.
#ifdef HOG_CHEATS

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/walkthrough_file.h"
#include "game/shared/cheater/bot/bot_controller.h"
#include "game/shared/cheater/bot/bot_paths.h"
#include "game/shared/hubs.h"
#include "support/bot/playable_chapter.h"
#include "support/chapter/chapter_rig.h"

namespace testing_support {

struct BotRunSetup {
  // The chapter: its assets and the registration of its modules.
  std::filesystem::path assets_root =
      std::filesystem::path(HOG_TEST_FIXTURES) / "playable" / "assets";
  // A chapter's own folders laid over a copy of those assets.
  std::vector<std::filesystem::path> laid_over = {};
  std::function<void(platform::ModuleRegistry&, ChapterJournal&)> content = RegisterPlayableChapter;
  // The playable fixture's table unless told: the assets and content above
  // are its own.
  RigChapter chapter = RigChapter(PlayableChapterTable());
  // The story chapters the run's worlds read; none: the game's own catalogue.
  std::shared_ptr<const game::ChapterCatalogue> chapters = {};
  // "bot." settings by name.
  std::map<std::string, std::string> settings = {};
  // Runs in the chapter's world once it has started, before the bot starts.
  std::function<void(game::World&)> prepare = {};
  // The profile's record before the start; none: a fresh one.
  std::function<game::ProfileRecord(ChapterRig&)> start_record = {};
  // No profile at all, as at the game's first launch: the menu asks for one.
  bool first_launch = false;
  // The desktop unless told.
  platform::DeviceProfile device = {};
};

class BotRun {
 public:
  static constexpr double kSlice = 0.5;

  explicit BotRun(BotRunSetup setup)
      : setup_(std::move(setup)),
        rig_(ChapterRigSetup{.assets_root = setup_.assets_root,
                             .laid_over = setup_.laid_over,
                             .content = setup_.content,
                             .device = setup_.device,
                             .chapters = setup_.chapters,
                             .chapter = setup_.chapter}) {
    if (!setup_.first_launch) {
      rig_.NewProfile();
      rig_.Save(setup_.start_record ? setup_.start_record(rig_) : game::ProfileRecord{});
    }
    Configure();
  }

  // Starts the chapter and the bot, then plays until the run reports (or the
  // game time runs out); answers the report line, none when there was none.
  std::optional<std::string> Play(double max_game_seconds = 3600.0) {
    rig_.Start();
    rig_.Wait(0.1);
    OnEachWorld();
    if (setup_.prepare) rig_.Run([&] { setup_.prepare(rig_.world()); });
    rig_.Run([&] {
      if (auto* bot = Bot()) bot->BotTryStartStop();
    });
    return Continue(max_game_seconds);
  }

  // Plays on until the run reports or the time runs out; a time shorter
  // than a slice is played as it is.
  std::optional<std::string> Continue(double max_game_seconds) {
    const std::size_t reports = ReportLines().size();
    for (double t = 0.0; t < max_game_seconds; t += kSlice) {
      rig_.platform().Advance(std::min(kSlice, max_game_seconds - t));
      OnEachWorld();
      if (ReportLines().size() > reports) return ReportLines().back();
    }
    return std::nullopt;
  }

  // The next run of the game on the same data folder, the chapter continued
  // from its saved progress.
  void Restart() {
    rig_.Run([&] { rig_.hubs().common.SaveAll(); });
    rig_.Restart();
    Configure();
    seen_world_ = 0;
  }

  game::bot::BotController* Bot() {
    return rig_.world().FindAs<game::bot::BotController>(game::bot::kBotName);
  }
  ChapterRig& rig() { return rig_; }
  std::vector<std::string> ReportLines() {
    std::vector<std::string> out;
    for (const std::string& line : rig_.platform().log().Lines()) {
      // The collected logs' dump holds report lines too, among its escaped
      // line breaks.
      const std::size_t at = line.find("bot: ");
      if (at == std::string::npos || line.find("\\n") != std::string::npos) continue;
      if (IsOutcome(line.substr(at + 5))) out.push_back(line.substr(at));
    }
    return out;
  }
  int Worlds() const { return worlds_; }
  // The events of the run's chapter not done in the profile; read from the
  // chapter's file, since the world may be the next chapter's by now.
  std::vector<std::string> UndoneEvents() {
    std::vector<std::string> out;
    game::ProgressSet& set = rig_.progress();
    platform::Platform& p = rig_.platform();
    const game::WalkthroughTable table = game::LoadWalkthroughFile(
        p.loader(), p.log(), {rig_.AssetsRoot(), game::WalkthroughFileOf(setup_.chapter.Name())});
    for (const game::ProgressRow& row : table.rows) {
      auto it = set.events.find(row.event);
      if (it == set.events.end() || it->second.done == 0) out.push_back(row.event);
    }
    return out;
  }

 private:
  static bool IsOutcome(const std::string& rest) {
    for (const char* outcome : {"completed ", "stuck ", "stopped "})
      if (rest.rfind(outcome, 0) == 0) return true;
    return false;
  }

  void Configure() {
    platform::Value bot = platform::Value::object();
    for (const auto& [name, value] : setup_.settings) bot[name] = value;
    const auto file =
        std::filesystem::temp_directory_path() /
        ("hog_bot_config_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".json");
    std::ofstream(file) << platform::Value{{"bot", bot}}.dump();
    rig_.platform().config().Load(file);
    std::filesystem::remove(file);
  }

  // As the console: the bot is loaded and set up in every new world.
  void OnEachWorld() {
    const platform::OwnerId current = rig_.platform().lifetime().Current();
    if (current == seen_world_ || !rig_.platform().levels().Current()) return;
    seen_world_ = current;
    ++worlds_;
    rig_.Run([&] {
      game::World& w = rig_.world();
      auto* bot = dynamic_cast<game::bot::BotController*>(w.LoadModule(game::bot::kBotPath));
      if (bot) bot->BotInit();
    });
  }

  BotRunSetup setup_;
  ChapterRig rig_;
  platform::OwnerId seen_world_ = 0;
  int worlds_ = 0;
};

}  // namespace testing_support

#endif  // HOG_CHEATS
