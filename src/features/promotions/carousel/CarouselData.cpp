/*
 * Keeps the lobby carousel's slides in shared static lists and moves them between shown and
 * waiting. At login a default slide goes up first, then a routine downloads the slide file and
 * populateAll replaces the lists with its records. Features later switch slides on and off with
 * activate and deactivate. Changes to the active list reach the screen through prepData, which
 * sorts it, rebuilds the looped list and restarts the carousel, so code that alters the active
 * list must call it afterwards.
 */
#include "features/promotions/carousel/CarouselData.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/carousel/CarouselPanelQade.h"
#include "features/promotions/carousel/LobbyCarousel.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/net/WebRequest.h"
#include "platform/routines/RoutineRunner.h"
#include "server/Server.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/SocialMember.h"
#include "store/sales/BRAQAction.h"

#include <algorithm>

namespace casino {

REGISTER_RESET(CarouselData);

namespace {

constexpr const char* defaultImageDesign =
    R"({"x": 457, "y": 117, "z": 0, "width": 914, "height": 234, "url": "JXT_Logo_BG.jpg"})";

// Erases every entry equal to the slide and does nothing when there is none, so callers need not
// check first.
void remove(List<Shared<CarouselData>>& list, const Shared<CarouselData>& slide)
{
    std::erase(list, slide);
}

} // namespace

// Adds to the active list without calling prepData; callers do that once their own changes are
// complete. The isDefault flag makes getIsValid pass whatever the "buycoins" action says, and
// keeps the slide in place when its picture fails.
Shared<CarouselData> CarouselData::createDefaultSlide()
{
    const auto slide = makeShared<CarouselData>();
    slide->type = Type::CUSTOM;
    slide->setAction("buycoins");
    slide->isDefault = true;
    slide->imageData = List<Shared<JSON>>{JSON::parse(defaultImageDesign)};
    slide->isActive = true;
    active.push_back(slide);
    return slide;
}

Shared<CarouselData> CarouselData::createFromRecord(const Shared<JSON>& record)
{
    const auto slide = makeShared<CarouselData>();
    slide->isPlatformEnabled = record->getBool("enable_android");
    slide->isAdminToolActive = record->getBool("active");
    // A record without a type gets -1, which is DEFAULT. Numbers outside the enum are stored too
    // and take the default branch in getIsValid.
    slide->type = static_cast<Type>(record->getInt("type", -1));
    slide->sortIndex = record->getInt("sort_index");
    // A time below a second, negative ones too, would leave the slide the frame after it came.
    const int seconds = record->getInt("display_seconds");
    slide->seconds = seconds < 1 ? DISPLAY_SECONDS_DEFAULT : seconds;
    slide->setAction(record->getString("action"));
    slide->texts = {record->getString("text1"), record->getString("text2")};
    slide->imageUrls = {record->getString("image1"), record->getString("image2")};
    slide->textData = record->getJsonArray("texts", true);
    slide->imageData = record->getJsonArray("images", true);
    // Must come after the flags, type and action are filled in, because getIsValid reads them.
    slide->isActive = slide->getIsValid();
    (slide->isActive ? active : inactive).push_back(slide);
    return slide;
}

void CarouselData::setAction(const std::string& text)
{
    actionString = text;
    actionName = text;
    std::string parameter;
    // The split works on actionName in place. When it reports failure, the whole text is put back
    // as the name and the parameter is emptied, so nothing from an earlier action remains.
    if (DoSomething::splitActionString(actionName, parameter))
        actionParameter = parameter;
    else {
        actionName = text;
        actionParameter.clear();
    }
}

bool CarouselData::getIsValid()
{
    // Tested before the login check, so the default slide can show when no player is logged in,
    // while other slides cannot.
    if (isDefault)
        return true;
    if (!SlotsPlayer::isLoggedIn || !isAdminToolActive || !isPlatformEnabled)
        return false;
    switch (type) {
    case Type::QADE:
        return ExperimentWrapper::QadeXPromo::isInExperiment() && CarouselPanelQade::isValid;
    case Type::NEXT_UNLOCK: {
        const Shared<SlotsPlayer> player = SlotsPlayer::instance();
        return player && player->socialMember
            && LobbyGame::getNextUnlocked(player->socialMember->experienceLevel) != nullptr;
    }
    case Type::TARGETED_SALE:
        // The file's own action text is replaced, so lookups by action find this slide under
        // "targeted_sale". This is why the method is not const.
        setAction("targeted_sale");
        return BRAQAction::findTargetedSale() != nullptr;
    default:
        return DoSomething::getIsValidToSurface(*this);
    }
}

// Does not consult getIsValid; the caller decides that the slide may show. A slide that is already
// active returns early, without prepData even when shouldPrep is true. Pass false when activating
// several slides, then call prepData once.
void CarouselData::activate(bool shouldPrep)
{
    // A slide shown twice would take two pages of the carousel.
    const Shared<CarouselData> self(this);
    if (active.contains(self))
        return;
    active.push_back(self);
    remove(inactive, self);
    isActive = true;
    if (SlotsPlayer::isLoggedIn)
        DoSomething::onActivateCarouselSlide(*this);
    if (shouldPrep)
        prepData();
}

// Adds to the inactive list without looking for the slide there, so a caller must not repeat the
// call for a slide already taken out. While testers view all slides it does nothing, and isActive
// stays true.
void CarouselData::deactivate()
{
    if (isTestViewing)
        return;
    const Shared<CarouselData> self(this);
    inactive.push_back(self);
    remove(active, self);
    isActive = false;
    if (SlotsPlayer::isLoggedIn)
        DoSomething::onDeactivateCarouselSlide(*this);
    // The default slide is added before prepData, so the carousel is never rebuilt from an empty
    // list here.
    if (active.empty())
        createDefaultSlide();
    prepData();
}

std::string CarouselData::getTrackingInfo(int page) const
{
    return formatText("Type: {0}, Action: {1}, Page: {2}", enumName(type), actionString, page);
}

void CarouselData::loginInit()
{
    createDefaultSlide();
    prepData();
    RoutineRunner::instance()->StartCoroutine(getDataFromS3());
}

// Equal sort indexes keep their order because the sort is stable. With more than one slide, the
// looped list gets a copy of the last slide in front and of the first at the end: A, B, C becomes
// C, A, B, C, A. A single slide is left alone.
void CarouselData::prepData()
{
    std::stable_sort(active.begin(), active.end(),
        [](const Shared<CarouselData>& a, const Shared<CarouselData>& b) { return sortByIndex(a, b) < 0; });
    looped = active;
    if (looped.count() > 1) {
        // Taken before the insert, after which the front would be the copy of the last slide.
        const Shared<CarouselData> first = looped.front();
        looped.insert(looped.begin(), looped.back());
        looped.push_back(first);
    }
    if (const Held<LobbyCarousel> carousel = LobbyCarousel::instance())
        carousel->init();
}

// Runs in two steps: a small version file names the data file to fetch. Any failure logs and ends
// the routine with the lists untouched, so the default slide from loginInit stays up.
Routine CarouselData::getDataFromS3()
{
    if (versionUrl.empty()) {
        logError("No versionUrl provided for carousel data.");
        co_return;
    }
    const Shared<WebRequest> request = Server::getRequestWWW(versionUrl);
    co_yield request;
    if (request->failed()) {
        logError("Error getting carousel data version from " + versionUrl + "\n" + request->error());
        co_return;
    }
    const std::string version = trim(request->text());
    if (version.empty()) {
        logError("No contents in carousel data version request.");
        co_return;
    }
    // If versionUrl ends in "version.txt" and the file holds "42", the data is fetched from the
    // same place as "42.txt". The trim above keeps a trailing line break out of that name.
    const std::string dataUrl = replaceAll(versionUrl, "version.txt", version + ".txt");
    co_yield RoutineRunner::instance()->StartCoroutine(
        Server::attemptRequest(dataUrl, std::nullopt, "", S3_DATA_RESPONSE_KEY, false, "", true));
    const Shared<JSON> data = Server::getResponseData(S3_DATA_RESPONSE_KEY, true);
    if (!data)
        logError("No contents in carousel data request.");
    else
        populateAll(data);
}

void CarouselData::populateAll(const Shared<JSON>& data)
{
    looped.clear();
    // Also drops the default slide made at login; it returns below only if no record became
    // active.
    active.clear();
    inactive.clear();
    for (const Shared<JSON>& record : data->getJsonArray("slides")) {
        if (record && !record->getKeyList().empty())
            createFromRecord(record);
    }
    if (active.empty())
        createDefaultSlide();
    prepData();
}

void CarouselData::activateAll()
{
    if (!Data::debugMode)
        return;
    // Set before the slides are activated, so that deactivate leaves them shown.
    isTestViewing = true;
    // Collected first because activate erases from the inactive list, which would break a loop
    // running over it.
    List<Shared<CarouselData>> custom;
    for (const Shared<CarouselData>& slide : inactive) {
        if (slide->type == Type::CUSTOM)
            custom.push_back(slide);
    }
    for (const Shared<CarouselData>& slide : custom)
        slide->activate(false);
    prepData();
}

Shared<CarouselData> CarouselData::findActiveByAction(const std::string& action)
{
    return findByAction(action, active);
}

Shared<CarouselData> CarouselData::findInactiveByAction(const std::string& action)
{
    return findByAction(action, inactive);
}

Shared<CarouselData> CarouselData::findByAction(const std::string& action, const List<Shared<CarouselData>>& list)
{
    for (const Shared<CarouselData>& slide : list) {
        if (slide->actionString == action)
            return slide;
    }
    return nullptr;
}

int CarouselData::sortByIndex(const Shared<CarouselData>& a, const Shared<CarouselData>& b)
{
    // Compares instead of subtracting, which could overflow for indexes far apart.
    return a->sortIndex < b->sortIndex ? -1 : a->sortIndex > b->sortIndex ? 1 : 0;
}

bool CarouselData::isSafeResourceName(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find(':') != std::string::npos)
        return false;
    // Backslashes count as separators, and only a whole part equal to ".." is refused:
    // "a\..\b.png" fails, while "a..b.png" passes.
    for (const std::string& part : split(replaceAll(name, "\\", "/"), '/')) {
        if (part == "..")
            return false;
    }
    return true;
}

void CarouselData::resetStaticClassData()
{
    looped.clear();
    active.clear();
    inactive.clear();
    // Left set, this would keep deactivate from removing slides after the reset.
    isTestViewing = false;
}

} // namespace casino
