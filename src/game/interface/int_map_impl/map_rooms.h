#pragma once
// The map's fixed table: every room of the game by screen. Room names are
// bare ("abandonedhall"); the room module is "rm_" followed by the name.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct MapRoomRow {
  std::string_view room;
  int screen = 1;
};

inline constexpr std::array<MapRoomRow, 27> kMapRooms = {{
    {"mediumsstudy", 1},
    {"abandonedhall", 1},
    {"castlekitchen", 1},
    {"spiritsroom", 1},
    {"basementcorridor", 1},
    {"torturechamber", 1},
    {"villagesquare", 2},
    {"pharmacy", 2},
    {"theresasroom", 2},
    {"forest2", 2},
    {"crypt2", 2},
    {"treehouse", 2},
    {"castlewall", 3},
    {"plunderershall", 3},
    {"rheasroom", 3},
    {"mediumsroom3", 3},
    {"tower", 3},
    {"skysquare", 3},
    {"castlevillage", 4},
    {"pharmacyhall", 4},
    {"privateroom", 4},
    {"stashofancestors", 4},
    {"armory", 4},
    {"astralground", 4},
    {"timelessness", 4},
    {"hideout", 4},
    {"brokenastralsquare", 4},
}};

// The map's screens, 1 to 4: a chapter's screen is its place in the
// chapter catalogue.
inline constexpr int kMapScreenCount = 4;
// The screens the map's layout draws, from the first on.
inline constexpr int kMapScreensDrawn = 4;

// What the map knows of one room; rebuilt empty at every chapter start.
struct MapRoomState {
  int screen = 1;
  int part = 1;
  bool visit = false;
  bool lock = false;
  bool activ = false;     // something can be done there now
  bool collect2 = false;  // a puzzle piece is still to be found there
};

// The names of one room's objects on its screen.
struct MapRoomObjects {
  std::string group, picture, light, popup, marker_group;
  std::string marker, marker_light, marker_collect2, marker_blocked;
  std::string scrolls, silhouette, clouds;

  MapRoomObjects(int screen, std::string_view room) {
    const std::string s = std::to_string(screen);
    const std::string r(room);
    const std::string base = "map_screen_" + s + "_" + r;
    group = "obj_" + base;
    picture = "spr_map_screen_" + s + "_in_" + r;
    light = picture + "_light";
    popup = group + "_popup";
    marker_group = group + "_marker";
    marker = "spr_" + base + "_marker";
    marker_light = marker + "_light";
    marker_collect2 = marker + "_collect2";
    marker_blocked = marker + "_blocked";
    scrolls = "anm_map_screen_1_" + r + "_scrolls";
    silhouette = marker + "_silhoette_1";
    clouds = "anm_" + base + "_clouds";
  }
};

inline std::string MapScreenObject(int screen) {
  return "obj_map_screen_" + std::to_string(screen);
}
inline std::string MapPartObject(int screen, int part) {
  return MapScreenObject(screen) + "_part" + std::to_string(part);
}

// The last screen is drawn in two parts, with an arrow on each: the first
// leads to part 2, the second back to part 1.
inline constexpr int kMapScreenOfTwoParts = 4;
inline constexpr std::array<std::string_view, 2> kMapPartArrows = {"spr_map_screen_4_arrow_1",
                                                                   "spr_map_screen_4_arrow_2"};

// Every object the map looks up on a screen: the screen and its parts (with
// their arrows), each room's objects with its marker's decoration, and the
// route clouds over every room after the screen's first.
inline std::vector<std::string> MapScreenLookups(int screen) {
  std::vector<std::string> out = {MapScreenObject(screen), MapPartObject(screen, 1)};
  if (screen == kMapScreenOfTwoParts) {
    out.push_back(MapPartObject(screen, 2));
    out.insert(out.end(), kMapPartArrows.begin(), kMapPartArrows.end());
  }
  bool first = true;
  for (const MapRoomRow& row : kMapRooms) {
    if (row.screen != screen) continue;
    const MapRoomObjects o(screen, row.room);
    out.insert(out.end(),
               {o.group, o.picture, o.light, o.popup, o.marker_group, o.marker, o.marker_light,
                o.marker_collect2, o.marker_blocked, screen == 1 ? o.scrolls : o.silhouette});
    if (!first) out.push_back(o.clouds);
    first = false;
  }
  return out;
}

}  // namespace game
