#pragma once
// The row of click and drag attempts of a run, and what the next try on one
// object does: ordinary clicks, then its "gfx" twin, then the clickable-point
// scan, then a direct handler call, then nothing.
#include <string>
#include <string_view>
#include <vector>

namespace game::bot {

enum class ClickStage { Ordinary, Twin, Scan, Handlers, Refused };

class ClickChain {
 public:
  // The attempts on `object` right before this one; enters this one.
  int Enter(const std::string& object);
  void Clear() { chain_.clear(); }
  std::size_t Size() const { return chain_.size(); }

 private:
  std::vector<std::string> chain_;
};

struct EscalationLimits {
  double clicks_before_fake = 4;
  double clicks_before_stop = 6;
};

// The stage of a try with `earlier` attempts before it in the row.
ClickStage StageOf(int earlier, const EscalationLimits& limits);

// "gfx" in place of the name's first part.
std::string TwinName(std::string_view object);

}  // namespace game::bot
