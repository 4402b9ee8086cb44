/*
 * Checks the arithmetic, text form and stored form of account adjustments, currencies and daily
 * counters. Records are combined or inverted in memory, or sent through ToDictionary and
 * FromDictionary and compared. Expected complaints are read with warnings(), which also empties
 * the log, so each call covers only what was logged since the one before.
 */
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/Counter.h"
#include "economy/model/CountersCollection.h"
#include "economy/model/Currency.h"
#include "tests/economy/EconomyTest.h"

#include <gmock/gmock.h>

namespace economy {
namespace {

using enum AccountAdjustmentRecordType;
using platform::DateTime;
using testing::HasSubstr;
using testing::IsEmpty;

class AccountAdjustmentTest : public EconomyTest {};

// Amounts are stored without a sign and the type carries it. Combining adds the signed values and
// then picks the type from the sign of the sum: -15 + 10 = -5 becomes ReduceCurrency 5. A sum of
// zero counts as a grant.
TEST_F(AccountAdjustmentTest, CombiningAddsSignedAmountsAndTurnsTheKind)
{
    struct Case {
        AccountAdjustmentRecord receiver;
        AccountAdjustmentRecord added;
        AccountAdjustmentRecordType type;
        int64_t amount;
    };
    // Each case is taken by value because CombineWithAdjustment changes its receiver, and the
    // elements of an initializer list are const.
    for (Case expected : {
             Case{{ReduceCurrency, "coins", 15}, {GrantCurrency, "coins", 10}, ReduceCurrency, 5},
             Case{{ReduceCurrency, "coins", 5}, {GrantCurrency, "coins", 5}, GrantCurrency, 0},
             Case{{GrantGood, "hat", 2, 60}, {RemoveGood, "hat", 3}, RemoveGood, 1},
         }) {
        expected.receiver.CombineWithAdjustment(expected.added);
        EXPECT_EQ(expected.receiver.Type(), expected.type);
        EXPECT_EQ(expected.receiver.Amount(), expected.amount);
    }
    AccountAdjustmentRecord timed(GrantGood, "hat", 2, 60);
    timed.CombineWithAdjustment({GrantGood, "hat", 1});
    // The added record has no duration, and the receiver keeps its own.
    EXPECT_EQ(timed.Duration(), 60);
    EXPECT_THAT(warnings(), IsEmpty());

    // The first record differs in kind under the same code, the second in code under the same
    // kind. Either mismatch is logged and leaves the receiver as it was.
    for (const AccountAdjustmentRecord& other :
        {AccountAdjustmentRecord(GrantCurrency, "hat", 1), AccountAdjustmentRecord(GrantGood, "cap", 1)}) {
        AccountAdjustmentRecord hat(GrantGood, "hat", 4);
        hat.CombineWithAdjustment(other);
        EXPECT_EQ(hat.Type(), GrantGood);
        EXPECT_EQ(hat.Amount(), 4);
        EXPECT_THAT(warnings(), HasSubstr("Invalid attempt to combine adjustments for records that do not match"));
    }
}

TEST_F(AccountAdjustmentTest, SignsInversesAndStoredForm)
{
    EXPECT_EQ(AccountAdjustmentRecord(RemoveGood, "hat", 5).GetAmountPlusOrMinus(), -5);
    EXPECT_EQ(AccountAdjustmentRecord(GrantCurrency, "coins", 5).GetAmountPlusOrMinus(), 5);

    // Inverting isn't symmetric: a removal made from a grant keeps the duration, while a grant
    // made from a removal gets 0.
    const auto removal = AccountAdjustmentRecord(GrantGood, "hat", 1, 3600).GetInverse();
    EXPECT_EQ(removal->Type(), RemoveGood);
    EXPECT_EQ(removal->Duration(), 3600);
    const auto grant = AccountAdjustmentRecord(RemoveGood, "hat", 1, 3600).GetInverse();
    EXPECT_EQ(grant->Type(), GrantGood);
    EXPECT_EQ(grant->Duration(), 0);
    // 9 is not one of the types, and a type without an opposite gives null, so callers have to
    // check the result.
    EXPECT_EQ(AccountAdjustmentRecord(static_cast<AccountAdjustmentRecordType>(9), "x", 1).GetInverse(), nullptr);

    const AccountAdjustmentRecord reduce(ReduceCurrency, "gems", 40);
    EXPECT_EQ(reduce.ToString(),
        "[class = accountAdjustmentRecord][accountAdjustmentRecordType = ReduceCurrency][code = gems][amount = 40]"
        "[duration = 0]");
    const auto read = AccountAdjustmentRecord::FromDictionary(reduce.ToDictionary());
    EXPECT_EQ(read->Type(), ReduceCurrency);
    EXPECT_EQ(read->Code(), "gems");
    EXPECT_EQ(read->Amount(), 40);
    EXPECT_EQ(AccountAdjustmentRecord::FromDictionary(nullptr), nullptr);

    const auto partial = AccountAdjustmentRecord::FromDictionary(
        newJsonMap({{"accountAdjustmentRecordType", "GrantGood"}, {"code", "hat"}}));
    // A missing number reads as -1 with a warning, not as 0, which would pass for a real amount.
    EXPECT_EQ(partial->Amount(), -1);
    EXPECT_EQ(partial->Duration(), -1);
    EXPECT_THAT(warnings(), HasSubstr("Attempted to get long amount but did not find key"));
    // Type names are matched by case, and an unknown one throws, unlike a missing number.
    EXPECT_THROW(AccountAdjustmentRecord::FromDictionary(newJsonMap({{"accountAdjustmentRecordType", "grantgood"}})),
        std::invalid_argument);
}

// The comparison covers all three fields and respects case. An absent name equals only another
// absent name.
TEST_F(AccountAdjustmentTest, CurrenciesMatchExactlyWithAbsentNamesAlike)
{
    const Currency coins("coins", "coin", "coins");
    EXPECT_TRUE(coins.IsExactMatch(Currency("coins", "coin", "coins")));
    EXPECT_FALSE(coins.IsExactMatch(Currency("coins", "Coin", "coins")));
    EXPECT_FALSE(coins.IsExactMatch(Currency("coins", std::nullopt, "coins")));
    EXPECT_TRUE(
        Currency("gems", std::nullopt, std::nullopt).IsExactMatch(Currency("gems", std::nullopt, std::nullopt)));
    EXPECT_EQ(coins.ToString(), "[code = coins][singular_name = coin][plural_name = coins]");
    EXPECT_TRUE(Currency::FromDictionary(coins.ToDictionary())->IsExactMatch(coins));
}

TEST_F(AccountAdjustmentTest, CountersAddUpByDayAndName)
{
    CountersCollection collection;
    EXPECT_TRUE(collection.IsEmpty());
    const DateTime day(2026, 12, 29, 18, 30);
    // Counters are filed under the date alone, so 18:30 and midnight of the same day add up to
    // spins = 2, while the next day gets its own entry.
    collection.AddCounters({Counter("spins", 1, day), Counter("spins", 1, day.date())});
    EXPECT_FALSE(collection.IsEmpty());
    collection.AddCounters({Counter("wins", 3, day), Counter("spins", 1, day.addDays(1))});

    const JsonMap stored = collection.ToDictionary();
    EXPECT_EQ(DictionaryUtils::Print(stored), "[2026-12-29 = [spins = 2][wins = 3]][2026-12-30 = [spins = 1]]");
    // Neither entry can be read: one key is not a date, and one count is not a number. Both are
    // dropped without harm to the rest, and 2027-01-01 disappears because no counter is left in
    // it.
    stored->set("broken", "not a day");
    stored->set("2027-01-01", newJsonMap({{"spins", "many"}}));
    EXPECT_EQ(DictionaryUtils::Print(CountersCollection::FromDictionary(stored)->ToDictionary()),
        "[2026-12-29 = [spins = 2][wins = 3]][2026-12-30 = [spins = 1]]");
    // Null gives an empty collection here, where an adjustment record gives null.
    EXPECT_TRUE(CountersCollection::FromDictionary(nullptr)->IsEmpty());

    collection.WipeAll();
    EXPECT_TRUE(collection.IsEmpty());
}

} // namespace
} // namespace economy
