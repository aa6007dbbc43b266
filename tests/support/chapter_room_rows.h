#pragma once
// Chapter 1's rooms as the room rig starts them: for each room the rooms,
// scenes and games next door, the HUD parts its steps reach, and how a run
// starts there. The one place the rig reads a room's surroundings from.
#include <optional>
#include <string>
#include <vector>

#include "game/shared/interface/widget_ids.h"
#include "support/next_chapter.h"
#include "support/room_chapter_rig.h"

namespace testing_support {

// How a run of a room's tests starts.
enum class RoomStart {
  // The room first in a stand-in for the chapter's start, its neighbours stand-ins.
  StandIn,
  // The chapter's own start.
  OwnChapter,
};

struct ChapterRoomRow {
  RoomChapterSetup stand_in;
  RoomStart start = RoomStart::StandIn;
  // The seconds a launch waits for the room to settle.
  double settle = 2.0;
  // A new game does not start here: a run begins on a saved game standing in
  // the room, with these events done (how it was reached).
  bool saved_game = false;
  std::vector<const char*> reached_by{};
  // The seconds of the room's intro, before the new task's dialog.
  double intro = 0.0;
  // Items the player brings: shown without a picture to fly from, and the wait after.
  bool give_without_picture = false;
  double give_settle = 1.0;
  // The alpha read of an object that is gone.
  double gone_alpha = 0.0;
  // Saved before a quit, as the player's own leaving does.
  bool save_on_quit = false;
};

namespace chapter_rooms {

// The seconds the rooms' tests wait out their sequences: an entrance, a
// kitchen step, the study's intro.
constexpr double kHallEntrance = 3.0;
constexpr double kChamberEntrance = 2.0;
constexpr double kKitchenStep = 4.0;
constexpr double kStudyIntro = 7.0;

inline ChapterRoomRow Study() {
  return {.stand_in = {.start = {.first_room = "rm_mediumsstudy",
                                 .room_names = {"rm_mediumsstudy", "rm_abandonedhall"},
                                 .widgets = {{game::InterfaceWidget_Inventory, 14},
                                             {game::InterfaceWidget_BlackBarText, 20},
                                             {game::InterfaceWidget_DialogVideo, 26},
                                             {game::InterfaceWidget_DialogCharacter, 27},
                                             {game::InterfaceWidget_Tutorial, 28}}},
                       .neighbours = {"rm_abandonedhall"}},
          .start = RoomStart::OwnChapter,
          .intro = kStudyIntro};
}

inline ChapterRoomRow Hall() {
  return {
      .stand_in = {.start = {.first_room = "rm_abandonedhall",
                             .room_names = {"rm_mediumsstudy", "rm_abandonedhall",
                                            "rm_castlekitchen", "mg_mglock", "ho_hospiritsvictim"},
                             .widgets = {{game::InterfaceWidget_Inventory, 14},
                                         {game::InterfaceWidget_BlackBarText, 20},
                                         {game::InterfaceWidget_DialogVideo, 26},
                                         {game::InterfaceWidget_DialogCharacter, 27},
                                         {game::InterfaceWidget_Tutorial, 28}}},
                   .neighbours = {"ho_hospiritsvictim", "mg_mglock", "rm_castlekitchen"}}};
}

inline ChapterRoomRow Kitchen() {
  return {.stand_in = {
              .start = {.first_room = "rm_castlekitchen",
                        .room_names = {"rm_abandonedhall", "rm_castlekitchen", "rm_spiritsroom"},
                        .widgets = {{game::InterfaceWidget_Inventory, 14},
                                    {game::InterfaceWidget_BlackBarText, 20},
                                    {game::InterfaceWidget_DialogVideo, 26},
                                    {game::InterfaceWidget_Tutorial, 28}},
                        .expedition = true},
              .neighbours = {"rm_abandonedhall", "rm_spiritsroom"}}};
}

inline ChapterRoomRow Spirits() {
  return {.stand_in = {.start = {.first_room = "rm_spiritsroom",
                                 .room_names = {"rm_castlekitchen", "rm_spiritsroom",
                                                "rm_basementcorridor", "mg_mgstash"},
                                 .widgets = {{game::InterfaceWidget_Inventory, 14},
                                             {game::InterfaceWidget_BlackBarText, 20},
                                             {game::InterfaceWidget_Tutorial, 28}}},
                       .neighbours = {"rm_castlekitchen", "rm_basementcorridor"}}};
}

inline ChapterRoomRow Corridor() {
  return {
      .stand_in = {.start = {.first_room = "rm_basementcorridor", .room_names = {}, .widgets = {}}},
      .start = RoomStart::OwnChapter,
      .settle = 3.0,
      .saved_game = true,
      .reached_by = {"beg_level1", "opn_spiritsroom"},
      .give_without_picture = true,
      .give_settle = 1.5,
      .gone_alpha = -1.0,
      .save_on_quit = true};
}

inline ChapterRoomRow Chamber() {
  return {.stand_in = {.start = {.first_room = "rm_torturechamber",
                                 .room_names = {"rm_basementcorridor", "rm_torturechamber",
                                                "mg_mgturningmechanism"},
                                 .widgets = {{game::InterfaceWidget_Inventory, 14},
                                             {game::InterfaceWidget_BtnHint, 15},
                                             {game::InterfaceWidget_BtnSkip, 15},
                                             {game::InterfaceWidget_InfoPanel, 12},
                                             {game::InterfaceWidget_BlackBarText, 20},
                                             {game::InterfaceWidget_DialogVideo, 26},
                                             {game::InterfaceWidget_Tutorial, 28}},
                                 .reset_button = true},
                       .neighbours = {"rm_basementcorridor"},
                       .more = NextChapterRegistration(),
                       .laid_over = {NextChapterAssets()}}};
}

}  // namespace chapter_rooms

// The row of a room of chapter 1; an unknown room stands alone.
inline ChapterRoomRow ChapterRoomRowOf(const std::string& room) {
  namespace rows = chapter_rooms;
  for (ChapterRoomRow (*row)() :
       {rows::Study, rows::Hall, rows::Kitchen, rows::Spirits, rows::Corridor, rows::Chamber}) {
    ChapterRoomRow r = row();
    if (r.stand_in.start.first_room == room) return r;
  }
  return {.stand_in = {.start = {.first_room = room, .room_names = {}, .widgets = {}}}};
}

}  // namespace testing_support
