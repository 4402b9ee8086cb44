/*
 * Declares how an app reports its events, one at a time or in batches, while leaving open how they
 * are sent. A single event has its own Log method, whose arguments follow the same order as those
 * of the matching Create method in JsonTrackCallFactory. For a batch, the calls are made first, by
 * the factory that GetTrackCallFactory returns, and are then passed together as TrackCalls to the
 * multi or deferred methods. Apart from that getter, results come inside a Task. No parameter has
 * a default, so even an optional one must be passed.
 */
#pragma once

#include "sdk/tasks/Task.h"
#include "sdk/tracking/ITrackCall.h"
#include "sdk/tracking/TrackArguments.h"
#include "sdk/tracking/TrackResults.h"

namespace sdk {

// A forward declaration is enough, because the factory appears below only inside a shared_ptr
// return type; code that calls its methods needs the full header.
class ITrackCallFactory;

/// Takes the app's tracking calls.
class ITrackService {
public:
    virtual ~ITrackService() = default;

    virtual Task<Result<>> LogCount(TrackText counter, std::optional<int> value, OptionalTaxonomy taxonomy,
        TrackText attribute, std::optional<bool> sampleByUser, std::optional<double> sampleRate,
        std::optional<DateTime> overrideFromTime) = 0;
    // Strings and numbers travel in two lists, so the order is kept within each list but not
    // between a string and a number. Both are references to the caller's objects, so an
    // implementation that still reads them after returning its Task needs its own copies.
    virtual Task<Result<>> LogCountDetail(const TrackTextList& stringValues, const std::vector<int>& numberValues,
        std::optional<bool> sampleByUser, std::optional<double> sampleRate) = 0;
    virtual Task<Result<>> LogPerf(PerfMetric metric, std::optional<int> value, OptionalTaxonomy taxonomy,
        std::optional<bool> sampleByUser, std::optional<double> sampleRate) = 0;
    virtual Task<Result<>> LogLanguage(TrackText language, std::optional<int> value1, std::optional<int> value2,
        OptionalTaxonomy taxonomy, std::optional<bool> isChanged) = 0;
    virtual Task<Result<>> LogNumFriends(NumFriendsMetric metric, int numFriends, TrackText experimentName) = 0;
    // ageMax comes before ageMin, the reverse of what a reader may expect. Both are optional ints,
    // so a swapped pair compiles and only shows up later as a range that runs backwards.
    virtual Task<Result<>> LogDemographic(int age, TrackText firstName, TrackText lastName, TrackText userName,
        Gender gender, TrackText email, TrackText locale, TrackText timezone, std::optional<int> ageMax,
        std::optional<int> ageMin, std::optional<DateTime> birthdate, TrackText city, TrackText state,
        TrackText country, TrackText zip, TrackText ip, TrackText ipCountry, TrackText phone, TrackText pictureUrl,
        std::optional<bool> emailStatus, TrackText education) = 0;
    virtual Task<Result<>> LogAuth(TrackText authFlow, std::optional<DateTime> authTime, TrackText ip,
        std::optional<bool> ssoStatus, const std::optional<Snuid>& connectedSnUid, std::optional<Snid> connectedSnid,
        const std::optional<Qid>& connectedQid, TrackText sessionId) = 0;
    // The numbered values differ in type: value1 and value4 are text, value2 and value3 are 64-bit
    // integers, and the taxonomy stands between value1 and value2.
    virtual Task<Result<>> LogAssociate(TrackText attribute, TrackText value1, OptionalTaxonomy taxonomy,
        std::optional<int64_t> value2, std::optional<int64_t> value3, TrackText value4) = 0;
    virtual Task<Result<>> LogVisit(std::optional<bool> isActive, OptionalTaxonomy taxonomy, TrackText channel,
        const std::optional<Qid>& fromQid, std::optional<Snid> fromSnid, std::optional<DateTime> fromTs,
        std::optional<int> externalSendId) = 0;
    // startTs and endTs are both mandatory and share a type, so the compiler cannot notice a
    // reversed pair. Of the three times, only activeTime may be left empty.
    virtual Task<Result<>> LogSession(DateTime startTs, DateTime endTs, std::optional<DateTime> activeTime,
        OptionalTaxonomy taxonomy, TrackText attribute1) = 0;
    virtual Task<Result<>> LogInstall(
        TrackText channel, TrackText sendKey, OptionalTaxonomy taxonomy, std::optional<int> externalSendId) = 0;
    virtual Task<Result<>> LogInstallSendKey(TrackText sendKey, std::optional<int> externalSendId) = 0;
    virtual Task<Result<>> LogPreInstall(OptionalTaxonomy taxonomy) = 0;
    virtual Task<Result<>> LogPreinstallSendkey(TrackText sendKey, std::optional<int> externalSendId) = 0;
    virtual Task<Result<>> LogUninstall() = 0;
    virtual Task<Result<>> LogSocial(TrackText action, OptionalQidList targetQidList, OptionalTaxonomy taxonomy,
        TrackText actionObject, std::optional<int> amount, TrackText attribute1, std::optional<bool> sampleByUser,
        std::optional<double> sampleRate, std::optional<ClientId> targetClientId, std::optional<int> targetGameId,
        std::optional<Snid> targetSnid) = 0;
    virtual Task<Result<>> LogSocialNetworkTransition(Snid priorSnid, const Qid& priorQid) = 0;
    virtual Task<Result<>> LogMilestone(TrackText milestone, TrackText value) = 0;
    virtual Task<Result<>> LogLevel(int level) = 0;
    // Matches LogGoodsUse argument for argument up to sampleRate. After that this method ends in
    // itemCode and imageUrl, the other in useType.
    virtual Task<Result<>> LogGoodsPurchase(TrackText goodsName, GoodsType goodsType, GoodsSubtype goodsSubtype,
        OptionalTaxonomy taxonomy, std::optional<double> amount1, std::optional<double> totalAmount,
        TrackText currency1, TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow,
        std::optional<double> value1, std::optional<double> value2, std::optional<double> value3,
        std::optional<double> value4, std::optional<double> paidAmount, std::optional<double> paidBalance,
        std::optional<double> freeAmount, std::optional<double> freeBalance, std::optional<double> sampleRate,
        TrackText itemCode, TrackText imageUrl) = 0;
    virtual Task<Result<>> LogGoodsUse(TrackText goodsName, GoodsType goodsType, GoodsSubtype goodsSubtype,
        OptionalTaxonomy taxonomy, std::optional<double> amount1, std::optional<double> totalAmount,
        TrackText currency1, TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow,
        std::optional<double> value1, std::optional<double> value2, std::optional<double> value3,
        std::optional<double> value4, std::optional<double> paidAmount, std::optional<double> paidBalance,
        std::optional<double> freeAmount, std::optional<double> freeBalance, std::optional<double> sampleRate,
        TrackText useType) = 0;
    // amount1 and currency1 open the list, but amount2 to amount4 come only after the last
    // currency, so the numbered amounts and currencies do not stand side by side. The amounts are
    // ints here, not doubles as in the goods methods.
    virtual Task<Result<>> LogEconomy(int amount1, TrackText currency1, OptionalTaxonomy taxonomy, TrackText currency2,
        TrackText currency3, TrackText currency4, TrackText currencyFlow, std::optional<int> amount2,
        std::optional<int> amount3, std::optional<int> amount4, std::optional<int> totalAmount) = 0;
    virtual Task<Result<>> LogPayment(int amount1, TrackText currency1, Provider provider, TrackText transId,
        TrackText status, TrackText kingdom, TrackText phylum, std::optional<int> amount2) = 0;
    virtual Task<Result<>> LogUserAgent(
        TrackText userAgent, TrackText browser, TrackText version, TrackText os, TrackText locale) = 0;
    virtual Task<Result<>> LogMessage(OptionalQidList toQidList, TrackText channel, TrackText sendKey,
        TrackText overrideKey1, TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4,
        TrackText overrideKey5, std::optional<DateTime> overrideFromTime, std::optional<int> overrideExternalSendId,
        OptionalTaxonomy overrideTaxonomy, std::optional<ClientId> overrideToClientId,
        std::optional<int> overrideToGameId, std::optional<Snid> overrideToSnid, TrackText status) = 0;
    virtual Task<Result<>> LogMessageClickSendKey(TrackText sendKey, TrackText clickType1, TrackText clickType2,
        TrackText clickType3, std::optional<Snid> sendPrimarySnid, const std::optional<Qid>& sendPrimaryQid) = 0;
    // Carries two pairs of the same types: overrideFromSnid with overrideFromQid first, then
    // sendPrimarySnid with sendPrimaryQid. LogMessageClickSendKey takes only the second pair.
    virtual Task<Result<>> LogMessageClick(TrackText sendKey, TrackText overrideChannel, TrackText overrideKey1,
        TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4, TrackText overrideKey5,
        TrackText clickType1, TrackText clickType2, TrackText clickType3, OptionalTaxonomy overrideTaxonomy,
        std::optional<int> overrideExternalSendId, std::optional<Snid> overrideFromSnid,
        const std::optional<Qid>& overrideFromQid, std::optional<Snid> sendPrimarySnid,
        const std::optional<Qid>& sendPrimaryQid) = 0;
    virtual Task<Result<>> LogMessageSendKey(TrackText sendKey, TrackText status, OptionalQidList toQidList) = 0;

    virtual Task<TrackMultiResult> LogMulti(const TrackCalls& trackCalls) = 0;
    // Has the same signature as LogMulti, so the compiler does not notice when one is called in
    // place of the other.
    virtual Task<TrackMultiResult> LogMultiCount(const TrackCalls& trackCalls) = 0;
    virtual Task<SendKeyResult> BuildSendKey(TrackText channel, OptionalTaxonomy taxonomy,
        std::optional<int> externalSendId, std::optional<ClientId> fromClientId, std::optional<ClientId> toClientId,
        std::optional<int> toGameId, std::optional<Snid> toSnid, const std::optional<Qid>& toQid) = 0;
    // Starts from an existing key instead of separate parts, and has arguments that BuildSendKey
    // lacks: the five override keys and setNewSendTime.
    virtual Task<SendKeyResult> RebuildSendKey(TrackText sendKeyOld, TrackText overrideChannel,
        OptionalTaxonomy overrideTaxonomy, std::optional<int> overrideExternalSendId, TrackText overrideKey1,
        TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4, TrackText overrideKey5,
        std::optional<bool> setNewSendTime, std::optional<ClientId> overrideFromClientId,
        std::optional<ClientId> overrideToClientId, std::optional<int> overrideToGameId,
        std::optional<Snid> overrideToSnid, const std::optional<Qid>& overrideToQid) = 0;
    virtual Task<AnalyticsFlowResult> GetAnalyticsFlow(const std::string& appId) = 0;
    virtual Task<AnalyticsFlowResult> GetSandboxAndAnalyticsFlow(const std::string& appId) = 0;
    virtual Task<DeferredTrackResult> InitDeferredTrack(int batchUpdateFrequency, int batchFlushFrequency) = 0;
    // Takes its calls in the same form as LogMulti, together with a batchKey, but reports a plain
    // Result instead of a TrackMultiResult.
    virtual Task<Result<>> SetDeferredTrack(TrackText batchKey, const TrackCalls& trackCalls) = 0;
    // Returns the factory directly, with no Task to wait for. The caller shares ownership, so the
    // factory lives at least as long as the pointer is held.
    virtual std::shared_ptr<ITrackCallFactory> GetTrackCallFactory() = 0;
};

} // namespace sdk
