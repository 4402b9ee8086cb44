// Core and the platform, linked without the floors above them. That this program links at all is most of the check: a
// call from core to a class of a higher floor leaves a symbol that nothing here defines.

#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimer.h"

int main()
{
    using namespace casino;
    const JSON json(R"({"credits": 1234567, "ttl": 30})");
    const GameTimer timer(static_cast<float>(json.getInt("ttl")));
    // The seams answer as the services would with their features off, such as with English texts.
    const bool isEnglish = CommonText::localizeNumber("1,234,567", true) == "1,234,567";
    return json.getLong("credits") == 1234567 && !timer.isExpired() && isEnglish ? 0 : 1;
}
