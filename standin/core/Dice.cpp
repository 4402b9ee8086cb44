#include "standin/core/Dice.h"

#include "platform/base/Hashes.h"

#include <numeric>

namespace standin {

Dice Dice::seededBy(std::string_view text)
{
    return Dice(crc32Of(text));
}

// SplitMix64.
uint64_t Dice::next()
{
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Dice::below(int limit)
{
    if (limit <= 0)
        throw Fault("There is nothing to choose from");
    return static_cast<int>(next() % limit);
}

double Dice::fraction()
{
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

int Dice::weighted(const List<double>& weights)
{
    double left = fraction() * std::accumulate(weights.begin(), weights.end(), 0.0);
    for (int i = 0; i < weights.count() - 1; ++i) {
        left -= weights[i];
        if (left < 0)
            return i;
    }
    return weights.count() - 1;
}

} // namespace standin
