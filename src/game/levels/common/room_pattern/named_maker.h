#pragma once
// The one shape of a maker whose value is its kind and a name: a step, an
// end-state operation. Rows call it as a function: Say("bbt_…"), Show("spr_…"),
// Lock().
#include <string>
#include <utility>

namespace game {

template <typename Made, auto kKind>
struct NamedMaker {
  Made operator()(std::string name = {}) const {
    Made made;
    made.kind = kKind;
    made.name = std::move(name);
    return made;
  }
};

}  // namespace game
