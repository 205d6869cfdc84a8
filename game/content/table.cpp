/*
 * Reads JSON tables and checks each value as it is taken out. ReadTableFile() refuses a file by
 * size, depth and syntax, and TableValue then walks the parsed tree, each step down adding to the
 * path of the field. The typed readers check before they convert and end in Fail(), so a bad value
 * surfaces as a TableError with its file and path. A TableValue only points into the tree, which
 * has to stay alive and unmoved meanwhile.
 */
#include "game/content/table.h"

#include <cfloat>
#include <cmath>

#include "engine/storage/atomic_file.h"

namespace game {

using nlohmann::json;

namespace {

const char* KindOf(const json& j) {
  switch (j.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "an array";
    case json::value_t::string:
      return "a text";
    case json::value_t::boolean:
      return "true or false";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "a whole number";
    case json::value_t::number_float:
      return "a number with a fraction";
    default:
      return "nothing readable";
  }
}

// Thrown by the parser's callback to stop at the first level too deep.
struct TooDeep {};

}  // namespace

// Absent and wrong are kept apart: a missing key gives nullopt, while asking a value that is no
// object throws.
std::optional<TableValue> TableValue::Find(const std::string& key) const {
  Expect(value_->is_object(), "an object");
  auto it = value_->find(key);
  if (it == value_->end()) return std::nullopt;
  // The path grows with a dot except at the root: "coins" under "items[2]" becomes
  // "items[2].coins", and under the whole table just "coins".
  return TableValue(*it, file_, field_.empty() ? key : field_ + "." + key);
}

TableValue TableValue::operator[](const std::string& key) const {
  auto member = Find(key);
  if (!member) Fail("\"" + key + "\" is missing");
  return *member;
}

std::vector<TableValue> TableValue::Elements() const {
  Expect(value_->is_array(), "an array");
  std::vector<TableValue> out;
  out.reserve(value_->size());
  for (size_t i = 0; i < value_->size(); ++i)
    out.emplace_back((*value_)[i], file_, field_ + "[" + std::to_string(i) + "]");
  return out;
}

std::vector<std::pair<std::string, TableValue>> TableValue::Members() const {
  Expect(value_->is_object(), "an object");
  std::vector<std::pair<std::string, TableValue>> out;
  for (auto it = value_->begin(); it != value_->end(); ++it)
    out.emplace_back(it.key(),
                     TableValue(*it, file_, field_.empty() ? it.key() : field_ + "." + it.key()));
  return out;
}

std::string TableValue::String() const {
  Expect(value_->is_string(), "a text");
  return value_->get<std::string>();
}

bool TableValue::Bool() const {
  Expect(value_->is_boolean(), "true or false");
  return value_->get<bool>();
}

// Takes only numbers written as whole ones: 3.0 is stored as a fraction and is refused. With the
// range 0 to 100, a 250 fails with "must be a whole number from 0 to 100, not 250".
int32_t TableValue::Int(int32_t low, int32_t high) const {
  const std::string range =
      "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
  if (value_->is_number_unsigned()) {
    uint64_t v = value_->get<uint64_t>();
    // The order matters: a negative high would turn into a huge unsigned limit, and v is known to
    // fit a signed 64-bit number only once it is no larger than high.
    if (high >= 0 && v <= static_cast<uint64_t>(high) && static_cast<int64_t>(v) >= low)
      return static_cast<int32_t>(v);
  } else if (value_->is_number_integer()) {
    int64_t v = value_->get<int64_t>();
    if (v >= low && v <= high) return static_cast<int32_t>(v);
  }
  Fail("must be " + range + ", not " + (value_->is_number() ? value_->dump() : KindOf(*value_)));
}

float TableValue::Float() const {
  Expect(value_->is_number(), "a number");
  double v = value_->get<double>();
  // Written as a negated "within range" so that NaN, for which every such comparison is false,
  // fails as well as infinity.
  if (!(std::fabs(v) <= FLT_MAX)) Fail("the number " + value_->dump() + " is out of range");
  return static_cast<float>(v);
}

// The default stands in for an absent member only; one that is there with the wrong type, null
// included, still throws. The same holds for Bool and Int below.
std::string TableValue::String(const std::string& key, const std::string& def) const {
  auto member = Find(key);
  return member ? member->String() : def;
}

bool TableValue::Bool(const std::string& key, bool def) const {
  auto member = Find(key);
  return member ? member->Bool() : def;
}

int32_t TableValue::Int(const std::string& key, int32_t def, int32_t low, int32_t high) const {
  auto member = Find(key);
  return member ? member->Int(low, high) : def;
}

void TableValue::Fail(const std::string& what) const {
  throw TableError(file_ + ": " + (field_.empty() ? "the whole table" : field_) + ": " + what);
}

void TableValue::Expect(bool ok, const char* kind) const {
  if (!ok) Fail(std::string("must be ") + kind + ", not " + KindOf(*value_));
}

json ReadTableFile(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code form does not throw, so a path that cannot be examined ends up in the same
  // TableError as a missing file.
  if (!std::filesystem::is_regular_file(file, ec))
    throw TableError(file.string() + ": the whole table: missing or not a file");
  // On an error file_size() returns the largest possible value; without the check of ec that would
  // be reported as a file too large. Such a file goes on to the read instead.
  if (std::filesystem::file_size(file, ec) > kMaxTableBytes && !ec)
    throw TableError(file.string() + ": the whole table: larger than " +
                     std::to_string(kMaxTableBytes) + " bytes");
  auto text = engine::storage::ReadWholeFile(file);
  if (!text) throw TableError(file.string() + ": the whole table: cannot be read");
  json j;
  try {
    // Turning exceptions off covers the parser's own syntax errors, which give a discarded value,
    // checked below. TooDeep comes from the callback and still gets out, stopping the parse at
    // once.
    j = json::parse(
        *text,
        [](int depth, json::parse_event_t, json&) {
          if (depth > kMaxTableDepth) throw TooDeep{};
          return true;
        },
        /*allow_exceptions=*/false);
  } catch (const TooDeep&) {
    throw TableError(file.string() + ": the whole table: nested deeper than " +
                     std::to_string(kMaxTableDepth) + " levels");
  }
  if (j.is_discarded()) throw TableError(file.string() + ": the whole table: not valid JSON");
  return j;
}

}  // namespace game
