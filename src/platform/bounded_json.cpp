#include "platform/bounded_json.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Builds the value as the parser reports it and refuses to open a record or
// list past the limit, which ends the parse at once.
class BoundedBuilder final : public nlohmann::json_sax<Value> {
 public:
  explicit BoundedBuilder(int max_depth) : max_depth_(max_depth) {}

  bool null() override { return Put(Value(nullptr)); }
  bool boolean(bool v) override { return Put(Value(v)); }
  bool number_integer(number_integer_t v) override { return Put(Value(v)); }
  bool number_unsigned(number_unsigned_t v) override { return Put(Value(v)); }
  bool number_float(number_float_t v, const string_t&) override { return Put(Value(v)); }
  bool string(string_t& v) override { return Put(Value(std::move(v))); }
  // JSON text holds no binary values.
  bool binary(binary_t&) override { return Refuse(JsonFault::NotJson); }
  bool start_object(std::size_t) override { return Open(Value::object()); }
  bool key(string_t& k) override {
    key_ = std::move(k);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Value::array()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return Refuse(JsonFault::NotJson);
  }

  JsonFault Fault() const { return fault_; }
  Value Take() { return std::move(root_); }

 private:
  // The new value's place: the root, the end of the open list, or the last
  // key of the open record. Only the innermost open value ever grows, so the
  // pointers to the open ones stay valid.
  Value* Place(Value v) {
    if (open_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Value& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(v));
      return &parent.back();
    }
    Value& slot = parent[key_];
    slot = std::move(v);
    return &slot;
  }
  bool Put(Value v) {
    Place(std::move(v));
    return true;
  }
  bool Open(Value container) {
    if (static_cast<int>(open_.size()) >= max_depth_) return Refuse(JsonFault::TooDeep);
    open_.push_back(Place(std::move(container)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }
  bool Refuse(JsonFault fault) {
    fault_ = fault;
    return false;
  }

  int max_depth_;
  Value root_;
  std::vector<Value*> open_;
  string_t key_;
  JsonFault fault_ = JsonFault::None;
};

}  // namespace

BoundedJson ParseBoundedJson(std::string_view text, int max_depth) {
  BoundedBuilder builder(max_depth);
  bool complete = false;
  try {
    complete = Value::sax_parse(text, &builder);
  } catch (const Value::exception&) {
    complete = false;
  }
  if (!complete) {
    const JsonFault fault =
        builder.Fault() == JsonFault::None ? JsonFault::NotJson : builder.Fault();
    return {std::nullopt, fault};
  }
  return {builder.Take(), JsonFault::None};
}

}  // namespace platform
