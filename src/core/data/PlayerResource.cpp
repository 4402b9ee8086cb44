/*
 * Holds the player's resources by name and passes each change through one path:
 * checkResourceChange logs it and gives the new amount, which is then copied to the player's
 * record and shown on the meters. Credits are also tied to CreditLedger, which is told of
 * collected and claimed amounts and supplies the balance that a spend is checked against. A reset
 * drops the resources, but the change log lasts until shutdown.
 */
#include "core/data/PlayerResource.h"

#include "core/data/CreditLedger.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/data/PlayerCounters.h"
#include "core/data/ServerLink.h"
#include "platform/base/Format.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Time.h"

namespace casino {

namespace {

// While the ledger's expected balance reads this, spends are not compared; while ServerLink's
// credits read this, claims are not entered in the ledger.
constexpr int64_t unknownBalance = -1;

OrderedMap<std::string, Shared<PlayerResource>> resources;

void forgetResourceChanges()
{
    PlayerResource::changeLog.clear();
}

// The amount is the balance before the transaction, not after it. The oldest entries go first when
// the log is too long.
void record(const std::string& type, int64_t amount, int64_t transaction, const std::string& reason, Color color)
{
    auto& log = PlayerResource::changeLog;
    while (log.count() > PlayerResource::MAX_LOG_COUNT)
        log.removeAt(0);
    log.push_back({type, Time::realTime(), transaction, amount, reason, color});
}

void reportDesync(int64_t amount, int64_t serverAmount)
{
    Data::showIssue(
        formatText("Coins desync detected on mobile client: expected {0}, server {1}. QA should report this.", amount,
            serverAmount));
    record(PlayerResource::CREDITS, amount, serverAmount - amount, "desync fix", Color::red());
}

bool isRemoteLoggingOn()
{
    // Credits may be added before the live data has come, so its absence means off.
    return Data::liveData && Data::liveData->getBool("PLAYER_RESOURCE_LOGGING", false);
}

} // namespace

REGISTER_RESET(PlayerResource);
REGISTER_SHUTDOWN(forgetResourceChanges);

List<PlayerResource::PlayerResourceLog> PlayerResource::changeLog;

PlayerResource::PlayerResource(std::string keyName)
    : keyName(std::move(keyName))
{
}

// An existing resource is returned with its own amount, and the one passed is ignored. A new one
// gets its amount through add, so it is logged as "game start" but not reported as winnings.
Shared<PlayerResource> PlayerResource::createResource(const std::string& keyName, int64_t amount)
{
    if (const Shared<PlayerResource> existing = resources.valueOr(keyName)) {
        logError("Trying to create a resource that already exists " + keyName);
        return existing;
    }

    const Shared<PlayerResource> resource = makeShared<PlayerResource>(keyName);
    resource->add(amount, "game start", false, false);
    return resources.set(keyName, resource);
}

int64_t PlayerResource::add(
    int64_t value, const std::string& reason, bool playCreditsRollupSound, bool reportToGameCenterManager)
{
    // At the top level experience is dropped here, before anything is logged or shown.
    if (keyName == XP && PlayerCounters::isAtMaxLevel())
        return amount;

    const bool isWin = keyName == CREDITS && value > 0;
    if (isWin && isRemoteLoggingOn())
        ServerLink::logInfo("Player Resource Log", formatText("Added {0} {1}", value, keyName), reason);

    amount = checkResourceChange(keyName, amount, value, reason);
    // The meters are given only the resource's name, not its amount, so the player's record is
    // updated first.
    syncSocialMember();
    updateUI(playCreditsRollupSound);
    if (isWin && reportToGameCenterManager)
        PlayerCounters::reportWinnings(value);
    PlayerCounters::invalidateProgress();
    return amount;
}

int64_t PlayerResource::collect(int64_t value, PrizeSource source, const std::string& reason,
    bool playCreditsRollupSound, bool reportToGameCenterManager)
{
    if (keyName == CREDITS)
        CreditLedger::collect(value, source);
    return add(value, reason, playCreditsRollupSound, reportToGameCenterManager);
}

int64_t PlayerResource::addClaimed(
    int64_t value, int batch, const std::string& reason, bool playCreditsRollupSound, bool reportToGameCenterManager)
{
    if (value <= 0)
        return amount;
    // Before the credits are added, so that the balance expected holds them at the moment the shown one does.
    if (keyName == CREDITS && ServerLink::credits() != unknownBalance)
        CreditLedger::claimWith(batch, value, reason);
    return add(value, reason, playCreditsRollupSound, reportToGameCenterManager);
}

int64_t PlayerResource::addClaimed(int64_t value, const std::function<void()>& queueClaim, const std::string& reason,
    bool playCreditsRollupSound, bool reportToGameCenterManager)
{
    // batchOf is called to make the argument, before the other overload checks the value, so it is
    // reached even when the value is zero.
    return addClaimed(
        value, CreditLedger::batchOf(queueClaim), reason, playCreditsRollupSound, reportToGameCenterManager);
}

// The balance may go below zero; that is logged as a warning and the amount is kept.
int64_t PlayerResource::subtract(int64_t value, const std::string& reason)
{
    amount = checkResourceChange(keyName, amount, -value, reason);
    syncSocialMember();
    if (amount < 0)
        logWarning(formatText("resource:{0} has value less than zero:{1}", keyName, amount));
    updateUI(false);
    PlayerCounters::invalidateProgress();
    return amount;
}

void PlayerResource::syncSocialMember() const
{
    PlayerCounters::record(keyName, amount);
}

void PlayerResource::updateUI(bool playCreditsRollupSound) const
{
    PlayerCounters::show(keyName, playCreditsRollupSound);
}

// A spend of credits starts from the ledger's balance when it is known, not from the one held
// here. With 500 held, 450 expected and 100 spent, the log gets a red entry of -50 for the
// difference and a black one of -100 from 450, and the result is 350. Had both been 450, the spend
// would be logged in green. Gains and other resources are not compared.
int64_t PlayerResource::checkResourceChange(
    const std::string& resourceType, int64_t amount, int64_t transaction, const std::string& reason)
{
    Color color = Color::black();
    const int64_t serverAmount = CreditLedger::expected();
    if (resourceType == CREDITS && transaction < 0 && serverAmount != unknownBalance) {
        if (amount == serverAmount)
            color = Color::green();
        else
            reportDesync(amount, serverAmount);
        amount = serverAmount;
    }

    record(resourceType, amount, transaction, reason, color);
    return amount + transaction;
}

void PlayerResource::logServerCredits(int64_t serverAmount)
{
    // Syncs in a row leave a single entry, and an empty log stays empty.
    if (!changeLog.empty() && changeLog.back().reason != SERVER_SYNC_REASON)
        record(CREDITS, serverAmount, 0, SERVER_SYNC_REASON, Color::black());
}

void PlayerResource::displayLog(bool isHiRes)
{
    PlayerCounters::displayLog(isHiRes);
}

void PlayerResource::resetStaticClassData()
{
    resources.clear();
}

} // namespace casino
