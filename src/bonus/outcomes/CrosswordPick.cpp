/*
 * Holds one picked letter as a UTF-16 unit and converts it to UTF-8 for printing.
 */
#include "bonus/outcomes/CrosswordPick.h"

#include "platform/base/Strings.h"

namespace casino {

CrosswordPick::CrosswordPick(char16_t pickedLetter)
{
    letter = pickedLetter;
}

std::string CrosswordPick::ToString() const
{
    return "letter: " + toUtf8(std::u16string(1, letter));
}

} // namespace casino
