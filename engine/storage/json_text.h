#pragma once
#include <filesystem>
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

// The deepest nesting of arrays and objects in the JSON `text`, and the
// number of values in it (each scalar, array and object; the keys of objects
// are not values), counted in one pass without parsing: brackets inside
// strings do not count.
struct JsonShape {
  int depth = 0;
  size_t values = 0;
};
JsonShape ShapeOf(std::string_view text);

// A store file's text parsed as one JSON object: nullopt when it is not JSON,
// not an object, nested deeper than kMaxJsonDepth or holding more than
// kMaxJsonValues values; `why` then says which. Invalid UTF-8 is repaired
// first (`repaired` is set). Throws only std::bad_alloc, when the memory
// runs out.
std::optional<Json> ParseStoreText(std::string_view text, bool& repaired, std::string& why);

// A settings file the game only reads (services.json, consent.json): its JSON
// object, read and parsed by the store rules above. nullopt when it is
// missing or cannot be used, which is logged. Never throws.
std::optional<Json> ReadJsonObjectFile(const std::filesystem::path& file);

}  // namespace engine::storage
