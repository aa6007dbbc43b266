/*
 * Wires the extras room together. Init builds the viewer, the music panel and the doors, then ties
 * the scene's buttons and the message boxes to them through raw pointers. The viewer and the panel
 * work on one shared state object owned by the room, so it must outlive both. Opening the room
 * fades in the menu ambience; closing it silences the ambience and any piece still playing.
 */
#include "game/levels/menu/rm_extra/extra_room.h"

#include <vector>

#include "game/levels/common/content/menu_actions.h"
#include "game/levels/menu/focus_hover.h"
#include "game/levels/menu/rm_extra/extra_controls.h"
#include "game/levels/menu/rm_extra/extra_names.h"
#include "game/shared/hubs/common_dialogs.h"
#include "game/shared/interface/object_handlers.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::extra {

using platform::InputEvent;
using platform::Value;

namespace {

// Must agree with track_count in the room's state: this one decides how many track buttons are
// bound and declared, the other where the panel wraps and what its counter shows.
constexpr int kTracks = 4;

// The yes slot carries the name of a message handler, which AddMessageBoxes registers under the
// same text; the middle slot stays empty.
MessageBoxRow YesNo(const std::string& yes) {
  return {MessageBoxSlot{"yes", yes}, std::nullopt, MessageBoxSlot{"no", "Close"}};
}
MessageBoxRow Ok() { return {std::nullopt, MessageBoxSlot{"ok", "Close"}, std::nullopt}; }

// For "bonus_chapter" this yields "spr_extra_bonus_chapter_focus".
std::string FocusOf(const std::string& name) { return "spr_extra_" + name + "_focus"; }

void HangHover(World& world, const ExtraControl& control) {
  World* w = &world;
  // The handlers keep their own copy of the name, because the control table is a local of
  // BindControls and is gone by the time the pointer moves.
  const std::string name = control.hover_name;
  switch (control.hover) {
    case HoverKind::Focus:
      SetObjectHandler(world, control.object, InputEvent::MouseEnter,
                       [w, name] { FocusEnter(*w, FocusOf(name)); });
      SetObjectHandler(world, control.object, InputEvent::MouseLeave,
                       [w, name] { FocusLeave(*w, FocusOf(name)); });
      break;
    case HoverKind::DialogButton:
      SetObjectHandler(world, control.object, InputEvent::MouseEnter,
                       [w, name] { MenuActions(*w).DialogButtonHover(name, true); });
      SetObjectHandler(world, control.object, InputEvent::MouseLeave,
                       [w, name] { MenuActions(*w).DialogButtonHover(name, false); });
      break;
    // The loupe only changes the cursor, so these controls need no hover name.
    case HoverKind::Loupe:
      SetObjectHandler(world, control.object, InputEvent::MouseEnter,
                       [w] { MenuActions(*w).Cursor("CURSOR_LOUPE"); });
      SetObjectHandler(world, control.object, InputEvent::MouseLeave,
                       [w] { MenuActions(*w).Cursor("CURSOR_DEFAULT"); });
      break;
    case HoverKind::None:
      break;
  }
}

}  // namespace

bool ExtraRoom::Init() {
  World& w = world();
  // The state is reset first, so a new Init starts at picture 1 and track 1 with nothing playing,
  // before the helpers take their references to it.
  state_ = ExtraState{};
  viewer_ = std::make_unique<WallpaperViewer>(w, state_);
  music_ = std::make_unique<MusicPanel>(w, state_);
  doors_ = std::make_unique<ExtraDoors>(w);
  music_->DefineZone();
  // The helpers must exist by now, since the bindings copy their addresses. They stay owned by the
  // room and must live as long as the handlers can fire.
  BindControls();
  AddMessageBoxes();
  SubscribePerformance();
  return true;
}

void ExtraRoom::BindControls() {
  WallpaperViewer* v = viewer_.get();
  MusicPanel* m = music_.get();
  ExtraDoors* d = doors_.get();
  std::vector<ExtraControl> controls = {
      {"btn_extra_music", [m] { m->OpenClick(); }, HoverKind::Focus, "music"},
      {"btn_extra_bonus_chapter", [d] { d->BonusChapter(); }, HoverKind::Focus, "bonus_chapter"},
      {"btn_extra_mainmenu", [d] { d->Goto("rm_menu"); }, HoverKind::DialogButton,
       "extra_mainmenu"},
      {"btn_extra_achievements", [d] { d->Goto("rm_achievements"); }, HoverKind::Focus,
       "achievements"},
      {"btn_extra_collectibles", [d] { d->Goto("rm_collectibles"); }, HoverKind::Focus,
       "collectibles"},
      {"btn_extra_collectibles_2", [d] { d->Goto("rm_collectibles2"); }, HoverKind::Focus,
       "collectibles_2"},
      {"btn_extra_change_lft", [v] { v->Step(-1); }, HoverKind::Focus, "change_lft"},
      {"btn_extra_change_rgt", [v] { v->Step(1); }, HoverKind::Focus, "change_rgt"},
      {"btn_extra_set", [v] { v->SetClick(); }, HoverKind::Focus, "set"},
      {"btn_extra_save", [v] { v->SaveClick(); }, HoverKind::Focus, "save"},
      {std::string(kThumbnail), [v] { v->OpenBig(); }, HoverKind::Loupe},
      {std::string(kBigPicture), [v] { v->CloseBig(); }, HoverKind::Loupe},
      {"btn_extra_mysteryroom", [d] { d->SecretRoom("rm_mysteryroom"); }, HoverKind::Focus,
       "mysteryroom"},
      {"btn_extra_expedition", [d] { d->SecretRoom("rm_expedition"); }, HoverKind::Focus,
       "expedition"},
      {"btn_extra_music_play", [m] { m->Toggle(std::nullopt); }, HoverKind::Focus, "music_play"},
      {"btn_extra_music_left", [m] { m->Step(-1); }, HoverKind::Focus, "music_left"},
      {"btn_extra_music_right", [m] { m->Step(1); }, HoverKind::Focus, "music_right"},
      {"btn_extra_music_inc", [m] { m->ChangeVolume(MusicPanel::kVolumeStep); }, HoverKind::Focus,
       "music_inc"},
      {"btn_extra_music_dec", [m] { m->ChangeVolume(-MusicPanel::kVolumeStep); }, HoverKind::Focus,
       "music_dec"},
      {"btn_extra_music_save", [m] { m->SaveClick(); }, HoverKind::Focus, "music_save"},
  };
  // Track buttons get no hover, because their focus sprite already marks the playing track and a
  // pointer leaving the button would put that mark out. Each handler copies its own number, so
  // button 3 toggles track 3.
  for (int i = 1; i <= kTracks; ++i)
    controls.push_back(
        {Numbered("btn_extra_music_", i), [m, i] { m->Toggle(i); }, HoverKind::None});
  for (const ExtraControl& control : controls) {
    SetObjectHandler(world(), control.object, InputEvent::MouseDown, control.press);
    HangHover(world(), control);
  }
}

// The name in a box's yes slot has to match a handler registered below. Both "setwallpaper" and
// "setscreensaver" answer with "set", and the viewer then chooses by the screen it currently
// shows.
void ExtraRoom::AddMessageBoxes() {
  const MenuActions act(world());
  act.AddMessageBox("savemusic", YesNo("savesnd"));
  act.AddMessageBox("savewallpaper", YesNo("save"));
  act.AddMessageBox("setwallpaper", YesNo("set"));
  act.AddMessageBox("setscreensaver", YesNo("set"));
  act.AddMessageBox("unlockextra", Ok());
  act.AddMessageBox("unlocksecret", Ok());
  WallpaperViewer* v = viewer_.get();
  MusicPanel* m = music_.get();
  act.AddMessageHandler("savesnd", [m] { m->SaveSound(); });
  act.AddMessageHandler("save", [v] { v->Save(); });
  act.AddMessageHandler("set", [v] { v->Set(); });
}

void ExtraRoom::SubscribePerformance() {
  MenuActions(world()).SubscribePerformanceAnims({
      .event = std::string(kPerformanceEvent),
      .objects = {std::string(kBackAnim)},
  });
}

bool ExtraRoom::PreOpen() {
  MenuActions(world()).AmbienceIn({std::string(kMenuEnv)}, MusicPanel::kEnvFade);
  return true;
}

// StopPlaying is used here and not Toggle, because stopping through Toggle would fade the ambience
// back in just after it was stopped. The panel is null if Init has not run.
bool ExtraRoom::Close() {
  MenuActions(world()).StopAmbience();
  if (music_) music_->StopPlaying();
  return true;
}

// Built from constants alone, without the state or the helpers, so it gives the same answer before
// and after Init.
ContentDeclaration ExtraRoom::DeclaredContent() const {
  std::vector<std::string> objects = {
      std::string(kMusicPanel),        std::string(kThumbnail),
      std::string(kBigPicture),        std::string(kSaveButton),
      std::string(kCaptionWallpapers), std::string(kCaptionScreensaver),
      std::string(kMusicStop),         std::string(kMusicPlay),
      std::string(kMusicChoiceLight),  std::string(kMusicCounter),
      std::string(kBackAnim),          "btn_extra_music",
      "btn_extra_bonus_chapter",       "btn_extra_mainmenu",
      "btn_extra_achievements",        "btn_extra_collectibles",
      "btn_extra_collectibles_2",      "btn_extra_change_lft",
      "btn_extra_change_rgt",          "btn_extra_set",
      "btn_extra_mysteryroom",         "btn_extra_expedition",
      "btn_extra_music_play",          "btn_extra_music_left",
      "btn_extra_music_right",         "btn_extra_music_inc",
      "btn_extra_music_dec",           "btn_extra_music_save"};
  // Each track adds four objects; for track 2 they are "btn_extra_music_2",
  // "spr_extra_music_2_focus", "spr_extra_stop_2" and "spr_extra_play_2".
  for (int i = 1; i <= kTracks; ++i) {
    objects.push_back(Numbered("btn_extra_music_", i));
    objects.push_back(TrackFocus(i));
    objects.push_back(Numbered("spr_extra_stop_", i));
    objects.push_back(Numbered("spr_extra_play_", i));
  }
  // One text per message box, named by the box: "savemusic" needs "str_dialog_common_savemusic". A
  // box added to AddMessageBoxes needs its name here too.
  std::vector<std::string> texts;
  for (const char* box : {"savemusic", "savewallpaper", "setwallpaper", "setscreensaver",
                          "unlockextra", "unlocksecret"})
    texts.push_back(std::string("str_dialog_common_") + box);
  return {.objects = std::move(objects), .texts = std::move(texts)};
}

}  // namespace game::extra
