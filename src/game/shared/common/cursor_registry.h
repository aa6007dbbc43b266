#pragma once
// Registration of the game's mouse cursors: each gets the next number of a
// counter that starts at 0 with every start of the framework, published as
// a constant on `cmn` under its name, and the platform loads its image.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/cmn_state.h"
#include "platform/platform.h"

namespace game {

class CursorRegistry {
 public:
  explicit CursorRegistry(platform::Platform& platform) : platform_(platform) {}

  // (constant name, image path or "" for none, system cursor kind)
  void CursorLoad(CmnState& cmn, const std::string& cur_name, const std::string& cur_path,
                  int cur_idx);
  int Counter() const { return counter_; }

 private:
  platform::Platform& platform_;
  int counter_ = 0;
};

// The id published under a constant name (`CURSOR_DEFAULT`...), if any.
std::optional<int> CursorConstant(const CmnState& cmn, std::string_view name);

}  // namespace game
