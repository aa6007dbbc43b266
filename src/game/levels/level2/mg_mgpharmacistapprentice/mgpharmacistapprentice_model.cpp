/*
 * Keeps the puzzle of one stage at a time: a list of pieces, each a pointer to its fixed table row
 * plus the slot it stands on. Swap trades slots and leaves the list alone; Sort then brings the
 * list into slot order, which Solved relies on in stages judged by order. Under OnCorrectSlot the
 * list order does not matter and slots are compared instead. Write and Read mirror each other: the
 * fields follow the stage's rule and its ranges, and a record is taken over only when all checks
 * have passed.
 */
#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_model.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/shared/profile/field_reader.h"
#include "game/shared/profile/saved_state.h"

namespace game::level2 {

using platform::Value;
using platform::Vec2;

namespace {

// No y range means the pieces are placed along x only: SameSlot and MatchAt then ignore y, Clamp
// leaves it alone and Write does not save it.
bool Sideways(const ApprenticeStageRow& row) { return !row.y.has_value(); }

double ClampTo(double v, const ApprenticeRange& r) { return std::clamp(v, r.min, r.max); }

// Exact equality works because a slot is a copied table value, or a saved one that matched a table
// value, and not a pointer position.
bool SameSlot(const ApprenticeStageRow& row, Vec2 a, Vec2 b) {
  return a.x == b.x && (Sideways(row) || a.y == b.y);
}

std::optional<double> NumberAt(const Value& record, const char* key) {
  const auto it = record.find(key);
  if (it == record.end()) return std::nullopt;
  return saved::Finite(*it);
}

std::optional<Vec2> SlotOf(const ApprenticeStageRow& row, const Value& record) {
  if (Sideways(row)) {
    const std::optional<double> x = NumberAt(record, "pos");
    // The y is a filler; SameSlot ignores it for such a row.
    return x ? std::optional<Vec2>(Vec2{*x, 0.0}) : std::nullopt;
  }
  const std::optional<double> x = NumberAt(record, "pos_x");
  const std::optional<double> y = NumberAt(record, "pos_y");
  return x && y ? std::optional<Vec2>(Vec2{*x, *y}) : std::nullopt;
}

bool IsStageSlot(const ApprenticeStageRow& row, Vec2 slot) {
  return std::any_of(row.pieces.begin(), row.pieces.end(),
                     [&](const ApprenticePieceRow& p) { return SameSlot(row, p.start, slot); });
}

// The piece a saved record names, checked against its own table row.
struct PieceCheck {
  const ApprenticeStageRow& row;

  // Looks up the row by the input object's name, then demands the matching picture: a right `obj`
  // with a wrong `spr` ends the search.
  const ApprenticePieceRow* Find(const Value& record, std::string& why) const {
    const auto obj = record.find("obj");
    const auto spr = record.find("spr");
    if (obj == record.end() || !obj->is_string() || spr == record.end() || !spr->is_string()) {
      why = "a piece without its names";
      return nullptr;
    }
    for (const ApprenticePieceRow& p : row.pieces) {
      if (ApprenticeInput(row, p.number) != obj->get<std::string>()) continue;
      if (ApprenticePicture(row, p.number) != spr->get<std::string>()) break;
      return OwnFields(record, p, why) ? &p : nullptr;
    }
    if (why.empty()) why = "a piece of another stage or another name";
    return nullptr;
  }

  // These saved fields are only compared with the table and never loaded; a differing order or
  // solved slot rejects the record.
  bool OwnFields(const Value& record, const ApprenticePieceRow& p, std::string& why) const {
    if (row.rule == ApprenticeRule::OnCorrectSlot) {
      const std::optional<double> x = NumberAt(record, "correct_x");
      const std::optional<double> y = NumberAt(record, "correct_y");
      if (x && y && *x == p.correct.x && *y == p.correct.y) return true;
      why = "a square whose solved slot is not its own";
      return false;
    }
    const std::optional<double> order = NumberAt(record, "order");
    if (order && *order == p.order) return true;
    why = "a piece whose order is not its own";
    return false;
  }
};

}  // namespace

bool ApprenticeModel::StartStage(int stage) {
  const ApprenticeStageRow* row = ApprenticeStage(stage);
  if (!row) return false;
  stage_ = stage;
  row_ = row;
  table_.clear();
  // The list keeps pointers to the rows, so the stage tables must outlive the model.
  for (const ApprenticePieceRow& p : row->pieces) table_.push_back({&p, p.start});
  return true;
}

int ApprenticeModel::IndexOf(int number) const {
  for (std::size_t i = 0; i < table_.size(); ++i)
    if (table_[i].row->number == number) return static_cast<int>(i);
  return -1;
}

Vec2 ApprenticeModel::Clamp(Vec2 p) const {
  return {ClampTo(p.x, row_->x), row_->y ? ClampTo(p.y, *row_->y) : p.y};
}

// The window is a square with strict edges: at a radius of 40, a point 39 off on both axes
// matches, and one 40 off on x does not.
int ApprenticeModel::MatchAt(Vec2 p) const {
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const Vec2 slot = table_[i].slot;
    const bool near_x = std::abs(p.x - slot.x) < row_->radius;
    const bool near_y = Sideways(*row_) || std::abs(p.y - slot.y) < row_->radius;
    if (near_x && near_y) return static_cast<int>(i);
  }
  return -1;
}

void ApprenticeModel::Swap(int a, int b) {
  const int n = static_cast<int>(table_.size());
  if (a < 0 || b < 0 || a >= n || b >= n) return;
  std::swap(table_[static_cast<std::size_t>(a)].slot, table_[static_cast<std::size_t>(b)].slot);
}

// Say order 2 stands at x 10 and order 1 at x 20. Swap gives them 20 and 10, and sorting by x puts
// order 1 first, so Solved finds 1 at index 0 and 2 at index 1.
void ApprenticeModel::Sort() {
  if (row_->rule == ApprenticeRule::OnCorrectSlot) return;
  const bool by_x = row_->rule == ApprenticeRule::ByX;
  std::stable_sort(table_.begin(), table_.end(), [by_x](const Piece& a, const Piece& b) {
    return by_x ? a.slot.x < b.slot.x : a.slot.y < b.slot.y;
  });
}

bool ApprenticeModel::Solved() const {
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const Piece& p = table_[i];
    const bool in_place = row_->rule == ApprenticeRule::OnCorrectSlot
                              ? SameSlot(*row_, p.slot, p.row->correct)
                              : p.row->order == static_cast<int>(i) + 1;
    if (!in_place) return false;
  }
  return true;
}

// Leaves the list unsorted, so in a stage judged by order Solved can still be false until Sort
// runs.
void ApprenticeModel::Solve() {
  for (Piece& p : table_) p.slot = p.row->correct;
}

void ApprenticeModel::Write(Value& entry) const {
  Value list = Value::array();
  for (const Piece& p : table_) {
    Value record{{"obj", ApprenticeInput(*row_, p.row->number)},
                 {"spr", ApprenticePicture(*row_, p.row->number)}};
    if (row_->rule != ApprenticeRule::OnCorrectSlot) record["order"] = p.row->order;
    if (Sideways(*row_)) {
      record["pos"] = p.slot.x;
    } else {
      record["pos_x"] = p.slot.x;
      record["pos_y"] = p.slot.y;
    }
    if (row_->rule == ApprenticeRule::OnCorrectSlot) {
      record["correct_x"] = p.row->correct.x;
      record["correct_y"] = p.row->correct.y;
    }
    list.push_back(std::move(record));
  }
  entry["stage"] = stage_;
  entry["mg_tbl"] = std::move(list);
}

bool ApprenticeModel::Read(const Value& entry, std::string& why) {
  const auto stage = entry.find("stage");
  // Checked at full width first: a narrowed 4294967297 would read as 1.
  if (stage == entry.end() || !IntegerIn(*stage, 1, kApprenticeStages)) {
    why = "'stage' is not 1, 2 or 3";
    return false;
  }
  const ApprenticeStageRow& row = *ApprenticeStage(static_cast<int>(stage->get<long long>()));
  const auto list = entry.find("mg_tbl");
  // With the exact count here and no piece or slot twice below, each piece appears once and the
  // slots are a rearrangement of the stage's starts.
  if (list == entry.end() || !list->is_array() || list->size() != row.pieces.size()) {
    why = "'mg_tbl' does not hold the stage's pieces";
    return false;
  }
  std::vector<Piece> table;
  std::set<int> seen;
  for (const Value& record : *list) {
    if (!record.is_object()) {
      why = "a piece that is not a record";
      return false;
    }
    const ApprenticePieceRow* p = PieceCheck{row}.Find(record, why);
    if (!p) return false;
    const std::optional<Vec2> slot = SlotOf(row, record);
    if (!slot || !IsStageSlot(row, *slot)) {
      why = "a piece off the stage's slots";
      return false;
    }
    const bool slot_taken = std::any_of(
        table.begin(), table.end(), [&](const Piece& q) { return SameSlot(row, q.slot, *slot); });
    if (!seen.insert(p->number).second || slot_taken) {
      why = "a piece or a slot twice";
      return false;
    }
    table.push_back({p, *slot});
  }
  // Only now, past the last check, do the members change. `row` refers to the stage table and not
  // to a local copy, so its address can be kept.
  stage_ = row.stage;
  row_ = &row;
  table_ = std::move(table);
  return true;
}

}  // namespace game::level2
