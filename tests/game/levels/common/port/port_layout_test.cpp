// The port layer's layout arithmetic and reminder times, from their tables.
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "game/levels/common/port/port_common/absence_reminders.h"
#include "game/levels/common/port/port_common/port_layout.h"

namespace {

namespace layout = game::port_layout;

// The expected scales follow from comparing the screen's aspect with the design's, and the rows
// agree with a design height of 768. For 1920x1080, (1024/768) / (1920/1080) = 0.75, so x shrinks
// and y stays 1. For 1280x1024 the screen is the narrower one, so y shrinks instead, to 1.25 /
// 1.3333 = 0.9375.
TEST(PortLayout, RescaleFitsTheDesignIntoEveryShape) {
  struct Row {
    double w, h, design, sx, sy;
  };
  const Row rows[] = {
      {1024, 768, 1024, 1, 1},       {2048, 1536, 1024, 1, 1},      {1920, 1080, 1024, 0.75, 1},
      {1280, 1024, 1024, 1, 0.9375}, {2436, 1125, 1140, 0.6857, 1},
  };
  for (const Row& r : rows) {
    const game::RescaleParam p = layout::Rescale({r.w, r.h}, r.design);
    EXPECT_NEAR(p.scale_x, r.sx, 1e-3) << r.w << "x" << r.h;
    EXPECT_NEAR(p.scale_y, r.sy, 1e-3) << r.w << "x" << r.h;
  }
  const game::AppSize portrait = layout::Landscape(768, 1024);
  EXPECT_EQ(portrait.w, 1024);
  EXPECT_EQ(portrait.h, 768);
  // A zero size must give the neutral scale 1, not the result of a division by zero.
  const game::RescaleParam empty = layout::Rescale({0, 0}, 1024);
  EXPECT_EQ(empty.scale_x, 1);
}

// The larger of the requested width and the 240 minimum wins until the contents need more.
// Contents of 200 and 30 give 310, which agrees with 70 of margins plus 10 between the two. In the
// grid for 310 the outer points lie at half the width, 155, and the inner ones 64 further in, at
// 91.
TEST(PortLayout, ButtonWidthsAndCentredRows) {
  EXPECT_EQ(layout::ButtonWidth({}, std::nullopt), 240);
  EXPECT_EQ(layout::ButtonWidth({}, 300), 300);
  EXPECT_EQ(layout::ButtonWidth({}, 100), 240);
  EXPECT_EQ(layout::ButtonWidth({200, 30}, std::nullopt), 310);
  EXPECT_EQ(layout::GridPointXs(310),
            (std::vector<double>{-155, -91, 91, 155, -155, -91, 91, 155}));

  // A row is laid out from its left edge at minus half the total. Widths 100 and 50 with a gap of
  // 15 total 165, so the row starts at -82.5 and the centres fall at -32.5 and 57.5. A negative
  // gap overlaps the items.
  EXPECT_EQ(layout::CenteredXs({80}, 15), std::vector<double>{0});
  EXPECT_EQ(layout::CenteredXs({100, 50}, 15), (std::vector<double>{-32.5, 57.5}));
  EXPECT_EQ(layout::CenteredXs({100, 100}, -20), (std::vector<double>{-40, 40}));
  EXPECT_TRUE(layout::CenteredXs({}, 15).empty());
}

TEST(PortLayout, ServerTypesAndPrefixes) {
  struct Row {
    const char* host;
    const char* type;
  };
  // The type is the host's first label once the scheme is removed. A host without a dot comes back
  // whole, and only "default" is mapped to a fixed name.
  const Row rows[] = {{"default", "E_DEV"},
                      {"https://stage.example.org/api", "stage"},
                      {"http://live.example.org", "live"},
                      {"localhost", "localhost"},
                      {"", ""}};
  for (const Row& r : rows) EXPECT_EQ(layout::ServerType(r.host), r.type) << r.host;
  EXPECT_EQ(layout::ObjectPrefix("rm_menu"), "rm");
  EXPECT_EQ(layout::ObjectPrefix("plain"), "plain");
}

std::tm Clock(int h, int m, int s) {
  std::tm t{};
  t.tm_hour = h;
  t.tm_min = m;
  t.tm_sec = s;
  return t;
}

TEST(AbsenceReminders, FallAtSevenInTheEveningAfterTheirDays) {
  struct Row {
    std::tm now;
    std::int64_t wait;  // seconds to the next 19:00 counted from
  };
  // Exactly 19:00:00 still counts as today, with a wait of 0, while one second later the wait
  // rolls over to the next evening, 86399 s. From 10:00 the three-day reminder is due after 3 *
  // 86400 + 32400 = 291600 s.
  const Row rows[] = {{Clock(10, 0, 0), 9 * 3600},
                      {Clock(19, 0, 0), 0},
                      {Clock(19, 0, 1), 24 * 3600 - 1},
                      {Clock(0, 0, 0), 19 * 3600},
                      {Clock(23, 59, 59), 19 * 3600 + 1}};
  const int days[] = {3, 6, 9, 30, 60, 90};
  for (const Row& r : rows) {
    game::NotificationList list;
    game::AppendAbsenceReminders(list, r.now);
    ASSERT_EQ(list.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(list[i].type, "absence_game_" + std::to_string(days[i]));
      EXPECT_EQ(list[i].header, list[i].type);
      EXPECT_EQ(list[i].time, days[i] * 86400 + r.wait) << r.now.tm_hour << ":" << r.now.tm_sec;
    }
  }
}

TEST(AbsenceReminders, HandlersAppendToTheListTheyAreGiven) {
  game::NotificationList list;
  game::AppendTestReminders(list);
  game::AppendAbsenceReminders(list, Clock(10, 0, 0));
  // Three test reminders come first and six absence ones follow, so index 3 below is the three-day
  // reminder.
  ASSERT_EQ(list.size(), 9u);
  EXPECT_EQ(list[0].type, "test_10");
  EXPECT_EQ(list[2].time, 60);
  const platform::Value record = game::NotificationRecord(list);
  ASSERT_EQ(record["events"].size(), 9u);
  EXPECT_EQ(record["events"][3]["type"], "absence_game_3");
  EXPECT_EQ(record["events"][3]["header"], "absence_game_3");
  EXPECT_TRUE(record["events"][3]["time"].is_number_integer());
}

}  // namespace
