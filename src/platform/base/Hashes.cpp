/*
 * Computes digests, keyed digests and checksums of byte strings with OpenSSL and zlib. The
 * hexadecimal functions wrap the raw digest, so they share its one failure path, a Fault when
 * OpenSSL reports an error. Text is handed over as pointer and length, so zero bytes inside it
 * count like any others.
 */
#include "platform/base/Hashes.h"

#include "platform/base/Encoding.h"
#include "platform/base/Fault.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

namespace platform {

namespace {

const EVP_MD* algorithmOf(HashKind kind)
{
    switch (kind) {
    case HashKind::Md5:
        return EVP_md5();
    case HashKind::Sha1:
        return EVP_sha1();
    case HashKind::Sha256:
        break;
    }
    return EVP_sha256();
}

/// Never null, which the libraries would take to mean something other than "empty".
const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

} // namespace

std::string hashBytes(HashKind kind, std::string_view data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytesOf(data), data.size(), digest, &size, algorithmOf(kind), nullptr))
        throw Fault("The hash function is not available");
    // OpenSSL has set the size to what the algorithm produced, 16 bytes for MD5 for instance, and
    // the rest of the buffer is uninitialized.
    return std::string(digest, digest + size);
}

std::string hmacBytes(HashKind kind, std::string_view key, std::string_view data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!HMAC(algorithmOf(kind), bytesOf(key), key.size(), bytesOf(data), data.size(), digest, &size))
        throw Fault("The hash function is not available");
    return std::string(digest, digest + size);
}

std::string md5Hex(std::string_view data)
{
    return toHex(hashBytes(HashKind::Md5, data));
}

std::string sha1Hex(std::string_view data)
{
    return toHex(hashBytes(HashKind::Sha1, data));
}

std::string sha256Hex(std::string_view data)
{
    return toHex(hashBytes(HashKind::Sha256, data));
}

uint32_t crc32Of(std::string_view data)
{
    return crc32_z(0, bytesOf(data), data.size());
}

bool secretsEqual(std::string_view a, std::string_view b)
{
    // The sizes must match first, because CRYPTO_memcmp reads the same number of bytes from both
    // sides.
    return a.size() == b.size() && CRYPTO_memcmp(bytesOf(a), bytesOf(b), a.size()) == 0;
}

} // namespace platform
