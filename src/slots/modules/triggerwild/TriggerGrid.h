#pragma once

#include "core/Prelude.h"

namespace casino {

class ReelGame;
class SlotSymbol;
class StandardMutation;

/// The cells that a trigger-wild grid names, in the order that every presentation of it shows them: reel by reel from
/// the left, each reel from its bottom row up. An empty entry is no target, and neither is a cell that the reels do not
/// have.
class TriggerGrid {
public:
    struct Target {
        int reel = 0;
        /// Counted from the bottom visible row.
        int row = 0;
        /// What the server named for the cell.
        std::string name;
        Shared<SlotSymbol> symbol;
    };

    static List<Target> targetsOf(const Ref<ReelGame>& reelGame, const List<List<std::string>>& grid);
    static List<Target> targetsOf(const Ref<ReelGame>& reelGame, const Shared<StandardMutation>& mutation);

    /// The outcome's first mutation when it is a standard one whose grid is there: the presenters that read "the"
    /// trigger grid take it from there, whatever its type.
    static Shared<StandardMutation> firstMutation(const Ref<ReelGame>& reelGame);
    /// The first mutation that is marked as a trigger-wild one, passing over mutations of other kinds.
    static Shared<StandardMutation> firstTriggerWildMutation(const Ref<ReelGame>& reelGame);
    /// Whether the grid came down at all: the parser always sizes it, so fewer than two entries means none was sent.
    static bool hasGrid(const Shared<StandardMutation>& mutation);

    static constexpr const char* BROKEN_BACKEND_ERROR =
        "The mutations came down from the server incorrectly. The backend is broken.";
};

} // namespace casino
