#pragma once
// The names a character dialogue derives from its room, its character object
// and the phrase numbers: the portrait scene and its objects, the texts, the
// voices and the lip-sync videos that the content's data provides.
#include <string>

namespace game {

class World;

// What the voice folder follows from: the progress type in play, the chapter
// recorded for it, and the catalogue's bonus chapter.
struct VoiceFolderFacts {
  std::string progress_type = {};
  std::string chapter = {};
  std::string bonus_chapter = {};
};

// "audio/level" and the chapter's number for "std", the bonus chapter's
// folder for "ext", chapter 4's otherwise.
std::string VoiceFolder(const VoiceFolderFacts& facts);

struct DialogueNames {
  std::string room;    // without its kind prefix
  std::string object;  // the character
  std::string voice_folder;

  // For the room on screen and the current progress type of the record.
  static DialogueNames For(World& world, const std::string& object);

  std::string Portrait() const;
  std::string Speakers() const;
  std::string Speaker(const std::string& key) const;
  std::string Video(int phrase) const;
  std::string Attach() const;
  std::string Text(int phrase) const;
  std::string ChoiceText(int phrase, int choice_id) const;
  std::string Voice(int phrase) const;

 private:
  std::string Prefix() const { return room + "_" + object; }
};

}  // namespace game
