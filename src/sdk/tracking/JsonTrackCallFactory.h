/*
 * Offers the ways to prepare a tracking call ahead of sending it, either from ready JSON members
 * or from typed arguments. ITrackService hands out the ITrackCallFactory interface that this class
 * implements, and takes the collected calls back as a batch. The class adds no fields, so one call
 * does not influence the next and the methods can be used in any order. Since each method is
 * marked override, a signature changed here alone stops the build until the interface agrees.
 */
#pragma once

#include "sdk/tracking/ITrackCallFactory.h"

namespace sdk {

/// Builds calls that hold their members as JSON.
class JsonTrackCallFactory : public ITrackCallFactory {
public:
    // Expects the members without their outer braces: "level":7 is accepted, but {"level":7} is
    // not, because the check puts another pair of braces around it and {{"level":7}} is not valid
    // JSON. Empty text is refused as well. A refusal is a FormatException, not a null pointer, so
    // a caller that takes text from outside has to be ready to catch it.
    TrackCallPtr FromString(const std::string& source, const std::string& type) const override;
    // A value left empty and a value of 0 are different inputs, and the difference is kept up to
    // the writer, so 0 is no way to say that there is no value.
    TrackCallPtr CreateCountTrack(TrackText counter, std::optional<int> value, OptionalTaxonomy taxonomy,
        TrackText attribute, std::optional<bool> sampleByUser, std::optional<double> sampleRate,
        std::optional<DateTime> overrideFromTime) const override;
    TrackCallPtr CreateCountDetailTrack(const TrackTextList& stringValues, const std::vector<int>& numberValues,
        std::optional<bool> sampleByUser, std::optional<double> sampleRate) const override;
    TrackCallPtr CreatePerfTrack(PerfMetric metric, std::optional<int> value, OptionalTaxonomy taxonomy,
        std::optional<bool> sampleByUser, std::optional<double> sampleRate) const override;
    TrackCallPtr CreateLanguageTrack(TrackText language, std::optional<int> value1, std::optional<int> value2,
        OptionalTaxonomy taxonomy, std::optional<bool> isChanged) const override;
    TrackCallPtr CreateNumFriendsTrack(
        NumFriendsMetric metric, int numFriends, TrackText experimentName) const override;
    // age is a plain int, so unlike ageMax, ageMin and birthdate it cannot be left out.
    TrackCallPtr CreateDemographicTrack(int age, TrackText firstName, TrackText lastName, TrackText userName,
        Gender gender, TrackText email, TrackText locale, TrackText timezone, std::optional<int> ageMax,
        std::optional<int> ageMin, std::optional<DateTime> birthdate, TrackText city, TrackText state,
        TrackText country, TrackText zip, TrackText ip, TrackText ipCountry, TrackText phone, TrackText pictureUrl,
        std::optional<bool> emailStatus, TrackText education) const override;
    // connectedSnUid, connectedSnid and connectedQid are separate optionals, and nothing in this
    // class requires them to be given together.
    TrackCallPtr CreateAuthTrack(TrackText authFlow, std::optional<DateTime> authTime, TrackText ip,
        std::optional<bool> ssoStatus, const std::optional<Snuid>& connectedSnUid, std::optional<Snid> connectedSnid,
        const std::optional<Qid>& connectedQid, TrackText sessionId) const override;
    TrackCallPtr CreateAssociateTrack(TrackText attribute, TrackText value1, OptionalTaxonomy taxonomy,
        std::optional<int64_t> value2, std::optional<int64_t> value3, TrackText value4) const override;
    // The Qid comes before the Snid here, while CreateAuthTrack,
    // CreateSocialNetworkTransitionTrack and the message click methods take the Snid first.
    TrackCallPtr CreateVisitTrack(std::optional<bool> isActive, OptionalTaxonomy taxonomy, TrackText channel,
        const std::optional<Qid>& fromQid, std::optional<Snid> fromSnid, std::optional<DateTime> fromTs,
        std::optional<int> externalSendId) const override;
    TrackCallPtr CreateSessionTrack(DateTime startTs, DateTime endTs, std::optional<DateTime> activeTime,
        OptionalTaxonomy taxonomy, TrackText attribute1) const override;
    TrackCallPtr CreateInstallTrack(TrackText channel, TrackText sendKey, OptionalTaxonomy taxonomy,
        std::optional<int> externalSendId) const override;
    TrackCallPtr CreateInstallSendKeyTrack(TrackText sendKey, std::optional<int> externalSendId) const override;
    TrackCallPtr CreatePreInstallTrack(OptionalTaxonomy taxonomy) const override;
    TrackCallPtr CreatePreinstallSendkeyTrack(TrackText sendKey, std::optional<int> externalSendId) const override;
    TrackCallPtr CreateUninstallTrack() const override;
    TrackCallPtr CreateSocialTrack(TrackText action, OptionalQidList targetQidList, OptionalTaxonomy taxonomy,
        TrackText actionObject, std::optional<int> amount, TrackText attribute1, std::optional<bool> sampleByUser,
        std::optional<double> sampleRate, std::optional<ClientId> targetClientId, std::optional<int> targetGameId,
        std::optional<Snid> targetSnid) const override;
    // Both values are mandatory, unlike the Snid and Qid arguments of the other methods here,
    // which are optional.
    TrackCallPtr CreateSocialNetworkTransitionTrack(Snid priorSnid, const Qid& priorQid) const override;
    TrackCallPtr CreateMilestoneTrack(TrackText milestone, TrackText value) const override;
    TrackCallPtr CreateLevelTrack(int level) const override;
    // Takes a sampleRate, as CreateGoodsUseTrack does, but not the sampleByUser flag that goes
    // with it in the count, perf and social calls.
    TrackCallPtr CreateGoodsPurchaseTrack(TrackText goodsName, GoodsType goodsType, GoodsSubtype goodsSubtype,
        OptionalTaxonomy taxonomy, std::optional<double> amount1, std::optional<double> totalAmount,
        TrackText currency1, TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow,
        std::optional<double> value1, std::optional<double> value2, std::optional<double> value3,
        std::optional<double> value4, std::optional<double> paidAmount, std::optional<double> paidBalance,
        std::optional<double> freeAmount, std::optional<double> freeBalance, std::optional<double> sampleRate,
        TrackText itemCode, TrackText imageUrl) const override;
    TrackCallPtr CreateGoodsUseTrack(TrackText goodsName, GoodsType goodsType, GoodsSubtype goodsSubtype,
        OptionalTaxonomy taxonomy, std::optional<double> amount1, std::optional<double> totalAmount,
        TrackText currency1, TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow,
        std::optional<double> value1, std::optional<double> value2, std::optional<double> value3,
        std::optional<double> value4, std::optional<double> paidAmount, std::optional<double> paidBalance,
        std::optional<double> freeAmount, std::optional<double> freeBalance, std::optional<double> sampleRate,
        TrackText useType) const override;
    TrackCallPtr CreateEconomyTrack(int amount1, TrackText currency1, OptionalTaxonomy taxonomy, TrackText currency2,
        TrackText currency3, TrackText currency4, TrackText currencyFlow, std::optional<int> amount2,
        std::optional<int> amount3, std::optional<int> amount4, std::optional<int> totalAmount) const override;
    // kingdom and phylum are two texts of their own, where CreateEconomyTrack takes an
    // OptionalTaxonomy, so a caller that holds a taxonomy has to pass these parts one by one.
    TrackCallPtr CreatePaymentTrack(int amount1, TrackText currency1, Provider provider, TrackText transId,
        TrackText status, TrackText kingdom, TrackText phylum, std::optional<int> amount2) const override;
    TrackCallPtr CreateUserAgentTrack(
        TrackText userAgent, TrackText browser, TrackText version, TrackText os, TrackText locale) const override;
    // overrideKey1 to overrideKey5 are fixed places, not a list, so a caller with only two keys
    // still passes five arguments.
    TrackCallPtr CreateMessageTrack(OptionalQidList toQidList, TrackText channel, TrackText sendKey,
        TrackText overrideKey1, TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4,
        TrackText overrideKey5, std::optional<DateTime> overrideFromTime, std::optional<int> overrideExternalSendId,
        OptionalTaxonomy overrideTaxonomy, std::optional<ClientId> overrideToClientId,
        std::optional<int> overrideToGameId, std::optional<Snid> overrideToSnid, TrackText status) const override;
    // Takes the send key, the three click types and the primary pair; a click that needs override
    // values goes through CreateMessageClickTrack instead.
    TrackCallPtr CreateMessageClickSendKeyTrack(TrackText sendKey, TrackText clickType1, TrackText clickType2,
        TrackText clickType3, std::optional<Snid> sendPrimarySnid,
        const std::optional<Qid>& sendPrimaryQid) const override;
    TrackCallPtr CreateMessageClickTrack(TrackText sendKey, TrackText overrideChannel, TrackText overrideKey1,
        TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4, TrackText overrideKey5,
        TrackText clickType1, TrackText clickType2, TrackText clickType3, OptionalTaxonomy overrideTaxonomy,
        std::optional<int> overrideExternalSendId, std::optional<Snid> overrideFromSnid,
        const std::optional<Qid>& overrideFromQid, std::optional<Snid> sendPrimarySnid,
        const std::optional<Qid>& sendPrimaryQid) const override;
    // Has no channel, taxonomy or override arguments; a message that needs them goes through
    // CreateMessageTrack.
    TrackCallPtr CreateMessageSendKeyTrack(
        TrackText sendKey, TrackText status, OptionalQidList toQidList) const override;
};

} // namespace sdk
