/*
 * Makes Ed25519 key pairs, and signs and verifies with OpenSSL. Keys come in as PEM text and are
 * parsed anew on each call, so nothing is kept between calls. The OpenSSL objects sit in
 * unique_ptrs with their own freeing functions, so every early return releases them. A step that
 * fails gives a null pointer or a result other than 1, which ends as an empty result or false.
 */
#include "platform/base/Signatures.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace platform::Signatures {

namespace {

// Ed25519: keys are made at once, which matters to a server that makes one on its first start.
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Memory = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// The BIO reads the caller's text in place, without a copy, so the text must outlive it.
Memory memoryOf(std::string_view text)
{
    return {BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), BIO_free};
}

// The data belongs to the BIO, so it is copied before the BIO is freed.
std::string textOf(BIO* memory)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(memory, &data);
    return size > 0 ? std::string(data, static_cast<size_t>(size)) : std::string();
}

Key privateKeyIn(std::string_view text)
{
    const Memory memory = memoryOf(text);
    return {memory ? PEM_read_bio_PrivateKey(memory.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free};
}

Key publicKeyIn(std::string_view text)
{
    const Memory memory = memoryOf(text);
    return {memory ? PEM_read_bio_PUBKEY(memory.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free};
}

std::string publicText(EVP_PKEY* key)
{
    const Memory memory{BIO_new(BIO_s_mem()), BIO_free};
    return memory && PEM_write_bio_PUBKEY(memory.get(), key) ? textOf(memory.get()) : std::string();
}

// An empty view may hold a null pointer, so OpenSSL is given a valid one instead.
const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

} // namespace

KeyPair newKeyPair()
{
    const Key key{EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free};
    const Memory memory{BIO_new(BIO_s_mem()), BIO_free};
    // No cipher is passed, so the private key is written unencrypted and the text itself must be
    // kept secret.
    if (!key || !memory || !PEM_write_bio_PrivateKey(memory.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr))
        return {};
    return {textOf(memory.get()), publicText(key.get())};
}

std::string publicKeyOf(std::string_view privateKey)
{
    // A private key carries what is needed to write its public half.
    const Key key = privateKeyIn(privateKey);
    return key ? publicText(key.get()) : std::string();
}

std::string sign(std::string_view privateKey, std::string_view data)
{
    const Key key = privateKeyIn(privateKey);
    const Context context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
    size_t size = 0;
    // Ed25519 hashes the data itself, so the digest must be null and the data goes in by a single
    // call. This first call has no output buffer and just asks for the size, which is 64 bytes for
    // Ed25519.
    if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1
        || EVP_DigestSign(context.get(), nullptr, &size, bytesOf(data), data.size()) != 1)
        return {};
    std::string signature(size, '\0');
    if (EVP_DigestSign(
            context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size, bytesOf(data), data.size())
        != 1)
        return {};
    // The second call sets the size to what it wrote, which for other kinds of key can be less
    // than the first answer.
    signature.resize(size);
    return signature;
}

bool verify(std::string_view publicKey, std::string_view data, std::string_view signature)
{
    const Key key = publicKeyIn(publicKey);
    const Context context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
    // Just 1 means a good signature: 0 is a mismatch, and errors can be negative, which would pass
    // as true in a plain test.
    return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1
        && EVP_DigestVerify(context.get(), bytesOf(signature), signature.size(), bytesOf(data), data.size()) == 1;
}

} // namespace platform::Signatures
