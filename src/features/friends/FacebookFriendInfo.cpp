/*
 * Fills a friend widget's labels and picture for one SocialMember, as a routine that can pause
 * between steps. setMember starts showMember, which records the member, writes the credits, blanks
 * the name labels, waits, settles on a name the font can draw, and puts up the picture last. The
 * other helpers turn the member's data into label text. The routine gives up when the player is
 * not logged in, and checks this again after each wait that comes before the name is shown. Rank
 * goes through setRank alone and needs no member.
 */
#include "features/friends/FacebookFriendInfo.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/base/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/templates/Description.h"
#include "platform/text/Font.h"
#include "platform/text/RichText.h"
#include "platform/text/Typeface.h"
#include "platform/widgets/Sprite.h"
#include "services/identity/SocialMember.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(FacebookFriendInfo, RuxoCoroutineBehaviour);

void FacebookFriendInfo::describe(Description<FacebookFriendInfo>& type)
{
    type.field("nameSdfText", &FacebookFriendInfo::nameSdfText)
        .field("nameFormat", &FacebookFriendInfo::nameFormat)
        .field("creditsSdfText", &FacebookFriendInfo::creditsSdfText)
        .field("creditsAbbreviationDecimals", &FacebookFriendInfo::creditsAbbreviationDecimals)
        .field("creditsLocalizationKey", &FacebookFriendInfo::creditsLocalizationKey)
        .field("rankSdfText", &FacebookFriendInfo::rankSdfText)
        .field("addNumberSignToRank", &FacebookFriendInfo::addNumberSignToRank)
        .field("lastNameSdfText", &FacebookFriendInfo::lastNameSdfText)
        .field("otherSdfText", &FacebookFriendInfo::otherSdfText)
        .field("borderSprite", &FacebookFriendInfo::borderSprite)
        .field("image", &FacebookFriendInfo::image)
        .field("defaultMale", &FacebookFriendInfo::defaultMale)
        .field("defaultFemale", &FacebookFriendInfo::defaultFemale);
}

void FacebookFriendInfo::setMember(const Shared<SocialMember>& value)
{
    StartCoroutine(showMember(value));
}

void FacebookFriendInfo::setRank(int value)
{
    shownRank = value;
    if (rankSdfText)
        rankSdfText->setText((addNumberSignToRank ? "#" : "") + CommonText::formatNumber(value));
}

std::string FacebookFriendInfo::removeLastFromNames(const std::string& names)
{
    std::string rest;
    const List<std::string> words = split(names, ' ');
    // Starting at 1 leaves out the first word: "Mary Ann Lee" gives "Ann Lee " with its trailing
    // space, and a single word gives an empty string.
    for (int i = 1; i < words.count(); ++i)
        rest += words[i] + " ";
    return rest;
}

std::string FacebookFriendInfo::shortenName(const std::string& name)
{
    if (static_cast<int>(name.size()) <= MAX_CHARACTERS)
        return name;
    // Only words that are themselves over the limit are cut, so "Bartholomew Featherstonehaugh"
    // becomes "Bartholomew F.", while "Christopher Washington" comes back whole although it has 22
    // characters.
    List<std::string> words = split(name, ' ');
    for (std::string& word : words) {
        if (static_cast<int>(word.size()) > MAX_CHARACTERS)
            word = word.substr(0, 1) + ".";
    }
    return join(words, " ");
}

bool FacebookFriendInfo::canDraw(const Ref<RichText>& label, const std::string& text)
{
    // The label must not be null here; showMember calls this only after checking nameSdfText. An
    // empty text counts as drawable.
    const Shared<Font> font = label->font();
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = position;
        const char32_t codePoint = nextCodePoint(text, position);
        // Joiners and variation selectors shape the characters beside them and have no glyph of their own.
        if (codePoint < 0x20 || codePoint == 0x200D || (codePoint >= 0xFE00 && codePoint <= 0xFE0F))
            continue;
        // nextCodePoint has moved position past the character, so start and position enclose
        // exactly its bytes. The typeface that the font picked for the glyph is then asked whether
        // it really has that character.
        if (!font->glyph(std::string_view(text).substr(start, position - start)).typeface.provides(codePoint))
            return false;
    }
    return true;
}

std::string FacebookFriendInfo::creditsText() const
{
    const bool isPlayer = shownMember->isUser;
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // The player's own row reads the balance from SlotsPlayer, because the credits stored in the
    // member are a separate copy. Other members use the stored value, with negatives raised to 0.
    const int64_t amount =
        isPlayer && player && player->credits ? player->credits->amount : std::max<int64_t>(shownMember->credits, 0);
    // A zero for someone else gives no text, while the player's own zero is still written out.
    if (!isPlayer && amount == 0)
        return {};
    // A negative setting, which is the default, asks for the full number; 0 and above is the count
    // of decimals in the abbreviated form.
    return creditsAbbreviationDecimals < 0
        ? CreditsEconomy::convertCredits(amount, true)
        : CreditsEconomy::convertCreditsAbbreviated(amount, true, creditsAbbreviationDecimals);
}

std::string FacebookFriendInfo::nameOf(const Shared<SocialMember>& member) const
{
    switch (nameFormat) {
    case NameFormat::FIRST:
        return member->firstName;
    case NameFormat::LAST:
        return member->lastName;
    case NameFormat::FIRST_AND_LAST_INITIAL:
        return member->firstNameLastInitial();
    default:
        return member->fullName();
    }
}

Routine FacebookFriendInfo::showMember(Shared<SocialMember> value)
{
    if (!SlotsPlayer::isLoggedIn)
        co_return;
    // The earlier member is kept so that the picture step below can tell whether the id has
    // changed.
    const Shared<SocialMember> previous = shownMember;
    shownMember = value;
    if (!value)
        co_return;

    if (creditsSdfText) {
        const std::string credits = creditsText();
        creditsSdfText->setText(
            creditsLocalizationKey.empty() ? credits : Localize::textUpper(creditsLocalizationKey, credits));
    }
    // Cleared before the first wait, so the previous member's name does not stay up while the new
    // one is being requested.
    SafeSet::labelText(nameSdfText, "");
    SafeSet::labelText(lastNameSdfText, "");
    co_yield nullptr;
    if (!SlotsPlayer::isLoggedIn)
        co_return;

    std::string name;
    if (nameSdfText) {
        const Shared<SlotsPlayer> player = SlotsPlayer::instance();
        const Shared<SocialMember> me = player ? player->socialMember : nullptr;
        // True when the row is a different object for the same player, as a leaderboard cache can
        // make. Such a row never requests a name; it shows "you" for an anonymous player and its
        // own stored names otherwise.
        const bool isPlayersOtherRow = me && value->qId == me->qId && value != me;
        bool didChoose = false;
        if (isPlayersOtherRow) {
            if (SlotsPlayer::isAnonymous()) {
                name = Localize::text("you");
                didChoose = true;
            }
        } else if (value->id != "-1" && value->firstName.empty()) {
            co_yield StartCoroutine(value->requestName());
            if (!SlotsPlayer::isLoggedIn)
                co_return;
        }
        if (!didChoose)
            name = nameOf(value);
        // A name with even one character the font lacks is dropped whole and then handled like a
        // missing name.
        if (!canDraw(nameSdfText, name))
            name.clear();
        if (name.empty()) {
            // The replacement is written to the member itself, so other widgets that share this
            // object see it too.
            value->firstName = value->anonymousNonFriendName();
            name = value->firstName;
        }
    }
    SafeSet::labelText(lastNameSdfText, removeLastFromNames(name));
    SafeSet::labelText(nameSdfText, shortenName(name));

    // With nobody shown before, the id counts as "-1", so a first member whose id is also "-1"
    // skips the picture step.
    const std::string previousId = previous ? previous->id : "-1";
    if (image && value->id != previousId) {
        // The default picture goes up first to cover the wait for the real one, and it stays for a
        // member whose id is "-1".
        if (const Shared<Texture>& fallback = value->isFemale ? defaultFemale : defaultMale)
            value->applyTextureToRenderer(fallback, image);
        if (value->id != "-1")
            co_yield StartCoroutine(value->setPicOnRenderer(image));
    }
}

} // namespace casino
