#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::storage {

using Json = nlohmann::json;

// `text` with every byte that does not belong to a well-formed UTF-8 sequence
// replaced by U+FFFD; `replaced` tells whether there was any.
std::string RepairUtf8(std::string_view text, bool& replaced);

// Whether `text` is well-formed UTF-8 throughout.
bool IsWellFormedUtf8(std::string_view text);

// The deepest nesting of arrays and objects in the JSON `text` (brackets
// inside strings do not count), in one pass.
int JsonNestingDepth(std::string_view text);

// A store file's text parsed as one JSON object: nullopt when it is not JSON,
// not an object, or nested deeper than kMaxJsonDepth; `why` then says which.
// Invalid UTF-8 is repaired first (`repaired` is set). Never throws.
std::optional<Json> ParseStoreText(std::string_view text, bool& repaired, std::string& why);

}  // namespace engine::storage
