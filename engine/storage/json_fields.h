#pragma once
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/json_text.h"

namespace engine::storage {

// The value as a 32-bit signed integer, if it is a JSON integer in range.
inline std::optional<int32_t> AsInt32(const Json& value) {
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
// only when the key exists and its value fits the field; otherwise the field
// keeps what it had (a file from an older or damaged save then loads whatever
// it can). Each says what it found.
enum class FieldRead {
  Absent,  // no such key: the field keeps its value
  Taken,
  Bad,  // present but unusable: the field keeps its value
};

namespace detail {
inline const Json* FindField(const Json& obj, const char* key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}
}  // namespace detail

inline FieldRead ReadField(const Json& obj, const char* key, int32_t& field) {
  const Json* value = detail::FindField(obj, key);
  if (!value) return FieldRead::Absent;
  std::optional<int32_t> v = AsInt32(*value);
  if (!v) return FieldRead::Bad;
  field = *v;
  return FieldRead::Taken;
}

inline FieldRead ReadField(const Json& obj, const char* key, bool& field) {
  const Json* value = detail::FindField(obj, key);
  if (!value) return FieldRead::Absent;
  if (!value->is_boolean()) return FieldRead::Bad;
  field = value->get<bool>();
  return FieldRead::Taken;
}

inline FieldRead ReadField(const Json& obj, const char* key, std::string& field) {
  const Json* value = detail::FindField(obj, key);
  if (!value) return FieldRead::Absent;
  if (!value->is_string()) return FieldRead::Bad;
  field = value->get<std::string>();
  return FieldRead::Taken;
}

// Any JSON number within the range of a float (converting a larger one is
// undefined behaviour in C++).
inline FieldRead ReadField(const Json& obj, const char* key, float& field) {
  const Json* value = detail::FindField(obj, key);
  if (!value) return FieldRead::Absent;
  if (!value->is_number()) return FieldRead::Bad;
  double v = value->get<double>();
  if (!(std::fabs(v) <= FLT_MAX)) return FieldRead::Bad;
  field = static_cast<float>(v);
  return FieldRead::Taken;
}

// An array of booleans. An entry of another type becomes `badEntry` and makes
// the result Bad, while the other entries keep their places; a value that is
// not an array leaves the field alone.
inline FieldRead ReadField(const Json& obj, const char* key, std::vector<bool>& field,
                           bool badEntry) {
  const Json* value = detail::FindField(obj, key);
  if (!value) return FieldRead::Absent;
  if (!value->is_array()) return FieldRead::Bad;
  std::vector<bool> list;
  list.reserve(value->size());
  bool clean = true;
  for (const Json& entry : *value) {
    clean = clean && entry.is_boolean();
    list.push_back(entry.is_boolean() ? entry.get<bool>() : badEntry);
  }
  field = std::move(list);
  return clean ? FieldRead::Taken : FieldRead::Bad;
}

}  // namespace engine::storage
