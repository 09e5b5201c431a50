/*
 * Splits the text into words and reads them from front to back with one word of look-ahead. No
 * definition has an end mark: each runs on until a word that it cannot use, which is then read as
 * the start of the next. A definition can refer only to names defined before it. Poses and phrases
 * are expanded into flat lists of `Setting` where they are used, and a clip's list finally becomes
 * one curve per channel.
 */
#include "platform/animation/clip_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace velmora {
namespace {

/// Keys nearer than this count as one, so that a clip can replace the key of a phrase without knowing its exact time.
constexpr float kSameTime = 0.035f;
constexpr std::string_view kSpace = " \t\r\n";

// A `#` opens a comment only at the start of a word: `a#b` stays one word. At the end of the text
// `end` is npos, which `substr` cuts short and from which the next search finds nothing.
std::vector<std::string_view> WordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(kSpace); start != std::string_view::npos;) {
        const bool isComment = text[start] == '#';
        const std::size_t end = isComment ? text.find('\n', start) : text.find_first_of(kSpace, start);
        if (!isComment) words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSpace, end);
    }
    return words;
}

// The whole word has to be a number: in `1.5x` the parse stops at the x, so `end` falls short and
// the result is empty.
std::optional<float> NumberIn(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    return error == std::errc{} && end == word.end() ? std::optional(value) : std::nullopt;
}

struct Setting {
    int channel;
    float value;
    float time = 0;
};

struct Phrase {
    std::vector<Setting> keys;
    std::vector<AnimationEvent> events;

    // Maps shares of the phrase onto the range given: a key at 0.5, fitted from 0.2 to 0.6, lands
    // at 0.4.
    void append(const Phrase& other, float from, float to) {
        for (const Setting& key : other.keys) keys.push_back({key.channel, key.value, std::lerp(from, to, key.time)});
        for (const AnimationEvent& event : other.events)
            events.push_back({std::lerp(from, to, event.time), event.name});
    }
};

// Keeps the keys sorted and at different times, as `Curve` requires. After a key at 0.5, one at
// 0.52 replaces it, but one at 0.54 stands beside it.
void PutKey(std::vector<Curve::Key>& keys, Curve::Key key) {
    std::erase_if(keys, [&key](const Curve::Key& other) { return std::abs(other.time - key.time) < kSameTime; });
    keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Curve::Key::time), key);
}

class ClipReader {
public:
    explicit ClipReader(std::string_view text) : words_(WordsOf(text)) {}

    ClipSet read() && {
        while (!peek().empty()) readDefinition();
        return std::move(set_);
    }

private:
    void readDefinition() {
        const std::string_view kind = take();
        const std::string_view name = take();
        if (kind == "control" || kind == "angle") {
            readControl(name, kind == "angle");
        } else if (kind == "pose") {
            define(poses_, name, readSettings(0));
        } else if (kind == "phrase") {
            define(phrases_, name, readSteps());
        } else if (kind == "clip" || kind == "loop") {
            define(set_.clips, name, readClip(name, kind == "loop"));
        } else {
            fail("unknown word", kind);
        }
    }

    void readControl(std::string_view name, bool isAngle) {
        // `readClip` makes a curve for each channel known by then, so a channel added later would
        // have no curve in the earlier clips.
        if (!set_.clips.empty()) fail("control after the first clip", name);
        ClipSet::Control control{static_cast<int>(set_.channels.size()), 0};
        for (; NumberIn(peek()); ++control.count) set_.channels.push_back({number(take()), isAngle});
        define(set_.controls, name, control);
    }

    // Looks for a pose first, so a pose hides a control of the same name. A pose's settings keep
    // their values but take the `time` given here, not the one stored with them.
    std::vector<Setting> readSettings(float time) {
        std::vector<Setting> settings;
        for (;;) {
            if (const auto pose = poses_.find(peek()); pose != poses_.end()) {
                take();
                for (const Setting& setting : pose->second) settings.push_back({setting.channel, setting.value, time});
            } else if (const auto control = set_.controls.find(peek()); control != set_.controls.end()) {
                take();
                const auto [first, count] = control->second;
                for (int i = 0; i < count; ++i) settings.push_back({first + i, number(take()), time});
            } else {
                return settings;
            }
        }
    }

    Phrase readSteps() {
        Phrase steps;
        for (;;) {
            if (peek().starts_with('@')) {
                std::ranges::copy(readSettings(number(take().substr(1))), std::back_inserter(steps.keys));
            } else if (accept("use")) {
                readUse(steps);
            } else if (accept("event")) {
                // The text gives the name first but the struct wants the time first, so the name
                // is taken beforehand.
                const std::string name(take());
                steps.events.push_back({number(take()), name});
            } else {
                return steps;
            }
        }
    }

    void readUse(Phrase& steps) {
        const auto phrase = phrases_.find(peek());
        if (phrase == phrases_.end()) fail("unknown phrase", peek());
        take();
        // Taken in its own statement because the order in which arguments are evaluated is
        // unspecified.
        const float from = number(take());
        steps.append(phrase->second, from, number(take()));
    }

    AnimationClip readClip(std::string_view name, bool loops) {
        if (number(peek()) <= 0) fail("not a length", peek());
        const float length = number(take());
        Phrase steps = readSteps();
        std::ranges::sort(steps.events, {}, &AnimationEvent::time);
        return {std::string(name), length, loops, curvesThrough(steps.keys, loops), std::move(steps.events)};
    }

    // Settings go in as written, so the later of two close keys wins. In a loop a key at 1 moves
    // to 0 and replaces one there, and one at 0.98 moves to -0.02.
    std::vector<Curve> curvesThrough(const std::vector<Setting>& settings, bool loops) const {
        std::vector<std::vector<Curve::Key>> keys(set_.channels.size());
        for (const Setting& setting : settings) {
            // The end of a loop is its beginning.
            const float time = loops && setting.time > 1 - kSameTime ? setting.time - 1 : setting.time;
            PutKey(keys[setting.channel], {time, setting.value});
        }
        std::vector<Curve> curves;
        for (std::size_t channel = 0; channel < keys.size(); ++channel) {
            if (keys[channel].empty()) keys[channel].push_back({0, set_.channels[channel].rest});
            curves.emplace_back(std::move(keys[channel]), loops);
        }
        return curves;
    }

    template <class Table, class Value>
    void define(Table& table, std::string_view name, Value value) const {
        if (!table.emplace(name, std::move(value)).second) fail("defined twice", name);
    }

    /// Empty at the end of the text.
    std::string_view peek() const { return next_ < words_.size() ? words_[next_] : std::string_view{}; }

    // `words_.back()` exists here, as `read` starts a definition only while a word is left.
    std::string_view take() {
        if (peek().empty()) fail("the text ends after", words_.back());
        return words_[next_++];
    }

    // Words are never empty, so the second test holds whenever it is reached; it is there to move
    // past the match.
    bool accept(std::string_view word) { return peek() == word && !take().empty(); }

    float number(std::string_view word) const {
        const std::optional<float> value = NumberIn(word);
        if (!value) fail("not a number", word);
        return *value;
    }

    /// Quotes the words before the fault, so that it can be searched for.
    [[noreturn]] void fail(std::string_view fault, std::string_view word) const {
        constexpr std::size_t kQuotedWords = 8;
        std::string message = "clips: " + std::string(fault) + " \"" + std::string(word) + "\" near";
        for (std::size_t i = next_ - std::min(next_, kQuotedWords); i < next_; ++i) (message += ' ') += words_[i];
        throw std::runtime_error(message);
    }

    // Views into the caller's text, as are the keys of the two maps below, so the text has to
    // outlive the reader.
    std::vector<std::string_view> words_;
    std::size_t next_ = 0;
    ClipSet set_;
    std::map<std::string_view, std::vector<Setting>> poses_;
    std::map<std::string_view, Phrase> phrases_;
};

}  // namespace

ClipSet ReadClips(std::string_view text) {
    return ClipReader(text).read();
}

}  // namespace velmora
