#pragma once

#include "core/Prelude.h"

namespace casino {

/// The picture on a bonus's pay table page, painted from its machine's record.
class BonusPicture {
public:
    /// The pictures that the page of the machine's bonus of that name is painted of, by their textures' names in the
    /// order painted; none where the machine has no such bonus.
    static List<std::string> piecesOf(const std::string& key, const std::string& bonus);
    /// What the hidden picks on the page of the machine's bonus of that name show, where the page shows a board of
    /// picks: the cover that its recipe names, else the kit's gift box. Empty where the page shows no board.
    static std::string coverOf(const std::string& key, const std::string& bonus);
};

} // namespace casino
