#pragma once

#include "platform/math/Vector.h"
#include "slots/data/SlotTypes.h"

namespace casino {

class SlotReel;
class SlotSymbol;

/// What the reshuffles that whirl the symbols about a centre share: the cells of the reels, the symbols picked up under
/// their server names, and the landing of each of them in the cell of the new arrangement that names it. A landed
/// symbol is the one that the server paid there, so nothing is ever invented.
///
/// Only the first five reels are whirled, and wilds land in their first four rows.
class ReshuffleWhirl : public Counted {
public:
    enum class ReshuffleStates { RESTING = 0, STARTING = 1, MOVING = 2, FINISHING = 3 };

    /// A visible cell: its index in its reel's whole list of symbols, buffer included.
    struct SymbolPosition {
        int index = -1;
        Shared<SlotReel> reel;
    };

    /// One symbol that was picked up.
    class ReshufflePiece : public Counted {
    public:
        ReshufflePiece(Shared<SlotSymbol> symbol, Ref<SceneObject> bottom, float forceTimePassed);
        ~ReshufflePiece() override;

        /// Whether it flies as a wild: its server name has the marker.
        bool isWild() const;

        Shared<SlotSymbol> symbol;
        Ref<SceneObject> symbolGO;
        Vec3 startingPosition;
        float timePassed = 0;
    };

    static constexpr float NUMBER_OF_RESHUFFLE_STEPS = 3.0f;
    static constexpr int MOST_WHIRLED_REELS = 5;
    static constexpr int MOST_WILD_ROWS = 4;
    static constexpr const char* WILD_MARKER = "-TW";
    static constexpr const char* USED_MARKER = "-USED";
    static constexpr const char* WILD_SYMBOL = "WD";

    ReshuffleWhirl(Ref<SceneObject> bottom, List<Shared<SlotReel>> gameReels);
    ~ReshuffleWhirl() override;

    void reset();
    ReshuffleStates state() const { return reshuffleState; }
    const SymbolMatrix& arrangement() const { return finalSymbolPositions; }

    /// Every visible symbol of the reels and all its parts on that render layer.
    static void setLayerOfVisibleSymbols(const List<Shared<SlotReel>>& reels, int layer);

    /// One step of the states: the cells are read, then the pieces picked up, the wilds landed, the others landed,
    /// and the reels put in order again. A whirl that travels over the reels takes its own steps.
    virtual Routine play();
    /// One cell of the new arrangement, rows from the top; `reelID` and `symbolID` count from 0.
    virtual Routine landSymbol(std::string symbolName, int reelID, int symbolID) = 0;

protected:
    /// The server lists each reel from the bottom; the reels list their visible symbols from the top.
    void keepArrangement(SymbolMatrix newSymbolMatrix);
    /// The cells as the reels have them now, and the start of the motion.
    void startMoving();
    /// The picked-up piece, filed under its symbol's server name.
    void filePiece(const Shared<ReshufflePiece>& piece);
    /// Stage 1: each wild cell of the new arrangement, in at most four rows, is sent its piece.
    Routine landWilds(float gapSeconds);
    /// Stage 2: every other cell.
    Routine landOthers(float gapSeconds);
    void advanceState();
    void refreshReels();

    /// The first unlanded piece of that name, which the cell's entry then marks as used; none, logged, if the
    /// reels never had enough of them.
    Shared<ReshufflePiece> takePieceFor(const std::string& symbolName, int reelID, int symbolID);
    /// Puts the piece's symbol back on a reel, in the cell, and takes its display again.
    void reseat(const Shared<ReshufflePiece>& piece, int reelID, int symbolID);
    /// Flies the piece from where it whirled to its cell, upright again and at its own size.
    static Routine dropTweens(Shared<ReshufflePiece> piece, Vec3 from, Vec3 to, float time);
    /// Turns a landed piece into the wild, on the overlay layer. Gives its new display.
    static Ref<SceneObject> turnWild(const Shared<ReshufflePiece>& piece);

    virtual Routine pickUp() = 0;
    virtual Routine finish() = 0;
    // Only the staged steps of play() ask these.
    virtual float wildsSettlingSeconds() const { return 0; }
    virtual float secondsBetweenLandings() const { return 0; }
    virtual void playLandingSoundOfWild() {}
    virtual void playWildsFlyingInSound() {}

    static bool isWildCell(const std::string& name);

    Ref<SceneObject> bottom;
    List<Shared<SlotReel>> gameReels;
    Vec3 startingBottomPosition;
    List<Shared<ReshufflePiece>> reshufflePieces;
    ReshuffleStates reshuffleState = ReshuffleStates::RESTING;
    SymbolMatrix finalSymbolPositions;
    bool isSpinning = false;
    /// [reel][row], sized by the reels and the first reel's visible symbols when the whirl is made.
    List<List<SymbolPosition>> symbolPositions;
    int reshuffleStage = 0;
    OrderedMap<std::string, List<Shared<ReshufflePiece>>> nameToReshufflePieceList;
};

} // namespace casino
