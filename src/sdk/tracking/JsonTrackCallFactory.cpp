/*
 * Turns tracking events into call objects that can be collected and sent later. The Create methods
 * share one path: a local JsonFragment is filled by the matching TrackUtils writer, which gets the
 * arguments in the order they came, and is then moved into a JsonTrackCall beside a fixed type
 * name. FromString is the other way in, for members that already exist as text, and is the only
 * method here that parses what it is about to store. Nothing is sent or remembered here; the
 * returned pointer is the whole result.
 */
#include "sdk/tracking/JsonTrackCallFactory.h"

#include "sdk/json/Json.h"
#include "sdk/tracking/JsonTrackCall.h"
#include "sdk/tracking/TrackUtils.h"
#include "sdk/util/Exception.h"

namespace sdk {

// Wraps source in braces, parses that, and then builds the call from source alone. For example,
// "level":7 becomes {"level":7}, which parses, so the call is made; a bare 7 becomes {7}, which is
// not valid JSON and ends in a FormatException. The type is stored as passed and plays no part in
// the check.
TrackCallPtr JsonTrackCallFactory::FromString(const std::string& source, const std::string& type) const
{
    // One broken call would make the back end refuse the whole batch that carries it.
    JsonFragment whole;
    // This fragment exists only for the parse: a run of members is not a JSON document of its own
    // until braces surround it.
    whole.ObjectBegin();
    whole.WriteSerialized(source);
    whole.ObjectEnd();
    // Empty text needs its own test, because braces with nothing between them are still a valid
    // JSON object and would get past the parser. The test comes first, so the parser runs only on
    // text that has content.
    if (source.empty() || !Json::tryDeserializeObject(whole.ToString()))
        throw FormatException("The text is not a list of members.");

    // A second fragment is needed because the first one already carries the braces, and
    // SerializeData() would hand them out as part of the call.
    JsonFragment json;
    json.WriteSerialized(source, false);
    return std::make_shared<JsonTrackCall>(std::move(json), type);
}

// Like the builders after it, this one makes no check on its arguments; any rule about them lies
// in the TrackUtils writer. If the writer throws, the exception goes straight to the caller and no
// call is created.
TrackCallPtr JsonTrackCallFactory::CreateCountTrack(TrackText counter, std::optional<int> value,
    OptionalTaxonomy taxonomy, TrackText attribute, std::optional<bool> sampleByUser, std::optional<double> sampleRate,
    std::optional<DateTime> overrideFromTime) const
{
    JsonFragment json;
    // Must run before the std::move below: until here the fragment is empty, and after the move
    // its content belongs to the call.
    TrackUtils::WriteCount(json, counter, value, taxonomy, attribute, sampleByUser, sampleRate, overrideFromTime);
    // The literal is what TrackType() later returns, and nothing ties it to the writer used above.
    // Pairing WriteCount with another method's literal would compile and give a call whose members
    // do not fit its type.
    return std::make_shared<JsonTrackCall>(std::move(json), "count");
}

// The call keeps the JSON written from the two lists, not the lists themselves, so the caller may
// change or destroy both once this returns.
TrackCallPtr JsonTrackCallFactory::CreateCountDetailTrack(const TrackTextList& stringValues,
    const std::vector<int>& numberValues, std::optional<bool> sampleByUser, std::optional<double> sampleRate) const
{
    JsonFragment json;
    TrackUtils::WriteCountDetail(json, stringValues, numberValues, sampleByUser, sampleRate);
    return std::make_shared<JsonTrackCall>(std::move(json), "countDetail");
}

TrackCallPtr JsonTrackCallFactory::CreatePerfTrack(PerfMetric metric, std::optional<int> value,
    OptionalTaxonomy taxonomy, std::optional<bool> sampleByUser, std::optional<double> sampleRate) const
{
    JsonFragment json;
    TrackUtils::WritePerf(json, metric, value, taxonomy, sampleByUser, sampleRate);
    return std::make_shared<JsonTrackCall>(std::move(json), "perf");
}

TrackCallPtr JsonTrackCallFactory::CreateLanguageTrack(TrackText language, std::optional<int> value1,
    std::optional<int> value2, OptionalTaxonomy taxonomy, std::optional<bool> isChanged) const
{
    JsonFragment json;
    TrackUtils::WriteLanguage(json, language, value1, value2, taxonomy, isChanged);
    return std::make_shared<JsonTrackCall>(std::move(json), "language");
}

TrackCallPtr JsonTrackCallFactory::CreateNumFriendsTrack(
    NumFriendsMetric metric, int numFriends, TrackText experimentName) const
{
    JsonFragment json;
    TrackUtils::WriteNumFriends(json, metric, numFriends, experimentName);
    return std::make_shared<JsonTrackCall>(std::move(json), "numFriends");
}

// Fifteen of the 21 arguments are TrackText and are passed on by position. A new one has to go in
// at the matching place in both the signature and the call to WriteDemographic, since two texts
// that trade places still compile.
TrackCallPtr JsonTrackCallFactory::CreateDemographicTrack(int age, TrackText firstName, TrackText lastName,
    TrackText userName, Gender gender, TrackText email, TrackText locale, TrackText timezone, std::optional<int> ageMax,
    std::optional<int> ageMin, std::optional<DateTime> birthdate, TrackText city, TrackText state, TrackText country,
    TrackText zip, TrackText ip, TrackText ipCountry, TrackText phone, TrackText pictureUrl,
    std::optional<bool> emailStatus, TrackText education) const
{
    JsonFragment json;
    TrackUtils::WriteDemographic(json, age, firstName, lastName, userName, gender, email, locale, timezone, ageMax,
        ageMin, birthdate, city, state, country, zip, ip, ipCountry, phone, pictureUrl, emailStatus, education);
    return std::make_shared<JsonTrackCall>(std::move(json), "demographic");
}

TrackCallPtr JsonTrackCallFactory::CreateAuthTrack(TrackText authFlow, std::optional<DateTime> authTime, TrackText ip,
    std::optional<bool> ssoStatus, const std::optional<Snuid>& connectedSnUid, std::optional<Snid> connectedSnid,
    const std::optional<Qid>& connectedQid, TrackText sessionId) const
{
    JsonFragment json;
    TrackUtils::WriteAuth(
        json, authFlow, authTime, ip, ssoStatus, connectedSnUid, connectedSnid, connectedQid, sessionId);
    return std::make_shared<JsonTrackCall>(std::move(json), "auth");
}

TrackCallPtr JsonTrackCallFactory::CreateAssociateTrack(TrackText attribute, TrackText value1,
    OptionalTaxonomy taxonomy, std::optional<int64_t> value2, std::optional<int64_t> value3, TrackText value4) const
{
    JsonFragment json;
    TrackUtils::WriteAssociate(json, attribute, value1, taxonomy, value2, value3, value4);
    return std::make_shared<JsonTrackCall>(std::move(json), "associate");
}

TrackCallPtr JsonTrackCallFactory::CreateVisitTrack(std::optional<bool> isActive, OptionalTaxonomy taxonomy,
    TrackText channel, const std::optional<Qid>& fromQid, std::optional<Snid> fromSnid, std::optional<DateTime> fromTs,
    std::optional<int> externalSendId) const
{
    JsonFragment json;
    TrackUtils::WriteVisit(json, isActive, taxonomy, channel, fromQid, fromSnid, fromTs, externalSendId);
    return std::make_shared<JsonTrackCall>(std::move(json), "visit");
}

TrackCallPtr JsonTrackCallFactory::CreateSessionTrack(DateTime startTs, DateTime endTs,
    std::optional<DateTime> activeTime, OptionalTaxonomy taxonomy, TrackText attribute1) const
{
    JsonFragment json;
    TrackUtils::WriteSession(json, startTs, endTs, activeTime, taxonomy, attribute1);
    return std::make_shared<JsonTrackCall>(std::move(json), "session");
}

TrackCallPtr JsonTrackCallFactory::CreateInstallTrack(
    TrackText channel, TrackText sendKey, OptionalTaxonomy taxonomy, std::optional<int> externalSendId) const
{
    JsonFragment json;
    TrackUtils::WriteInstall(json, channel, sendKey, taxonomy, externalSendId);
    return std::make_shared<JsonTrackCall>(std::move(json), "install");
}

TrackCallPtr JsonTrackCallFactory::CreateInstallSendKeyTrack(TrackText sendKey, std::optional<int> externalSendId) const
{
    JsonFragment json;
    TrackUtils::WriteInstallSendKey(json, sendKey, externalSendId);
    return std::make_shared<JsonTrackCall>(std::move(json), "installSendKey");
}

// The type follows the spelling of this method, "preInstall" with a capital I, although the writer
// is named WritePreinstall.
TrackCallPtr JsonTrackCallFactory::CreatePreInstallTrack(OptionalTaxonomy taxonomy) const
{
    JsonFragment json;
    TrackUtils::WritePreinstall(json, taxonomy);
    return std::make_shared<JsonTrackCall>(std::move(json), "preInstall");
}

// The capitals differ from the neighbouring types: this one is "preinstallSendkey", while the
// install counterpart is "installSendKey". String comparison is case-sensitive, so code that tests
// TrackType() has to use the exact literal and cannot derive it from the writer's name.
TrackCallPtr JsonTrackCallFactory::CreatePreinstallSendkeyTrack(
    TrackText sendKey, std::optional<int> externalSendId) const
{
    JsonFragment json;
    TrackUtils::WritePreinstallSendKey(json, sendKey, externalSendId);
    return std::make_shared<JsonTrackCall>(std::move(json), "preinstallSendkey");
}

// Takes no arguments yet still goes through a writer, so the content of the fragment is settled in
// TrackUtils as it is for the other types.
TrackCallPtr JsonTrackCallFactory::CreateUninstallTrack() const
{
    JsonFragment json;
    TrackUtils::WriteUninstall(json);
    return std::make_shared<JsonTrackCall>(std::move(json), "uninstall");
}

// A targetQidList with several entries still gives a single call; it is not split by target, and
// the other target arguments are passed once for the whole list.
TrackCallPtr JsonTrackCallFactory::CreateSocialTrack(TrackText action, OptionalQidList targetQidList,
    OptionalTaxonomy taxonomy, TrackText actionObject, std::optional<int> amount, TrackText attribute1,
    std::optional<bool> sampleByUser, std::optional<double> sampleRate, std::optional<ClientId> targetClientId,
    std::optional<int> targetGameId, std::optional<Snid> targetSnid) const
{
    JsonFragment json;
    TrackUtils::WriteSocial(json, action, targetQidList, taxonomy, actionObject, amount, attribute1, sampleByUser,
        sampleRate, targetClientId, targetGameId, targetSnid);
    return std::make_shared<JsonTrackCall>(std::move(json), "social");
}

TrackCallPtr JsonTrackCallFactory::CreateSocialNetworkTransitionTrack(Snid priorSnid, const Qid& priorQid) const
{
    JsonFragment json;
    TrackUtils::WriteSocialNetworkTransition(json, priorSnid, priorQid);
    return std::make_shared<JsonTrackCall>(std::move(json), "socialNetworkTransition");
}

TrackCallPtr JsonTrackCallFactory::CreateMilestoneTrack(TrackText milestone, TrackText value) const
{
    JsonFragment json;
    TrackUtils::WriteMilestone(json, milestone, value);
    return std::make_shared<JsonTrackCall>(std::move(json), "milestone");
}

// Traced for level 7: the fragment starts empty, WriteLevel is handed the 7, and the returned call
// answers TrackType() with "level" and SerializeData() with the text that was written.
TrackCallPtr JsonTrackCallFactory::CreateLevelTrack(int level) const
{
    JsonFragment json;
    TrackUtils::WriteLevel(json, level);
    return std::make_shared<JsonTrackCall>(std::move(json), "level");
}

TrackCallPtr JsonTrackCallFactory::CreateGoodsPurchaseTrack(TrackText goodsName, GoodsType goodsType,
    GoodsSubtype goodsSubtype, OptionalTaxonomy taxonomy, std::optional<double> amount1,
    std::optional<double> totalAmount, TrackText currency1, TrackText currency2, TrackText currency3,
    TrackText currency4, TrackText currencyFlow, std::optional<double> value1, std::optional<double> value2,
    std::optional<double> value3, std::optional<double> value4, std::optional<double> paidAmount,
    std::optional<double> paidBalance, std::optional<double> freeAmount, std::optional<double> freeBalance,
    std::optional<double> sampleRate, TrackText itemCode, TrackText imageUrl) const
{
    JsonFragment json;
    // From value1 to sampleRate nine optional doubles follow one another, so position alone tells
    // the writer which is which. Exchanging paidAmount and freeAmount here would compile and
    // silently swap two figures.
    TrackUtils::WriteGoodsPurchase(json, goodsName, goodsType, goodsSubtype, taxonomy, amount1, totalAmount, currency1,
        currency2, currency3, currency4, currencyFlow, value1, value2, value3, value4, paidAmount, paidBalance,
        freeAmount, freeBalance, sampleRate, itemCode, imageUrl);
    return std::make_shared<JsonTrackCall>(std::move(json), "goodsPurchase");
}

TrackCallPtr JsonTrackCallFactory::CreateGoodsUseTrack(TrackText goodsName, GoodsType goodsType,
    GoodsSubtype goodsSubtype, OptionalTaxonomy taxonomy, std::optional<double> amount1,
    std::optional<double> totalAmount, TrackText currency1, TrackText currency2, TrackText currency3,
    TrackText currency4, TrackText currencyFlow, std::optional<double> value1, std::optional<double> value2,
    std::optional<double> value3, std::optional<double> value4, std::optional<double> paidAmount,
    std::optional<double> paidBalance, std::optional<double> freeAmount, std::optional<double> freeBalance,
    std::optional<double> sampleRate, TrackText useType) const
{
    JsonFragment json;
    TrackUtils::WriteGoodsUse(json, goodsName, goodsType, goodsSubtype, taxonomy, amount1, totalAmount, currency1,
        currency2, currency3, currency4, currencyFlow, value1, value2, value3, value4, paidAmount, paidBalance,
        freeAmount, freeBalance, sampleRate, useType);
    return std::make_shared<JsonTrackCall>(std::move(json), "goodsUse");
}

// totalAmount is passed on as given and is not added up from the other amounts. With amount1 of 5,
// amount2 of 3 and totalAmount of 10, the writer is handed 10; with no total it gets an empty
// optional, not 8.
TrackCallPtr JsonTrackCallFactory::CreateEconomyTrack(int amount1, TrackText currency1, OptionalTaxonomy taxonomy,
    TrackText currency2, TrackText currency3, TrackText currency4, TrackText currencyFlow, std::optional<int> amount2,
    std::optional<int> amount3, std::optional<int> amount4, std::optional<int> totalAmount) const
{
    JsonFragment json;
    TrackUtils::WriteEconomy(json, amount1, currency1, taxonomy, currency2, currency3, currency4, currencyFlow, amount2,
        amount3, amount4, totalAmount);
    return std::make_shared<JsonTrackCall>(std::move(json), "economy");
}

TrackCallPtr JsonTrackCallFactory::CreatePaymentTrack(int amount1, TrackText currency1, Provider provider,
    TrackText transId, TrackText status, TrackText kingdom, TrackText phylum, std::optional<int> amount2) const
{
    JsonFragment json;
    TrackUtils::WritePayment(json, amount1, currency1, provider, transId, status, kingdom, phylum, amount2);
    return std::make_shared<JsonTrackCall>(std::move(json), "payment");
}

// The other fields are not worked out from userAgent; browser, version and os reach the writer
// just as the caller supplied them.
TrackCallPtr JsonTrackCallFactory::CreateUserAgentTrack(
    TrackText userAgent, TrackText browser, TrackText version, TrackText os, TrackText locale) const
{
    JsonFragment json;
    TrackUtils::WriteUserAgent(json, userAgent, browser, version, os, locale);
    return std::make_shared<JsonTrackCall>(std::move(json), "userAgent");
}

// Giving a sendKey does not switch off the override arguments here: both go to the writer, and how
// they combine is settled there.
TrackCallPtr JsonTrackCallFactory::CreateMessageTrack(OptionalQidList toQidList, TrackText channel, TrackText sendKey,
    TrackText overrideKey1, TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4,
    TrackText overrideKey5, std::optional<DateTime> overrideFromTime, std::optional<int> overrideExternalSendId,
    OptionalTaxonomy overrideTaxonomy, std::optional<ClientId> overrideToClientId, std::optional<int> overrideToGameId,
    std::optional<Snid> overrideToSnid, TrackText status) const
{
    JsonFragment json;
    TrackUtils::WriteMessage(json, toQidList, channel, sendKey, overrideKey1, overrideKey2, overrideKey3, overrideKey4,
        overrideKey5, overrideFromTime, overrideExternalSendId, overrideTaxonomy, overrideToClientId, overrideToGameId,
        overrideToSnid, status);
    return std::make_shared<JsonTrackCall>(std::move(json), "message");
}

TrackCallPtr JsonTrackCallFactory::CreateMessageClickSendKeyTrack(TrackText sendKey, TrackText clickType1,
    TrackText clickType2, TrackText clickType3, std::optional<Snid> sendPrimarySnid,
    const std::optional<Qid>& sendPrimaryQid) const
{
    JsonFragment json;
    TrackUtils::WriteMessageClickSendKey(
        json, sendKey, clickType1, clickType2, clickType3, sendPrimarySnid, sendPrimaryQid);
    return std::make_shared<JsonTrackCall>(std::move(json), "messageClickSendKey");
}

TrackCallPtr JsonTrackCallFactory::CreateMessageClickTrack(TrackText sendKey, TrackText overrideChannel,
    TrackText overrideKey1, TrackText overrideKey2, TrackText overrideKey3, TrackText overrideKey4,
    TrackText overrideKey5, TrackText clickType1, TrackText clickType2, TrackText clickType3,
    OptionalTaxonomy overrideTaxonomy, std::optional<int> overrideExternalSendId, std::optional<Snid> overrideFromSnid,
    const std::optional<Qid>& overrideFromQid, std::optional<Snid> sendPrimarySnid,
    const std::optional<Qid>& sendPrimaryQid) const
{
    JsonFragment json;
    TrackUtils::WriteMessageClick(json, sendKey, overrideChannel, overrideKey1, overrideKey2, overrideKey3,
        overrideKey4, overrideKey5, clickType1, clickType2, clickType3, overrideTaxonomy, overrideExternalSendId,
        overrideFromSnid, overrideFromQid, sendPrimarySnid, sendPrimaryQid);
    return std::make_shared<JsonTrackCall>(std::move(json), "messageClick");
}

// status comes before toQidList, the reverse of CreateMessageTrack, where the list opens the
// arguments and status closes them.
TrackCallPtr JsonTrackCallFactory::CreateMessageSendKeyTrack(
    TrackText sendKey, TrackText status, OptionalQidList toQidList) const
{
    JsonFragment json;
    TrackUtils::WriteMessageSendKey(json, sendKey, status, toQidList);
    return std::make_shared<JsonTrackCall>(std::move(json), "messageSendKey");
}

} // namespace sdk
