#pragma once

#include "core/Prelude.h"

namespace casino {

/// The picture on a bonus's pay table page, painted from its machine's record.
class BonusPicture {
public:
    /// Where a pick lies on a board's page: its middle and its side, in fractions of the picture.
    struct Place {
        float x = 0;
        float y = 0;
        float side = 0;
    };
    /// A board's page: the hidden picks, and the one turned up among them.
    struct Board {
        List<Place> hidden;
        Place shown;
    };

    /// The pictures that the page of the machine's bonus of that name is painted of, by their textures' names in the
    /// order painted; none where the machine has no such bonus.
    static List<std::string> piecesOf(const std::string& key, const std::string& bonus);
    /// What the hidden picks on the page of the machine's bonus of that name show, where the page shows a board of
    /// picks: the cover that its recipe names, else the kit's gift box. Empty where the page shows no board.
    static std::string coverOf(const std::string& key, const std::string& bonus);
    /// The picks on the page of the machine's bonus of that name, where the page shows a board: as many as the board
    /// deals, in its columns. No picks where the page shows no board.
    static Board boardOf(const std::string& key, const std::string& bonus);
};

} // namespace casino
