/*
 * Judges a chat message in two separate ways: against word lists read once at construction, and by
 * a total of digits that carries over from message to message. A message is put in lower case
 * before matching but the lists are not, so an entry matches only if it is stored in lower case.
 */
#include "online/word_filter.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/storage/data_files.h"
#include "platform/text/split.h"

namespace velmora {
namespace {

constexpr std::string_view kSeparators = " *-_|#!";
constexpr int kMostDigits = 6;

bool ContainsAny(std::string_view text, const std::vector<std::string>& fragments) {
    return std::ranges::any_of(fragments, [text](const std::string& part) { return text.find(part) != text.npos; });
}

}  // namespace

WordFilter::WordFilter() {
    const nlohmann::json lists = nlohmann::json::parse(ReadDataFile("chat_words.json"));
    lists.at("badWords").get_to(badWords);
    lists.at("badWordsSingle").get_to(badWordsSingle);
    lists.at("unconditionalWords").get_to(unconditionalWords);
}

bool WordFilter::IsBadWord(std::string_view tx) const {
    std::string text = LowerCase(tx);
    for (const std::string_view word : Split(text, ' ')) {
        if (ContainsAny(word, badWords) || std::ranges::count(badWordsSingle, word) > 0) return true;
    }
    // Done after the pass over single words, which needs the blanks. "a b-c" becomes "abc" here,
    // so an entry can also match across neighbouring words.
    std::erase_if(text, [](char letter) { return kSeparators.find(letter) != kSeparators.npos; });
    return ContainsAny(text, unconditionalWords);
}

bool WordFilter::IsOverNumber(std::string_view tx) {
    const auto digits = static_cast<int>(std::ranges::count_if(tx, [](char c) { return c >= '0' && c <= '9'; }));
    if (digits == 0) return false;
    // One message adds at most 7, which alone passes the limit of 6. Messages with 4 and then 2
    // digits are let through; one more digit is refused.
    CntUseNumber += std::min(digits, kMostDigits + 1);
    return CntUseNumber > kMostDigits;
}

}  // namespace velmora
