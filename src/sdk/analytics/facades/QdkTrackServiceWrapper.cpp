/*
 * Passes the track facade's events on to the Qdk track service. Each method converts the taxonomy,
 * fills the parameters the facade does not offer with empty values, and gives the resulting task
 * to whenSuccessful. That attaches a Callback, which runs the caller's action once the task has
 * ended well and otherwise stays silent.
 */
#include "sdk/analytics/facades/QdkTrackServiceWrapper.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace sdk::facades::Implementations {

namespace {

// Drops the fraction towards zero and holds the result within int: 12.9 gives 12, -12.9 gives -12
// and 3e9 gives 2147483647. The limits must be applied before the cast, which is undefined for
// values out of range. NaN would pass through the clamp, so it is turned into 0 first.
int toWhole(double amount)
{
    return std::isnan(amount) ? 0 : static_cast<int>(std::clamp<double>(amount, INT_MIN, INT_MAX));
}

// Attaches a completion even when the action is empty, because the completion is also what looks
// at the call's error.
void whenSuccessful(const Task<Result<>>& call, const Action& onSuccess)
{
    call.Callback(QdkTrackServiceWrapper::Callback::GetAction(onSuccess));
}

} // namespace

// Shared by all calls without an action, which saves making an adapter for each.
const std::shared_ptr<QdkTrackServiceWrapper::Callback> QdkTrackServiceWrapper::Callback::NullCallback =
    std::make_shared<QdkTrackServiceWrapper::Callback>(nullptr);

QdkTrackServiceWrapper::Callback::Completion QdkTrackServiceWrapper::Callback::GetAction(const Action& onSuccess)
{
    // The returned function holds the adapter by shared pointer, so adapter and action live until
    // the task is done, even if the caller is gone by then.
    const std::shared_ptr<Callback> adapter = onSuccess ? std::make_shared<Callback>(onSuccess) : NullCallback;
    return [adapter](const Task<Result<>>& task) { adapter->OnCallback(task); };
}

// A faulted or cancelled task is left before its result is asked for. In the last condition
// IsSuccessful has to stand first: with the operands swapped, a failed call without an action
// would never be asked.
void QdkTrackServiceWrapper::Callback::OnCallback(const Task<Result<>>& task) const
{
    if (task.IsFaulted() || task.IsCanceled())
        return;
    // Asking marks the error as seen, so that a failed call is not reported as an unchecked one.
    if (task.Result().IsSuccessful() && mOnSuccess)
        mOnSuccess();
}

// The levels are matched by position, so their order must be that of sdk::Taxonomy. Unset levels
// are passed on as unset.
sdk::Taxonomy QdkTrackServiceWrapper::ConvertToQdk(const Taxonomy& taxonomy)
{
    return sdk::Taxonomy{taxonomy.Kingdom, taxonomy.Phylum, taxonomy.Class, taxonomy.Family, taxonomy.Genus};
}

void QdkTrackServiceWrapper::LogCount(
    Text counter, int value, const Taxonomy& taxonomy, Text attribute, const Action& onSuccess)
{
    whenSuccessful(
        mQdkTrackService->LogCount(counter, value, ConvertToQdk(taxonomy), attribute, {}, {}, {}), onSuccess);
}

// Differs from the overload above in the last argument alone, which carries the start time that
// the other leaves empty.
void QdkTrackServiceWrapper::LogCount(Text counter, int value, const Taxonomy& taxonomy, DateTime overrideFromTime,
    Text attribute, const Action& onSuccess)
{
    whenSuccessful(
        mQdkTrackService->LogCount(counter, value, ConvertToQdk(taxonomy), attribute, {}, {}, overrideFromTime),
        onSuccess);
}

// The facade has the level as text, the service wants a number: "12" is sent as 12, and text that
// does not parse as -1.
void QdkTrackServiceWrapper::LogLevel(Text level, const Action& onSuccess)
{
    whenSuccessful(mQdkTrackService->LogLevel(platform::tryParseInt(level.value_or("")).value_or(-1)), onSuccess);
}

// The facade names no recipient, so the message is logged as sent to the current player.
void QdkTrackServiceWrapper::LogMessage(Text channel, Text status, std::optional<DateTime> clientDeviceTs,
    const Taxonomy& taxonomy, const Action& onSuccess)
{
    whenSuccessful(mQdkTrackService->LogMessage(recipients(), channel, {}, {}, {}, {}, {}, {}, clientDeviceTs, {},
                       ConvertToQdk(taxonomy), {}, {}, {}, status),
        onSuccess);
}

void QdkTrackServiceWrapper::LogMessageClick(
    Text channel, Text clickType, const Taxonomy& taxonomy, const Action& onSuccess)
{
    whenSuccessful(mQdkTrackService->LogMessageClick(
                       {}, channel, {}, {}, {}, {}, {}, clickType, {}, {}, ConvertToQdk(taxonomy), {}, {}, {}, {}, {}),
        onSuccess);
}

void QdkTrackServiceWrapper::LogMessageClickSendKey(Text sendKey, Text clickType, const Action& onSuccess)
{
    whenSuccessful(mQdkTrackService->LogMessageClickSendKey(sendKey, clickType, {}, {}, {}, {}), onSuccess);
}

void QdkTrackServiceWrapper::LogInstall(Text channel, const Action& onSuccess)
{
    whenSuccessful(mQdkTrackService->LogInstall(channel, {}, {}, {}), onSuccess);
}

void QdkTrackServiceWrapper::LogLanguage(
    Text language, bool isChanged, const Taxonomy& taxonomy, const Action& onSuccess)
{
    whenSuccessful(mQdkTrackService->LogLanguage(language, {}, {}, ConvertToQdk(taxonomy), isChanged), onSuccess);
}

// The service takes the active flag first and the channel third, the reverse of the facade's
// order.
void QdkTrackServiceWrapper::LogVisit(Text channel, bool isActive, const Action& onSuccess)
{
    whenSuccessful(mQdkTrackService->LogVisit(isActive, {}, channel, {}, {}, {}, {}), onSuccess);
}

void QdkTrackServiceWrapper::LogSession(DateTime startSession, DateTime endSession, DateTime activeTime,
    const Taxonomy& taxonomy, Text attribute1, const Action& onSuccess)
{
    whenSuccessful(
        mQdkTrackService->LogSession(startSession, endSession, activeTime, ConvertToQdk(taxonomy), attribute1),
        onSuccess);
}

void QdkTrackServiceWrapper::LogAssociate(Text attribute, Text value, const Taxonomy& taxonomy, const Action& onSuccess)
{
    whenSuccessful(mQdkTrackService->LogAssociate(attribute, value, ConvertToQdk(taxonomy), {}, {}, {}), onSuccess);
}

// The order changes here: the total, fourth in the facade, goes last, behind the two further
// amounts. All four are cut to whole numbers by toWhole.
void QdkTrackServiceWrapper::LogEconomy(double amount1, Text currency1, Text currencyFlow, double totalAmount,
    double amount2, double amount3, const Taxonomy& taxonomy, const Action& onSuccess)
{
    whenSuccessful(mQdkTrackService->LogEconomy(toWhole(amount1), currency1, ConvertToQdk(taxonomy), {}, {}, {},
                       currencyFlow, toWhole(amount2), toWhole(amount3), {}, toWhole(totalAmount)),
        onSuccess);
}

// The provider is fixed to Android; both amounts go through toWhole.
void QdkTrackServiceWrapper::LogPayment(
    Text transactionId, Text currency1, double amount1, Text currency2, double amount2, const Action& onSuccess)
{
    whenSuccessful(mQdkTrackService->LogPayment(
                       toWhole(amount1), currency1, Provider::Android, transactionId, {}, {}, {}, toWhole(amount2)),
        onSuccess);
}

// Asks for the session on each call, so a change of player takes effect with the next message.
// Without a session the list is empty and the message is still logged.
std::vector<Qid> QdkTrackServiceWrapper::recipients() const
{
    const SessionPtr session = mQdkServiceClient->Session();
    return session ? std::vector{session->Qid} : std::vector<Qid>();
}

} // namespace sdk::facades::Implementations
