/*
 * Reports animator states whose names look like misspellings of states that the animator
 * describes. The constructor hooks a static animator callback, which records each undescribed
 * state under its object's path and, on its first entry there, compares it with the animator's
 * clips. A near match adds a line to the faults that `take()` hands over.
 */
#include "tests/support/StateNameWatch.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cctype>

namespace casino {

namespace {

/// The name as a reader compares it: without case, spaces, underscores or dashes.
std::string plain(const std::string& name)
{
    std::string letters;
    for (const char c : name) {
        if (c != ' ' && c != '_' && c != '-')
            letters.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return letters;
}

// Keeps one row of the table: before pass i, `row[j]` is the distance from the first i - 1 letters
// of `a` to the first j of `b`. "hop" to "top" gives 1.
int editDistance(const std::string& a, const std::string& b)
{
    List<int> row(static_cast<int>(b.size()) + 1);
    for (int j = 0; j < row.count(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (size_t j = 1; j <= b.size(); ++j) {
            const int above = row[static_cast<int>(j)];
            row[static_cast<int>(j)] =
                std::min({above + 1, row[static_cast<int>(j) - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

} // namespace

StateNameWatch::StateNameWatch()
{
    Animator::onUndescribedState = [this](const Animator& animator, const std::string& state) {
        const std::string path = animator.sceneObject()->path();
        // `take()` leaves this record alone, so a repeated state is not reported again.
        if (!entered[path].insert(state).second)
            return;
        for (const auto& clip : animator.clips.all()) {
            if (!isNearly(state, clip->name) || !told.insert(path + "\n" + state).second)
                continue;
            faults +=
                path + " enters \"" + state + "\", which it does not describe: it describes \"" + clip->name + "\"\n";
            break;
        }
    };
}

StateNameWatch::~StateNameWatch()
{
    // The callback captures `this`, so it must not stay set after the watch is gone.
    Animator::onUndescribedState = {};
}

std::string StateNameWatch::take()
{
    return std::exchange(faults, {});
}

bool StateNameWatch::isNearly(const std::string& asked, const std::string& described)
{
    const std::string a = plain(asked);
    const std::string b = plain(described);
    // Equal names match at any length: "Big_Win" and "big win" both become "bigwin".
    if (a == b)
        return true;
    // Short names differ by a letter or two and still mean other things ("hop" and "top").
    return std::min(a.size(), b.size()) >= 6 && editDistance(a, b) <= 2;
}

} // namespace casino
