/*
 * Runs requests as routines on one long-lived component and calls back when they end. Both Send
 * overloads lead to Watch, which starts the request and looks at IsDone once a frame; the overload
 * for responses wraps its handler so that a failure is logged first. Quit actions are kept in a
 * list and run in the order in which they were added.
 */
#include "economy/http/QorvexEconomySimpleWeb.h"

#include "platform/base/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Description.h"

namespace economy {

REGISTER_COMPONENT(QorvexEconomySimpleWeb, platform::Component);

platform::Ref<QorvexEconomySimpleWeb> QorvexEconomySimpleWeb::Instance()
{
    static platform::Ref<QorvexEconomySimpleWeb> instance;
    if (!instance) {
        auto object = platform::SceneObject::create("QorvexEconomySimpleWeb");
        platform::Scenes::keepAcrossLoads(object);
        instance = object->addComponent<QorvexEconomySimpleWeb>();
    }
    return instance;
}

void QorvexEconomySimpleWeb::Send(std::shared_ptr<QorvexEconomyRequest> request, RequestHandler handler)
{
    startRoutine(Watch(std::move(request), std::move(handler)), "Watch");
}

void QorvexEconomySimpleWeb::Send(
    std::shared_ptr<QorvexEconomyRequest> request, QorvexEconomyRequest::ResponseHandler handler)
{
    Send(std::move(request), [handler = std::move(handler)](std::shared_ptr<QorvexEconomyRequest> done) {
        if (done->exception)
            platform::logError(done->exception->message);
        if (handler)
            handler(done->response);
    });
}

// Takes both arguments by value, since the routine goes on over later frames, after its caller has
// returned, when references could dangle. Its copy also keeps the request alive until the handler
// has run.
platform::Routine QorvexEconomySimpleWeb::Watch(std::shared_ptr<QorvexEconomyRequest> request, RequestHandler handler)
{
    request->Send();
    while (!request->IsDone())
        co_yield platform::endOfFrame;
    if (handler)
        handler(request);
}

void QorvexEconomySimpleWeb::OnQuit(std::function<void()> action)
{
    onQuitActions.push_back(std::move(action));
}

void QorvexEconomySimpleWeb::onQuit()
{
    for (const auto& action : onQuitActions) {
        try {
            action();
        } catch (const std::exception& failure) {
            platform::logException(failure, "QorvexEconomySimpleWeb");
        }
    }
}

} // namespace economy
