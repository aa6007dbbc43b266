#pragma once
// The bot's run over the whole game, as a new player meets it: every module
// of the game on its own assets, no profile at the first launch, the bot's
// settings of every chapter at once, and the menu's screens between the
// chapters answered by the bot itself: the first launch up to Play, and
// after the story's credits the extras' door into the bonus chapter.
#ifdef HOG_CHEATS

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/chapter/chapter_facts.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/common/walkthrough_file.h"
#include "game/levels/menu/menu_modules.h"
#include "game/shared/module_paths.h"
#include "game/shared/replays/replay_catalogue.h"
#include "game/shared/room/room_module.h"
#include "support/bot/bot_rig.h"
#include "support/chapter/catalogue_chapters.h"

namespace testing_support {

inline BotRunSetup WholeGameBotSetup() {
  const std::vector<const game::ChapterSpec*> chapters = ChaptersInPlayOrder();
  std::map<std::string, std::string> settings;
  for (const game::ChapterSpec* spec : chapters)
    for (const auto& [name, value] : testing_support::FactsOf(*spec).bot.settings) settings[name] = value;
  return {.assets_root = HOG_SOURCE_ASSETS,
          .content =
              [](platform::ModuleRegistry& registry, ChapterJournal&) {
                game::RegisterMenuModules(registry);
                game::ReplayCatalogue replays;
                game::RegisterChapters(registry, replays, *game::DefaultChapterCatalogue());
              },
          .chapter = *chapters.front(),
          .settings = settings,
          .first_launch = true};
}

// The world of this chapter is up.
inline bool InChapter(BotRun& run, const std::string& chapter) {
  return run.rig().platform().levels().Current() && run.rig().world().Has(chapter);
}

inline std::string CurrentRoom(BotRun& run) {
  if (!run.rig().platform().levels().Current()) return "";
  auto* rooms = run.rig().world().FindAs<game::RoomModule>(game::RoomModule::kName);
  return rooms ? rooms->GetCurrent() : std::string();
}

// Plays on in slices until `done` holds; false when it never does.
template <typename Done>
bool PlayUntil(BotRun& run, double max_seconds, Done done) {
  for (double t = 0.0; t < max_seconds; t += BotRun::kSlice) {
    if (done()) return true;
    run.Continue(BotRun::kSlice);
  }
  return done();
}

// The common message box on screen with the text of this box.
inline bool MessageShown(BotRun& run, const std::string& box) {
  platform::SceneGraph& scene = run.rig().scene();
  if (scene.ParentName("wnd_dialog_common") != "int_window_hub") return false;
  const platform::Value text = scene.GetParam("txt_dialog_common", "text");
  return text.is_string() && text.get<std::string>().ends_with(box);
}

// The events of the chapter's walkthrough not done in its progress set.
inline std::vector<std::string> UndoneEventsOf(BotRun& run, const game::ChapterSpec& spec) {
  ChapterRig& rig = run.rig();
  platform::Platform& p = rig.platform();
  game::ProgressSet& set = rig.world().record().progress[spec.progress_type];
  const game::WalkthroughTable table = game::LoadWalkthroughFile(
      p.loader(), p.log(), {rig.AssetsRoot(), game::WalkthroughFileOf(spec.name)});
  std::vector<std::string> out;
  for (const game::ProgressRow& row : table.rows) {
    auto it = set.events.find(row.event);
    if (it == set.events.end() || it->second.done == 0) out.push_back(row.event);
  }
  return out;
}

// The bot answers the menu's screens, a step a second, until `done` holds;
// false when it never does.
template <typename Done>
bool MenuStepsUntil(BotRun& run, double max_seconds, Done done) {
  for (double t = 0.0; t < max_seconds; t += 1.0) {
    if (done()) return true;
    if (game::bot::BotController* bot = run.Bot()) run.rig().Run([&] { bot->BotMenuStep(); });
    run.Continue(1.0);
  }
  return done();
}

// The first launch: the consent, the logos and the intro, a new player, Play
// and casual mode, up to the first chapter's world.
inline bool NewPlayerToTheFirstChapter(BotRun& run, const std::string& chapter) {
  run.rig().platform().Launch(game::paths::kCommon);
  return MenuStepsUntil(run, 120.0, [&] { return InChapter(run, chapter); });
}

// From the story's credits: their quit into the main menu, which announces
// the bonus (`announced` tells whether it did), then the extras' door into
// the bonus chapter in casual mode.
inline bool CreditsToTheBonusChapter(BotRun& run, const std::string& chapter, bool& announced) {
  if (!MenuStepsUntil(run, 60.0, [&] { return CurrentRoom(run) == "rm_menu"; })) return false;
  announced = PlayUntil(run, 5.0, [&] { return MessageShown(run, "bonusunlock"); });
  return MenuStepsUntil(run, 60.0, [&] { return InChapter(run, chapter); });
}

// The bot's run in the chapter's world once it is up, as the console starts
// it there.
inline bool StartTheBotIn(BotRun& run, const std::string& chapter) {
  if (!PlayUntil(run, 30.0, [&] { return InChapter(run, chapter) && run.Bot(); })) return false;
  run.Continue(2.0);
  if (!run.Bot() || run.Bot()->Running()) return false;
  run.rig().Run([&] { run.Bot()->BotTryStartStop(); });
  return run.Bot()->Running();
}

// Where the whole run got to: the screen that never came ("" when none),
// and whether the main menu announced the bonus after the story.
struct WholeGameOutcome {
  std::string missing_screen;
  bool bonus_announced = false;
};

// Called at each chapter's end with the bot's report, before the run goes
// on from there.
using ChapterEndCheck =
    std::function<void(const game::ChapterSpec&, const std::optional<std::string>& report)>;

// The whole game: the first launch into the first chapter, each chapter
// played by the bot to its end, the story's credits into the menu and its
// extras' door into the bonus chapter.
// Called in each chapter's world before the bot starts there.
using ChapterStartStep = std::function<void(game::World&)>;

inline WholeGameOutcome PlayTheWholeGame(BotRun& run, const ChapterEndCheck& at_end,
                                         const ChapterStartStep& at_start = {},
                                         double max_game_seconds_per_chapter = 3.0 * 3600.0) {
  const std::vector<const game::ChapterSpec*> chapters = ChaptersInPlayOrder();
  WholeGameOutcome outcome;
  if (!NewPlayerToTheFirstChapter(run, chapters.front()->name))
    return {.missing_screen = "the first launch"};
  for (const game::ChapterSpec* chapter : chapters) {
    const bool bonus = chapter->progress_type != "std";
    if (bonus && !CreditsToTheBonusChapter(run, chapter->name, outcome.bonus_announced))
      return {"the extras' door", outcome.bonus_announced};
    if (at_start && PlayUntil(run, 30.0, [&] { return InChapter(run, chapter->name); }))
      run.rig().Run([&] { at_start(run.rig().world()); });
    if (!StartTheBotIn(run, chapter->name)) return {chapter->name, outcome.bonus_announced};
    at_end(*chapter, run.Continue(max_game_seconds_per_chapter));
  }
  return outcome;
}

}  // namespace testing_support

#endif  // HOG_CHEATS
