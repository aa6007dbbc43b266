/*
 * Checks how the bot turns a chapter's gate names into a tree of places and finds its way through
 * it. Gate names are built from two places, a graph is built from the rooms, the order of events
 * and a test for existing gates, and routes are then asked of that graph. Most tests share one
 * small manor whose rooms open one after another; zones are not in its room list and join the tree
 * later.
 */
#include "game/shared/cheater/bot/gate_graph.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using game::bot::GateGraph;
using game::bot::MakeGate;
using Strings = std::vector<std::string>;

TEST(GateGraph, GateNamesJoinBothPlacesLessTheirKinds) {
  struct Case {
    const char* from;
    const char* to;
    const char* gate;
  };
  for (const Case& c : std::vector<Case>{
           {"rm_mediumsstudy", "rm_abandonedhall", "grm_mediumsstudy_abandonedhall"},
           {"rm_abandonedhall", "ho_hospiritsvictim", "gho_abandonedhall_hospiritsvictim"},
           {"rm_abandonedhall", "mg_mglock", "gmg_abandonedhall_mglock"},
           {"rm_abandonedhall", "zz_skeleton", "gzz_abandonedhall_skeleton"}})
    EXPECT_EQ(MakeGate(c.from, c.to), c.gate);
}

struct Chapter {
  Strings rooms;
  Strings order;
  std::set<std::string> gates;
  GateGraph Graph() const {
    GateGraph graph;
    // The callback gets its own copy of the gates, because in Manor().Graph() the Chapter is a
    // temporary that dies while the returned graph lives on.
    const std::set<std::string> present = gates;
    graph.Build({.room_names = rooms, .order = order, .exists = [present](const std::string& o) {
                   return present.count(o) > 0;
                 }});
    return graph;
  }
};

// Hall first, then the study and the cellar from it; the desk scene from the
// hall and the study; a zone in the hall.
Chapter Manor() {
  // The order opens hall, study and cellar in turn, and get_key opens no room. Gates have a
  // direction: the study leads to the cellar, but no gate leads straight back.
  return {.rooms = {"rm_hall", "rm_study", "rm_cellar", "ho_desk", "mg_lock"},
          .order = {"opn_hall", "get_key", "opn_study", "opn_cellar"},
          .gates = {"grm_hall_study", "grm_study_hall", "grm_hall_cellar", "grm_cellar_hall",
                    "gho_hall_desk", "gho_study_desk", "gmg_cellar_lock", "gzz_hall_cabinet",
                    "grm_study_cellar"}};
}

TEST(GateGraph, RoomsHangUnderTheRoomOpenedFirstAndScenesUnderTheirLastRoom) {
  GateGraph graph = Manor().Graph();
  ASSERT_NE(graph.Node("rm_hall"), nullptr);
  EXPECT_FALSE(graph.Node("rm_hall")->parent);
  EXPECT_EQ(graph.Node("rm_study")->parent, "rm_hall");
  // The study's gate to the cellar counts: the study is opened earlier.
  EXPECT_EQ(graph.Node("rm_cellar")->parent, "rm_study");
  // Both the hall and the study have a gate to the desk scene; the study opens later, so it
  // becomes the parent.
  EXPECT_EQ(graph.Node("ho_desk")->parent, "rm_study");
  EXPECT_EQ(graph.Node("mg_lock")->parent, "rm_cellar");
  // A place has one parent but can be a child of several rooms: the hall still lists the desk
  // scene.
  const Strings& hall = graph.Node("rm_hall")->childs;
  EXPECT_NE(std::find(hall.begin(), hall.end(), "ho_desk"), hall.end());
  EXPECT_TRUE(graph.IsRoomChild("rm_hall", "rm_study"));
  EXPECT_FALSE(graph.IsRoomChild("rm_study", "rm_hall"));
  // Rooms the graph does not know are no relatives in either direction.
  EXPECT_FALSE(graph.IsRoomChild("rm_attic", "rm_garden"));
  EXPECT_FALSE(graph.IsRoomChild("rm_garden", "rm_attic"));
}

TEST(GateGraph, TheRouteSearchGivesThePlaceToEnterNext) {
  GateGraph graph = Manor().Graph();
  struct Case {
    const char* now;
    const char* destination;
    std::optional<std::string> next;
  };
  // A route follows the tree, not the shortest gates. The lock hangs under the cellar and the
  // cellar under the study, so the first step from the hall is the study, despite the direct gate
  // to the cellar. Being there already gives the place itself, and an unknown place gives nothing.
  for (const Case& c : std::vector<Case>{{"rm_hall", "zz_cabinet", "zz_cabinet"},
                                         {"rm_study", "rm_hall", "rm_hall"},
                                         {"rm_hall", "mg_lock", "rm_study"},
                                         {"rm_hall", "rm_hall", "rm_hall"},
                                         {"rm_hall", "zz_nowhere", std::nullopt},
                                         {"rm_hall", "rm_attic", std::nullopt}})
    EXPECT_EQ(graph.Connected(c.now, c.destination), c.next) << c.now << " -> " << c.destination;
  ASSERT_NE(graph.Node("zz_cabinet"), nullptr);
  EXPECT_EQ(graph.Node("zz_cabinet")->parent, "rm_hall");
  // The zone goes to the front of the hall's children, ahead of those from the build.
  EXPECT_EQ(graph.Node("rm_hall")->childs.front(), "zz_cabinet");
  // The child comes first here, whereas IsRoomChild takes the parent first.
  EXPECT_TRUE(graph.IsParentRoom("rm_study", "rm_hall"));
}

TEST(GateGraph, AZoneInsideAZoneHangsUnderItsZone) {
  Chapter chapter = Manor();
  chapter.gates.insert("gzz_cabinet_drawer");
  GateGraph graph = chapter.Graph();
  graph.AddSubZone("zz_cabinet", "zz_drawer");
  ASSERT_NE(graph.Node("zz_drawer"), nullptr);
  EXPECT_EQ(graph.Node("zz_drawer")->parent, "zz_cabinet");
  // No gate gzz_cabinet_box exists, so the call adds no node.
  graph.AddSubZone("zz_cabinet", "zz_box");
  EXPECT_EQ(graph.Node("zz_box"), nullptr);
}

}  // namespace
