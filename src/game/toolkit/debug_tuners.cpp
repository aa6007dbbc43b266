/*
 * Builds each tuner row from a text object with two clickable arrows beneath it in the scene tree.
 * ControlParam settles the label, reader, changer and step, creates the text, has MakeArrow add
 * the arrows and then fills in the first value. A click on an arrow calls the changer and then
 * Refresh, which asks the reader again, so the row shows what the value really became rather than
 * what was requested.
 */
#include "game/toolkit/debug_tuners.h"

#include <cmath>
#include <numbers>

#include "game/shared/hubs.h"
#include "game/toolkit/developer_looks.h"
#include "game/toolkit/toolkit_geometry.h"
#include "game/shared/common/cheat_build.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Num;
using platform::Value;

constexpr double kArrowGap = 20.0;
constexpr double kDefaultStep = 1.0;

}  // namespace

// A missing reader, an absent result and a null value are all shown as "n/a".
void DebugTuners::Refresh(platform::SceneGraph& scene, const Row& row) {
  const std::optional<Value> value = row.reader ? row.reader() : std::nullopt;
  const bool shown = value && !value->is_null();
  scene.SetParam(row.text, "text", row.label + ": " + (shown ? DeveloperText(*value) : "n/a"));
}

void DebugTuners::MakeArrow(const Row& row, int sign, TunerChanger changer, double step) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  const bool down = sign < 0;
  const std::string arrow =
      "spr" + std::string(kStem) + std::to_string(row.n) + (down ? "_down" : "_up");
  // The area is the arrow's parent and takes the clicks; the sprite inside it has its own input
  // off and is only the picture.
  const std::string area = arrow + "_root";
  if (!scene.Create(platform::ObjectKind::Obj, area, row.text) ||
      !scene.Create(platform::ObjectKind::Spr, arrow, area))
    return;
  const double h = kArrowGap * std::numbers::sqrt2;
  // The crop keeps the half of the turned square on the arrow's side.
  const double x = -kArrowGap / 2 * (1 - sign);
  scene.SetParams(area, {{"inputrect_init", 1},
                         {"inputrect_x", x},
                         {"inputrect_y", -h / 2},
                         {"inputrect_w", kArrowGap},
                         {"inputrect_h", h},
                         {"croprect_init", 1},
                         {"croprect_x", x},
                         {"croprect_y", -h / 2},
                         {"croprect_w", kArrowGap},
                         {"croprect_h", h},
                         {"input", 1},
                         {"pos_x", kArrowGap + (down ? 1 : 2) * 2}});
  scene.SetParams(arrow, {{"res", kDeveloperBackRes},
                          {"scale_x", 10},
                          {"scale_y", 10},
                          {"ang", std::numbers::pi / 4},
                          {"input", 0},
                          {"color_r", down ? 1.0 : 0.6},
                          {"color_g", down ? 0.6 : 1.0},
                          {"color_b", 0.6}});
  // The handler is registered to the lifetime current at this moment, and it carries its own
  // copies of the row and the changer.
  const platform::OwnerId owner = p.lifetime().Current();
  scene.SetHandler(area, platform::InputEvent::MouseDown,
                   platform::Handler{owner, [&scene, row, changer, sign, step](const Value&) {
                                       // The direction is only in the sign: with step 5 the down
                                       // arrow passes -5 and the up arrow 5. Without a changer a
                                       // click just refreshes the text.
                                       if (changer) changer(sign * step);
                                       Refresh(scene, row);
                                     }});
}

void DebugTuners::ControlParam(const Value& label, TunerReader reader, TunerChanger changer,
                               std::optional<double> step) {
  platform::Platform& p = world_.platform();
  if (!IsCheatBuild(p) || !world_.Find("cheater")) return;
  platform::SceneGraph& scene = p.scene();
  Row row;
  // A label such as ["spr_box", "pos_x", 5] names a scene parameter, and reader and changer are
  // then made for it unless the caller supplied them. The third element sets the step only if no
  // step argument was given.
  if (label.is_array() && label.size() >= 2 && label[0].is_string() && label[1].is_string()) {
    const std::string obj = label[0].get<std::string>(), param = label[1].get<std::string>();
    row.label = obj + " " + param;
    if (!step && label.size() >= 3 && label[2].is_number()) step = label[2].get<double>();
    if (!reader)
      reader = [&scene, obj, param]() -> std::optional<Value> {
        // Once the object is gone the row reads "n/a" instead of querying it.
        if (!scene.Exists(obj)) return std::nullopt;
        return scene.GetParam(obj, param);
      };
    if (!changer)
      changer = [&scene, obj, param](double change) {
        const Value now = scene.GetParam(obj, param);
        // A parameter that is not a number is left as it is, since there is nothing to add the
        // step to.
        if (now.is_number()) scene.SetParam(obj, param, now.get<double>() + change);
      };
  } else {
    row.label = DeveloperText(label);
  }
  row.reader = std::move(reader);
  // The number is used up even if the text cannot be created, so later rows keep their own names
  // and grid cells.
  const int n = ++rows_;
  row.n = n;
  row.text = "txt" + std::string(kStem) + std::to_string(n);
  // The count starts at 1 again in each new instance, so a row left by an earlier one may still
  // hold this name.
  if (scene.Exists(row.text)) scene.Delete(row.text);
  if (!scene.Create(platform::ObjectKind::Txt, row.text, platform::roots::kStorage)) return;
  scene.SetParams(row.text, {{"input", 1},
                             {"pos_z", 99},
                             {"font", kDeveloperFont},
                             {"raw_text", 1},
                             {"outline", 2},
                             {"align", 2}});
  // The row is created in storage and moved to the panel from a timer. Both are checked again
  // there because either may have gone by then; without the panel the row stays in storage.
  world_.hubs().ld.StartTimer(0.0,
                              [&scene, text = row.text] {
                                if (scene.Exists(text) && scene.Exists(kPanel))
                                  scene.Attach(text, kPanel);
                              },
                              {});
  for (int sign : {-1, 1}) MakeArrow(row, sign, changer, step.value_or(kDefaultStep));
  const Value pos = GetPosByGrid(Value::array({n, 1}), Value::array({30, 1}),
                                 Value::array({100, 1300}), [](const std::vector<Value>&) {});
  scene.SetParams(row.text, pos);
  Refresh(scene, row);
  world_.platform().ReleaseUnused();
}

}  // namespace game::toolkit
