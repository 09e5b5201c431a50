#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace velmora {

/// Judges chat messages, by the lists of `data/chat_words.json`.
class WordFilter : public Component {
public:
    WordFilter();

    bool IsBadWord(std::string_view tx) const;
    /// Counts the digits of a message, and says whether it has some and too many have now been sent: enough for a
    /// telephone number. A refused message counts too.
    bool IsOverNumber(std::string_view tx);

    /// The digits sent since the player entered this park.
    int CntUseNumber = 0;

private:
    /// Caught anywhere inside a word.
    std::vector<std::string> badWords;
    /// Harmless inside longer words, so caught only when they stand alone.
    std::vector<std::string> badWordsSingle;
    /// Caught even when blanks or marks are put between their letters.
    std::vector<std::string> unconditionalWords;
};

}  // namespace velmora
