#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine::storage {

// SHA-256 of `bytes` as 64 lowercase hexadecimal digits (empty, with a log
// line, if the crypto library fails).
std::string Sha256Hex(std::string_view bytes);

// The same digest taken over bytes that come in parts: Add them in order,
// then Hex gives what Sha256Hex of all of them together gives.
class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  void Add(std::string_view bytes);
  // Ends the digest: no more bytes may be added.
  std::string Hex();

 private:
  struct State;
  std::unique_ptr<State> state_;
  bool failed_ = false;
};

// Sets the digest library up on the calling thread (the main one), before a
// thread of its own uses it; and frees what it keeps for the calling thread,
// at the end of such a thread.
void PrepareSha256();
void EndSha256OnThisThread();

}  // namespace engine::storage
