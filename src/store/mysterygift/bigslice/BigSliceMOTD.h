#pragma once

#include <string>

namespace casino {

/// The big slice's own message of the day, which the secret wheel's notices have replaced: it shows nothing.
class BigSliceMOTD {
public:
    static void showDialog(const std::string& motdKey) {}
};

} // namespace casino
