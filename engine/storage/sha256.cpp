/*
 * Computes SHA-256 digests over bytes that arrive in one or more pieces, on top of mbed TLS or
 * OpenSSL's EVP interface as the build chooses. Each library gets its own State with the same
 * three steps, so the code after it is shared. The constructor starts the digest, Add feeds it and
 * Hex ends it. A failure at any step sticks in failed_, and Hex then logs and returns an empty
 * string instead of a digest.
 */
#include "engine/storage/sha256.h"

#ifdef DRESSUP_SHA256_MBEDTLS  // the browser build: OpenSSL has no build for it here
#include <mbedtls/sha256.h>
#include <mbedtls/version.h>
#else
#include <openssl/crypto.h>
#include <openssl/evp.h>
#endif

#include "engine/core/log.h"

namespace engine::storage {
namespace {
constexpr unsigned int kDigestSize = 32;

#ifdef DRESSUP_SHA256_MBEDTLS
// mbed TLS 2 names its calls that report failures with "_ret"; version 3
// keeps only those, under the plain names.
#if MBEDTLS_VERSION_MAJOR >= 3
int Starts(mbedtls_sha256_context* c) {
  // The 0 asks for SHA-256; 1 would give SHA-224.
  return mbedtls_sha256_starts(c, 0);
}
int Update(mbedtls_sha256_context* c, const unsigned char* data, size_t size) {
  return mbedtls_sha256_update(c, data, size);
}
int Finish(mbedtls_sha256_context* c, unsigned char* digest) {
  return mbedtls_sha256_finish(c, digest);
}
#else
int Starts(mbedtls_sha256_context* c) {
  return mbedtls_sha256_starts_ret(c, 0);
}
int Update(mbedtls_sha256_context* c, const unsigned char* data, size_t size) {
  return mbedtls_sha256_update_ret(c, data, size);
}
int Finish(mbedtls_sha256_context* c, unsigned char* digest) {
  return mbedtls_sha256_finish_ret(c, digest);
}
#endif
#endif
}  // namespace

#ifdef DRESSUP_SHA256_MBEDTLS
struct Sha256::State {
  State() { mbedtls_sha256_init(&context); }
  ~State() { mbedtls_sha256_free(&context); }
  bool Start() { return Starts(&context) == 0; }
  bool Add(std::string_view bytes) {
    return Update(&context, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) ==
           0;
  }
  bool End(unsigned char (&digest)[kDigestSize]) { return Finish(&context, digest) == 0; }
  mbedtls_sha256_context context;
};
#else
struct Sha256::State {
  State() : context(EVP_MD_CTX_new()) {}
  ~State() { EVP_MD_CTX_free(context); }
  // EVP_MD_CTX_new may return null when memory runs out. Start then fails, which sets failed_ and
  // keeps Add and End from being called on the null context.
  bool Start() { return context && EVP_DigestInit_ex(context, EVP_sha256(), nullptr) == 1; }
  bool Add(std::string_view bytes) {
    return EVP_DigestUpdate(context, bytes.data(), bytes.size()) == 1;
  }
  bool End(unsigned char (&digest)[kDigestSize]) {
    unsigned int length = 0;
    return EVP_DigestFinal_ex(context, digest, &length) == 1 && length == kDigestSize;
  }
  EVP_MD_CTX* context;
};
#endif

Sha256::Sha256() : state_(std::make_unique<State>()) {
  failed_ = !state_->Start();
}

Sha256::~Sha256() = default;

void Sha256::Add(std::string_view bytes) {
  failed_ = failed_ || !state_->Add(bytes);
}

std::string Sha256::Hex() {
  unsigned char digest[kDigestSize];
  if (failed_ || !state_->End(digest)) {
    failed_ = true;
    Log("SHA-256 digest failed");
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * kDigestSize);
  for (unsigned char byte : digest) {
    // The high half goes first: 0xa7 gives 'a' then '7', so 32 bytes make 64 digits.
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0x0f];
  }
  return hex;
}

std::string Sha256Hex(std::string_view bytes) {
  Sha256 digest;
  digest.Add(bytes);
  return digest.Hex();
}

void PrepareSha256() {
#ifndef DRESSUP_SHA256_MBEDTLS
  // OpenSSL would otherwise initialise itself at its first use, on whichever thread that came.
  OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr);
#endif
}

void EndSha256OnThisThread() {
#ifndef DRESSUP_SHA256_MBEDTLS
  OPENSSL_thread_stop();
#endif
}

}  // namespace engine::storage
