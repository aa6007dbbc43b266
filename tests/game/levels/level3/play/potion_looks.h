#pragma once
// The potion from the screen alone, as a person brews it: each ingredient
// reads its number, how much the potion needs and what one click or scoop
// adds; each weight its mass; the cauldron how much of each is in. The
// first ingredient is clicked straight in; the others are weighed, as many
// scoops at a time as some weights balance, and poured once the pour
// control shows. The game's state is never asked.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "presenter/shown_words.h"
#include "support/window/screen_reading.h"
#include "support/window/window_hand.h"

namespace testing_support::level3_visits {

inline constexpr const char* kPotionBranch = "Branch";
inline constexpr const char* kPotionPour = "Pour into the cauldron";
inline constexpr const char* kPotionEmpty = "Empty the pan";
inline constexpr const char* kPotionWeightPan = "Weight pan";
inline constexpr const char* kPotionTaken = "Materiality potion";

// An ingredient as its label reads: "No. 2\nneeds 4\n2 a scoop".
struct IngredientSeen {
  int number = 0;
  double needs = 0;
  double portion = 0;
  bool weighed = false;
  platform::Vec2 at;
};

struct WeightSeen {
  double mass = 0;
  platform::Vec2 at;
};

inline std::optional<IngredientSeen> ReadIngredient(const presenter::ShownWord& w) {
  IngredientSeen seen;
  char unit[16] = {};
  if (std::sscanf(w.text.c_str(), "No. %d\nneeds %lf\n%lf a %15s", &seen.number, &seen.needs,
                  &seen.portion, unit) != 4)
    return std::nullopt;
  seen.weighed = std::string(unit) == "scoop";
  seen.at = w.shape.Center();
  return seen;
}

// The ingredients by their number (a vessel and its click area read alike).
inline std::map<int, IngredientSeen> IngredientsSeen(const ScreenReading& screen) {
  std::map<int, IngredientSeen> out;
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label))
    if (const auto seen = ReadIngredient(w)) out.emplace(seen->number, *seen);
  return out;
}

inline std::vector<WeightSeen> WeightsSeen(const ScreenReading& screen) {
  std::vector<WeightSeen> out;
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label)) {
    double mass = 0;
    if (std::sscanf(w.text.c_str(), "Weight %lf", &mass) == 1)
      out.push_back({mass, w.shape.Center()});
  }
  return out;
}

// The cauldron's line of ingredient `number`: "No. 3: 1.5 of 3".
inline std::optional<double> AmountInCauldron(const ScreenReading& screen, int number) {
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Text)) {
    int read = 0;
    double in = 0;
    double of = 0;
    if (std::sscanf(w.text.c_str(), "No. %d: %lf of %lf", &read, &in, &of) == 3 && read == number)
      return in;
  }
  return std::nullopt;
}

inline std::optional<presenter::ShownWord> PotionLabel(const ScreenReading& screen,
                                                       const std::string& text) {
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label))
    if (w.text == text) return w;
  return std::nullopt;
}

// The weights (by index into `masses`) that make `load` exactly, or none.
inline std::optional<std::vector<bool>> WeightsFor(double load, const std::vector<double>& masses) {
  const std::size_t n = masses.size();
  for (unsigned pick = 1; pick < (1u << n); ++pick) {
    double sum = 0;
    for (std::size_t k = 0; k < n; ++k)
      if (pick & (1u << k)) sum += masses[k];
    if (sum != load) continue;
    std::vector<bool> on(n);
    for (std::size_t k = 0; k < n; ++k) on[k] = (pick & (1u << k)) != 0;
    return on;
  }
  return std::nullopt;
}

class PotionByLooking {
 public:
  explicit PotionByLooking(WindowHand& hand) : hand_(hand) {}

  std::string Play() {
    const presenter::SceneRenderer* scene = hand_.Screen();
    if (!scene) return "nothing is drawn";
    screen_.emplace(*scene);
    ingredients_ = IngredientsSeen(*screen_);
    weights_ = WeightsSeen(*screen_);
    if (ingredients_.size() != 6) return "the ingredients read no amounts";
    if (weights_.empty()) return "the weights read no masses";
    // Read while it is bare: weights standing on it cover its name.
    pan_ = PotionLabel(*screen_, kPotionWeightPan);
    if (!pan_) return "no weight pan reads its name";
    for (const auto& [number, seen] : ingredients_)
      if (!AmountInCauldron(*screen_, number))
        return "the cauldron shows no amount of ingredient " + std::to_string(number);
    if (const auto branch = PotionLabel(*screen_, kPotionBranch)) {
      Click(branch->shape.Center(), 2.0);
    }
    for (const auto& [number, seen] : ingredients_)
      if (const std::string fault = Brew(seen); !fault.empty()) return fault;
    hand_.Wait(kWinWait);
    const auto potion = PotionLabel(*screen_, kPotionTaken);
    if (!potion) return "no potion stands after the last pour";
    Click(potion->shape.Center(), kWinWait);
    return "";
  }

 private:
  static constexpr double kClickWait = 1.3;
  static constexpr double kPourWait = 1.2;
  static constexpr double kDragWait = 0.8;
  static constexpr double kWinWait = 3.0;
  static constexpr int kPoursAtMost = 6;

  void Click(platform::Vec2 at, double settle) {
    hand_.PressAt(at);
    hand_.ReleaseAt(at);
    hand_.Wait(settle);
  }

  void Drag(platform::Vec2 from, platform::Vec2 to) {
    constexpr int kSteps = 8;
    hand_.PressAt(from);
    for (int i = 1; i <= kSteps; ++i) {
      hand_.MoveTo({from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps});
      hand_.Wait(0.02);
    }
    hand_.ReleaseAt(to);
    hand_.Wait(kDragWait);
  }

  std::string Brew(const IngredientSeen& seen) {
    for (int pour = 0; pour < kPoursAtMost; ++pour) {
      const std::optional<double> in = AmountInCauldron(*screen_, seen.number);
      if (!in) return "the cauldron no longer shows ingredient " + std::to_string(seen.number);
      const double left = seen.needs - *in;
      if (left == 0) return "";
      if (left < 0)
        return "the cauldron holds too much of ingredient " + std::to_string(seen.number);
      if (!seen.weighed) {
        for (double added = 0; added < left; added += seen.portion) Click(seen.at, kClickWait);
        continue;
      }
      if (const std::string fault = WeighAndPour(seen, left); !fault.empty()) return fault;
    }
    return "ingredient " + std::to_string(seen.number) + " never reaches its amount";
  }

  // The most scoops, up to what is left, that some weights balance.
  std::string WeighAndPour(const IngredientSeen& seen, double left) {
    std::vector<double> masses;
    for (const WeightSeen& w : weights_) masses.push_back(w.mass);
    for (int scoops = static_cast<int>(std::floor(left / seen.portion)); scoops > 0; --scoops) {
      const auto on = WeightsFor(scoops * seen.portion, masses);
      if (!on) continue;
      const auto empty = PotionLabel(*screen_, kPotionEmpty);
      if (!empty) return "no control empties the pan";
      Click(empty->shape.Center(), 0.6);
      std::vector<double> load;
      for (std::size_t k = 0; k < masses.size(); ++k)
        if ((*on)[k]) load.push_back(masses[k]);
      if (const std::string fault = SetWeights(load); !fault.empty()) return fault;
      for (int k = 0; k < scoops; ++k) Click(seen.at, kClickWait);
      const auto pour = PotionLabel(*screen_, kPotionPour);
      if (!pour) return "the scale does not balance ingredient " + std::to_string(seen.number);
      Click(pour->shape.Center(), kPourWait);
      return "";
    }
    return "no weights balance ingredient " + std::to_string(seen.number);
  }

  // The weights of `masses` carried onto the pan and every other back to
  // the table; one stands on the pan while it lies over the pan's shape.
  // Weights of one mass are alike, so they are told apart by place only.
  std::string SetWeights(std::vector<double> masses) {
    const platform::Rect pan = pan_->shape;
    const platform::Rect over = {pan.x, pan.y - kAbovePan, pan.w, pan.h + kAbovePan};
    const platform::Vec2 table = {pan.Center().x, pan.Center().y + kTableBelowPan};
    const std::vector<WeightSeen> now = WeightsSeen(*screen_);
    if (now.size() != weights_.size()) return "a weight's mass is no longer read";
    for (const WeightSeen& w : now) {
      const auto wanted = std::find(masses.begin(), masses.end(), w.mass);
      if (over.Contains(w.at)) {
        if (wanted != masses.end())
          masses.erase(wanted);
        else
          Drag(w.at, table);
      }
    }
    for (const WeightSeen& w : now) {
      const auto wanted = std::find(masses.begin(), masses.end(), w.mass);
      if (over.Contains(w.at) || wanted == masses.end()) continue;
      masses.erase(wanted);
      Drag(w.at, pan.Center());
    }
    return masses.empty() ? "" : "too few weights to balance the scale";
  }

  static constexpr double kAbovePan = 60.0;
  static constexpr double kTableBelowPan = 230.0;

  WindowHand& hand_;
  std::optional<ScreenReading> screen_;
  std::map<int, IngredientSeen> ingredients_;
  std::vector<WeightSeen> weights_;
  std::optional<presenter::ShownWord> pan_;
};

// "" once the potion is brewed and taken, else what stopped the player.
inline std::string PlayPotionByLooking(WindowHand& hand) { return PotionByLooking(hand).Play(); }

}  // namespace testing_support::level3_visits
