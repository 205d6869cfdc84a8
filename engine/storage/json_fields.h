#pragma once
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::storage {

using OrderedJson = nlohmann::ordered_json;

// The value as a 32-bit signed integer, if it is a JSON integer in range.
inline std::optional<int32_t> AsInt32(const OrderedJson& value) {
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  if (value.is_number_unsigned()) {
    uint64_t v = value.get<uint64_t>();
    if (v <= static_cast<uint64_t>(kMax)) return static_cast<int32_t>(v);
  } else if (value.is_number_integer()) {
    int64_t v = value.get<int64_t>();
    if (v >= kMin && v <= kMax) return static_cast<int32_t>(v);
  }
  return std::nullopt;
}

// Reading one field of a loaded record: the field takes the value of `key`
// only when the key exists and its JSON type fits the field; otherwise the
// field keeps what it had (a file from an older or damaged save then loads
// whatever it can). Each returns whether the field was taken.

namespace detail {
inline const OrderedJson* FindField(const OrderedJson& obj, const char* key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}
}  // namespace detail

inline bool ReadField(const OrderedJson& obj, const char* key, int32_t& field) {
  const OrderedJson* value = detail::FindField(obj, key);
  if (!value) return false;
  std::optional<int32_t> v = AsInt32(*value);
  if (!v) return false;
  field = *v;
  return true;
}

inline bool ReadField(const OrderedJson& obj, const char* key, bool& field) {
  const OrderedJson* value = detail::FindField(obj, key);
  if (!value || !value->is_boolean()) return false;
  field = value->get<bool>();
  return true;
}

inline bool ReadField(const OrderedJson& obj, const char* key, std::string& field) {
  const OrderedJson* value = detail::FindField(obj, key);
  if (!value || !value->is_string()) return false;
  field = value->get<std::string>();
  return true;
}

// Any JSON number within the range of a float (converting a larger one is
// undefined behaviour in C++).
inline bool ReadField(const OrderedJson& obj, const char* key, float& field) {
  const OrderedJson* value = detail::FindField(obj, key);
  if (!value || !value->is_number()) return false;
  double v = value->get<double>();
  if (!(std::fabs(v) <= FLT_MAX)) return false;
  field = static_cast<float>(v);
  return true;
}

// An array of booleans only; one entry of another type makes the whole key
// count as missing.
inline bool ReadField(const OrderedJson& obj, const char* key, std::vector<bool>& field) {
  const OrderedJson* value = detail::FindField(obj, key);
  if (!value || !value->is_array()) return false;
  std::vector<bool> list;
  list.reserve(value->size());
  for (const OrderedJson& entry : *value) {
    if (!entry.is_boolean()) return false;
    list.push_back(entry.get<bool>());
  }
  field = std::move(list);
  return true;
}

}  // namespace engine::storage
