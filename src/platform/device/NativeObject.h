#pragma once

#include "platform/base/List.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// An object of one of the device's own application classes, made and called by name, as the app reaches its
/// plug-ins. On this platform each such class is a local stand-in that registers itself under the plug-in's name.
class NativeObject {
public:
    using Factory = std::function<std::shared_ptr<NativeObject>(const List<std::string>& arguments)>;

    virtual ~NativeObject() = default;

    /// Null, and a logged error, when the device has no class of that name.
    static std::shared_ptr<NativeObject> create(const std::string& className, const List<std::string>& arguments);

    /// Answers as text: empty for a method that gives nothing, "true" or "false" for one that gives a bool. An
    /// unknown method logs an error and gives nothing.
    virtual std::string call(const std::string& method, const List<std::string>& arguments) = 0;
    std::string call(const std::string& method) { return call(method, {}); }
    bool callBool(const std::string& method) { return call(method, {}) == "true"; }

    static bool registerClass(std::string className, Factory factory);
};

} // namespace platform

/// Makes a class of this file known to NativeObject::create under that name.
#define REGISTER_NATIVE_CLASS(NAME, TYPE)                                                                              \
    [[maybe_unused]] static const bool nativeClassRegistered_##TYPE = ::platform::NativeObject::registerClass(         \
        NAME, [](const ::platform::List<std::string>& arguments) { return std::make_shared<TYPE>(arguments); })
