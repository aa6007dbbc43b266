/*
 * Checks that the bridge answers calls by name from a table set by its owner, gives null where the
 * table has no entry, and journals calls whether answered or not.
 */
#include "platform/native_bridge.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(NativeBridgeTest, RecordsCallsAndAnswersFromTheOwner) {
  NativeBridge bridge;
  bridge.SetAnswers(Value{{"getDeviceModel", "iPhone X"}, {"checkExpansion", "ready"}});
  EXPECT_EQ(bridge.Call("getDeviceModel", Value()), "iPhone X");
  EXPECT_TRUE(bridge.Call("analyticsEvent", Value{{"event", "loader_gdpr_show"}}).is_null());
  bridge.Call("analyticsEvent", Value{{"event", "menu_open"}});

  // One getDeviceModel call and two analyticsEvent calls make three entries, so index 1 holds the
  // first event, while Last gives the second, menu_open.
  ASSERT_EQ(bridge.Journal().size(), 3u);
  EXPECT_EQ(bridge.Journal()[1]["name"], "analyticsEvent");
  EXPECT_EQ(bridge.Count("analyticsEvent"), 2u);
  EXPECT_EQ(bridge.Count("setMultitouch"), 0u);
  EXPECT_EQ(bridge.Last("analyticsEvent")["event"], "menu_open");
  EXPECT_TRUE(bridge.Last("setMultitouch").is_null());

  bridge.SetAnswers(Value::array());  // not a record: no answers
  EXPECT_TRUE(bridge.Call("getDeviceModel", Value()).is_null());
}

}  // namespace
}  // namespace platform
