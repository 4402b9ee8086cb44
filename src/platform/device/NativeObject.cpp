#include "platform/device/NativeObject.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"

#include <map>

namespace platform {

namespace {

std::map<std::string, NativeObject::Factory>& classes()
{
    static std::map<std::string, NativeObject::Factory> registered;
    return registered;
}

} // namespace

std::shared_ptr<NativeObject> NativeObject::create(const std::string& className, const List<std::string>& arguments)
{
    const auto found = classes().find(className);
    if (found == classes().end()) {
        logError(formatText("The device has no class {0}", className));
        return nullptr;
    }
    return found->second(arguments);
}

bool NativeObject::registerClass(std::string className, Factory factory)
{
    classes()[std::move(className)] = std::move(factory);
    return true;
}

} // namespace platform
