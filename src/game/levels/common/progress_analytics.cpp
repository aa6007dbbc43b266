/*
 * Turns a finished progress event into calls on the native bridge. EventDone splits the event name
 * at its first underscore and lets the kind before it choose the reports: walkthrough percentages,
 * device reports and a marketing placement. The percentages depend on the chapters stored in the
 * profile's "std" and "ext" progress sets, and a mini-game report also reads and clears the hub's
 * skip_mg flag.
 */
#include "game/levels/common/progress_analytics.h"

#include <optional>
#include <vector>

#include <fmt/format.h>

#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/walkthrough_lists.h"
#include "game/shared/hubs.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

namespace {

// The text before / after the first underscore of a name; absent without one.
std::optional<std::string> Prefix(std::string_view name) {
  // Only the first underscore cuts: "opn_old_mill" gives "opn" here and "old_mill" from
  // AfterPrefix.
  const std::size_t cut = name.find('_');
  if (cut == std::string_view::npos) return std::nullopt;
  return std::string(name.substr(0, cut));
}

std::optional<std::string> AfterPrefix(std::string_view name) {
  const std::size_t cut = name.find('_');
  if (cut == std::string_view::npos) return std::nullopt;
  return std::string(name.substr(cut + 1));
}

// A missing progress set gives an empty chapter name instead of a failure.
std::string ChapterOf(const ProfileRecord& record, std::string_view type) {
  auto it = record.progress.find(type);
  return it == record.progress.end() ? std::string() : it->second.common.chapter;
}

}  // namespace

std::string ProgressAnalytics::Percent(double value) { return fmt::format("{:.2f} %", value); }

void ProgressAnalytics::SceneComplete(World& world, const std::string& scene) {
  const std::string& platform_name = world.platform().device().PlatformName();
  if (platform_name != "ios" && platform_name != "android") return;
  world.platform().bridge().Call(kBridgeCall,
                                 Value{{"event", kHiddenObjectComplete}, {"name", scene}});
}

void ProgressAnalytics::EventDone(const std::string& event) {
  const std::string kind = Prefix(event).value_or("");
  // The walkthrough report is made on every platform; only ReportOnDevice is held to the two phone
  // systems.
  if (kind == "win" || kind == "use" || kind == "opn") ReportWalkthrough(event);
  const std::string& platform_name = world_.platform().device().PlatformName();
  if (platform_name == "ios" || platform_name == "android") ReportOnDevice(kind, event);
  if (kind == "opn") RequestPlacement(AfterPrefix(event).value_or(""));
}

void ProgressAnalytics::ReportWalkthrough(const std::string& event) {
  const ProfileRecord& record = world_.record();
  const ChapterDirectory& chapters = world_.chapters();
  const double total = static_cast<double>(lists_.StoryTotal(chapters));
  const std::optional<StoryPlace> story = lists_.StoryPlaceOf(chapters, ChapterOf(record, "std"));
  // The total is a divisor below, so a story without steps reports nothing.
  if (story && total > 0) {
    // The offset counts the steps before this list. The fifth step (i = 4) with offset 10 and
    // total 60 gives 15 / 60, "25.00 %". The loop does not stop at a match, so an event listed
    // twice is reported twice.
    const StepList& list = *story->list;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] == event)
        Report(kMainProgress, std::string(kMainProgress),
               Percent(100.0 * static_cast<double>(i + 1 + story->offset) / total));
  }
  const std::string bonus = ChapterOf(record, "ext");
  const ChapterListing* bonus_chapter = chapters.Listing(bonus);
  // The stored name must be a listed chapter of type "ext"; otherwise there is no bonus report.
  if (!bonus_chapter || bonus_chapter->progress_type != "ext") return;
  const StepList& ext = lists_.Of(bonus);
  // The bonus percentage has no offset: the third of 8 steps gives "37.50 %". An empty list never
  // enters the loop, so nothing is divided by zero.
  for (std::size_t i = 0; i < ext.size(); ++i)
    if (ext[i] == event)
      Report(kBonusProgress, std::string(kBonusProgress),
             Percent(100.0 * static_cast<double>(i + 1) / static_cast<double>(ext.size())));
}

void ProgressAnalytics::ReportOnDevice(const std::string& kind, const std::string& event) {
  if (kind == "opn")
    Report(kLocationUnlocked, "name", AfterPrefix(event).value_or(""));
  else if (kind == "get")
    Report(kItemGot, "name", AfterPrefix(event).value_or(""));
  else if (kind == "win")
    ReportWin(event);
}

void ProgressAnalytics::ReportWin(const std::string& event) {
  const std::string room = RoomOnScreen();
  // With no room on screen the name becomes "empty" and the kind "rm", so the win is still
  // reported. Other kinds, such as "ho", leave before skip_mg is touched.
  const std::string name = AfterPrefix(room).value_or("empty");
  const std::string room_kind = Prefix(room).value_or("rm");
  if (room_kind != "mg" && room_kind != "rm") return;
  // This is a reference, so clearing it changes the hub; the text is taken first because the
  // report needs the old value. One skip thus marks one report.
  bool& skip_mg = world_.hubs().port.skip_mg;
  const std::string skip = skip_mg ? "yes" : "no";
  skip_mg = false;
  world_.platform().bridge().Call(
      kBridgeCall,
      Value{{"event", kMiniGameComplete}, {"name", name + "|" + event}, {"skip", skip}});
}

void ProgressAnalytics::RequestPlacement(const std::string& location) {
  platform::NativeBridge& bridge = world_.platform().bridge();
  // Any answer other than true ends the request here.
  if (bridge.Call(kMarketingPresent, Value::object()) != Value(true)) return;
  bridge.Call(kMarketingPlacement, Value{{"placement", "unlock_new_location"}, {"name", location}});
}

// The field name is the caller's choice; the percentages use the event id itself as the field.
void ProgressAnalytics::Report(std::string_view id, const std::string& field,
                               const std::string& value) {
  world_.platform().bridge().Call(kBridgeCall, Value{{"event", id}, {field, value}});
}

std::string ProgressAnalytics::RoomOnScreen() {
  if (const auto* room = world_.FindAs<RoomModule>(RoomModule::kName)) return room->GetCurrent();
  world_.log().Write("SetEventDone: the room switcher is not loaded; no room on screen");
  return {};
}

}  // namespace game
