/*
 * Builds the toolkit's components and wires them to one another. Loaded creates them together in
 * one Parts object once the module has its world, and each later operation goes through that
 * object. Besides the wiring there are a few small operations that pass the world or a text to
 * free functions, and the list of content objects the toolkit needs.
 */
#include "game/toolkit/ld_impl.h"

#include "game/toolkit/character_portrait.h"
#include "game/toolkit/string_helpers.h"
#include "game/toolkit/tagged_delete.h"
#include "game/toolkit/toolkit_timers.h"
#include "game/shared/world.h"

namespace game {

// Members are built in the order of their declaration in the header, not of this list. A component
// that takes another one must therefore be declared after it, as `gates` is after `requirements`.
LdImpl::Parts::Parts(World& world)
    : neighbours(world),
      lock(world, neighbours),
      copy(world),
      timers(world),
      cursor(world),
      hooks(world),
      structs(world),
      requirements(world, neighbours),
      gates(world, neighbours, requirements),
      portrait(world, neighbours),
      facade(world, neighbours),
      anim(world, neighbours),
      alpha(world),
      themes(world, sounds),
      effects(world, sounds, themes),
      env(world, sounds),
      vanish(world),
      pools(world),
      fx(world),
      levitation(world),
      drops(world),
      glints(world),
      star(world),
      builders(world),
      utilities(world),
      notes(world, hooks, use_item_lock),
      close_ups(world, hooks, use_item_lock),
      debug(world, [this] { return facade.GetCurrentPlace(); }),
      clock(world),
      vortex(world, neighbours),
      find(world, pools),
      tuners(world),
      item_use(world, gates, requirements, use_item_lock),
      subtitles(world),
      micro_click(world),
      gate_mask(world),
      postfix(world),
      marked_tasks(world),
      places(world, tables, notes),
      flashbacks(world),
      videos(world, hooks, tables),
      env_bindings(world, env, hooks, tables),
      smart_hint(world, tables, places, [this] {
        // Runs when the search calls it, long after construction. It reaches both components
        // through `this`, so Parts must stay at one address.
        env_bindings.SoundEnvInitAll();
        videos.VidStaticInitAll();
      }) {}

LdImpl::LdImpl() : ServiceModule(kName) {}

LdImpl::~LdImpl() = default;

// The lock, the hook table and the sound records start afresh with every
// module world, as the module is loaded anew at every start.
void LdImpl::Loaded() { parts_ = std::make_unique<Parts>(world()); }

void LdImpl::TagedObjDel(const std::string& obj) { toolkit::TagedObjDel(world(), obj); }

std::string LdImpl::StringUpperFirst(const std::string& text) { return toolkit::UpperFirst(text); }

// The templates the toolkit clones (timers, gate masks) and the portrait
// root it dresses.
ContentDeclaration LdImpl::DeclaredContent() const {
  return {.objects = DeclaredNames(
              {toolkit::ToolkitTimers::kTemplate, toolkit::CharacterPortrait::kRoot,
               toolkit::GateMask::kTemplate})};
}

}  // namespace game
