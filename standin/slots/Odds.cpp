/*
 * Works out how many of several independent events happen, adding one event at a time.
 */
#include "standin/slots/Odds.h"

#include <numeric>

namespace standin {

List<double> chancesOfExactly(const List<double>& chances)
{
    List<double> ofExactly(chances.count() + 1);
    ofExactly[0] = 1;
    for (const double chance : chances) {
        // Counts down so that `count - 1` still holds its value from before this event. Chances
        // 0.5 and 0.5 give 0.25, 0.5, 0.25.
        for (int count = ofExactly.count() - 1; count >= 0; --count)
            ofExactly[count] = ofExactly[count] * (1 - chance) + (count > 0 ? ofExactly[count - 1] * chance : 0);
    }
    return ofExactly;
}

double chanceOfAtLeast(int count, const List<double>& chances)
{
    const List<double> ofExactly = chancesOfExactly(chances);
    return std::accumulate(ofExactly.begin() + count, ofExactly.end(), 0.0);
}

} // namespace standin
