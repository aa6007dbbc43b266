#pragma once
// The way on the map of Theresa's room traced from the screen alone: the
// info panel reads the way the coordinates mark ("... the way 1, 2, 5 ..."),
// each point of the map its number ("Point 5"); the points are clicked in
// that order from the first, where the way starts. The game's state is
// never asked.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "presenter/shown_words.h"
#include "support/window/screen_reading.h"

namespace testing_support::level2_visits {

inline constexpr const char* kWayWords = "the way ";
inline constexpr const char* kPointWord = "Point ";

// The numbers listed after "the way " up to the first full stop.
inline std::vector<int> ReadWay(const std::string& text) {
  std::vector<int> way;
  const std::size_t at = text.find(kWayWords);
  if (at == std::string::npos) return way;
  int n = 0;
  bool in_number = false;
  for (std::size_t i = at + std::string(kWayWords).size(); i < text.size() && text[i] != '.'; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      n = n * 10 + (c - '0');
      in_number = true;
    } else if (in_number) {
      way.push_back(n);
      n = 0;
      in_number = false;
    }
  }
  if (in_number) way.push_back(n);
  return way;
}

inline std::map<int, platform::Vec2> ReadPoints(const ScreenReading& screen) {
  std::map<int, platform::Vec2> points;
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label)) {
    if (!w.text.starts_with(kPointWord)) continue;
    const std::string number = w.text.substr(std::string(kPointWord).size());
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) continue;
    points[std::stoi(number)] = w.box.Center();
  }
  return points;
}

// "" once the way is traced, else what stopped the player.
template <class Hand>
std::string PlayMapRouteByLooking(Hand& hand) {
  const presenter::SceneRenderer* scene = hand.Screen();
  if (!scene) return "nothing is drawn";
  const ScreenReading screen(*scene);
  std::vector<int> way;
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Text))
    if (way.empty()) way = ReadWay(w.text);
  if (way.size() < 2) return "no text reads the way the coordinates mark";
  const std::map<int, platform::Vec2> points = ReadPoints(screen);
  if (points.empty()) return "the map's points read no numbers";
  // The way starts on its first point.
  for (std::size_t i = 1; i < way.size(); ++i) {
    const auto at = points.find(way[i]);
    if (at == points.end()) return "no point reads " + std::to_string(way[i]);
    if (!hand.WaitInputFree()) return "input stays locked after a point";
    hand.PressAt(at->second);
    hand.ReleaseAt(at->second);
    hand.Wait(0.6);
  }
  return "";
}

}  // namespace testing_support::level2_visits
