/*
 * Pins down how stored text is made valid UTF-8, measured for nesting and number of values, and
 * accepted or refused as a JSON object. Each step has its own table of inputs; the last one also
 * holds a text with a bad byte, which must still be accepted.
 */
#include "engine/storage/json_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/limits.h"

using engine::storage::ParseStoreText;
using engine::storage::RepairUtf8;

namespace {

const std::string kBad = "\xEF\xBF\xBD";  // U+FFFD

TEST(JsonTextTest, EveryByteOutsideAWellFormedSequenceIsReplaced) {
  struct Case {
    const char* what;
    std::string text, repaired;
  };
  // One mark per bad byte, not per sequence: E2 9C before x gives two marks and keeps the x.
  const Case cases[] = {
      {"ASCII", "plain {\"a\": 1}", "plain {\"a\": 1}"},
      {"two to four bytes", "Zo\xC3\xAB \xE2\x9C\x93 \xF0\x9F\x8C\xB8",
       "Zo\xC3\xAB \xE2\x9C\x93 \xF0\x9F\x8C\xB8"},
      {"a stray continuation", "a\x80z", "a" + kBad + "z"},
      {"a lead cut short at the end", "Mi\xC3", "Mi" + kBad},
      {"a lead cut short by ASCII",
       "\xE2\x9C"
       "x",
       kBad + kBad + "x"},
      {"an overlong form", "\xC0\xAF", kBad + kBad},
      {"an overlong three-byte form", "\xE0\x80\xAF", kBad + kBad + kBad},
      {"a surrogate", "\xED\xA0\x80", kBad + kBad + kBad},
      {"past U+10FFFF", "\xF4\x90\x80\x80", kBad + kBad + kBad + kBad},
      {"bytes never used", "\xFE\xFF", kBad + kBad},
  };
  for (const Case& c : cases) {
    // Starts true, so a call on well-formed text has to set it to false to pass.
    bool replaced = true;
    EXPECT_EQ(RepairUtf8(c.text, replaced), c.repaired) << c.what;
    EXPECT_EQ(replaced, c.text != c.repaired) << c.what;
  }
}

TEST(JsonTextTest, DepthAndValuesCountOutsideStrings) {
  struct Case {
    const char* text;
    int depth;
    size_t values;
  };
  // Keys are not values. In the second text the object, the outer array, [1], 1, the inner object
  // and [] make 6, and the empty array sits at depth 4.
  const Case cases[] = {
      {"{}", 1, 1},
      {R"({"a": [[1], {"b": []}]})", 4, 6},
      {R"({"a": "[[[[", "b": "\"[[{{"})", 1, 3},
      {R"(["\\", [2]])", 2, 4},  // an escaped backslash ends the escape
      {R"([true, -1.5e3, null, "x", {"k": false}])", 2, 7},
  };
  for (const Case& c : cases) {
    const engine::storage::JsonShape shape = engine::storage::ShapeOf(c.text);
    EXPECT_EQ(shape.depth, c.depth) << c.text;
    EXPECT_EQ(shape.values, c.values) << c.text;
  }
}

TEST(JsonTextTest, StoreTextIsAJsonObjectWithinTheNestingBound) {
  const int limit = engine::storage::kMaxJsonDepth;
  struct Case {
    std::string text;
    bool parsed;
    const char* why;
  };
  // The object counts as one level, so limit - 1 arrays inside it reach the bound exactly and one
  // more passes it.
  const Case cases[] = {
      {"{\"a\": " + std::string(limit - 1, '[') + std::string(limit - 1, ']') + "}", true, ""},
      {"{\"a\": " + std::string(limit, '[') + std::string(limit, ']') + "}", false, "nested"},
      {"[1]", false, "not a JSON object"},
      {"{\"a\": 1", false, "not JSON"},
      {"{\"a\": \"\xFF\"}", true, ""},
  };
  for (const Case& c : cases) {
    bool repaired = false;
    std::string why;
    EXPECT_EQ(ParseStoreText(c.text, repaired, why).has_value(), c.parsed) << c.text.substr(0, 80);
    // An empty c.why is found in any message, so accepted texts are judged by the result alone.
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

}  // namespace
