/*
 * Offers the port layer's helpers for string ids, parent chains and text dumps, and publishes them
 * on the hub `port`. The parent helpers walk up from an object's direct parent, so the object
 * itself is never tested or traced. The dump helper calls itself for nested records and appends to
 * one output string.
 */
#include "game/levels/common/port/port_utilities.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;
using platform::Value;

void PortUtilities::Publish() {
  Port& port = world_.hubs().port;
  // clone and TableToString are static and need no object; the other closures hold `this`, which
  // must outlive their use.
  port.clone = [](const Value& value) { return clone(value); };
  port.string_check = [this](const std::vector<std::string>& ids) { return string_check(ids); };
  port.topParentIsStorage = [this](const std::string& name) { return topParentIsStorage(name); };
  port.check_parent_parametrs = [this](const std::string& name) { check_parent_parametrs(name); };
  port.TableToString = [](const Value& table, const TableDumpStyle& style) {
    return TableToString(table, style);
  };
}

std::string PortUtilities::string_check(const std::vector<std::string>& ids) const {
  const platform::StringTables& strings = world_.platform().strings();
  for (const std::string& id : ids)
    if (strings.Text(id) != id) return id;
  return ids.empty() ? std::string() : ids.front();
}

bool PortUtilities::topParentIsStorage(const std::string& name) const {
  const platform::SceneGraph& scene = world_.platform().scene();
  const platform::Object* o = scene.Find(name);
  if (!o) return false;
  // Whichever root comes first on the way up decides. An unknown object, or a chain that ends
  // without either root, gives false.
  for (const platform::Object* p = o->Parent(); p; p = p->Parent()) {
    if (p->Name() == platform::roots::kApp) return false;
    if (p->Name() == platform::roots::kStorage) return true;
  }
  return false;
}

// From the direct parent up to the top of the chain.
std::vector<std::string> PortUtilities::Ancestors(const std::string& name) const {
  std::vector<std::string> chain;
  const platform::Object* o = world_.platform().scene().Find(name);
  // An unknown object yields an empty chain, so the trace built from it prints nothing.
  for (const platform::Object* p = o ? o->Parent() : nullptr; p; p = p->Parent())
    chain.push_back(p->Name());
  return chain;
}

void PortUtilities::check_parent_parametrs(const std::string& name) const {
  const platform::SceneGraph& scene = world_.platform().scene();
  std::vector<std::string> chain = Ancestors(name);
  // The chain was gathered from the bottom up; reversed, its first entry is the top, where the
  // storage root can be recognised.
  std::reverse(chain.begin(), chain.end());
  Cmn& cmn = world_.hubs().cmn;
  auto from = chain.begin();
  if (from != chain.end() && *from == platform::roots::kStorage) {
    cmn.LogTrace({fmt::format("{}: the child lies in storage", name)});
    // The storage root gets the line above in place of a line of its own values.
    ++from;
  }
  for (auto it = from; it != chain.end(); ++it) {
    const std::string& a = *it;
    cmn.LogTrace({fmt::format("name:{} active:{} input:{} visible:{} alp:{}", a,
                              scene.GetNum(a, Num::active), scene.GetNum(a, Num::input),
                              scene.GetNum(a, Num::visible), scene.GetNum(a, Num::alp))});
  }
}

namespace {

// Strings are quoted without escaping, and a nested record shows only "table", since its content
// follows on lines of its own. Numbers, booleans and null print as JSON.
std::string ValueText(const Value& v) {
  if (v.is_string()) return "'" + v.get<std::string>() + "'";
  if (v.is_object() || v.is_array()) return "table";
  return v.dump();
}

// With a tab as indent, {"a": {"b": 1}} at depth 0 gives the line a = table, then b = 1 one tab
// deeper.
void Dump(const Value& table, const TableDumpStyle& style, int depth, std::string& out) {
  std::string indent;
  for (int i = 0; i < depth; ++i) indent += style.indent;
  const auto line = [&](const std::string& key, const Value& value) {
    out += indent + key + " = " + ValueText(value) + style.line_end;
    if (value.is_object() || value.is_array()) Dump(value, style, depth + 1, out);
  };
  if (table.is_array()) {
    // List entries are numbered from 1: ["x", "y"] gives 1 = 'x' and 2 = 'y'.
    for (std::size_t i = 0; i < table.size(); ++i) line(std::to_string(i + 1), table[i]);
    return;
  }
  for (auto it = table.begin(); it != table.end(); ++it) line(it.key(), it.value());
}

}  // namespace

std::string PortUtilities::TableToString(const Value& table, const TableDumpStyle& style) {
  if (!table.is_object() && !table.is_array()) return "";
  // Only depth 0 opens with a line end. A negative depth is indented like 0 but starts without
  // one.
  std::string out = style.depth == 0 ? style.line_end : std::string();
  Dump(table, style, std::max(style.depth, 0), out);
  return out;
}

}  // namespace game
