/*
 * Applies the layout arithmetic to real scene objects and publishes the results as functions on
 * the port hub. Widths are measured from drawn objects, passed through port_layout, then written
 * back as grid points, input areas or x positions. Objects in storage are moved into the port
 * layer for the measuring and returned when the function ends. A button is a family of objects
 * sharing one name: grd_ for the grid, but_ for the input area and txt_ for the caption.
 */
#include "game/levels/common/port/port_common/port_scene_layout.h"

#include <fmt/format.h>

#include <array>
#include <memory>

#include "game/levels/common/port/port_common/port_layout.h"
#include "platform/platform.h"

namespace game {

namespace {

using platform::Num;

constexpr std::string_view kDialogRoot = "port_dialog";
constexpr std::string_view kPortRoot = "port_common";

struct CaptionStyle {
  std::array<double, 3> shadow;
  std::array<double, 3> outline;
};

struct StyleRow {
  std::string_view grid;
  CaptionStyle caption;
};

// The path serves both as the key that SetButtonColor compares and as the resource it then sets,
// so callers must pass it in full, exactly as written here. Each caption lists the shadow colour
// first, then the outline.
constexpr std::array<StyleRow, 4> kStyles = {{
    {"assets/levels/common/port/common/grd_button_red",
     {{0.41568, 0.12156, 0.12156}, {0.6, 0.05882, 0.05882}}},
    {"assets/levels/common/port/common/grd_button_green",
     {{0.0745, 0.2941, 0.0706}, {0.0706, 0.4039, 0.0392}}},
    {"assets/levels/common/port/common/grd_button_gray",
     {{0.12549, 0.18039, 0.3294}, {0.2392, 0.25098, 0.5492}}},
    {"assets/levels/common/port/common/grd_button_blue",
     {{0.1176, 0.2, 0.4156}, {0.047, 0.25882, 0.45882}}},
}};

platform::Value Rgb(const std::array<double, 3>& c) { return platform::Value{c[0], c[1], c[2]}; }

// A parked object has no drawn size: it is lent to the port layer while it
// is measured, and handed back by the destructor.
class MeasureLoan {
 public:
  MeasureLoan(platform::SceneGraph& scene, std::string name)
      : scene_(scene), name_(std::move(name)) {
    const platform::Object* o = scene_.Find(name_);
    // A missing object, or one outside storage, leaves parent_ empty, and the destructor takes
    // that as nothing to hand back.
    if (!o || !scene_.InStorage(*o)) return;
    // The parent must be noted before the move, as afterwards it would be the port layer.
    parent_ = scene_.ParentName(name_);
    scene_.Attach(name_, scene_.Exists(kDialogRoot) ? kDialogRoot : kPortRoot);
  }
  ~MeasureLoan() {
    if (!parent_.empty()) scene_.Attach(name_, parent_);
  }
  // Not copyable, since each copy would hand the object back, the first of them while it was still
  // being measured.
  MeasureLoan(const MeasureLoan&) = delete;
  MeasureLoan& operator=(const MeasureLoan&) = delete;

 private:
  platform::SceneGraph& scene_;
  std::string name_;
  std::string parent_;
};

double ScaledWidth(const platform::SceneGraph& scene, std::string_view name) {
  const platform::Object* o = scene.Find(name);
  // A missing object counts as zero wide, so one absent name does not stop the rest of a layout.
  if (!o) return 0.0;
  return scene.DrawnSize(*o).x * scene.GetNum(name, Num::scale_x, 1.0);
}

void SetGridPoints(platform::SceneGraph& scene, const std::string& grid, double width) {
  const std::vector<double> xs = port_layout::GridPointXs(width);
  const platform::Value old = scene.GetParam(grid, "points");
  platform::Value points = platform::Value::array();
  for (std::size_t i = 0; i < xs.size(); ++i) {
    // Only the x values are replaced. A point keeps its old y if it has a numeric one and
    // otherwise gets 0, so old points that are absent or too short are tolerated.
    const bool has_y = old.is_array() && i < old.size() && old[i].is_array() && old[i].size() > 1 &&
                       old[i][1].is_number();
    points.push_back(platform::Value{xs[i], has_y ? old[i][1].get<double>() : 0.0});
  }
  scene.SetParam(grid, "points", points);
}

void SetButtonWidth(platform::Platform& p, const std::string& button,
                    std::optional<double> min_width) {
  platform::SceneGraph& scene = p.scene();
  const std::string grid = "grd_" + button;
  if (!scene.Exists(grid)) {
    p.log().Write(fmt::format("port_common.SetButtonWidth: no object '{}'", grid));
    return;
  }
  // The loan has to exist before the children are measured, because a parked object has no drawn
  // size. It lasts to the end of the function, early return included.
  MeasureLoan loan(scene, grid);
  std::vector<double> widths;
  for (const std::string& child : scene.ChildNames(grid))
    widths.push_back(ScaledWidth(scene, child));
  const double w = port_layout::ButtonWidth(widths, min_width);
  SetGridPoints(scene, grid, w);
  const std::string input = "but_" + button;
  // The input object is optional: without it the grid is still resized, and nothing is logged.
  if (!scene.Exists(input)) return;
  scene.SetNum(input, Num::inputrect_init, 1);
  // The area is centred on the object: for a width of 300 it starts at -150, -35 and measures 300
  // x 70.
  scene.SetNum(input, Num::inputrect_x, -w / 2);
  scene.SetNum(input, Num::inputrect_y, -port_layout::kButtonHeight / 2);
  scene.SetNum(input, Num::inputrect_w, w);
  scene.SetNum(input, Num::inputrect_h, port_layout::kButtonHeight);
}

void SetButtonColor(platform::Platform& p, const std::string& button, const std::string& color) {
  const StyleRow* row = nullptr;
  for (const StyleRow& r : kStyles)
    if (r.grid == color) row = &r;
  // An unknown style stops here, before anything is changed, so the button keeps its whole former
  // look.
  if (!row) {
    p.log().Write(fmt::format("port_common.SetButtonColor: unknown style '{}'", color));
    return;
  }
  platform::SceneGraph& scene = p.scene();
  scene.SetParam("grd_" + button, "res", color);
  const std::string caption = "txt_" + button;
  scene.SetParam(caption, "shadow", true);
  scene.SetParam(caption, "shadow_color", Rgb(row->caption.shadow));
  scene.SetParam(caption, "shadow_x", 1.75);
  scene.SetParam(caption, "shadow_y", 2.5);
  scene.SetNum(caption, Num::outline, 1);
  scene.SetParam(caption, "outline_color", Rgb(row->caption.outline));
}

void SetObjectsCentered(platform::Platform& p, const std::vector<std::string>& names,
                        std::optional<double> gap) {
  platform::SceneGraph& scene = p.scene();
  // Held through pointers because a loan can be neither copied nor moved, which a growing vector
  // would require. All loans stay open until the positions are set.
  std::vector<std::unique_ptr<MeasureLoan>> loans;
  std::vector<double> widths;
  for (const std::string& name : names) {
    loans.push_back(std::make_unique<MeasureLoan>(scene, name));
    // One width is stored for each name, even a missing one, so that xs[i] below belongs to
    // names[i]. A missing object therefore still takes up a gap.
    widths.push_back(ScaledWidth(scene, name));
  }
  const std::vector<double> xs =
      port_layout::CenteredXs(widths, gap.value_or(port_layout::kDefaultGap));
  for (std::size_t i = 0; i < names.size(); ++i) scene.SetNum(names[i], Num::pos_x, xs[i]);
}

void SetRootShown(platform::SceneGraph& scene, const std::string& root, bool on) {
  // All three values are switched together, so hiding the root also makes it inactive and fully
  // transparent. Input is left alone; InputOff and InputOn control it separately.
  scene.SetNum(root, Num::active, on ? 1 : 0);
  scene.SetNum(root, Num::alp, on ? 1 : 0);
  scene.SetNum(root, Num::visible, on ? 1 : 0);
}

}  // namespace

AppSize PortAppSize(platform::Platform& platform) {
  const platform::DeviceInfo& d = platform.device();
  const platform::PixelSize size = d.PlatformName() == "android" ? d.ScreenSize() : d.AppSize();
  // Reordered so that a size reported in portrait, such as 768 x 1024, still comes out as 1024 x
  // 768.
  return port_layout::Landscape(size.w, size.h);
}

RescaleParam PortRescaleParam(platform::Platform& platform) {
  const platform::DeviceInfo& d = platform.device();
  // The wider design width applies only when both the platform and the model match.
  const bool notched = d.PlatformName() == "ios" && d.Model() == "iPhone X";
  return port_layout::Rescale(PortAppSize(platform),
                              notched ? port_layout::kNotchDesignWidth : port_layout::kDesignWidth);
}

void PublishRootSwitches(PortCommonHub& hub, platform::Platform& platform, std::string root) {
  // The closures keep this pointer and their own copy of the root's name, so the scene must
  // outlive the hub's use of them, while the caller's string need not.
  platform::SceneGraph* scene = &platform.scene();
  hub.GetInput = [scene, root] {
    // The existence test goes first, so a missing root reads as off.
    return scene->Exists(root) && scene->GetNum(root, Num::input) != 0;
  };
  hub.GetVisible = [scene, root] {
    return scene->Exists(root) && scene->GetNum(root, Num::visible) != 0;
  };
  hub.InputOff = [scene, root] { scene->SetNum(root, Num::input, 0); };
  hub.InputOn = [scene, root] { scene->SetNum(root, Num::input, 1); };
  hub.VisibleOff = [scene, root] { SetRootShown(*scene, root, false); };
  hub.VisibleOn = [scene, root] { SetRootShown(*scene, root, true); };
}

void PublishSceneLayout(PortCommonHub& hub, platform::Platform& platform) {
  platform::Platform* p = &platform;
  hub.SetButtonWidth = [p](const std::string& button, std::optional<double> width) {
    SetButtonWidth(*p, button, width);
  };
  hub.SetButtonColor = [p](const std::string& button, const std::string& color) {
    SetButtonColor(*p, button, color);
  };
  hub.SetObjectsCentered = [p](const std::vector<std::string>& names, std::optional<double> gap) {
    SetObjectsCentered(*p, names, gap);
  };
  // Size and scale are worked out at each call, so they follow a change in the window.
  hub.GetAppSize = [p] { return PortAppSize(*p); };
  hub.GetRescaleParam = [p] { return PortRescaleParam(*p); };
}

}  // namespace game
