// The names a dialogue derives from its room, character, phrase number and
// the progress type with its chapter.
#include "game/levels/common/services/dialogue/dialogue_names.h"

#include <gtest/gtest.h>

#include "support/framework/rules_world.h"

namespace game {
namespace {

struct NamesCase {
  const char* room;
  const char* object;
  int phrase;
  const char* type;
  const char* chapter;
  const char* text;
  const char* voice;
  const char* video;
  const char* portrait;
  const char* pose;  // for the key "talk"
  const char* attach;
  const char* choice_text;  // choice id 2 of the phrase
};

constexpr NamesCase kCases[] = {
    {"mediumsstudy", "ethan2", 1, "std", "level1", "str_mediumsstudy_ethan2_1",
     "audio/level1/aud_ethan2_1_voc", "vid_mediumsstudy_ethan2_1", "dlg_mediumsstudy_ethan2",
     "obj_mediumsstudy_ethan2_talk", "obj_mediumsstudy_ethan2_mmg",
     "str_mediumsstudy_ethan2_1_question_2"},
    {"pharmacy", "pharmacist1", 12, "std", "level3", "str_pharmacy_pharmacist1_12",
     "audio/level3/aud_pharmacist1_12_voc", "vid_pharmacy_pharmacist1_12",
     "dlg_pharmacy_pharmacist1", "obj_pharmacy_pharmacist1_talk", "obj_pharmacy_pharmacist1_mmg",
     "str_pharmacy_pharmacist1_12_question_2"},
    // The bonus chapter has a folder of its own.
    {"greenhouse", "martha", 3, "ext", "levelext", "str_greenhouse_martha_3",
     "audio/levelext/aud_martha_3_voc", "vid_greenhouse_martha_3", "dlg_greenhouse_martha",
     "obj_greenhouse_martha_talk", "obj_greenhouse_martha_mmg",
     "str_greenhouse_martha_3_question_2"},
    // Any other progress type plays chapter 4's voices.
    {"hall", "martha", 2, "scr", "level2", "str_hall_martha_2", "audio/level4/aud_martha_2_voc",
     "vid_hall_martha_2", "dlg_hall_martha", "obj_hall_martha_talk", "obj_hall_martha_mmg",
     "str_hall_martha_2_question_2"},
    // The voice drops the text id's room part up to its first underscore.
    {"old_mill", "miller", 4, "std", "level2", "str_old_mill_miller_4",
     "audio/level2/aud_mill_miller_4_voc", "vid_old_mill_miller_4", "dlg_old_mill_miller",
     "obj_old_mill_miller_talk", "obj_old_mill_miller_mmg", "str_old_mill_miller_4_question_2"},
};

TEST(DialogueNamesTest, DerivedIdsByRoomObjectPhraseAndProgress) {
  for (const NamesCase& c : kCases) {
    const DialogueNames names{
        .room = c.room, .object = c.object, .voice_folder = VoiceFolder({c.type, c.chapter, "levelext"})};
    SCOPED_TRACE(c.text);
    EXPECT_EQ(names.Text(c.phrase), c.text);
    EXPECT_EQ(names.Voice(c.phrase), c.voice);
    EXPECT_EQ(names.Video(c.phrase), c.video);
    EXPECT_EQ(names.Portrait(), c.portrait);
    EXPECT_EQ(names.Speaker("talk"), c.pose);
    EXPECT_EQ(names.Attach(), c.attach);
    EXPECT_EQ(names.ChoiceText(c.phrase, 2), c.choice_text);
    EXPECT_EQ(names.Speakers(), std::string("obj_") + c.room + "_" + c.object + "_characters");
  }
}

TEST(DialogueNamesTest, AChapterWithoutItsDigitFallsBackToChapterFour) {
  EXPECT_EQ(VoiceFolder({"std", "level", "levelext"}), "audio/level4");
  EXPECT_EQ(VoiceFolder({"std", "", "levelext"}), "audio/level4");
  EXPECT_EQ(VoiceFolder({"std", "level12", "levelext"}), "audio/level12");
}

// The bonus chapter's folder is the catalogue's bonus chapter, whatever the
// record says of it.
TEST(DialogueNamesTest, TheWorldsRecordAndCatalogueGiveTheVoiceFolder) {
  testing_support::RulesWorld rules;
  struct Case {
    const char* type;
    const char* chapter;
    const char* folder;
  };
  for (const Case& c : {Case{"std", "level2", "audio/level2"}, Case{"ext", "levelext", "audio/levelext"},
                        Case{"ext", "level", "audio/levelext"}, Case{"exp", "level1", "audio/level4"}}) {
    SCOPED_TRACE(std::string(c.type) + " " + c.chapter);
    rules.record().currentprogress = c.type;
    rules.record().progress[c.type].common.chapter = c.chapter;
    EXPECT_EQ(DialogueNames::For(rules.world(), "martha").voice_folder, c.folder);
  }
}

}  // namespace
}  // namespace game
