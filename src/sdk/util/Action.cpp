#include "sdk/util/Action.h"

#include "sdk/logging/Logger.h"

namespace sdk {

bool runGuarded(std::string_view what, const Action& action)
{
    try {
        action();
        return true;
    } catch (...) {
        static Logger& log = Logger::named("sdk.Action");
        log.Error(ExceptionPtr::current(), "{0} threw an exception.", std::string(what));
        return false;
    }
}

} // namespace sdk
