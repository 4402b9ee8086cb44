/*
 * Puts the bad index and the list's length into one Fault.
 */
#include "platform/base/Fault.h"

namespace platform {

void throwIndexFault(long long index, long long count)
{
    throw Fault("Index " + std::to_string(index) + " is out of range for a list of " + std::to_string(count));
}

} // namespace platform
