#pragma once

#include "core/Prelude.h"

namespace casino {

/// The picture on a bonus's pay table page, painted from its machine's record.
class BonusPicture {
public:
    /// Where a pick lies on a board's page: its middle, in fractions of the picture's width and height, and its side,
    /// in fractions of the picture's width.
    struct Place {
        float x = 0;
        float y = 0;
        float side = 0;
    };
    /// A board's page: the hidden picks, the one turned up among them, and any others that the recipe turns up at
    /// the board's end, on a picture `aspect` times wider than tall. A board whose picks would cover little of a square
    /// picture, as a long row does, is painted wide.
    struct Board {
        List<Place> hidden;
        Place shown;
        List<Place> turned;
        float aspect = 1;
    };

    /// The pictures that the page of the machine's bonus of that name is painted of, by their textures' names in the
    /// order painted; none where the machine has no such bonus.
    static List<std::string> piecesOf(const std::string& key, const std::string& bonus);
    /// What each hidden pick on the page of the machine's bonus of that name shows, in the order of `Board::hidden`,
    /// where the page shows a board of picks: the cover that its recipe names, or of the covers that it names one
    /// after another, the one that the screen deals at that place; else the kit's gift box. Empty where the page shows
    /// no board.
    static List<std::string> coversOf(const std::string& key, const std::string& bonus);
    /// What the page of the machine's bonus of that name turns up where it shows a board: the picture on the pick shown
    /// among the hidden ones, and those on the picks turned up at the board's end, by their textures' names. Empty
    /// where the page shows no board.
    static List<std::string> facesOf(const std::string& key, const std::string& bonus);
    /// The picks on the page of the machine's bonus of that name, where the page shows a board: as many as the board
    /// deals, in its columns. No picks where the page shows no board.
    static Board boardOf(const std::string& key, const std::string& bonus);
};

} // namespace casino
