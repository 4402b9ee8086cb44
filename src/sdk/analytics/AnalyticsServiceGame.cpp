// The analytics service's single game events: purchases, crashes, progress, game actions, notifications and the game
// economy.

#include "platform/base/EnumNames.h"
#include "platform/base/Fault.h"
#include "platform/base/Strings.h"
#include "sdk/analytics/AnalyticsService.h"
#include "sdk/logging/Logger.h"

#include <cmath>

namespace sdk::analytics {

namespace {

using Logged = Log<AnalyticsService>;

// Text made of blanks alone does not count as missing; GetSafeParameter, which trims, is the
// stricter test.
bool isMissing(Text text)
{
    return !text || text->empty();
}

/// 178 codes of the standard, then eleven that it does not list.
constexpr std::string_view currencyCodes =
    "AED AFN ALL AMD ANG AOA ARS AUD AWG AZN BAM BBD BDT BGN BHD BIF BMD BND BOB BOV BRL BSD BTN BWP BYR BZD CAD CDF "
    "CHE CHF CHW CLF CLP CNY COP COU CRC CUC CUP CVE CZK DJF DKK DOP DZD EGP ERN ETB EUR FJD FKP GBP GEL GHS GIP GMD "
    "GNF GTQ GYD HKD HNL HRK HTG HUF IDR ILS INR IQD IRR ISK JMD JOD JPY KES KGS KHR KMF KPW KRW KWD KYD KZT LAK LBP "
    "LKR LRD LSL LYD MAD MDL MGA MKD MMK MNT MOP MRO MUR MVR MWK MXN MXV MYR MZN NAD NGN NIO NOK NPR NZD OMR PAB PEN "
    "PGK PHP PKR PLN PYG QAR RON RSD RUB RWF SAR SBD SCR SDG SEK SGD SHP SLL SOS SRD SSP STD SYP SZL THB TJS TMT TND "
    "TOP TRY TTD TWD TZS UAH UGX USD USN USS UYI UYU UZS VEF VND VUV WST XAF XAG XAU XBA XBB XBC XBD XCD XDR XFU XOF "
    "XPD XPF XPT XSU XTS XUA XXX YER ZAR ZMW CNH CNT GGP JEP IMP KID SLS PRB TVD BTC XBT ";

// Gives one piece more than there are separators, so the result has at least one entry even for
// empty text. Empty pieces keep their place: "a//b" gives "a", "" and "b". Each entry holds a
// string, so callers may dereference it.
std::vector<std::optional<std::string>> splitAt(const std::string& text, char separator)
{
    std::vector<std::optional<std::string>> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return pieces;
        start = end + 1;
    }
}

} // namespace

// The text is looked up as given, without trimming, so blanks around a code make it fail.
bool AnalyticsService::CheckCurrency(Text currency)
{
    if (isMissing(currency))
        return false;
    // The set is built on the first check that gets this far and reused afterwards.
    if (!IsoCurrencies) {
        IsoCurrencies.emplace();
        // Steps by four: three letters and one space. A code added to the list must keep that
        // spacing across the joined literals, or the codes after it are cut in the wrong places.
        for (size_t i = 0; i + 3 <= currencyCodes.size(); i += 4)
            IsoCurrencies->emplace(currencyCodes.substr(i, 3));
    }
    return IsoCurrencies->contains(*currency);
}

// Makes a short list, a missing entry and a blank entry look the same to the caller. " gold "
// comes back as "gold", while "  " comes back as nothing.
std::optional<std::string> AnalyticsService::GetSafeParameter(
    const std::vector<std::optional<std::string>>& parameters, int index)
{
    if (index < 0 || index >= static_cast<int>(parameters.size()) || !parameters[index])
        return std::nullopt;
    std::string trimmed = platform::trim(*parameters[index]);
    if (trimmed.empty())
        return std::nullopt;
    return trimmed;
}

// Extends the same rule to a null list, which gives nothing at any index.
std::optional<std::string> AnalyticsService::GetSafeParameter(const Parameters& parameters, int index)
{
    return parameters ? GetSafeParameter(*parameters, index) : std::nullopt;
}

// Joins both texts into one field: "daily" and "42" give "daily|42". A missing part becomes empty,
// but the bar stays.
facades::Taxonomy AnalyticsService::GetLocalNotificationTaxonomy(Text templateName, Text notificationId)
{
    Taxonomy taxonomy(Taxonomy::UseNamedParameters, "game_client");
    taxonomy.Family = templateName.value_or("") + "|" + notificationId.value_or("");
    return taxonomy;
}

// All checks come before anything is sent, so a refused purchase reaches neither the facade nor
// the hook. The trace is written first and so shows refused calls too. No sampler is asked: each
// purchase that passes the checks is logged.
bool AnalyticsService::OnSuccessfulPurchase(const std::shared_ptr<TransactionInfo>& transactionInfo, Text localCurrency,
    double priceInLocalCurrency, Text gameCurrency, double amountOfGameCurrencyPurchased)
{
    // A null transaction and one without an id end up in the same state, so one check below covers
    // both.
    const std::optional<std::string> transactionId =
        transactionInfo ? transactionInfo->TransactionId : std::optional<std::string>();
    Logged::Trace("Analytics Core service: OnSuccessfulPurchase('{0}', '{1}', '{2}', '{3}', '{4}')", transactionId,
        localCurrency, priceInLocalCurrency, gameCurrency, amountOfGameCurrencyPurchased);
    if (!CheckStarted("OnSuccessfulPurchase"))
        return false;
    if (isMissing(transactionId)) {
        LogError("Transaction info or transaction Id has not been set during OnSuccessfulPurchase() call.");
        return false;
    }
    if (!CheckCurrency(localCurrency)) {
        LogError("Currency '{0}' is not correct during OnSuccessfulPurchase() call.", {localCurrency});
        return false;
    }
    // Written as a negated comparison so that NaN is refused as well: NaN > 0 is false, but NaN <=
    // 0 is false too and would let it pass.
    if (!(priceInLocalCurrency > 0)) {
        LogError("Local currency price '{0}' must be strictly positive.", {priceInLocalCurrency});
        return false;
    }
    if (isMissing(gameCurrency)) {
        LogError("Game currency has not been set during OnSuccessfulPurchase() call.");
        return false;
    }
    if (!(amountOfGameCurrencyPurchased > 0)) {
        LogError("Amount of game currency '{0}' must be strictly positive.", {amountOfGameCurrencyPurchased});
        return false;
    }
    // The game currency bought comes first, the money paid second.
    mTrackServiceFacade->LogPayment(
        transactionId, gameCurrency, amountOfGameCurrencyPurchased, localCurrency, priceInLocalCurrency, nullptr);
    hooks->RaiseSuccessfulPurchase(
        transactionInfo, localCurrency, priceInLocalCurrency, gameCurrency, amountOfGameCurrencyPurchased);
    InternalHeartBeat(false);
    return true;
}

// Skips the started check that the other events here make, so a crash during start-up can be
// reported, and it answers true in each case.
bool AnalyticsService::OnCrash(Text crashInfo)
{
    const std::string crashText = isMissing(crashInfo) ? "None" : *crashInfo;
    Logged::Trace("Analytics Core service: OnCrash('{0}')", crashText);

    const DateTime now = UtcNow();
    // With no session start recorded the crash time stands in for it, which gives a duration of 0
    // instead of one counted from the zero date.
    const DateTime sessionStart = mStartSessionUtc == ZeroUtcValue ? now : mStartSessionUtc;
    const double seconds = (now - sessionStart).totalSeconds();
    if (LogServiceWrapper) {
        facades::LogCrashBuilder builder;
        FillBuilder(builder);
        builder.Category = "crash";
        builder.CrashInfo = crashText;
        builder.SessionDuration = seconds;
        LogServiceWrapper->LogCrash(builder);
    } else {
        Taxonomy taxonomy(Taxonomy::UseNamedParameters, "error");
        taxonomy.Genus = mInitSettings.AppVersion;
        // The cast drops the fraction, so 59.9 seconds are sent as 59; the builder above keeps the
        // full value.
        mTrackServiceFacade->LogCount("performance", static_cast<int>(seconds), taxonomy, crashText, nullptr);
    }
    // The session may not get a regular end after a crash, so its start, its active start and the
    // present time are recorded now.
    RecordPotentialEndOfSession(sessionStart, mActiveSessionUtc, now);
    hooks->RaiseCrash(crashText);
    // The one step here that depends on the service having started.
    if (mHasStarted)
        InternalHeartBeat(false);
    return true;
}

// Shows the pattern of the events below: trace, started check, argument check, sampled logging,
// hook, heartbeat. A call that fails a check stops before the last three.
bool AnalyticsService::OnLevelUp(Text level)
{
    Logged::Trace("Analytics Core service: OnLevelUp('{0}')", level);
    if (!CheckStarted("OnLevelUp"))
        return false;
    if (isMissing(level)) {
        LogError("OnLevelUp() has been called with an empty or null level.");
        return false;
    }
    // The sampler rules on the logging alone. The hook is raised and true is returned even when it
    // declines, so true does not mean that something was sent.
    if (sampler->ShouldTrackLevelUp())
        mTrackServiceFacade->LogLevel(level, nullptr);
    hooks->RaiseLevelUp(level);
    InternalHeartBeat(false);
    return true;
}

bool AnalyticsService::OnFtueCompleted()
{
    Logged::Trace("Analytics Core service: OnFtueCompleted()");
    if (!CheckStarted("OnFtueCompleted"))
        return false;
    if (sampler->ShouldTrackFtueCompleted())
        mTrackServiceFacade->LogCount("game_actions", 1, Taxonomy(), "FTUEComplete", nullptr);
    hooks->RaiseFtueCompleted();
    InternalHeartBeat(false);
    return true;
}

// Makes no check on the name: a missing one is handed as it is to the sampler, the taxonomy and
// the hook.
bool AnalyticsService::OnTutorialCompleted(Text tutorialName)
{
    Logged::Trace("Analytics Core service: OnTutorialCompleted('{0}')", tutorialName);
    if (!CheckStarted("OnTutorialCompleted"))
        return false;
    if (sampler->ShouldTrackTutorialCompleted(tutorialName))
        mTrackServiceFacade->LogCount(
            "game_actions", 1, Taxonomy(Taxonomy::UseNamedParameters, tutorialName), "TutorialComplete", nullptr);
    hooks->RaiseTutorialCompleted(tutorialName);
    InternalHeartBeat(false);
    return true;
}

// Logged without asking the sampler, like a purchase. The name of the enum value is what gets
// sent, so renaming a Snid value changes the reported data.
bool AnalyticsService::OnUserRegistered(Snid snid)
{
    Logged::Trace("Analytics Core service: OnUserRegistered('{0}')", platform::enumName(snid));
    if (!CheckStarted("OnUserRegistered"))
        return false;
    mTrackServiceFacade->LogCount(
        "game_actions", 1, Taxonomy(Taxonomy::UseNamedParameters, platform::enumName(snid)), "Registration", nullptr);
    hooks->RaiseUserRegistered(snid);
    InternalHeartBeat(false);
    return true;
}

// The list itself is optional, the action name is not. Logging uses up to four parameters, while
// the hook gets the whole list.
bool AnalyticsService::OnGameAction(Text gameAction, const Parameters& parameters)
{
    Logged::Trace("Analytics Core service: OnGameAction('{0}')", gameAction);
    if (!CheckStarted("OnGameAction"))
        return false;
    if (isMissing(gameAction)) {
        LogError("OnGameAction() has been called with an empty or null gameAction.");
        return false;
    }
    // The sampler and the hook both see NoParameters in place of a null list.
    const Parameters& given = parameters ? parameters : NoParameters;
    if (sampler->ShouldTrackGameAction(gameAction, given)) {
        // Blank or absent entries leave a gap and do not shift the rest: {"a", " ", "c"} is sent
        // as "a", nothing, "c", nothing. Parameters from the fifth on are left out of the log.
        mTrackServiceFacade->LogCount("game_actions", 1,
            Taxonomy(Taxonomy::UseNamedParameters, gameAction, GetSafeParameter(given, 0), GetSafeParameter(given, 1),
                GetSafeParameter(given, 2), GetSafeParameter(given, 3)),
            mSessionId, nullptr);
    }
    hooks->RaiseGameAction(gameAction, given);
    InternalHeartBeat(false);
    return true;
}

// The delivery time has to lie strictly ahead: one equal to the present moment is refused.
bool AnalyticsService::OnLocalNotificationScheduled(Text templateName, Text notificationId, DateTime utcDeliveryTime)
{
    Logged::Trace("Analytics Core service: OnLocalNotificationScheduled('{0}', '{1}', '{2}')", templateName,
        notificationId, utcDeliveryTime);
    if (!CheckStarted("OnLocalNotificationScheduled"))
        return false;
    if (isMissing(templateName) || isMissing(notificationId)) {
        LogError("OnLocalNotificationScheduled() has been called with an empty or null templateName or "
                 "notificationId.");
        return false;
    }
    // Dates in this SDK are all in UTC, so only the time is checked.
    if (utcDeliveryTime <= UtcNow()) {
        LogError("OnLocalNotificationScheduled() has been called with a deliveryTime not in the future or not UTC.");
        return false;
    }
    // The sampler is given the template name and not the id. Scheduling, cancelling and clicking
    // all ask it the same way.
    if (sampler->ShouldTrackLocalNotification(templateName))
        mTrackServiceFacade->LogMessage("local_notif", "c:scheduled", utcDeliveryTime,
            GetLocalNotificationTaxonomy(templateName, notificationId), nullptr);
    hooks->RaiseLocalNotificationScheduled(templateName, notificationId, utcDeliveryTime);
    InternalHeartBeat(false);
    return true;
}

// Does not look for an earlier schedule call with the same id; each cancellation with both texts
// present is accepted.
bool AnalyticsService::OnLocalNotificationCanceled(Text templateName, Text notificationId)
{
    Logged::Trace("Analytics Core service: OnLocalNotificationCanceled('{0}', '{1}')", templateName, notificationId);
    if (!CheckStarted("OnLocalNotificationCanceled"))
        return false;
    if (isMissing(templateName) || isMissing(notificationId)) {
        LogError("OnLocalNotificationCanceled() has been called with an empty or null templateName or notificationId.");
        return false;
    }
    // A cancelled message has no delivery time, so that argument stays empty.
    if (sampler->ShouldTrackLocalNotification(templateName))
        mTrackServiceFacade->LogMessage("local_notif", "d:canceled", std::nullopt,
            GetLocalNotificationTaxonomy(templateName, notificationId), nullptr);
    hooks->RaiseLocalNotificationCanceled(templateName, notificationId);
    InternalHeartBeat(false);
    return true;
}

// A click goes through LogMessageClick rather than LogMessage, but with the same taxonomy, so it
// can be matched to the scheduled message by template and id.
bool AnalyticsService::OnLocalNotificationClicked(Text templateName, Text notificationId)
{
    Logged::Trace("Analytics Core service: LocalNotificationClicked('{0}', '{1}')", templateName, notificationId);
    if (!CheckStarted("OnLocalNotificationClicked"))
        return false;
    if (isMissing(templateName) || isMissing(notificationId)) {
        LogError("OnLocalNotificationClicked() has been called with an empty or null templateName or notificationId.");
        return false;
    }
    if (sampler->ShouldTrackLocalNotification(templateName))
        mTrackServiceFacade->LogMessageClick(
            "local_notif", "click", GetLocalNotificationTaxonomy(templateName, notificationId), nullptr);
    hooks->RaiseLocalNotificationClicked(templateName, notificationId);
    InternalHeartBeat(false);
    return true;
}

// A push message is identified by its send key alone, so no taxonomy is built for it.
bool AnalyticsService::OnPushNotificationClicked(Text sendKey)
{
    Logged::Trace("Analytics Core service: OnPushNotificationClicked('{0}')", sendKey);
    if (!CheckStarted("OnPushNotificationClicked"))
        return false;
    if (isMissing(sendKey)) {
        LogError("OnPushNotificationClicked() has been called with an empty or null sendKey.");
        return false;
    }
    if (sampler->ShouldTrackPushNotification())
        mTrackServiceFacade->LogMessageClickSendKey(sendKey, "click", nullptr);
    hooks->RaisePushNotificationClicked(sendKey);
    InternalHeartBeat(false);
    return true;
}

// Splits a path into up to four levels. "shop/hats/red" fills the first three and leaves family
// empty; a fifth level and beyond is dropped without an error.
bool AnalyticsService::RetrieveCategories(Text categoryPath, std::optional<std::string>& kingdom,
    std::optional<std::string>& phylum, std::optional<std::string>& clazz, std::optional<std::string>& family)
{
    // Cleared first, so a failed call leaves all four empty. For this reason none of the outputs
    // may be the same object as categoryPath.
    kingdom = phylum = clazz = family = std::nullopt;
    if (isMissing(categoryPath)) {
        LogError("Non empty category should be provided.");
        return false;
    }
    // Checked up front, since a path written with backslashes would otherwise pass as one long top
    // level.
    if (categoryPath->find('\\') != std::string::npos) {
        LogError("Category should be using '/' and not '\\'.");
        return false;
    }
    const auto pieces = splitAt(*categoryPath, SlashArray[0]);
    kingdom = GetSafeParameter(pieces, 0);
    // Catches paths such as "/hats", whose first piece is empty, and those whose first piece is
    // just blanks.
    if (!kingdom) {
        LogError("Non empty top category should be provided.");
        return false;
    }
    // Lower levels are optional and may have gaps: "shop//hats" gives no phylum and "hats" as the
    // class.
    phylum = GetSafeParameter(pieces, 1);
    clazz = GetSafeParameter(pieces, 2);
    family = GetSafeParameter(pieces, 3);
    return true;
}

// Takes a path of the form category/sub@feature and an amount whose sign tells credit from
// spending. The whole input is checked and the flow chosen before anything is logged or raised.
bool AnalyticsService::OnGameEconomyAction(Text currency, Text categoryAndFeaturePath, GameEconomy gameEconomy,
    double amount, double balanceAfter, std::optional<double> paidAmountIfMixedSpend)
{
    Logged::Trace("Analytics Core service: OnGameEconomyAction('{0}', '{1}', '{2}', '{3}')", categoryAndFeaturePath,
        platform::enumName(gameEconomy), amount, balanceAfter);
    if (!CheckStarted("OnGameEconomyAction"))
        return false;
    if (isMissing(currency)) {
        LogError("Currency can't be null or empty.");
        return false;
    }
    if (isMissing(categoryAndFeaturePath)) {
        LogError("Category can't be null or empty.");
        return false;
    }
    // Trimmed before the test for a leading @, so " @sale" is refused just like "@sale".
    const std::string path = platform::trim(*categoryAndFeaturePath);
    if (path.starts_with(AtArray[0])) {
        LogError("Category should be set, even if there is an @feature name.");
        return false;
    }
    const auto pieces = splitAt(path, AtArray[0]);
    // Three pieces mean two @ signs. One piece means that no feature was given.
    if (pieces.size() >= 3) {
        LogError("Category can contain only at most one '@featureName'.");
        return false;
    }
    // Splitting removed the @, so it is put back: "shop/hats@summer" gives the category path
    // "shop/hats" and the feature "@summer".
    const std::optional<std::string> feature =
        pieces.size() == 2 ? std::optional<std::string>("@" + *pieces[1]) : std::nullopt;

    std::optional<std::string> kingdom, phylum, clazz, family;
    // Also refuses a path that was all blanks: it is empty after trimming and arrives here as one
    // empty piece. RetrieveCategories logs the reason itself.
    if (!RetrieveCategories(pieces[0], kingdom, phylum, clazz, family))
        return false;

    // Drops the fraction towards zero for both signs: 3.7 becomes 3 and -3.7 becomes -3.
    const double whole = std::trunc(amount);
    const char* currencyFlow = nullptr;
    double secondAmount = 0;
    double thirdAmount = 0;
    switch (gameEconomy) {
    case GameEconomy::MixedSpend:
        // The paid amount must be present for a mixed spend and absent for the other kinds, so
        // that a split is neither guessed nor silently ignored.
        if (!paidAmountIfMixedSpend) {
            LogError("paidAmountIfMixed should be set for GameEconomy.MixedSpend.");
            return false;
        }
        currencyFlow = "mixed_spend";
        secondAmount = std::trunc(*paidAmountIfMixedSpend);
        // The free part is worked out from the exact amounts and then cut: 10.5 with 4.25 paid
        // gives 4 paid and 6 free.
        thirdAmount = std::trunc(amount - *paidAmountIfMixedSpend);
        break;
    case GameEconomy::Paid:
    case GameEconomy::Free:
        if (paidAmountIfMixedSpend) {
            LogError("paidAmountIfMixed can only be set for GameEconomy.MixedSpend.");
            return false;
        }
        if (gameEconomy == GameEconomy::Paid) {
            // An amount of zero counts as credit. For a paid action the whole amount goes in the
            // second slot and the third stays 0; a free action does the reverse.
            currencyFlow = amount >= 0 ? "paid_credit" : "paid_spend";
            secondAmount = whole;
        } else {
            currencyFlow = amount >= 0 ? "free_credit" : "free_spend";
            thirdAmount = whole;
        }
        break;
    default:
        // An unhandled kind throws instead of returning false like the other refusals. A new
        // GameEconomy value therefore needs a case here before callers can use it.
        throw platform::Fault("This kind of economy action is not implemented");
    }

    // The sampler sees the trimmed path with its feature still attached, not the separate levels.
    if (sampler->ShouldTrackGameEconomyAction(currency, path)) {
        mTrackServiceFacade->LogEconomy(whole, currency, currencyFlow, std::trunc(balanceAfter), secondAmount,
            thirdAmount, Taxonomy(Taxonomy::UseNamedParameters, kingdom, phylum, clazz, family, feature), nullptr);
    }
    // The hook gets the exact amounts, while the log gets them cut to whole numbers.
    hooks->RaiseGameEconomyAction(currency, path, gameEconomy, amount, balanceAfter, paidAmountIfMixedSpend);
    InternalHeartBeat(false);
    return true;
}

} // namespace sdk::analytics
