// Rhea's summoning: the corners, the disassembled cube and the magic
// crystal in any order, each played in front of the window's other
// animations; the third part's end fades the first gleam in. Then three
// click steps animate the parts, crystal, cube, corners, each gleam fading
// out as the next one fades in; the third frees the spell. The click steps
// test nothing: their objects take input only once the step before is done.
#include "game/levels/levelext/levelext_inv/levelext_composite_items.h"

namespace game::levelext {

using namespace steps;

namespace summoning {

constexpr const char* kComposite = "iprheassummoning";
constexpr const char* kResult = "obj_iprheassummoning_soulsummoningspell";
constexpr const char* kSparkle = "gfx_iprheassummoning_soulsummoningspell";
constexpr int kEnd = CompositeStage::kLastFrame;
// In front while a part goes in, back among the others after.
constexpr CompositeDepth kInFront{.playing = 15, .after = 10};

std::string Sprite(int n) { return "spr_iprheassummoning_" + std::to_string(n); }
std::string UseAnim(const std::string& part) { return "anm_iprheassummoning_use_" + part; }
std::string ClickStep(int n) { return "clk_rheassummoning" + std::to_string(n); }
std::string ClickObject(int n) { return "obj_iprheassummoning_" + ClickStep(n); }
std::string Gleam(int n) { return "anm_iprheassummoning_add_" + std::to_string(n); }
std::string GleamArea(int n) { return "obj_iprheassummoning_add_" + std::to_string(n); }

struct PartRow {
  std::string part;
  int sprite;
};
// The parts in the order of the entry, the clicks' order reversed.
const PartRow kParts[] = {{"corners", 5}, {"disassembledcube", 4}, {"magiccrystal", 3}};

CompositePart PartOf(const PartRow& row) {
  return {.step = "use_" + row.part,
          .item = "inv_" + row.part,
          .use_place = "obj_iprheassummoning_use_" + row.part,
          .anim = UseAnim(row.part),
          .sound = "aud_use_" + row.part + "_iprheassummoning",
          .depth = kInFront,
          .image = {.sprites = {.show = {Sprite(2), Sprite(row.sprite)}, .hide = {Sprite(1)}}},
          .reaction = {.anim = "anm_iprheassummoning_" + row.part + "_hh",
                       .sound = "aud_" + row.part + "_hh",
                       .text = WrongUseText(kComposite, row.part)}};
}

// The n-th click step animates the part `part`.
CompositeClick ClickOf(int n, const std::string& part) {
  return {.step = ClickStep(n),
          .object = ClickObject(n),
          .anim = "anm_iprheassummoning_" + ClickStep(n),
          .sound = "aud_clk_" + part,
          .replaces = UseAnim(part),
          .gleam = Gleam(n),
          .gleam_area = GleamArea(n)};
}

EndState AllPartsIn() {
  EndState state;
  for (const PartRow& row : kParts) state.push_back(AtFrame(UseAnim(row.part), kEnd));
  for (const std::string& o : {ClickObject(1), GleamArea(1)}) {
    state.push_back(Enable(o));
    state.push_back(Visible(o, true));
  }
  state.push_back(Show(Gleam(1)));
  return state;
}

// The spell freed: the result and its sparkle, and the finished picture.
// The sparkle takes no input, which would keep clicks from the spell under it.
EndState SpellFreed() {
  EndState state = {Enable(kResult), Visible(kResult, true), Activate(kSparkle),
                    Visible(kSparkle, true)};
  for (int n = 2; n <= 5; ++n) state.push_back(Hide(Sprite(n)));
  state.push_back(Show(Sprite(6)));
  return state;
}

}  // namespace summoning

CompositeItem RheasSummoningItem() {
  using namespace summoning;
  CompositeItem item{.composite = kComposite,
                     .result_sprite = kResult,
                     .result_event = "get_soulsummoningspell",
                     .result_item = "inv_soulsummoningspell"};
  std::vector<std::string> steps;
  for (const PartRow& row : kParts) {
    item.parts.push_back(PartOf(row));
    item.poses.push_back({.when = {"use_" + row.part}, .show = {AtFrame(UseAnim(row.part), kEnd)}});
    steps.push_back("use_" + row.part);
  }
  item.poses.push_back({.when = steps, .show = AllPartsIn()});
  item.clicks = {ClickOf(1, "magiccrystal"), ClickOf(2, "disassembledcube"),
                 ClickOf(3, "corners")};
  item.clicks.back().sets = SpellFreed();
  item.gleam_sound = "aud_xx_gleam";
  item.build = {Fade(Gleam(1), 0.0, 1.0, 0.1)};
  return item;
}

}  // namespace game::levelext
