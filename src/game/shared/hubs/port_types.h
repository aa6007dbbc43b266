#pragma once
// The records the phone layer keeps on its hub: the exits that glow and the
// cut-scene videos that take a doubled scale.
#include <string>
#include <vector>

namespace game {

// {owner, glow object, flag}: the glow object is its exit's name + "_focus";
// flag 1 glows on entry, 0 not yet.
struct GateGlowRow {
  std::string owner;
  std::string glow;
  int flag = 0;
};
using GateGlowList = std::vector<GateGlowRow>;

// A video and the horizontal scale that its scene data gives it, as text.
struct VideoScalePair {
  std::string video;
  std::string scale;
};
// A place's key (its name without the kind prefix) and its videos.
struct VideoResizeRow {
  std::string key;
  std::vector<VideoScalePair> videos;
};

// How TableToString writes: the depth it starts at, the line end, the indent.
struct TableDumpStyle {
  int depth = 0;
  std::string line_end = "\n";
  std::string indent = "\t";
};

}  // namespace game
