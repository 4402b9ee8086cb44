#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// A mistake in game logic or content, such as using an empty handle. It ends the routine step, callback or click in
/// which it happens, is logged there, and the frame goes on.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throwIndexFault(long long index, long long count);

} // namespace platform
