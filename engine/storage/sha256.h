#pragma once
#include <string>
#include <string_view>

namespace engine::storage {

// SHA-256 of `bytes` as 64 lowercase hexadecimal digits (empty, with a log
// line, if the crypto library fails).
std::string Sha256Hex(std::string_view bytes);

// Sets the digest library up on the calling thread (the main one), before a
// thread of its own uses it; and frees what it keeps for the calling thread,
// at the end of such a thread.
void PrepareSha256();
void EndSha256OnThisThread();

}  // namespace engine::storage
