// The platform, linked without anything of the game. That this program links at all is most of the check: a call from
// the platform to core or above leaves a symbol that nothing here defines.

#include "platform/base/DateTime.h"
#include "platform/base/Strings.h"

int main()
{
    using namespace platform;
    const std::optional<DateTime> moment = DateTime::tryParse("2014-03-09T17:05:00Z");
    return moment && moment->unixSeconds() == 1394384700 && trim("  reels ") == "reels" ? 0 : 1;
}
