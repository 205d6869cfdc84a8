/*
 * Computes SHA-256 as hexadecimal text with mbedTLS or OpenSSL, chosen when compiling. Digest
 * hides that choice from Sha256Hex, while the setup and per-thread cleanup calls do work only with
 * OpenSSL and are empty otherwise.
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

bool Digest(std::string_view bytes, unsigned char (&digest)[kDigestSize]) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
#ifdef DRESSUP_SHA256_MBEDTLS
#if MBEDTLS_VERSION_MAJOR >= 3
  // The last argument, 0, selects SHA-256 rather than SHA-224.
  return mbedtls_sha256(data, bytes.size(), digest, 0) == 0;
#else
  return mbedtls_sha256_ret(data, bytes.size(), digest, 0) == 0;
#endif
#else
  unsigned int length = 0;
  // EVP_Digest returns 1 on success; the length must also match, since the caller reads all 32
  // bytes.
  return EVP_Digest(data, bytes.size(), digest, &length, EVP_sha256(), nullptr) == 1 &&
         length == kDigestSize;
#endif
}
}  // namespace

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[kDigestSize];
  if (!Digest(bytes, digest)) {
    Log("SHA-256 digest failed");
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * kDigestSize);
  for (unsigned char byte : digest) {
    // High half first: 0xA7 gives 'a', then '7'.
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0x0f];
  }
  return hex;
}

void PrepareSha256() {
#ifndef DRESSUP_SHA256_MBEDTLS
  OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr);
#endif
}

void EndSha256OnThisThread() {
#ifndef DRESSUP_SHA256_MBEDTLS
  OPENSSL_thread_stop();
#endif
}

}  // namespace engine::storage
