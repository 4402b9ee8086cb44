#pragma once

#include "bonus/outcomes/CorePickData.h"
#include "core/Prelude.h"

namespace casino {

/// One letter that the player picks in a crossword bonus.
class CrosswordPick : public CorePickData {
public:
    explicit CrosswordPick(char16_t pickedLetter);
    std::string ToString() const;

    char16_t letter = 0;
};

} // namespace casino
