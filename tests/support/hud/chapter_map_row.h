#pragma once
// What the map's tests need of one chapter, declared in its test row: its
// screen of the map, and the small walkthrough the map rig plays it on.
#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct MapFixtureRow {
  std::string event;
  std::string place;
  std::vector<std::string> prerequisites;
  bool hint;
};

struct ChapterMapRow {
  // Its screen of the map, from 1; 0: the chapter has none.
  int screen = 0;
  // The rooms the map rig builds, the first entered at the start; empty:
  // the first room of its screen only.
  std::vector<std::string> rooms = {};
  // Its walkthrough as the map rig writes it; empty: its screen's rooms
  // opened one after another in the map's order.
  std::vector<MapFixtureRow> rows = {};
  // A room's opening that closes other rooms of the map for good: the
  // opened room -> the rooms it closes, bare names.
  std::map<std::string, std::vector<std::string>> closes = {};
};

}  // namespace testing_support
