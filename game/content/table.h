#pragma once
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

// A content table that cannot be used: what() is "FILE: FIELD: what is wrong"
// ("assets/tables/catalogue.json: categories[4].items[2].coins: ...").
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Tables nest a few levels; anything deeper is a broken file, refused before
// any recursive walk could run out of stack.
inline constexpr int kMaxTableDepth = 32;
// A table is a few hundred kilobytes at most.
inline constexpr size_t kMaxTableBytes = size_t{8} << 20;

// One value of a table with the path that leads to it, read with checks: a
// value of the wrong type or out of range throws TableError naming the file
// and the field. The table it points into must outlive it.
class TableValue {
 public:
  TableValue(const nlohmann::json& value, std::string file, std::string field)
      : value_(&value), file_(std::move(file)), field_(std::move(field)) {}

  const nlohmann::json& json() const { return *value_; }
  const std::string& field() const { return field_; }

  // A member of an object (this value must be one); nullopt when absent.
  std::optional<TableValue> Find(const std::string& key) const;
  // A member that must be there.
  TableValue operator[](const std::string& key) const;
  // The elements of an array (this value must be one).
  std::vector<TableValue> Elements() const;
  // The members of an object (this value must be one), in file order.
  std::vector<std::pair<std::string, TableValue>> Members() const;

  bool IsNull() const { return value_->is_null(); }
  bool IsObject() const { return value_->is_object(); }
  bool IsString() const { return value_->is_string(); }
  std::string String() const;
  bool Bool() const;
  // A whole number within [low, high].
  int32_t Int(int32_t low, int32_t high) const;
  // A finite number within the range of a float.
  float Float() const;

  // Optional members with a default.
  std::string String(const std::string& key, const std::string& def) const;
  bool Bool(const std::string& key, bool def) const;
  int32_t Int(const std::string& key, int32_t def, int32_t low, int32_t high) const;

  [[noreturn]] void Fail(const std::string& what) const;

 private:
  void Expect(bool ok, const char* kind) const;

  const nlohmann::json* value_;
  std::string file_, field_;
};

// Reads and parses a table file; throws TableError when it is missing, too
// large, not JSON or nested deeper than kMaxTableDepth.
nlohmann::json ReadTableFile(const std::filesystem::path& file);

}  // namespace game
