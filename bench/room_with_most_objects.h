#pragma once
// A chapter's room with the most objects in its scene file, zones included
// (scenes and mini-games are not rooms), and the game installed and shown
// in it as the player just arriving there finds it: the earlier chapters
// done, the chapter's rows before its first pick-up done and nothing taken
// yet, the full HUD up, every zoom zone parked and the room's effects group
// running in a loop.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "game/levels/common/chapter/chapters.h"
#include "game/levels/common/walkthrough_file.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "game/shared/profile/profile_record.h"
#include "game/shared/world.h"
#include "installed_game.h"

namespace bench_support {

struct RoomCount {
  std::string room;  // "rm_pharmacy"; empty when the chapter has none
  std::size_t objects = 0;
};

// Counted over the chapter's own folder of the assets, the first of equal
// counts in name order.
inline RoomCount RoomWithMostObjects(platform::Platform& p, const std::string& chapter) {
  const std::filesystem::path folder = p.AssetsRoot() / "levels" / chapter;
  std::vector<std::filesystem::path> rooms;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_directory() && entry.path().filename().string().starts_with("rm_"))
      rooms.push_back(entry.path());
  std::sort(rooms.begin(), rooms.end());
  RoomCount best;
  for (const std::filesystem::path& room : rooms) {
    const auto tree = p.loader().ReadTree(room / "scene.json");
    if (!tree || !tree->Ok() || tree->Nodes().size() <= best.objects) continue;
    best = {room.filename().string(), tree->Nodes().size()};
  }
  return best;
}

// Empty when a walkthrough file is refused.
inline std::optional<game::ProfileRecord> JustArrivedIn(platform::Platform& p,
                                                        const std::string& chapter,
                                                        const std::string& room) {
  const std::shared_ptr<const game::ChapterCatalogue> chapters = game::DefaultChapterCatalogue();
  const game::ChapterCatalogue& catalogue = *chapters;
  game::ProfileRecord record;
  record.currentprogress = "std";
  game::ProgressSet& set = record.progress["std"];
  set.common.chapter = chapter;
  set.common.currentroom = room;
  const int order = catalogue.OrderOf(chapter);
  for (int earlier = 1; earlier <= order; ++earlier) {
    const std::string name = catalogue.NameAt(earlier);
    const game::WalkthroughTable table = game::LoadWalkthroughFile(
        p.loader(), p.log(), {p.AssetsRoot(), game::WalkthroughFileOf(name)});
    if (!table.Ok()) return std::nullopt;
    for (const game::ProgressRow& row : table.rows) {
      if (earlier == order && row.event.starts_with("get_")) break;
      set.events[row.event].done = 1;
    }
  }
  return record;
}

// Nothing in the game loops the effects group; as an ambient loop would,
// each of its animations starts again at its end.
inline bool PlayLooped(platform::Platform& p, const std::string& anim) {
  return p.anims().Play(anim, "DoAnim", [&p, anim] { PlayLooped(p, anim); });
}

inline int StartAmbientLoops(platform::Platform& p, const std::string& group) {
  int started = 0;
  for (const std::string& child : p.scene().ChildNames(group)) {
    const platform::Object* o = p.scene().Find(child);
    if (o && o->Kind() == platform::ObjectKind::Anim && PlayLooped(p, child)) ++started;
  }
  return started;
}

struct RoomOnScreen {
  std::unique_ptr<platform::Platform> platform;
  std::string fault;  // empty when the room is on screen with its zones parked
  int ambient_loops = 0;
};

// The data folder must outlive the platform.
inline RoomOnScreen ShowRoomJustArrived(const std::filesystem::path& data,
                                        const std::string& chapter, const std::string& room) {
  {
    auto p = MakePlatform(data);
    if (!SavePlayer(*p, JustArrivedIn(*p, chapter, room)))
      return {nullptr, "a walkthrough file is refused", 0};
  }
  RoomOnScreen shown{MakePlatform(data), "", 0};
  platform::Platform& p = *shown.platform;
  p.Launch(game::paths::kCommon);
  p.Dispatch([&] {
    auto* world = dynamic_cast<game::World*>(p.levels().Current());
    if (!world) return;
    world->hubs().common.LoadCurrent();
    world->hubs().common.LevelSwitch(chapter, std::nullopt);
  });
  // The room's entry fades in and its ambience starts.
  p.Advance(2.0);
  auto* world = dynamic_cast<game::World*>(p.levels().Current());
  const std::vector<std::string>* zones = world ? world->hubs().common.GetListSubRoom() : nullptr;
  if (!world || world->hubs().common.GetCurrentRoom() != room || (zones && !zones->empty())) {
    shown.fault = room + " is not on screen with its zones parked";
    return shown;
  }
  shown.ambient_loops = StartAmbientLoops(p, "obj_" + room.substr(3) + "_anim");
  return shown;
}

}  // namespace bench_support
