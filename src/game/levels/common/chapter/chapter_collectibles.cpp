#include "game/levels/common/chapter/chapter_collectibles.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/common/room_pattern/room_names.h"

namespace game {

namespace {

// What a room's collectibles row names; empty for none.
struct OwnCollectibles {
  std::string item_event{};
  std::vector<std::string> piece_events{};
};

OwnCollectibles Made(const platform::ModuleRegistry::Factory& factory) {
  // A module made only to read its rows: it joins no world.
  const std::unique_ptr<platform::Module> module = factory();
  const auto* room = dynamic_cast<const RoomBase*>(module.get());
  if (!room) return {};
  const CollectiblesRow& row = room->Collectibles();
  OwnCollectibles own;
  if (row.item) own.item_event = row.item->event;
  if (row.piece) own.piece_events.push_back(room_names::PieceEvent(row.piece->number));
  return own;
}

// A plain factory (MakeModule<Room>) makes the same rows every time, so its
// room is made once; every install registers the chapters anew.
OwnCollectibles Read(const platform::ModuleRegistry::Factory& factory) {
  using Plain = std::unique_ptr<platform::Module> (*)();
  const Plain* plain = factory.target<Plain>();
  if (!plain) return Made(factory);
  static std::mutex mutex;
  static std::map<Plain, OwnCollectibles> known;
  const std::lock_guard<std::mutex> lock(mutex);
  auto found = known.find(*plain);
  if (found == known.end()) found = known.emplace(*plain, Made(factory)).first;
  return found->second;
}

std::optional<CollectibleRow> RowOf(const SceneModuleRow& scene) {
  if (scene.kind != SceneKind::Room || !scene.factory) return std::nullopt;
  OwnCollectibles own = Read(scene.factory);
  if (own.item_event.empty() && own.piece_events.empty()) return std::nullopt;
  return CollectibleRow{.room = SceneModuleName(scene),
                        .item_event = std::move(own.item_event),
                        .piece_events = std::move(own.piece_events)};
}

}  // namespace

std::vector<CollectibleRow> ChapterCollectibles(const ChapterSpec& spec) {
  std::vector<CollectibleRow> rows;
  for (const SceneModuleRow& scene : spec.scenes)
    if (std::optional<CollectibleRow> row = RowOf(scene)) rows.push_back(std::move(*row));
  return rows;
}

}  // namespace game
