#pragma once

#include "sdk/tracking/ITrackCall.h"
#include "sdk/tracking/TrackArguments.h"

namespace sdk {

/// Builds track calls, one operation for each kind. Any thread may use it.
class ITrackCallFactory {
public:
    virtual ~ITrackCallFactory() = default;

    virtual TrackCallPtr FromString(const std::string& source, const std::string& type) const = 0;
    virtual TrackCallPtr CreateCountTrack(TrackText counter, std::optional<int> value, OptionalTaxonomy taxonomy,
        TrackText attribute, std::optional<bool> sampleByUser, std::optional<double> sampleRate,
        std::optional<DateTime> overrideFromTime) const = 0;
    virtual TrackCallPtr CreateCountDetailTrack(const TrackTextList& stringValues, const std::vector<int>& numberValues,
        std::optional<bool> sampleByUser, std::optional<double> sampleRate) const = 0;
    virtual TrackCallPtr CreatePerfTrack(PerfMetric metric, std::optional<int> value, OptionalTaxonomy taxonomy,
        std::optional<bool> sampleByUser, std::optional<double> sampleRate) const = 0;
    virtual TrackCallPtr CreateLanguageTrack(TrackText language, std::optional<int> value1, std::optional<int> value2,
        OptionalTaxonomy taxonomy, std::optional<bool> isChanged) const = 0;
    virtual TrackCallPtr CreateNumFriendsTrack(
        NumFriendsMetric metric, int numFriends, TrackText experimentName) const = 0;
    virtual TrackCallPtr CreateDemographicTrack(int age, TrackText firstName, TrackText lastName, TrackText userName,
        Gender gender, TrackText email, TrackText locale, TrackText timezone, std::optional<int> ageMax,
        std::optional<int> ageMin, std::optional<DateTime> birthdate, TrackText city, TrackText state,
        TrackText country, TrackText zip, TrackText ip, TrackText ipCountry, TrackText phone, TrackText pictureUrl,
        std::optional<bool> emailStatus, TrackText education) const = 0;
    virtual TrackCallPtr CreateAuthTrack(TrackText authFlow, std::optional<DateTime> authTime, TrackText ip,
        std::optional<bool> ssoStatus, const std::optional<Snuid>& connectedSnUid, std::optional<Snid> connectedSnid,
        const std::optional<Qid>& connectedQid, TrackText sessionId) const = 0;
    virtual TrackCallPtr CreateAssociateTrack(TrackText attribute, TrackText value1, OptionalTaxonomy taxonomy,
        std::optional<int64_t> value2, std::optional<int64_t> value3, TrackText value4) const = 0;
    virtual TrackCallPtr CreateVisitTrack(std::optional<bool> isActive, OptionalTaxonomy taxonomy, TrackText channel,
        const std::optional<Qid>& fromQid, std::optional<Snid> fromSnid, std::optional<DateTime> fromTs,
        std::optional<int> externalSendId) const = 0;
    virtual TrackCallPtr CreateSessionTrack(DateTime startTs, DateTime endTs, std::optional<DateTime> activeTime,
        OptionalTaxonomy taxonomy, TrackText attribute1) const = 0;
    virtual TrackCallPtr CreateInstallTrack(
        TrackText channel, TrackText sendKey, OptionalTaxonomy taxonomy, std::optional<int> externalSendId) const = 0;
    virtual TrackCallPtr CreateInstallSendKeyTrack(TrackText sendKey, std::optional<int> externalSendId) const = 0;
    virtual TrackCallPtr CreatePreInstallTrack(OptionalTaxonomy taxonomy) const = 0;
    virtual TrackCallPtr CreatePreinstallSendkeyTrack(TrackText sendKey, std::optional<int> externalSendId) const = 0;
    virtual TrackCallPtr CreateUninstallTrack() const = 0;
    virtual TrackCallPtr CreateSocialTrack(TrackText action, OptionalQidList targetQidList, OptionalTaxonomy taxonomy,
        TrackText actionObject, std::optional<int> amount, TrackText attribute1, std::optional<bool> sampleByUser,
        std::optional<double> sampleRate, std::optional<ClientId> targetClientId, std::optional<int> targetGameId,
        std::optional<Snid> targetSnid) const = 0;
    virtual TrackCallPtr CreateSocialNetworkTransitionTrack(Snid priorSnid, const Qid& priorQid) const = 0;
    virtual TrackCallPtr CreateMilestoneTrack(TrackText milestone, TrackText value) const = 0;
    virtual TrackCallPtr CreateLevelTrack(int level) const = 0;
    virtual TrackCallPtr CreateGoodsPurchaseTrack(TrackText goodsName, GoodsType goodsType, GoodsSubtype goodsSubtype,
        OptionalTaxonomy taxonomy, std::optional<double> amount1, std::optional<double> totalAmount,
        TrackText currency1, TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow,
        std::optional<double> value1, std::optional<double> value2, std::optional<double> value3,
        std::optional<double> value4, std::optional<double> paidAmount, std::optional<double> paidBalance,
        std::optional<double> freeAmount, std::optional<double> freeBalance, std::optional<double> sampleRate,
        TrackText itemCode, TrackText imageUrl) const = 0;
    virtual TrackCallPtr CreateGoodsUseTrack(TrackText goodsName, GoodsType goodsType, GoodsSubtype goodsSubtype,
        OptionalTaxonomy taxonomy, std::optional<double> amount1, std::optional<double> totalAmount,
        TrackText currency1, TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow,
        std::optional<double> value1, std::optional<double> value2, std::optional<double> value3,
        std::optional<double> value4, std::optional<double> paidAmount, std::optional<double> paidBalance,
        std::optional<double> freeAmount, std::optional<double> freeBalance, std::optional<double> sampleRate,
        TrackText useType) const = 0;
    virtual TrackCallPtr CreateEconomyTrack(int amount1, TrackText currency1, OptionalTaxonomy taxonomy,
        TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow,
        std::optional<int> amount2, std::optional<int> amount3, std::optional<int> amount4,
        std::optional<int> totalAmount) const = 0;
    virtual TrackCallPtr CreatePaymentTrack(int amount1, TrackText currency1, Provider provider, TrackText transId,
        TrackText status, TrackText kingdom, TrackText phylum, std::optional<int> amount2) const = 0;
    virtual TrackCallPtr CreateUserAgentTrack(
        TrackText userAgent, TrackText browser, TrackText version, TrackText os, TrackText locale) const = 0;
    virtual TrackCallPtr CreateMessageTrack(OptionalQidList toQidList, TrackText channel, TrackText sendKey,
        TrackText overrideKey1, TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4,
        TrackText overrideKey5, std::optional<DateTime> overrideFromTime, std::optional<int> overrideExternalSendId,
        OptionalTaxonomy overrideTaxonomy, std::optional<ClientId> overrideToClientId,
        std::optional<int> overrideToGameId, std::optional<Snid> overrideToSnid, TrackText status) const = 0;
    virtual TrackCallPtr CreateMessageClickSendKeyTrack(TrackText sendKey, TrackText clickType1, TrackText clickType2,
        TrackText clickType3, std::optional<Snid> sendPrimarySnid, const std::optional<Qid>& sendPrimaryQid) const = 0;
    virtual TrackCallPtr CreateMessageClickTrack(TrackText sendKey, TrackText overrideChannel, TrackText overrideKey1,
        TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4, TrackText overrideKey5,
        TrackText clickType1, TrackText clickType2, TrackText clickType3, OptionalTaxonomy overrideTaxonomy,
        std::optional<int> overrideExternalSendId, std::optional<Snid> overrideFromSnid,
        const std::optional<Qid>& overrideFromQid, std::optional<Snid> sendPrimarySnid,
        const std::optional<Qid>& sendPrimaryQid) const = 0;
    virtual TrackCallPtr CreateMessageSendKeyTrack(
        TrackText sendKey, TrackText status, OptionalQidList toQidList) const = 0;
};

} // namespace sdk
