#include "standin/core/Registry.h"

#include "standin/protocol/GameWire.h"
#include "standin/protocol/Gateway.h"

namespace standin {

namespace {

std::multimap<std::string, Registry::Installer>& installers()
{
    static std::multimap<std::string, Registry::Installer> byName;
    return byName;
}

} // namespace

const Registry& Registry::instance()
{
    static const Registry registry = [] {
        Registry installed;
        for (const auto& [name, install] : installers())
            install(installed);
        return installed;
    }();
    return registry;
}

bool Registry::addFeature(const char* name, Installer install)
{
    installers().emplace(name, install);
    return true;
}

void Registry::get(const std::string& path, RouteHandler handler)
{
    addRoute("GET " + path, std::move(handler));
}

void Registry::gameCall(const std::string& path, CallHandler handler)
{
    addRoute("POST " + path, [handler](World& world, const Request& request) {
        return GameWire::reply(handler(world, request, GameWire::readSignedForm(world, request)));
    });
}

void Registry::service(const std::string& path, CallHandler handler)
{
    // The service client sends its method in a header, so one route serves both.
    const RouteHandler route = [handler](World& world, const Request& request) {
        return Gateway::reply(request, handler(world, request, Gateway::readBody(request)));
    };
    addRoute(std::string("POST ") + Gateway::pathPrefix + path, route);
    addRoute(std::string("GET ") + Gateway::pathPrefix + path, route);
}

void Registry::addRoute(const std::string& key, RouteHandler handler)
{
    if (!routes.emplace(key, std::move(handler)).second)
        throw Fault("Two features serve " + key);
}

void Registry::action(const std::string& type, ActionHandler handler)
{
    if (!actions.emplace(type, std::move(handler)).second)
        throw Fault("Two features handle the action " + type);
}

void Registry::developerAction(const std::string& type, ActionHandler handler)
{
    action(type, [type, handler](Player& player, const DataNode& action) {
        Testers::require(player, type);
        handler(player, action);
    });
}

const Registry::RouteHandler* Registry::findRoute(const Request& request) const
{
    std::string key = request.method + " " + request.path;
    if (const auto exact = routes.find(key); exact != routes.end())
        return &exact->second;
    for (; !key.empty(); key.pop_back()) {
        if (const auto prefixed = routes.find(key + "*"); prefixed != routes.end())
            return &prefixed->second;
    }
    return nullptr;
}

Registry::ActionHandler Registry::findAction(const std::string& type) const
{
    const auto found = actions.find(type);
    return found != actions.end() ? found->second : nullptr;
}

} // namespace standin
