#pragma once

#include "standin/core/Prelude.h"

namespace standin {

/// A seeded source of chance that gives the same run with every compiler and standard library.
class Dice {
public:
    explicit Dice(uint64_t seed)
        : state(seed)
    {
    }

    /// Dice whose run depends on nothing but the text.
    static Dice seededBy(std::string_view text);

    /// From 0 up to, but not including, the limit.
    int below(int limit);
    /// Both ends are included.
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    /// From 0 up to, but not including, 1.
    double fraction();
    bool oneIn(double times) { return fraction() * times < 1; }
    /// An index, each as likely as its weight.
    int weighted(const List<double>& weights);

    template <typename T>
    const T& pick(const List<T>& items)
    {
        return items[below(items.count())];
    }

    template <typename T>
    void shuffle(List<T>& items)
    {
        for (int i = items.count() - 1; i > 0; --i)
            std::swap(items[i], items[below(i + 1)]);
    }

private:
    uint64_t next();

    uint64_t state;
};

} // namespace standin
