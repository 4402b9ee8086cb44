#include "sdk/tracking/TrackCallLine.h"

#include "sdk/util/Exception.h"

#include <algorithm>
#include <cctype>

namespace sdk::TrackCallLine {

std::string write(const ITrackCall& call)
{
    return call.SerializeData() + "," + call.TrackType();
}

TrackCallPtr read(const std::string& line, const ITrackCallFactory& factory)
{
    const size_t comma = line.rfind(',');
    const std::string type = comma == std::string::npos ? "" : line.substr(comma + 1);

    // In a line that was cut short, the last comma is one between members.
    if (type.empty() || !std::ranges::all_of(type, [](unsigned char letter) { return std::isalpha(letter); }))
        throw FormatException("The line does not end in a track type.");
    try {
        return factory.FromString(line.substr(0, comma), type);
    } catch (const std::exception&) {
        // The parser's own message would quote the line unmasked.
        throw FormatException("The line's members are malformed.");
    }
}

std::string masked(std::string text)
{
    for (const std::string_view opening : {R"("value1":")", R"("value4":")"}) {
        if (const size_t found = text.find(opening); found != std::string::npos) {
            const size_t start = found + opening.size();
            text.replace(start, text.find('"', start) - start, "***");
        }
    }
    return text;
}

} // namespace sdk::TrackCallLine
