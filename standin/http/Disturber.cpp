/*
 * Applies ordered disturbances to the requests that pass through. pass asks await which order is
 * due, then either fails the request, or runs the real answer and marks the reply lost or cuts it
 * short. The mutex guards the orders and the clear count, and the answer itself runs outside it.
 */
#include "standin/http/Disturber.h"

#include "platform/base/Strings.h"
#include "standin/protocol/GameWire.h"

namespace standin {

namespace {

bool concerns(const Disturbance& order, const Request& request)
{
    // An order whose times has run down to 0 stays in the list until clear, but matches nothing.
    if (order.times == 0 || !containsText(request.path, order.path))
        return false;
    if (order.action.empty())
        return true;
    const std::string batch = GameWire::batchText(GameWire::readForm(request.body)).value_or("");
    // The quotes keep an action from matching inside a longer name: "spin" does not match
    // "spin_all".
    return containsText(batch, '"' + order.action + '"');
}

} // namespace

void Disturber::add(Disturbance disturbance)
{
    const std::lock_guard lock(mutex);
    orders.push_back(std::move(disturbance));
}

void Disturber::clear()
{
    const std::lock_guard lock(mutex);
    orders.clear();
    ++clearCount;
    cleared.notify_all();
}

/// Finds the order that applies, and sits out a slow one.
std::optional<Disturbance> Disturber::await(const Request& request)
{
    std::unique_lock lock(mutex);
    std::optional<Disturbance> due;
    for (Disturbance& order : orders) {
        if (!concerns(order, request))
            continue;
        // Each matching order counts its skip down, even when an earlier one is already due. With
        // skip 2, two matching requests go by and the third can be hit.
        if (order.skip > 0) {
            --order.skip;
        } else if (!due) {
            order.times -= order.times != Disturbance::always;
            due = order;
        }
    }
    if (due && due->kind == Disturbance::Kind::Slow) {
        // A changed count tells a real clear from a spurious wakeup. The wait releases the mutex,
        // so other requests go on meanwhile.
        const int before = clearCount;
        cleared.wait_for(lock, std::chrono::duration<double>(due->seconds), [&] { return clearCount != before; });
    }
    return due;
}

Response Disturber::pass(const Request& request, const std::function<Response()>& answer)
{
    const std::optional<Disturbance> order = await(request);
    if (!order)
        return answer();
    // Here the answer never runs, so the request has no effect; a lost or garbled reply comes
    // after the request was carried out.
    if (order->kind == Disturbance::Kind::Fail)
        return {.status = order->status, .body = "The server is unavailable."};

    Response response = answer();
    response.isLost = order->kind == Disturbance::Kind::LoseReply;
    if (order->kind == Disturbance::Kind::Garble)
        response.body = response.body.substr(0, response.body.size() / 2) + "\x01#garbled";
    return response;
}

} // namespace standin
