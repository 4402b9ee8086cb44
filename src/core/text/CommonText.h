#pragma once

#include "core/Prelude.h"
#include "platform/base/DateTime.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace casino {

/// Turns numbers, durations and dates into the texts that the player sees, and holds the game's string utilities.
class CommonText {
public:
    static constexpr int DO_GROUPING_AT = 1000;

    /// Grouped from 1,000 up, with the current language's separators. A grouped number shows no fraction.
    static std::string formatNumber(int number);
    static std::string formatNumber(int64_t number);
    static std::string formatNumber(float number);
    static std::string formatNumber(double number);
    /// Swaps "," and "." for the language's own. `decimalIndex` is the point's position, or 0 when there is none.
    static std::string localizeNumber(std::string numString, bool doGrouping, int decimalIndex = 0);

    /// "05:09", "1:05:09" or "2d:3h:05m".
    static std::string secondsFormatted(int totalSeconds);
    /// The same in a tag that gives all characters one width, so that a running countdown does not jitter.
    static std::string secondsFormattedMS(int totalSeconds, float spacing);
    /// "Mar 5, 2016", "3:07 PM", and the two together.
    static std::string formatDate(DateTime dateTime);
    static std::string formatTime(DateTime dateTime);
    static std::string formatDateTime(DateTime dateTime);

    /// Breaks lines between words. A word longer than a line stands alone.
    static std::string wrapText(std::string_view text, int lineChars);
    static std::string makeVertical(std::string_view s);
    static std::string replaceSpacesWithNewLines(std::string_view original);
    static std::string spaceOut(std::string_view original, int spaces);
    /// "12 Free Spins!" gives "freespins".
    static std::string makeIdentifier(std::string_view s);
    static std::string snakeCaseToPascalCase(std::string_view s);
    static std::string lowercaseBool(bool value);
    /// The build number of "1.2.345" or "345", else 0.
    static int parseVersionString(std::string_view versionString);
    static std::string baseFilename(std::string_view filename);
    static std::string stringRight(std::string_view text, int length);
    static std::string firstNameLastInitial(std::string_view firstName, std::string_view lastName);
    static std::string joinLongs(std::string_view delimiter, const List<int64_t>& longs);
    static std::string joinInts(std::string_view delimiter, const List<int>& ints);
    static std::string stringCombine(const List<std::string>& items);
    static int countNumberOfSpecificCharacter(std::string_view s, char match);
    static std::string appendQuerystring(std::string_view url, std::string_view suffix);
    static std::string emptyCheck(std::string_view text1, std::string_view text2);
    static bool IsNullOrWhiteSpace(std::string_view str);

    /// These compare only as far as the shorter text goes, so "ab" also starts with "abc". An empty `str` never
    /// matches.
    static bool FastStartsWith(std::string_view str, std::string_view prefixStr);
    static bool FastEndsWith(std::string_view str, std::string_view suffixStr);

    /// Gives all the labels the smallest size that any of them has shrunk to. The labels are the text components of
    /// the game's texts (LabelWrapperComponent), which lie above core, so this is written for any of their kind.
    template <typename LabelComponent>
    static void makeLabelFontSizesEqual(const List<Ref<LabelComponent>>& lables);
};

template <typename LabelComponent>
void CommonText::makeLabelFontSizesEqual(const List<Ref<LabelComponent>>& lables)
{
    List<Ref<LabelComponent>> sized;
    float smallest = std::numeric_limits<float>::max();
    for (const Ref<LabelComponent>& label : lables) {
        if (!label)
            continue;
        label->forceUpdate();
        // A component without a label reports -1, which must not shrink the others.
        if (const float size = label->fontSize(); size >= 0) {
            smallest = std::min(smallest, size);
            sized.push_back(label);
        }
    }

    for (const Ref<LabelComponent>& label : sized) {
        label->setEnableAutoSize(false);
        label->setFontSize(smallest);
    }
}

} // namespace casino
