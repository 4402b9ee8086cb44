#pragma once

namespace casino {

/// What paid a prize that the server books with a reply and the player collects later in its own dialog. The ledger
/// keeps each such prize under its source, and the collect that names the source takes it in; the words that the
/// change log shows for it are the collect's own and play no part.
enum class PrizeSource {
    RobustMission,
    OzMission,
    LevelUp,
    PathToRiches,
    PathToRichesWheel,
    RaceToRiches,
    RaceToRichesGame,
    DailyChallenge,
};

} // namespace casino
