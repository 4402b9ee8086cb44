/*
 * Runs the game server inside the process: a request passes from the HTTP server through the
 * disturber to one world, and tests reach that same world through the members here. Requests and
 * those calls take one mutex in turn. Work on players or on the store's keys also runs in a world
 * transaction.
 */
#include "standin/StandIn.h"

#include "platform/base/SecureRandom.h"
#include "platform/base/Strings.h"
#include "platform/base/SystemClock.h"
#include "standin/backend/AppStore.h"
#include "standin/core/Refusal.h"
#include "standin/core/Registry.h"
#include "standin/core/Router.h"
#include "standin/http/Disturber.h"
#include "standin/http/HttpServer.h"
#include "standin/slots/Machine.h"

#include <algorithm>
#include <cstring>

namespace standin {

namespace {

uint64_t unpredictableSeed()
{
    uint64_t seed = 0;
    std::memcpy(&seed, secureRandomBytes(sizeof seed).data(), sizeof seed);
    return seed;
}

int64_t systemSeconds()
{
    return systemNow().unixSeconds();
}

} // namespace

struct StandIn::Parts {
    // The HTTP server is built after the mutex, world and disturber that its handler reaches
    // through this, so no request can meet an unbuilt member.
    explicit Parts(const Options& options)
        : world(options.contentFolder, options.dataFolder, options.seed.value_or(unpredictableSeed()),
              options.clock ? options.clock : systemSeconds)
        , http(options.port, [this](const Request& request) { return serve(request); })
    {
    }

    // The lock is taken inside the callback, so a request that the disturber holds back does not
    // keep the world from other requests or from tests.
    Response serve(const Request& request)
    {
        return disturber.pass(request, [&] {
            const std::lock_guard lock(mutex);
            return answer(world, request);
        });
    }

    std::mutex mutex;
    World world;
    Disturber disturber;
    // Last, so that its threads end before what they use goes.
    HttpServer http;
};

StandIn::StandIn(Options options)
{
    // Features that clash should stop the start, not the first request.
    Registry::instance();
    parts = std::make_unique<Parts>(options);
    parts->world.keepJournal(options.journalLength);
    parts->world.testers = options.testers;
    // A new signing key is made only when the store holds no public key, so data kept from an
    // earlier run goes on with its old key.
    parts->world.transact([&] {
        parts->world.keepClockAhead(options.clockAhead);
        AppStore::keepSigningKey(parts->world);
    });
}

// Strips one unit letter, if there is one, and multiplies the number before it: "90m" gives 90 *
// 60 = 5400. Signs, fractions, a lone "d" and mixed forms such as "1d12h" give nothing.
std::optional<int64_t> StandIn::secondsIn(const std::string& text)
{
    static const std::pair<char, int64_t> units[] = {{'d', 86'400}, {'h', 3'600}, {'m', 60}, {'s', 1}};
    int64_t unit = 1;
    std::string digits = text;
    for (const auto& [letter, seconds] : units) {
        if (!digits.empty() && digits.back() == letter) {
            digits.pop_back();
            unit = seconds;
            break;
        }
    }
    const bool isWhole = !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    const std::optional<int64_t> count = isWhole ? tryParseLong(digits) : std::nullopt;
    // The limit is 3650 days counted in the given unit, such as 87600 for hours. It is checked
    // before the multiplication, so the product cannot overflow.
    if (!count || *count < 0 || *count > int64_t{3650} * 86'400 / unit)
        return std::nullopt;
    return *count * unit;
}

// Delayed requests are let go first, because the HTTP server's threads must end while parts is
// being destroyed.
StandIn::~StandIn()
{
    calm();
}

int StandIn::port() const
{
    return parts->http.port();
}

std::string StandIn::url() const
{
    return parts->http.url();
}

void StandIn::seed(uint64_t seed)
{
    const std::lock_guard lock(parts->mutex);
    parts->world.dice = Dice(seed);
}

int64_t StandIn::now() const
{
    const std::lock_guard lock(parts->mutex);
    return parts->world.now();
}

void StandIn::advanceClock(int64_t seconds)
{
    const std::lock_guard lock(parts->mutex);
    parts->world.advanceClock(seconds);
}

void StandIn::overrideTables(const DataNode& overlay)
{
    const std::lock_guard lock(parts->mutex);
    parts->world.overrideTables(overlay);
}

void StandIn::priceMachinesAhead()
{
    const std::lock_guard lock(parts->mutex);
    parts->world.priceMachinesAhead();
}

void StandIn::prepareMachine(const std::string& key)
{
    const std::lock_guard lock(parts->mutex);
    try {
        parts->world.machine(key);
    } catch (const Refusal&) {
        // A machine that the server does not have is refused to the client that asks for it, as ever.
    }
}

bool StandIn::hasPricedEveryMachine() const
{
    const std::lock_guard lock(parts->mutex);
    return parts->world.hasPricedEveryMachine();
}

StandIn::Names StandIn::machineKeys() const
{
    const std::lock_guard lock(parts->mutex);
    Names keys;
    for (const auto& [key, record] : parts->world.content.machines().members())
        keys.push_back(key);
    return keys;
}

StandIn::Names StandIn::forceables(const std::string& machine) const
{
    const std::lock_guard lock(parts->mutex);
    return parts->world.machine(machine).generatorNames();
}

void StandIn::force(const std::string& machine, const std::string& name)
{
    const std::lock_guard lock(parts->mutex);
    // Checked before anything is stored, so an unknown name throws and leaves the steering as it
    // was.
    if (!parts->world.machine(machine).canForce(name))
        throw Fault(machine + " has nothing called " + name);
    parts->world.steering[machine]["names"].push(name);
}

void StandIn::forceStops(const std::string& machine, const List<int>& stops)
{
    const std::lock_guard lock(parts->mutex);
    // Assigned rather than pushed: a second call replaces the stops of the first, while forced
    // names add up.
    parts->world.steering[machine]["stops"] = stops;
}

void StandIn::disturb(Disturbance disturbance)
{
    parts->disturber.add(std::move(disturbance));
}

void StandIn::calm()
{
    parts->disturber.clear();
}

int64_t StandIn::credits(const std::string& playerId) const
{
    int64_t credits = 0;
    withPlayer([&](Player& player) { credits = player.credits(); }, playerId);
    return credits;
}

void StandIn::setCredits(int64_t credits, const std::string& playerId)
{
    withPlayer([&](Player& player) { player.record["credits"] = credits; }, playerId);
}

void StandIn::raise(const std::string& type, DataNode event, const std::string& playerId)
{
    withPlayer([&](Player& player) { player.raise(type, event); }, playerId);
}

// The result is empty when the record cannot be signed.
std::string StandIn::storeSignature(const std::string& record) const
{
    const std::lock_guard lock(parts->mutex);
    std::string signature;
    parts->world.transact([&] { signature = AppStore::signatureOf(parts->world, record); });
    return signature;
}

// Distrust puts the public key of an unrelated new pair in place of the store's own, so signatures
// are still made but no longer verify. The private key stays, and trust derives the matching
// public key from it again.
void StandIn::trustStore(bool trusted)
{
    const std::lock_guard lock(parts->mutex);
    parts->world.transact([&] { AppStore::trust(parts->world, trusted); });
}

// The mutex is held while work runs and is not recursive, so work must use the Player it is given
// and not call a member of StandIn that locks. With no such player the Fault is thrown before work
// starts.
void StandIn::withPlayer(const std::function<void(Player&)>& work, const std::string& playerId) const
{
    const std::lock_guard lock(parts->mutex);
    World& world = parts->world;
    world.transact([&] {
        std::optional<Player> player = Player::find(world, playerId.empty() ? world.latestPlayerId : playerId);
        if (!player)
            throw Fault("The stand-in knows no such player");
        work(*player);
    });
}

List<DataNode> StandIn::received(const std::string& kind) const
{
    const std::lock_guard lock(parts->mutex);
    return parts->world.notes(kind);
}

void StandIn::keepJournal(int length)
{
    const std::lock_guard lock(parts->mutex);
    parts->world.keepJournal(length);
}

} // namespace standin
