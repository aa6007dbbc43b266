#include "game/shared/cheater/checkbox_menu.h"

#ifdef HOG_CHEATS

#include <fmt/format.h>

#include "game/shared/cheater/cheater_module.h"
#include "game/shared/cheater/console_cursor.h"
#include "game/shared/world.h"

namespace game {

namespace {

using platform::Num;
using platform::ObjectKind;

constexpr double kButtonDepth = 999.0;
constexpr double kEntryWidth = 350.0;
constexpr double kFontSize = 20.0;
constexpr double kBackHeightShare = 0.32;

platform::Handler Bound(World& world, std::function<void()> fn) {
  return platform::Handler{world.platform().lifetime().Current(),
                           [fn = std::move(fn)](const platform::Value&) { fn(); }};
}

}  // namespace

const std::vector<CheckboxEntry>& CheckboxMenu::Entries() {
  static const std::vector<CheckboxEntry> entries = {
      {"TimeWarp", "Ускорение времени"},
      {"TimeSlow", "Замедление времени"},
      {"ChangeFontForScreenObjs", "Показать названия шрифтов"},
      {"DisableFX_ALL", "Скрыть все FX"},
      {"DisableFX_GFX_ONLY", "Скрыть все GFX"},
      {"InterfaceSetVisible", "Скрыть интерфейс"},
      {"Get_all_collectibles", "Взять все коллекты"},
      {"Get_all_collectibles2", "Взять все паззлы"},
  };
  return entries;
}

void CheckboxMenu::Init() {
  World& world = console_.world();
  platform::SceneGraph& scene = world.platform().scene();
  if (!scene.Exists(kButton)) return;
  scene.SetNum(kButton, Num::input, 1.0);
  scene.SetNum(kButton, Num::pos_z, kButtonDepth);
  scene.SetHandler(kButton, platform::InputEvent::MouseDown, Bound(world, [this] { ListShow(); }));
  scene.SetHandler(kButton, platform::InputEvent::MouseEnter,
                   Bound(world, [&world] { HandCursor(world); }));
  scene.SetHandler(kButton, platform::InputEvent::MouseLeave,
                   Bound(world, [&world] { DefaultCursor(world); }));
  const std::vector<CheckboxEntry>& entries = Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) Add(static_cast<int>(i + 1), entries[i]);
}

void CheckboxMenu::Add(int n, const CheckboxEntry& entry) {
  World& world = console_.world();
  platform::SceneGraph& scene = world.platform().scene();
  const platform::Object* button = scene.Find(kButton);
  if (!button) return;
  const platform::Vec2 size = scene.DrawnSize(*button);
  const double sx = scene.GetNum(kButton, Num::scale_x, 1.0);
  const double sy = scene.GetNum(kButton, Num::scale_y, 1.0);
  const std::string group = std::string(kEntryPrefix) + std::string(entry.operation);
  const std::string text = "txt_" + group;
  const std::string back = "spr_back_" + group;
  // Beside the button rather than under it, so its height scale does not
  // stretch the entries.
  const std::string parent = scene.ParentName(kButton);
  if (!scene.Exists(group) && !scene.Create(ObjectKind::Obj, group, parent)) return;
  const double x = scene.GetNum(kButton, Num::pos_x);
  const double y = scene.GetNum(kButton, Num::pos_y);
  for (auto [n_param, v] :
       std::initializer_list<std::pair<Num, double>>{{Num::visible, 0.0},
                                                     {Num::input, 0.0},
                                                     {Num::scale_x, 1.0},
                                                     {Num::scale_y, 1.0},
                                                     {Num::inputrect_init, 1.0},
                                                     {Num::inputrect_x, 0.0},
                                                     {Num::inputrect_y, -size.y / 2.0 * sy},
                                                     {Num::inputrect_w, kEntryWidth * sx},
                                                     {Num::inputrect_h, size.y * sy},
                                                     {Num::pos_x, x - size.x / 2.0 * sx},
                                                     {Num::pos_y, y + size.y * n * sy}})
    scene.SetNum(group, n_param, v);
  const std::string operation(entry.operation);
  scene.SetHandler(group, platform::InputEvent::MouseDown,
                   Bound(world, [this, operation] { console_.CallSwitch(operation); }));
  scene.SetHandler(group, platform::InputEvent::MouseEnter,
                   Bound(world, [this, text] { Hover(text, true); }));
  scene.SetHandler(group, platform::InputEvent::MouseLeave,
                   Bound(world, [this, text] { Hover(text, false); }));
  if (!scene.Exists(text) && !scene.Create(ObjectKind::Txt, text, group)) return;
  scene.SetParam(text, "font", std::string(kFont));
  scene.SetNum(text, Num::align, 0.0);
  scene.SetNum(text, Num::input, 0.0);
  scene.SetNum(text, Num::font_size, kFontSize);
  scene.SetNum(text, Num::raw_text, 1.0);
  scene.SetParam(text, "text", fmt::format("{}. {}", n, entry.caption));
  const platform::Object* text_object = scene.Find(text);
  const platform::Vec2 text_size = text_object ? scene.DrawnSize(*text_object) : platform::Vec2{};
  if (!scene.Exists(back) && !scene.Create(ObjectKind::Spr, back, group)) return;
  scene.SetParam(back, "res", std::string(kBack));
  for (auto [n_param, v] :
       std::initializer_list<std::pair<Num, double>>{{Num::input, 0.0},
                                                     {Num::pos_z, -1.0},
                                                     {Num::pos_x, text_size.x / 2.0},
                                                     {Num::scale_x, text_size.x / 2.0},
                                                     {Num::scale_y, text_size.y * kBackHeightShare},
                                                     {Num::color_r, 0.0},
                                                     {Num::color_g, 0.0},
                                                     {Num::color_b, 0.0}})
    scene.SetNum(back, n_param, v);
}

void CheckboxMenu::Hover(const std::string& text, bool on) {
  World& world = console_.world();
  on ? HandCursor(world) : DefaultCursor(world);
  platform::SceneGraph& scene = world.platform().scene();
  scene.SetNum(text, Num::font_color_r, 1.0);
  scene.SetNum(text, Num::font_color_g, on ? 0.0 : 1.0);
  scene.SetNum(text, Num::font_color_b, 1.0);
}

void CheckboxMenu::ListShow() {
  platform::SceneGraph& scene = console_.world().platform().scene();
  for (const CheckboxEntry& entry : Entries()) {
    const std::string group = std::string(kEntryPrefix) + std::string(entry.operation);
    if (!scene.Exists(group)) continue;
    const double shown = scene.GetNum(group, Num::visible) > 0 ? 0.0 : 1.0;
    scene.SetNum(group, Num::visible, shown);
    scene.SetNum(group, Num::input, shown);
  }
}

bool CheckboxMenu::RunEntry(int n) {
  const std::vector<CheckboxEntry>& entries = Entries();
  if (n < 1 || n > static_cast<int>(entries.size())) return false;
  return console_.CallSwitch(entries[static_cast<std::size_t>(n - 1)].operation);
}

}  // namespace game

#endif  // HOG_CHEATS
