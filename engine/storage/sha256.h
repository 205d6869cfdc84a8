#pragma once
#include <string>
#include <string_view>

namespace engine::storage {

// SHA-256 of `bytes` as 64 lowercase hexadecimal digits (empty, with a log
// line, if the crypto library fails).
std::string Sha256Hex(std::string_view bytes);

}  // namespace engine::storage
