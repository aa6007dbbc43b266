/*
 * Gives the study's events, objects, texts, sounds, music and zoom figures one constant each, so
 * that code which includes the header need not spell them again. As inline constexpr values they
 * can be included in many source files and still have a single definition. The compiler checks the
 * constant's name but not the text in it, so a mistyped string still builds. mediumsstudy_rows.cpp
 * spells many of the same strings itself, in its own constants or inside its rows, so a rename has
 * to be made in both places.
 */
#pragma once
// The names the study's story code uses, kept here so the room declares
// them with its tables.
namespace game::level1::study {

// Events.
inline constexpr const char* kBegin = "beg_level1";
inline constexpr const char* kOpen = "opn_mediumsstudy";
inline constexpr const char* kTutorialCheck = "clk_tutorialcheck";
// Fired by the ethan_entrance sequence only after the entrance animation has played; its handler
// then loops the standing figure and deletes the entrance object.
inline constexpr const char* kSeeEthan = "see_ethan";
inline constexpr const char* kDlgEthan1 = "dlg_ethan1";
inline constexpr const char* kDlgEthan2 = "dlg_ethan2";
inline constexpr const char* kDlgEthan3 = "dlg_ethan3";
inline constexpr const char* kSeeCastleRoad = "see_castleroad";
inline constexpr const char* kGetSedative = "get_sedative";
inline constexpr const char* kUseSedative = "use_sedative";
inline constexpr const char* kWinBook = "win_homediumagatha";
inline constexpr const char* kUseRoad = "use_roaddescription";
inline constexpr const char* kGetKeycard = "get_keycard";
inline constexpr const char* kGetEnvelope = "get_ipenvelope";
inline constexpr const char* kUseSolution = "use_allseeingsolution";
inline constexpr const char* kGetSunkey = "get_sunkey";
inline constexpr const char* kGetRoad = "get_roaddescription";

// Objects.
inline constexpr const char* kRoomObject = "rm_mediumsstudy";
inline constexpr const char* kTutorialPlace = "obj_mediumsstudy_clk_tutorialcheck";
inline constexpr const char* kZoomTarget = "obj_mediumsstudy_ethan_target_zoom";
inline constexpr const char* kEthanEnter = "anm_mediumsstudy_ethan_enter";
inline constexpr const char* kEthanExit = "anm_mediumsstudy_ethan_exit";
inline constexpr const char* kEthanStatic = "anm_mediumsstudy_ethan_static";
inline constexpr const char* kEthanPlace = "obj_mediumsstudy_dlg_ethan1";
// This place and kEthanPlace both start the first dialogue. The end of dlg_ethan1 deletes only
// kEthanPlace, and that event's click hint points here.
inline constexpr const char* kEthanTalkPlace = "obj_mediumsstudy_dlg_ethan1_talk";
inline constexpr const char* kSedativeAnim = "anm_mediumsstudy_ethan2_sedative";
inline constexpr const char* kTalkAnim = "anm_mediumsstudy_ethan2_talk";
inline constexpr const char* kCastleRoadPicture = "spr_mediumsstudy_castleroad_big";
inline constexpr const char* kIntroVideo = "vid_mediumsstudy_intro";
inline constexpr const char* kCastleRoadVideo = "vid_mediumsstudy_castleroad";
inline constexpr const char* kRoadPickup = "spr_toolstand_roaddescription";
inline constexpr const char* kRoadAnim = "anm_toolstand_get_roaddescription";
// The rows hold this name too, with the same blank; trimming either one makes the two strings
// unequal.
inline constexpr const char* kBurner =
    "anm_laboratory_use_laboratory ";  // the trailing blank is its name
inline constexpr const char* kJar = "spr_laboratory_jar";
inline constexpr const char* kOverMonster = "spr_toolstand_overmonster";

// Texts.
inline constexpr const char* kOpenText = "bbt_mediumsstudy_open";
inline constexpr const char* kDlg1Text = "bbt_mediumsstudy_dlg_ethan1";
inline constexpr const char* kDlg2Text = "bbt_mediumsstudy_dlg_ethan2";
inline constexpr const char* kDlg3Text = "bbt_mediumsstudy_dlg_ethan3";

// Sounds, music, tasks, pages.
inline constexpr const char* kAmbience = "audio/level1/aud_mediumsstudy_env";
inline constexpr const char* kMonsterAmbience = "audio/level1/aud_zz_monster_env";
inline constexpr const char* kIntroSfx = "audio/level1/aud_intro";
inline constexpr const char* kIntroVoc = "audio/level1/aud_intro_voc";
inline constexpr const char* kDoorSound = "audio/level1/aud_door_open_come_in";
inline constexpr const char* kLeaveSound = "audio/level1/aud_rm_mediumsstudy_leave_room";
inline constexpr const char* kPaperSound = "audio/level1/aud_gives_paper";
inline constexpr const char* kEthan2Voice = "audio/level1/aud_ethan2_1_voc";
inline constexpr const char* kCastleRoadSfx = "audio/level1/aud_mediumsstudy_vidcastleroad";
inline constexpr const char* kSignsSound = "audio/level1/aud_signs_appear";
inline constexpr const char* kAgathaVoice = "audio/level1/aud_agatha_1_voc";
inline constexpr const char* kCabinetSound = "audio/level1/aud_xx_cabinet";
inline constexpr const char* kDanger1 = "audio/aud_danger_1_mus";
inline constexpr const char* kDanger2 = "audio/aud_danger_2_mus";
inline constexpr const char* kAbandonedHall = "rm_abandonedhall";

// The same 1.35 and 1.5 stand in kZoom in the rows, so a change to the zoom belongs in both.
inline constexpr double kZoomScale = 1.35;
inline constexpr double kZoomSeconds = 1.5;
// Equals the 0.25 with which the ethan_exit sequence fades in the castle road picture.
inline constexpr double kPictureFade = 0.25;

}  // namespace game::level1::study
