#include "engine/storage/json_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::storage::OrderedJson;
using engine::storage::ReadField;

namespace {

const OrderedJson kRecord = OrderedJson::parse(R"({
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
  T expected;
  bool taken;
};

template <class T>
void Check(const std::vector<Case<T>>& cases, const T& initial) {
  for (const Case<T>& c : cases) {
    SCOPED_TRACE(c.key);
    T field = initial;
    EXPECT_EQ(ReadField(kRecord, c.key, field), c.taken);
    EXPECT_EQ(field, c.expected);
  }
}

TEST(JsonFieldsTest, Int32FromIntegersInRangeOnly) {
  Check<int32_t>({{"count", 42, true},
                  {"negative", INT32_MIN, true},
                  {"largest", INT32_MAX, true},
                  {"tooLarge", 7, false},
                  {"tooSmall", 7, false},
                  {"fraction", 7, false},
                  {"flag", 7, false},
                  {"numberText", 7, false},
                  {"nothing", 7, false},
                  {"absent", 7, false}},
                 7);
}

TEST(JsonFieldsTest, BoolFromBooleansOnly) {
  Check<bool>({{"flag", true, true},
               {"one", false, false},
               {"name", false, false},
               {"absent", false, false}},
              false);
}

TEST(JsonFieldsTest, StringFromStringsOnly) {
  Check<std::string>({{"name", "Zoë", true}, {"count", "keep", false}, {"nothing", "keep", false}},
                     "keep");
}

TEST(JsonFieldsTest, FloatFromAnyNumberThatFits) {
  Check<float>({{"scale", 0.55f, true},
                {"whole", 3.0f, true},
                {"negative", -2147483648.0f, true},
                {"huge", 9.0f, false},
                {"flag", 9.0f, false},
                {"numberText", 9.0f, false}},
               9.0f);
}

TEST(JsonFieldsTest, BoolListOnlyWhenEveryEntryIsABoolean) {
  const std::vector<bool> initial{false};
  Check<std::vector<bool>>({{"locks", {true, false, true}, true},
                            {"empty", {}, true},
                            {"mixed", initial, false},
                            {"flag", initial, false},
                            {"absent", initial, false}},
                           initial);
}

TEST(JsonFieldsTest, NothingIsReadFromANonObject) {
  int32_t field = 5;
  EXPECT_FALSE(ReadField(OrderedJson::parse("[42]"), "0", field));
  EXPECT_FALSE(ReadField(OrderedJson(42), "count", field));
  EXPECT_EQ(field, 5);
}

}  // namespace
