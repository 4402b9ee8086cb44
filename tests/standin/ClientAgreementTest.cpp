/*
 * Loads the data tables that the server hands the client, then plays forced wins on one machine
 * and reads each paid line back out of those tables with the client's own classes. A win agrees
 * when the symbols on its payline, taken from the reel strips and stops, run as long as the pay
 * table says. The tables are reached through static lookups, so they must be filled before the
 * first outcome is checked.
 */
#include "core/json/JSON.h"
#include "slots/data/PayTable.h"
#include "slots/data/Payline.h"
#include "slots/data/PaylineSet.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/SlotSymbolData.h"
#include "tests/standin/WireClient.h"
#include "tests/support/SessionTest.h"

namespace casino {

using ClientAgreementTest = SessionTest;

TEST_F(ClientAgreementTest, TheClientsTablesShowEveryLineWinThatTheServerPays)
{
    const Shared<JSON> global = request(server.url() + "/data_mobile/1/global_data.jsonb.gz");
    Payline::populateAll(global->getJsonArray("pay_lines"));
    PaylineSet::populateAll(global->getJsonArray("pay_line_sets"));
    SlotSymbolData::populateAll(global->getJsonArray("slots_symbols"));
    const Shared<JSON> file = request(server.url() + "/games/orchard01_data.dat");
    PayTable::populateAll(file->getJsonArray("pay_tables"));
    ReelStrip::populateAll(file->getJsonArray("reel_strips"));
    const Shared<SlotGameData> game = SlotGameData::populateGame(file);

    standin::WireClient client(server.port());
    client.logIn();
    for (int spin = 0; spin < 20; ++spin) {
        // Forced anew before each spin, so that each of the twenty outcomes has a line to check.
        server.force("orchard01", "win");
        const DataNode reply = client.act(
            "slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", game->baseWager}}));
        const auto outcome = makeShared<SlotOutcome>(JSON::parse(standin::eventOf(reply, "slots_outcome").toText()));
        const Shared<ReelSetData> reelSet = game->findReelSet(outcome->getReelSet());
        // With no wins the loop below would check nothing and still pass.
        ASSERT_TRUE(outcome->hasSubOutcomes());

        for (const Shared<SlotOutcome>& win : outcome->getSubOutcomes()) {
            const PayTable::LineWin& pay = PayTable::find(win->getPayTable())->lineWins.at(win->getWinId());
            const List<int>& rows = Payline::find(win->getPayLine())->positions;
            const auto matchesOn = [&](int reel) {
                const Shared<ReelStrip>& strip = reelSet->reelDataList[reel]->reelStrip;
                // A stop is the strip position of row 0, and higher rows lie earlier on the strip:
                // stop 10 and row 2 give position 8. A stop smaller than its row gives a negative
                // position, which is left to symbolAt.
                const std::string& shown = strip->symbolAt(outcome->getReelStops()[reel] - rows[reel]);
                return shown == pay.symbol || SlotSymbolData::find(shown)->standsInFor(pay.symbol);
            };
            int run = 0;
            // Counts from the first reel and ends at the first mismatch. The bound is tested
            // first, so matchesOn is not asked about a reel that the payline lacks.
            while (run < rows.count() && matchesOn(run))
                ++run;
            // Equality catches both errors: a shorter run means a win that the reels do not show,
            // a longer one a win paid for too few symbols.
            EXPECT_EQ(run, pay.symbolMatchCount);
            EXPECT_TRUE(PaylineSet::find(reelSet->payLineSet)->payLines.contains(win->getPayLine()));
        }
    }
}

} // namespace casino
