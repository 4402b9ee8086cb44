#pragma once

#include "economy/http/QorvexEconomyRequest.h"
#include "platform/scene/Component.h"

#include <functional>

namespace economy {

/// Starts the library's requests from the main thread and hands each back there once it is done. It lives on an
/// object of its own that scene loads keep.
class QorvexEconomySimpleWeb : public platform::Component {
public:
    using RequestHandler = std::function<void(std::shared_ptr<QorvexEconomyRequest>)>;

    /// Made when first asked for; one that was destroyed counts as none.
    static platform::Ref<QorvexEconomySimpleWeb> Instance();

    void Send(std::shared_ptr<QorvexEconomyRequest> request, RequestHandler handler);
    /// Writes the request's failure, if any, to the error log first, then hands on its response, or none.
    void Send(std::shared_ptr<QorvexEconomyRequest> request, QorvexEconomyRequest::ResponseHandler handler);
    /// Runs when the application quits; an action that fails is logged, and the next one still runs.
    void OnQuit(std::function<void()> action);

protected:
    void onQuit() override;

private:
    platform::Routine Watch(std::shared_ptr<QorvexEconomyRequest> request, RequestHandler handler);

    platform::List<std::function<void()>> onQuitActions;
};

} // namespace economy
