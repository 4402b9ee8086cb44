/*
 * Stores what the app reports to the help desk and opens a web page for the views that have one.
 * `outcome` steers two calls: Fail makes logIn() throw, and Cancel makes show() return before it
 * records anything.
 */
#include "platform/device/SupportDesk.h"

#include "platform/base/Fault.h"
#include "platform/net/ExternalLinks.h"

namespace platform {

void SupportDesk::install(
    const std::string& apiKey, const std::string& domain, const std::string& appId, DataNode config)
{
    // All three values are needed to count as installed. The domain is kept either way, and show()
    // goes by the domain alone.
    isInstalled = !apiKey.empty() && !domain.empty() && !appId.empty();
    this->domain = domain;
    installConfig = std::move(config);
}

void SupportDesk::logIn(User newUser)
{
    if (outcome == ServiceOutcome::Fail)
        throw Fault("The help desk is not available.");
    user = std::move(newUser);
}

void SupportDesk::show(View view, DataNode config)
{
    if (outcome == ServiceOutcome::Cancel)
        return;
    shownView = view;
    viewConfig = std::move(config);
    if (view == View::Inbox)
        unreadCount = 0;
    if (view != View::None && !domain.empty())
        ExternalLinks::open("https://" + domain + (view == View::Inbox ? "/inbox" : "/questions"));
}

void SupportDesk::leaveBreadcrumb(std::string text)
{
    // Dropping the oldest entry before adding keeps the list at its limit: the 101st breadcrumb
    // pushes out the first.
    if (breadcrumbs.count() == breadcrumbsKept)
        breadcrumbs.removeAt(0);
    breadcrumbs.push_back(std::move(text));
}

void SupportDesk::handlePush(DataNode payload)
{
    lastPush = std::move(payload);
    ++unreadCount;
}

} // namespace platform
