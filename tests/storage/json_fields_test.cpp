/*
 * Reads keys of one parsed record into typed fields and checks both the verdict and what the field
 * holds afterwards. Each type has a table of cases that Check runs through the Read overloads, and
 * so through ReadField on kRecord. A scalar field is changed only when the verdict is Taken. A
 * list of bools differs: it can be Bad and still be filled.
 */
#include "engine/storage/json_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::storage::FieldRead;
using engine::storage::Json;
using engine::storage::ReadField;

namespace {

const Json kRecord = Json::parse(R"({
  "count": 42, "negative": -2147483648, "largest": 2147483647,
  "tooLarge": 2147483648, "tooSmall": -2147483649, "fraction": 1.5,
  "flag": true, "one": 1, "name": "Zoë", "numberText": "12",
  "scale": 0.55, "whole": 3, "huge": 1e300,
  "locks": [true, false, true], "mixed": [true, 1], "empty": [], "nothing": null
})");

// Each read into a field that starts at `initial`: the field ends at `expected`.
template <class T>
struct Case {
  const char* key;
  // For a scalar that is Bad or Absent this repeats the initial value, which is how a case shows
  // that the field was left alone.
  T expected;
  FieldRead read;
};

// For a std::vector<bool> both overloads match equally well and the plain function wins over the
// template, so the extra argument is passed.
template <class T>
FieldRead Read(const char* key, T& field) {
  return ReadField(kRecord, key, field);
}
// Lock lists: a damaged entry reads as false.
FieldRead Read(const char* key, std::vector<bool>& field) {
  return ReadField(kRecord, key, field, false);
}

template <class T>
void Check(const std::vector<Case<T>>& cases, const T& initial) {
  for (const Case<T>& c : cases) {
    SCOPED_TRACE(c.key);
    // A new copy for each case, so that a value taken by one cannot hide a field left unset by the
    // next.
    T field = initial;
    EXPECT_EQ(Read(c.key, field), c.read);
    EXPECT_EQ(field, c.expected);
  }
}

TEST(JsonFieldsTest, Int32FromIntegersInRangeOnly) {
  // The bounds are tested from both sides: 2147483647 is taken, while 2147483648, one more, leaves
  // the 7 instead of wrapping or clamping.
  Check<int32_t>({{"count", 42, FieldRead::Taken},
                  {"negative", INT32_MIN, FieldRead::Taken},
                  {"largest", INT32_MAX, FieldRead::Taken},
                  {"tooLarge", 7, FieldRead::Bad},
                  {"tooSmall", 7, FieldRead::Bad},
                  {"fraction", 7, FieldRead::Bad},
                  {"flag", 7, FieldRead::Bad},
                  {"numberText", 7, FieldRead::Bad},
                  {"nothing", 7, FieldRead::Bad},
                  {"absent", 7, FieldRead::Absent}},
                 7);
}

TEST(JsonFieldsTest, BoolFromBooleansOnly) {
  Check<bool>({{"flag", true, FieldRead::Taken},
               {"one", false, FieldRead::Bad},
               {"name", false, FieldRead::Bad},
               {"absent", false, FieldRead::Absent}},
              false);
}

TEST(JsonFieldsTest, StringFromStringsOnly) {
  Check<std::string>({{"name", "Zoë", FieldRead::Taken},
                      {"count", "keep", FieldRead::Bad},
                      {"nothing", "keep", FieldRead::Bad}},
                     "keep");
}

TEST(JsonFieldsTest, FloatFromAnyNumberThatFits) {
  // Whole numbers are taken too, but 1e300 is far beyond the largest float, about 3.4e38, and
  // leaves the 9.
  Check<float>({{"scale", 0.55f, FieldRead::Taken},
                {"whole", 3.0f, FieldRead::Taken},
                {"negative", -2147483648.0f, FieldRead::Taken},
                {"huge", 9.0f, FieldRead::Bad},
                {"flag", 9.0f, FieldRead::Bad},
                {"numberText", 9.0f, FieldRead::Bad}},
               9.0f);
}

TEST(JsonFieldsTest, BoolListKeepsThePlacesOfDamagedEntries) {
  const std::vector<bool> initial{false};
  // "mixed" is [true, 1]: the 1 becomes false in its own place, so the list keeps two entries
  // though the read is Bad.
  Check<std::vector<bool>>({{"locks", {true, false, true}, FieldRead::Taken},
                            {"empty", {}, FieldRead::Taken},
                            {"mixed", {true, false}, FieldRead::Bad},
                            {"flag", initial, FieldRead::Bad},
                            {"absent", initial, FieldRead::Absent}},
                           initial);
}

TEST(JsonFieldsTest, NothingIsReadFromANonObject) {
  int32_t field = 5;
  // The key "0" must not act as an index into the array, which would give 42.
  EXPECT_EQ(ReadField(Json::parse("[42]"), "0", field), FieldRead::Absent);
  EXPECT_EQ(ReadField(Json(42), "count", field), FieldRead::Absent);
  EXPECT_EQ(field, 5);
}

}  // namespace
