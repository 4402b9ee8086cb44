#pragma once

#include "platform/base/Hashes.h"

namespace casino {

/// The hash of request signatures and cached replies. It shows damage; it keeps no secret.
class MD5Encode {
public:
    /// 32 lower-case hexadecimal digits, for text and bytes alike.
    static std::string encode(std::string_view data) { return platform::md5Hex(data); }
};

} // namespace casino
