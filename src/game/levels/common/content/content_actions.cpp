#include "game/levels/common/content/content_actions.h"

#include <fmt/format.h>

#include "game/shared/world.h"

namespace game {

bool ContentActions::Done(const std::string& event) const {
  return world_.hubs().cmn.IsEventDone(event);
}

void ContentActions::Fire(const std::string& event) const {
  Cmn& cmn = world_.hubs().cmn;
  cmn.SetEventDone(event);
  cmn.CallEventHandler(event, std::nullopt, std::nullopt);
}

void ContentActions::Lock(bool on) const { world_.hubs().cmn.Lock(on); }

void ContentActions::Say(const std::string& text) const {
  world_.hubs().cmn.ShowBbt(text, std::nullopt, std::nullopt);
}

void ContentActions::Play(const std::string& anim, End end,
                          const std::optional<std::string>& sound) const {
  if (!world_.platform().scene().Exists(anim))
    Trace(fmt::format("no animation '{}'; the step ends at once", anim));
  world_.hubs().cmn.AnimPlay(anim, std::move(end), sound);
}

void ContentActions::Sound(const std::string& path) const {
  world_.hubs().cmn.PlayAudio("sfx", path, std::nullopt, std::nullopt);
}

void ContentActions::Voice(const std::string& path) const {
  world_.hubs().cmn.PlayAudio("voc", path, std::nullopt, std::nullopt);
}

void ContentActions::StopVoice(const std::string& path) const {
  world_.hubs().cmn.StopAudio("voc", path, std::nullopt);
}

void ContentActions::Music(const std::string& path) const {
  world_.hubs().cmn.PlayMusEnv(path, std::nullopt);
}

void ContentActions::Ambience(const std::vector<std::string>& paths) const {
  world_.hubs().common_impl.EnvPlay(paths, 1.0, std::nullopt);
}

void ContentActions::KeyTask(const std::string& task) const {
  world_.hubs().interface.KeyTaskAdd(task, true, {}, std::nullopt);
}

void ContentActions::Tutorial(const std::string& page) const {
  world_.hubs().common_impl.TutorialShow(page);
}

// The one travel call of content: rooms, scenes and mini-games alike.
void ContentActions::Travel(const std::string& room) const {
  world_.hubs().cmn.GotoRoom(room, std::nullopt, std::nullopt);
}

void ContentActions::CloseZone() const { world_.hubs().common.CloseSubRoom(); }

void ContentActions::Report(const std::string& what) const {
  world_.platform().bridge().Call("reportGameEvent",
                                  platform::Value{{"room", owner_}, {"event", what}});
}

void ContentActions::Trace(const std::string& line) const {
  world_.log().Write(fmt::format("{}: {}", owner_, line));
}

}  // namespace game
