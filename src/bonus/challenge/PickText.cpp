#include "bonus/challenge/PickText.h"

#include "bonus/outcomes/CorePickData.h"

#include <charconv>

namespace casino {

int64_t PickText::credits(const std::string& text)
{
    // Wide enough for the prizes of the richest bets, which a 32-bit reading would wrap.
    int64_t amount = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, amount);
    if (text.empty() || fault != std::errc() || stop != end) {
        logError("PickText - credits - the pick \"" + text + "\" is no amount of credits, so it counts 0.");
        return 0;
    }
    return CorePickData::scaledToWager(amount);
}

} // namespace casino
