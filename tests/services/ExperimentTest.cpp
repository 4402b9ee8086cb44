/*
 * Loads experiment data from JSON and checks how the wrappers and variables interpret it. Variants
 * come in through populateAll and named variables through populateIrka; the wrappers then apply
 * their own rules to what was loaded, or to its absence.
 */
#include "core/json/JSON.h"
#include "services/experiments/ExperimentManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

using ExperimentTest = SceneTest;

TEST_F(ExperimentTest, VariantsAreReadLenientlyAndJudgedByEachAccessorsRule)
{
    expectError("Experiment Name: mvl_tos_update_dialog");
    // The variant "3.5" is accepted although it is text. The bare 2 is not an object, so it is
    // reported and gives -2, while an experiment that is not listed gives -1.
    ExperimentManager::populateAll(JSON::parse(R"({"mvl_coin_sweepstakes": {"variant": "3.5"},
            "mvlm_quest_race_to_riches": {"variant": 3}, "mvl_tos_update_dialog": 2})"));
    EXPECT_TRUE(ExperimentWrapper::CreditSweepstakes::isInExperiment());
    EXPECT_FALSE(ExperimentWrapper::RaceToRichesQuest::isInExperiment());
    EXPECT_EQ(ExperimentWrapper::UpdatedTOS::variant(), -2);
    EXPECT_EQ(ExperimentWrapper::InstalledApps::variant(), -1);
}

TEST_F(ExperimentTest, VariablesOfEveryKindBecomeText)
{
    ExperimentManager::populateIrka(
        JSON::parse(R"({"bad": 1, "e": {"on": true, "n": 7.99, "none": null, "word": "yes"}})"));
    // The entry "bad" is not an object and must not keep "e" from being loaded.
    const auto experiment = ExperimentManager::GetIrkaExperiment("e");
    EXPECT_EQ(experiment->getIrkaVar("on"), "True");
    EXPECT_EQ(experiment->getIrkaVar("none"), "");
    // The stored 7.99 is cut to 7, not rounded. A null falls back to the default.
    EXPECT_EQ(experiment->getIrkaVarWithDefault("n", 0), 7);
    EXPECT_FALSE(experiment->getIrkaVarWithDefault("word", false));
    EXPECT_TRUE(experiment->getIrkaVarWithDefault("none", true));
    // The hash runs over "a:b", the blank before b trimmed, multiplying by 31 at each character.
    EXPECT_EQ(IrkaExperiment({{"a", " b"}}).getHashCode(), ('a' * 31 + ':') * 31 + 'b');
}

TEST_F(ExperimentTest, AskingTooEarlySticksOnlyForTheReadOnceKindAndOnlyUntilAReset)
{
    const auto logIn = [] {
        ExperimentManager::populateIrka(
            JSON::parse(R"({"big_slice": {"enabled": 1}, "linked_vip": {"enabled": "t"}})"));
    };
    // Both are asked before the data arrives. The first keeps its early no after the login, while
    // the second looks again and finds it.
    EXPECT_FALSE(ExperimentWrapper::BigSlice::isInExperiment());
    EXPECT_FALSE(ExperimentWrapper::LinkedVipNetwork::isInExperiment());
    logIn();
    EXPECT_FALSE(ExperimentWrapper::BigSlice::isInExperiment());
    EXPECT_TRUE(ExperimentWrapper::LinkedVipNetwork::isInExperiment());

    // Drops the loaded data along with the remembered answer, so after the next login the first
    // can say yes.
    restartEngine();
    EXPECT_FALSE(ExperimentWrapper::LinkedVipNetwork::isInExperiment());
    logIn();
    EXPECT_TRUE(ExperimentWrapper::BigSlice::isInExperiment());
}

TEST_F(ExperimentTest, TheInviteIncentiveRisesInStepsUpToItsCap)
{
    ExperimentManager::populateIrka(JSON::parse(R"({"incentivized_invite_lite": {"base_incentive_amount": 1000,
            "reward_schedule": 500, "installs_until_next_escalation": 3, "max_escalations": 2}})"));
    // The amount rises by 500 with the 4th and the 7th invite, three apart. At 70 it would have
    // risen many times more, but two steps are the cap: 1000 + 2 * 500 = 2000.
    for (const auto& [invites, amount] : {std::pair{0, 1000}, {3, 1000}, {4, 1500}, {7, 2000}, {70, 2000}})
        EXPECT_EQ(ExperimentWrapper::IncentivizedInviteLite::getIncentiveAmountForNextInstall(invites), amount);
}

} // namespace
} // namespace casino
