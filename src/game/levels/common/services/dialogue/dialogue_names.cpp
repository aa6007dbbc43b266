#include "game/levels/common/services/dialogue/dialogue_names.h"

#include <string_view>

#include "game/levels/common/chapter/chapters.h"
#include "game/shared/common/object_names.h"
#include "game/shared/hubs.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game {

namespace {

constexpr std::string_view kChapterWord = "level";
constexpr std::string_view kOtherChapter = "4";

// "level" and a number gives the number; a chapter of another form has no
// number of its own.
std::string ChapterDigit(const std::string& chapter) {
  if (chapter.size() > kChapterWord.size() && chapter.starts_with(kChapterWord))
    return chapter.substr(kChapterWord.size());
  return std::string(kOtherChapter);
}

// The room on screen, as the dialogue view names its portrait scene; the
// recorded room before any room has been shown.
std::string RoomOnScreen(World& world) {
  const auto* rooms = world.FindAs<RoomModule>(RoomModule::kName);
  std::string room = rooms ? rooms->GetCurrent() : std::string();
  if (room.empty()) room = world.hubs().common.GetCurrentRoom().value_or("");
  return GetObjectName(room).value_or(room);
}

}  // namespace

std::string VoiceFolder(const VoiceFolderFacts& facts) {
  if (facts.progress_type == "std") return "audio/level" + ChapterDigit(facts.chapter);
  if (facts.progress_type == "ext") return "audio/" + facts.bonus_chapter;
  return "audio/level" + std::string(kOtherChapter);
}

DialogueNames DialogueNames::For(World& world, const std::string& object) {
  ProfileRecord& record = world.record();
  const std::string& type = record.currentprogress;
  auto set = record.progress.find(type);
  const std::string chapter = set != record.progress.end() ? set->second.common.chapter : "";
  const VoiceFolderFacts facts{.progress_type = type,
                               .chapter = chapter,
                               .bonus_chapter = world.chapters().FirstOfType("ext")};
  return {.room = RoomOnScreen(world), .object = object, .voice_folder = VoiceFolder(facts)};
}

std::string DialogueNames::Portrait() const { return "dlg_" + Prefix(); }

std::string DialogueNames::Speakers() const { return "obj_" + Prefix() + "_characters"; }

std::string DialogueNames::Speaker(const std::string& key) const {
  return "obj_" + Prefix() + "_" + key;
}

std::string DialogueNames::Video(int phrase) const {
  return "vid_" + Prefix() + "_" + std::to_string(phrase);
}

std::string DialogueNames::Attach() const { return "obj_" + Prefix() + "_mmg"; }

std::string DialogueNames::Text(int phrase) const {
  return "str_" + Prefix() + "_" + std::to_string(phrase);
}

std::string DialogueNames::ChoiceText(int phrase, int choice_id) const {
  return "str_" + Prefix() + "_" + std::to_string(phrase) + "_question_" +
         std::to_string(choice_id);
}

// The voice files are named after the phrase's text id without "str_" and
// without its room part, up to and including the room's first underscore.
std::string DialogueNames::Voice(int phrase) const {
  std::string id = Text(phrase).substr(4);
  const std::size_t cut = id.find('_');
  if (cut != std::string::npos) id = id.substr(cut + 1);
  return voice_folder + "/aud_" + id + "_voc";
}

}  // namespace game
