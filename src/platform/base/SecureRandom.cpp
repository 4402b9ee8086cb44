/*
 * Draws random bytes from OpenSSL and shapes sixteen of them into a GUID.
 */
#include "platform/base/SecureRandom.h"

#include "platform/base/Encoding.h"
#include "platform/base/Fault.h"

#include <openssl/rand.h>

namespace platform {

std::string secureRandomBytes(int count)
{
    std::string bytes(count, '\0');
    // A failure must throw, or the caller would get the zeros that the string was filled with.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw Fault("The system has no random bytes to give");
    return bytes;
}

std::string newGuid()
{
    // These bits mark the identifier as version 4, variant 1: a random one.
    std::string bytes = secureRandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);

    std::string text = toHex(bytes);
    // These are places in the finished text, counting the dashes before them, so they must go in
    // ascending order.
    for (const int dash : {8, 13, 18, 23})
        text.insert(dash, 1, '-');
    return text;
}

} // namespace platform
