#pragma once

namespace casino {

/// One item of a pick inside a mutation: the one that the player gets, or one of those shown afterwards.
class Reveal {
public:
    Reveal(bool selected, int value)
        : selected(selected)
        , value(value)
    {
    }

    bool selected;
    int value;
};

} // namespace casino
