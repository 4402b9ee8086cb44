/*
 * Turns action strings into calls on registered handlers. Handlers enter one map through add, and
 * accepting later finds them by exact name and asks whether the parameter suits them. Whole
 * strings first pass through resolve, which changes their case and splits them, while separate
 * names and parameters go straight to accepting. When no handler accepts, the call does nothing,
 * or returns null or false.
 */
#include "features/promotions/DoSomething.h"

#include "core/time/GameTimer.h"
#include "features/promotions/carousel/CarouselData.h"
#include "media/text/links/SdfTextHyperLinker.h"
#include "platform/base/Strings.h"

#include <map>

namespace casino {

namespace {

struct Call {
    DoSomethingAction* action = nullptr;
    std::string parameter;
};

// The map is built on first use, because REGISTER_ACTION runs during static initialisation, whose
// order across source files is not fixed.
std::map<std::string, std::unique_ptr<DoSomethingAction>>& validStrings()
{
    static std::map<std::string, std::unique_ptr<DoSomethingAction>> actions;
    return actions;
}

DoSomethingAction* accepting(const std::string& name, const std::string& parameter)
{
    const auto found = validStrings().find(name);
    return found != validStrings().end() && found->second->getIsValidParameter(parameter) ? found->second.get()
                                                                                          : nullptr;
}

// Lowercases the parameter along with the name: "Game:Foo" runs "game" with "foo". A string that
// starts with "reward" keeps its case throughout, so its name must already be written exactly.
Call resolve(const std::string& doString)
{
    // A reward's access key is case-sensitive.
    std::string name = doString.starts_with(DoSomething::REWARD_PREFIX) ? doString : toLower(doString);
    Call call;
    if (DoSomething::splitActionString(name, call.parameter))
        call.action = accepting(name, call.parameter);
    return call;
}

} // namespace

// The first handler of a key stays. A second one is dropped, and the result is false.
bool DoSomething::add(const char* key, std::unique_ptr<DoSomethingAction> action)
{
    return validStrings().emplace(key, std::move(action)).second;
}

// Splits at the first colon only, so "a:b:c" gives "a" and "b:c". Without a colon the whole string
// is the name and the parameter is empty, which still counts as success. When only blanks follow
// the colon, the string is left uncut.
bool DoSomething::splitActionString(std::string& actionString, std::string& parameter)
{
    const size_t colon = actionString.find(':');
    parameter.clear();
    if (colon == std::string::npos)
        return true;
    parameter = trim(actionString.substr(colon + 1));
    if (!parameter.empty())
        actionString.resize(colon);
    return !parameter.empty();
}

bool DoSomething::isValidString(const std::string& doString)
{
    return resolve(doString).action != nullptr;
}

bool DoSomething::isValidString(const std::string& name, const std::string& parameter)
{
    return accepting(name, parameter) != nullptr;
}

void DoSomething::now(const std::string& doString)
{
    if (const auto [action, parameter] = resolve(doString); action)
        action->doAction(parameter);
}

void DoSomething::now(const std::string& name, const std::string& parameter)
{
    if (DoSomethingAction* action = accepting(name, parameter))
        action->doAction(parameter);
}

Shared<GameTimer> DoSomething::getTimer(const std::string& doString)
{
    const auto [action, parameter] = resolve(doString);
    return action ? action->getTimer(parameter) : nullptr;
}

bool DoSomething::getIsValidToSurface(const std::string& doString)
{
    const auto [action, parameter] = resolve(doString);
    return action && action->getIsValidToSurface(parameter);
}

bool DoSomething::getIsValidToSurface(const CarouselData& slide)
{
    DoSomethingAction* action = accepting(slide.actionName, slide.actionParameter);
    return action && action->getIsValidToSurface(slide.actionParameter);
}

void DoSomething::onActivateCarouselSlide(const CarouselData& slide)
{
    if (DoSomethingAction* action = accepting(slide.actionName, slide.actionParameter))
        action->onActivateCarouselSlide(slide.actionParameter);
}

void DoSomething::onDeactivateCarouselSlide(const CarouselData& slide)
{
    if (DoSomethingAction* action = accepting(slide.actionName, slide.actionParameter))
        action->onDeactivateCarouselSlide(slide.actionParameter);
}

void SdfTextHyperLinker::runAction(const std::string& action)
{
    DoSomething::now(action);
}

} // namespace casino
