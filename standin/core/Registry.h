#pragma once

#include "standin/core/Player.h"
#include "standin/core/Refusal.h"
#include "standin/core/World.h"
#include "standin/http/Request.h"

namespace standin {

struct SpinReport;

/// What the features have added to the server. Handlers are plain functions: their state is in the Player or the World.
class Registry {
public:
    using RouteHandler = std::function<Response(World&, const Request&)>;
    /// Given the checked fields of a signed form, or the JSON body of a service call; gives the reply's JSON.
    using CallHandler = DataNode (*)(World&, const Request&, const DataNode& fields);
    using ActionHandler = std::function<void(Player&, const DataNode& action)>;
    using DocumentHook = void (*)(World&, DataNode& document);
    using Installer = void (*)(Registry&);

    /// With every feature installed, in the order of their names.
    static const Registry& instance();
    static bool addFeature(const char* name, Installer install);

    // A path that ends in "*" stands for all that begin so.
    /// A GET, whose refusal is an HTTP status.
    void get(const std::string& path, RouteHandler handler);
    /// A POST whose body the handler reads itself.
    void post(const std::string& path, RouteHandler handler) { addRoute("POST " + path, std::move(handler)); }
    /// A signed form POST to the game server, whose refusal is an error block.
    void gameCall(const std::string& path, CallHandler handler);
    /// A call to the service back end. The path is taken from the gateway on.
    void service(const std::string& path, CallHandler handler);
    void action(const std::string& type, ActionHandler handler);
    /// An action of the developer panel, which refuses its batch unless a tester sends it.
    void developerAction(const std::string& type, ActionHandler handler);

    /// The handler of the longest path that fits, or null.
    const RouteHandler* findRoute(const Request& request) const;
    ActionHandler findAction(const std::string& type) const;

    // These add to a document that starts as the tables' section of the same name.
    List<DocumentHook> liveData;
    /// Clients cache this one, so it may depend on content only.
    List<DocumentHook> globalData;
    List<DocumentHook> lobbyLayout;
    /// Events raised here ride on the session's first batch reply.
    List<void (*)(Player&, DataNode& login)> loginData;

    /// Called for every batch, after its actions: the place for what comes due with time.
    List<void (*)(Player&)> afterBatch;
    /// Called for every paid spin, once it is paid out and before its outcome is sent.
    List<void (*)(Player&, SpinReport&)> afterSpin;
    /// Called for every granted store purchase, with what the client said that it comes from, before the purchase's
    /// event is announced. A hook may add to the event, and give it a type of its own.
    List<void (*)(Player&, const DataNode& ref, DataNode& event)> afterPurchase;
    /// Called for every granted store purchase once its event is announced, for what the player hears of after it.
    List<void (*)(Player&, const DataNode& event)> afterPurchaseAnnounced;
    /// Called when the client says that the summary of the bonus with this event id has shown.
    List<void (*)(Player&, const std::string& event)> summarySeen;

private:
    void addRoute(const std::string& key, RouteHandler handler);

    std::map<std::string, RouteHandler> routes;
    std::map<std::string, ActionHandler> actions;
};

} // namespace standin

/// Begins the function in which a feature adds itself to `registry`.
#define STANDIN_FEATURE(Name)                                                                                          \
    static void install##Name(::standin::Registry& registry);                                                          \
    [[maybe_unused]] static const bool added##Name = ::standin::Registry::addFeature(#Name, install##Name);            \
    static void install##Name(::standin::Registry& registry)
