// What the live features download beside the server's replies: the carousel's slides and a quest's data file; a
// machine's data file; and the shapes that spins and bonuses bring with them.
#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/RecentGameData.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CrosswordOutcome.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "bonus/outcomes/MegaWheelOutcome.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/ThresholdLadderOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/json/JSON.h"
#include "features/promotions/carousel/CarouselData.h"
#include "features/quests/Quest.h"
#include "features/quests/QuestReward.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/Fault.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "slots/data/ReelStrip.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/display/ProgressivePools.h"
#include "store/mysterygift/MysteryGift.h"
#include "tests/fuzz/targets/FuzzTarget.h"

#include <algorithm>
#include <set>

namespace casino::fuzz {

namespace {

/// Registers a machine's data file as the game's load does, which catches what it throws, and reads what it made.
/// Gives the machine's key, or nothing when the file makes no game.
std::string registerMachine(const Shared<JSON>& data)
{
    const std::string gameKey = data->getString("key_name", "");
    try {
        if (!Glb::registerGameData(gameKey, data))
            return {};
    } catch (const Fault&) {
        return {};
    }
    const Shared<SlotGameData> game = SlotGameData::find(gameKey);
    require(static_cast<bool>(game), "a machine whose data is registered is found by its key");
    for (const Shared<JSON>& listed : data->getJsonArray("reel_sets")) {
        const Shared<ReelSetData> reelSet = listed ? game->findReelSet(listed->getString("key_name", "")) : nullptr;
        for (const Shared<ReelData>& reel : reelSet ? reelSet->reelDataList : List<Shared<ReelData>>{}) {
            if (const Shared<ReelStrip> strip = reel ? ReelStrip::find(reel->reelStripKeyName) : nullptr) {
                for (const int index : {-1, 0, reel->visibleSymbols, strip->symbols.count()})
                    strip->symbolAt(index);
            }
        }
    }
    return gameKey;
}

/// Sorts a spin's bonuses by the rules of the machine being played, and reads each as its rule says.
void playSpin(const std::string& gameKey, const Shared<JSON>& spin)
{
    const auto game = makeShared<LobbyGame>();
    game->keyName = gameKey;
    GameState::pushGame(game);
    try {
        const auto outcome = makeShared<SlotOutcome>(spin);
        outcome->processBonus();
        for (const BonusRule& rule : SlotGameData::find(gameKey)->bonusRules)
            SlotOutcome::getBonusGameOutcome(outcome, rule.bonusGame, true, true);
    } catch (const Fault&) {
        // A spin that cannot be read ends its step, as in the game.
    }
    GameState::pop();
}

} // namespace

FUZZ_TARGET(carousel_data)
{
    prepareEngine();
    const Shared<JSON> data = JSON::parse(bytes);
    if (!data->isValid())
        return;
    CarouselData::populateAll(data);
    require(!CarouselData::active.empty(), "the carousel always has a slide to show");
    int page = 0;
    for (const Shared<CarouselData>& slide : CarouselData::looped) {
        require(slide->seconds >= 1, "a slide stays at least a second");
        slide->getTrackingInfo(page++);
    }
    for (const Shared<CarouselData>& slide : CarouselData::inactive) {
        CarouselData::isSafeResourceName(slide->imageUrls[0]);
        CarouselData::findActiveByAction(slide->action());
    }
    CarouselData::resetStaticClassData();
}

FUZZ_TARGET(quest_data)
{
    prepareEngine();
    const Shared<JSON> data = JSON::parse(bytes);
    if (!data->isValid())
        return;
    // Far enough ahead that the quest is current for the whole run.
    const auto quest = makeShared<Quest>("fuzzed", 2'000'000'000, false);
    Quest::activeQuest = quest;
    quest->readStaticData(data);
    require(Quest::isReady(), "a quest with its data is ready");
    Quest::getNormalMilestoneCreditsReward();
    Quest::getNormalMilestonePaytable();
    for (const auto& [tier, wager] : quest->referenceWagers)
        require(quest->findReferenceWager(tier) == wager, "a reference wager is found under its tier");
    for (const auto& [milestone, reward] : QuestReward::all)
        require(QuestReward::find(milestone) == reward, "a reward is found under its milestone");
    for (const Shared<JSON>& update : data->getJsonArray("updates")) {
        if (update)
            Quest::GetQuestProgressFromChallengeType(update->getString("challenge_type"), *update);
    }
    QuestReward::resetStaticClassData();
    Quest::resetStaticClassData();
}

/// The mutations that a spin brings, in each of the forms that the machines read.
FUZZ_TARGET(spin_mutation)
{
    prepareEngine();
    const Shared<JSON> outcome = JSON::parse(bytes);
    if (!outcome->isValid())
        return;
    try {
        for (const bool inReevaluation : {false, true}) {
            MutationManager manager(inReevaluation);
            manager.setMutationsFromOutcome(outcome, inReevaluation);
            manager.setMutationsFromOutcome(outcome, inReevaluation);
            for (const Shared<StandardMutation>& mutation : manager.standardMutations())
                require(!manager.standardMutations(mutation->type).empty(), "a mutation is found by its type");
            manager.firstStandardMutation();
        }
    } catch (const Fault&) {
        // A value of the wrong shape ends the spin's step that reads it, as in the game.
    }
}

/// A visit to a few machines: pieces split at zero bytes, each machine's data file as it is downloaded followed by a
/// spin of that machine. Each file is registered as a game load registers it, so that, as machines come, the oldest
/// are let go; each spin's bonuses are sorted and read by its machine's rules.
FUZZ_TARGET(game_data)
{
    prepareEngine();
    if (!SlotsPlayer::instance()->progressivePools)
        SlotsPlayer::instance()->progressivePools = makeShared<ProgressivePools>();
    const Ref<SceneObject> host = SceneObject::create();
    host->addComponent<GameState>();
    host->addComponent<BonusGameManager>();

    std::set<std::string> played;
    std::string gameKey;
    for (size_t start = 0, piece = 0; start <= bytes.size(); ++piece) {
        const size_t end = std::min(bytes.find('\0', start), bytes.size());
        const Shared<JSON> json = JSON::parse(bytes.substr(start, end - start));
        start = end + 1;
        if (!json->isValid())
            continue;
        if (piece % 2 == 0) {
            gameKey = registerMachine(json);
            if (!gameKey.empty())
                played.insert(gameKey);
        } else if (!gameKey.empty() && SlotGameData::find(gameKey)) {
            playSpin(gameKey, json);
        }
    }

    // Letting go of every machine leaves nothing of their files behind.
    RecentGameData::resetStaticClassData();
    for (const std::string& key : played)
        require(!SlotGameData::find(key), "a machine let go is no longer held");
    MysteryGift::outcomes.clear();
    destroy(host);
    platform::Engine::current().frame();
}

/// The first byte chooses the bonus that reads the rest: an outcome as the server sends it, beside the pay tables of
/// the machine's data file that it names.
FUZZ_TARGET(bonus_outcome)
{
    prepareEngine();
    if (bytes.empty())
        return;
    const Shared<JSON> json = JSON::parse(bytes.substr(1));
    if (!json->isValid())
        return;
    BonusGamePaytable::populateAll(json->getJsonArray("bonus_game_pay_tables"));
    try {
        const auto outcome = makeShared<SlotOutcome>(json);
        switch (static_cast<unsigned char>(bytes[0]) % 8) {
        case 0:
            WheelOutcome(outcome).getWheelEntriesByOutcome();
            break;
        case 1: {
            const WheelOutcome wheel(outcome, true, 3, false);
            wheel.getWheelRevealsByOutcome();
            for (int round = 0; round < static_cast<int>(wheel.rounds.size()); ++round)
                wheel.getAllPaytableEntriesForRound(round);
            break;
        }
        case 2:
            WheelOutcome(outcome, false, 0, true);
            break;
        case 3:
            PickemOutcome{outcome};
            break;
        case 4:
            MegaWheelOutcome{outcome};
            break;
        case 5:
            CrosswordOutcome{outcome};
            break;
        case 6:
            ThresholdLadderOutcome{outcome};
            FreeSpinsOutcome{outcome};
            break;
        default: {
            const NewBaseBonusGameOutcome picks(outcome, true);
            picks.getRoundPicksAsList();
            picks.totalPicksLeft();
            break;
        }
        }
    } catch (const Fault&) {
        // A bonus whose outcome cannot be read is not played, as in the game.
    }
    BonusGamePaytable::resetStaticClassData();
}

} // namespace casino::fuzz
