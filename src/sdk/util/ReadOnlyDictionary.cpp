#include "sdk/util/ReadOnlyDictionary.h"

#include "sdk/util/Exception.h"

namespace sdk {

void throwReadOnlyDictionary()
{
    throw NotSupportedException("This dictionary is read-only");
}

} // namespace sdk
