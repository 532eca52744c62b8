/*
 * Picks a praise word from a fixed list by using the hit count as its index; the three lists
 * differ in words and length but share one lookup.
 */
#include "ui/rewards/CPraiseTexts.h"

#include <iterator>
#include <string>

namespace {

// words[n] for a count the list holds; the last word, "+" and how far past it otherwise
// (negative counts included).
std::string Praise(const char* const* words, int word_count, int count) {
    const int last = word_count - 1;
    if (count >= 0 && count <= last) return words[count];
    // "Amazing Strike" is index 3 of its list, so five strikes give 5 - 3 = 2 and the text
    // "Amazing Strike+2".
    return std::string(words[last]) + "+" + std::to_string(count - last);
}

}  // namespace

std::string CPraiseTexts::ForSuccessiveHits(int successive_hit_count) {
    static const char* const Words[] = {"",        "Nice",       "Great",    "Perfect",
                                        "Awesome", "Incredible", "Wonderful"};
    return Praise(Words, static_cast<int>(std::size(Words)), successive_hit_count);
}

std::string CPraiseTexts::ForHits(int successive_hit_count) {
    // The two empty entries keep the index equal to the count, so counts 0 and 1 earn no praise.
    static const char* const Words[] = {"", "", "Great Hit", "Perfect Hit", "Awesome Hit"};
    return Praise(Words, static_cast<int>(std::size(Words)), successive_hit_count);
}

std::string CPraiseTexts::ForStrikes(int successive_hit_count) {
    static const char* const Words[] = {"", "Nice Strike", "Great Strike", "Amazing Strike"};
    return Praise(Words, static_cast<int>(std::size(Words)), successive_hit_count);
}
