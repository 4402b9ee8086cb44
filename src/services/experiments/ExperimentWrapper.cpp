/*
 * Answers the features' questions about experiments by combining their variables with the player,
 * live data and the rest of the game. The accessors read through lookup(), which remembers an
 * experiment until the next reset, so most rules here only add conditions or convert text to
 * numbers, modes and lists. The display methods draw the developer listing straight from
 * ExperimentManager. They keep their scroll position and the list of legacy experiments in the
 * page state between draws.
 */
#include "services/experiments/ExperimentWrapper.h"

#include "core/data/CustomPlayerData.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/time/GameTimer.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/gui/Gui.h"
#include "services/experiments/ExperimentLinks.h"
#include "services/experiments/ExperimentManager.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/SocialMember.h"

#include <algorithm>

namespace casino {

REGISTER_RESET(ExperimentWrapper);

namespace {

bool hasMissedStarterPack = false;

// Both flags start false to match the empty list, since asking for neither active nor inactive
// experiments yields none.
struct {
    Vec2 variantListScroll;
    OrderedMap<std::string, int> activeExperiments;
    bool prevActive = false;
    bool prevInactive = false;
} page;

Gui::Look cell(float width, bool isHiRes, Color color)
{
    return {.width = isHiRes ? 2 * width : width, .color = color};
}

// Covers the pattern that getGameExperimentName builds, for three platforms whichever one is
// running.
bool isLobbyExperiment(const std::string& name)
{
    return name.starts_with("mvlm_ios_game_") || name.starts_with("mvlm_android_game_")
        || name.starts_with("mvlm_kindle_game_");
}

} // namespace

int ExperimentWrapper::BuyPageBooster::startTimeInSecs()
{
    return windowEnd("buy_page_event_start_time");
}

int ExperimentWrapper::BuyPageBooster::endTimeInSecs()
{
    return windowEnd("buy_page_event_end_time");
}

// Serves the start as well as the end. Both texts must be set, or each answers 0, so a
// half-configured window has no times. The conversion gives seconds from now, and adding the
// current time makes it absolute: 3600 seconds ahead at time 1000000 gives 1003600.
int ExperimentWrapper::BuyPageBooster::windowEnd(const char* variable)
{
    if (lookup().text("buy_page_event_start_time").empty() || lookup().text("buy_page_event_end_time").empty())
        return 0;
    return GameTimer::convertDateTimeStringToSecondsFromNow(lookup().text(variable)) + GameTimer::currentTime();
}

// PurchaseMultiplier takes precedence: while the player is in it, this experiment is off even when
// enabled.
bool ExperimentWrapper::BuyUpsellRebuy::isInExperiment()
{
    return lookup().isEnabled() && !PurchaseMultiplier::isInExperiment();
}

ExperimentWrapper::Ftue::FtueMode ExperimentWrapper::Ftue::currentMode()
{
    const std::string experience = lookup().text("experience");
    if (experience == "direct")
        return FtueMode::AUTO_SELECT;
    if (experience == "select")
        return FtueMode::ON_LOAD_SELECT;
    // An unknown text ends as NONE, and so does an absent experiment, whose text reads as empty.
    return experience == "play_then_select" ? FtueMode::PLAY_THEN_SELECT : FtueMode::NONE;
}

// The incentive grows by rewardSchedule() after each full group of installs. With a base of 100, a
// schedule of 50, groups of 5 and at most 2 escalations, 5 invites give 100, 6 give 150, and 16
// make 3 steps, capped to 2, giving 200.
int64_t ExperimentWrapper::IncentivizedInviteLite::getIncentiveAmountForNextInstall(int numInvites)
{
    // Keeps the division below from dividing by zero, and gives the plain base amount when no
    // escalation is configured.
    if (numInvites <= 0 || rewardSchedule() <= 0 || installsUntilNextEscalation() <= 0)
        return baseIncentiveAmount();
    int64_t steps = (numInvites - 1) / installsUntilNextEscalation();
    // A maximum of 0 or less means no cap.
    if (maxEscalations() > 0)
        steps = std::min<int64_t>(steps, maxEscalations());
    return baseIncentiveAmount() + steps * rewardSchedule();
}

List<std::string> ExperimentWrapper::PlayerLoveWeek::eventImages()
{
    List<std::string> images;
    const int days = ExperimentLinks::loveWeekLength();
    for (int day = 0; day < days; ++day)
        images.push_back(lookup().text(formatText("day{0}_event_image", day)));
    return images;
}

bool ExperimentWrapper::RainyDay::shouldShowMaintenance()
{
    constexpr int lowestLevel = 8;
    // The level is read only when maintenance is enabled, and the player must then have a social
    // member. An unset "has showed" value defaults to true, so the notice appears only after it
    // has been stored as false.
    return isMaintenanceEnabled() && PlayerIdentity::instance()->socialMember->experienceLevel >= lowestLevel
        && !CustomPlayerData::getBool("rainy_day_maintenance_has_showed", true);
}

int ExperimentWrapper::SegmentedDynamicMOTD::uniqueId()
{
    return experimentData() ? experimentData()->getHashCode() : 0;
}

bool ExperimentWrapper::SneakPreview::isInExperiment()
{
    // When live data names no requirement, the player needs VIP level 100.
    return lookup().isEnabled()
        && PlayerIdentity::instance()->vipNewLevel >= Data::liveData->getInt("SNEAK_PREVIEW_VIP_REQUIREMENT", 100);
}

bool ExperimentWrapper::StarterPackIrka::isInExperiment()
{
    // The exchange runs only when the data is missing, so the warning comes once per session
    // however often this is asked.
    if (!experimentData() && !std::exchange(hasMissedStarterPack, true))
        logWarning("_experimentData is null");
    // The offer also needs a package that can be found, so a missing or unknown package name turns
    // it off.
    return lookup().isEnabled() && !PlayerIdentity::instance()->isPayerMobile && creditPackage();
}

Shared<PurchasablePackage> ExperimentWrapper::StarterPackIrka::creditPackage()
{
    return experimentData() ? ExperimentLinks::packageNamed(creditPackageName()) : nullptr;
}

List<float> ExperimentWrapper::Tournaments::prizePlaceMultipliers()
{
    // There are three places whatever the text holds: "50,30,20" gives 0.5, 0.3 and 0.2, while
    // "60,x" gives 0.6, 0 and 0. Entries past the third are ignored.
    List<float> shares(3, 0.0f);
    const List<std::string> percents = split(lookup().text("winner_distribution"), ',');
    for (int place = 0; shares.hasIndex(place) && percents.hasIndex(place); ++place)
        shares[place] = static_cast<float>(tryParseInt(percents[place]).value_or(0)) / 100.0f;
    return shares;
}

bool ExperimentWrapper::VOZChallenges::isInExperiment()
{
    // Asking also refreshes unlockLevel, even when the experiment is not enabled. Without data the
    // earlier level stays.
    if (experimentData())
        unlockLevel = levelLock();
    return lookup().isEnabled();
}

bool ExperimentWrapper::WatchToEarn::isInExperiment()
{
    // Live data picks the source at each call, so the answer can switch between the two
    // experiments while the game runs.
    return Data::liveData->getBool("W2E_USE_IRKA_AS_SOURCE") ? lookup().isEnabled() : WatchToEarnOld::isInExperiment();
}

bool ExperimentWrapper::LobbyGames::isGameEarlyAccess(const std::string& gameKey)
{
    const std::optional<std::string> earlyAccessKey = ExperimentLinks::earlyAccessGameKey();
    // An absent early access key equals no game key, not even an empty one.
    return earlyAccessKey == gameKey;
}

std::string ExperimentWrapper::LobbyGames::getGameExperimentName(const std::string& gameKey)
{
    return formatText("mvlm_{0}_game_{1}", PLATFORM, gameKey);
}

void ExperimentWrapper::displayVariants(
    bool active, bool inactive, bool showLobbies, bool isHiRes, const std::string& filter)
{
    // These named objects hold their layout groups open until the method returns, so both lists
    // are drawn in one scrolling column.
    const Gui::ScrollView scrollView(page.variantListScroll);
    const Gui::Column column;
    displayLegacyExperiments(active, inactive, showLobbies, isHiRes, filter);
    displayIrkaExperiments(isHiRes, filter);
}

void ExperimentWrapper::displayLegacyExperiments(
    bool active, bool inactive, bool showLobbies, bool isHiRes, const std::string& filter)
{
    // Only a change of these two switches rebuilds the sorted list. The text and lobby filters are
    // applied at each draw instead, so typing a filter does not rebuild it.
    if (active != page.prevActive || inactive != page.prevInactive) {
        page.activeExperiments = ExperimentManager::getExperimentDictionary(active, inactive);
        page.prevActive = active;
        page.prevInactive = inactive;
    }
    for (const auto& [name, variant] : page.activeExperiments) {
        if (containsText(name, filter) && (showLobbies || !isLobbyExperiment(name)))
            displayVariant(name, variant, isHiRes);
    }
}

void ExperimentWrapper::displayVariant(const std::string& experimentName, int variant, bool isHiRes)
{
    const Gui::Row row;
    Gui::label(experimentName, cell(200, isHiRes, Color::black()));
    Gui::label(std::to_string(variant), cell(50, isHiRes, Color::blue()));
}

// Only the text filter applies here: the active, inactive and lobby switches concern the legacy
// list alone.
void ExperimentWrapper::displayIrkaExperiments(bool isHiRes, const std::string& filter)
{
    for (const auto& [name, experiment] : ExperimentManager::IrkaExperiments()) {
        if (!containsText(name, filter))
            continue;
        // Declared inside the loop and after the filter, so each experiment shown gets a row of
        // its own and a skipped one leaves no empty row.
        const Gui::Row row;
        Gui::label(name, cell(200, isHiRes, Color::black()));
        for (const std::string& variable : experiment->getVarList()) {
            Gui::label(variable, cell(100, isHiRes, Color::blue()));
            Gui::label(experiment->getIrkaVarWithDefault(variable, ""), cell(100, isHiRes, Color::green()));
        }
    }
}

void ExperimentWrapper::resetStaticClassData()
{
    page.activeExperiments.clear();
    // Lets the missing-data warning appear once more in the next session.
    hasMissedStarterPack = false;
}

} // namespace casino
