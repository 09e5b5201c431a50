/*
 * Interprets the playtest language. `run` takes a script line by line, `RunLine` finds the command
 * by its first word, and the command reads the rest from one `Arguments`, strictly from left to
 * right. `expect` and `until` share one check and differ only in how long they wait. An error in a
 * line ends the script and is rethrown with the text of that line.
 */
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/text/split.h"
#include "playtest/playtest.h"

namespace velmora {
namespace {

using nlohmann::json;

constexpr float kDefaultPatience = 10;

/// The words after a command's name.
class Arguments {
public:
    explicit Arguments(std::string_view line) : stream_(std::string(line)) {}

    template <class T>
    T next() {
        T value{};
        if (!(stream_ >> value)) throw PlaytestFailure("an argument is missing or malformed");
        return value;
    }

    // Braces guarantee that x is read before y.
    Vec2 point() { return {next<float>(), next<float>()}; }
    std::string word() { return next<std::string>(); }
    // A minus sign doesn't count as a number here. At the end of the line `peek` gives
    // end-of-file, so the answer is false and optional arguments can be tested for.
    bool isNumberNext() { return std::isdigit((stream_ >> std::ws).peek()) != 0; }

    /// A number is read as a word, since the JSON reader would swallow the character after it.
    json value() { return isNumberNext() || stream_.peek() == '-' ? json::parse(word()) : next<json>(); }

    // Keeps inner spaces, so typed text and file names may contain them.
    std::string rest() {
        std::string text;
        std::getline(stream_ >> std::ws, text);
        return text;
    }

private:
    std::istringstream stream_;
};

// Looks for a substring in a string, or for an equal element in an array. Anything else contains
// nothing, so `lacks` holds for a path that doesn't exist.
bool Contains(const json& whole, const json& part) {
    if (whole.is_string()) return whole.get<std::string>().find(part.get<std::string>()) != std::string::npos;
    return whole.is_array() && std::find(whole.begin(), whole.end(), part) != whole.end();
}

bool Compare(const json& actual, const std::string& comparison, const json& expected) {
    if (comparison == "==") return actual == expected;
    if (comparison == "!=") return actual != expected;
    if (comparison == "contains") return Contains(actual, expected);
    if (comparison == "lacks") return !Contains(actual, expected);
    // JSON values of different types have an order too, by which null is less than 5. Requiring
    // two numbers keeps a missing value from passing.
    const bool ordered = actual.is_number() && expected.is_number();
    if (comparison == "<") return ordered && actual < expected;
    if (comparison == "<=") return ordered && actual <= expected;
    if (comparison == ">") return ordered && actual > expected;
    if (comparison == ">=") return ordered && actual >= expected;
    throw PlaytestFailure("there is no comparison " + comparison);
}

void Expect(Playtest& playtest, Arguments& arguments, float patience) {
    const json::json_pointer pointer(arguments.word());
    const std::string comparison = arguments.word();
    const json expected = arguments.value();
    // A trailing number replaces the command's own patience: `until /player/coins >= 100 30`
    // compares with 100 and waits up to 30 seconds.
    if (arguments.isNumberNext()) patience = arguments.next<float>();

    // Lives outside the lambda so that the failure can show the last value seen.
    json actual;
    const auto holds = [&] {
        const json state = playtest.state();
        // A path that doesn't exist yet reads as null, which lets `until` wait for it to appear.
        actual = state.contains(pointer) ? state[pointer] : json();
        return Compare(actual, comparison, expected);
    };
    if (!playtest.until(holds, patience)) throw PlaytestFailure("it is " + actual.dump());
}

void HoldStick(Playtest& playtest, Arguments& arguments) {
    const std::string which = arguments.word();
    if (which != "push" && which != "trick") throw PlaytestFailure("there is no stick " + which);
    playtest.stick(which == "push" ? Playtest::Stick::Push : Playtest::Stick::Trick, arguments.point());
}

void Drag(Playtest& playtest, Arguments& arguments) {
    // The points are read in separate statements because C++ doesn't fix the order in which
    // function arguments are evaluated.
    const Vec2 from = arguments.point();
    const Vec2 to = arguments.point();
    playtest.drag(from, to, arguments.next<float>());
}

// `tap 100 200` taps a point and `tap btnOk` an element; the first character decides. `state` is
// not in the table because these functions return nothing to print.
const std::map<std::string, void (*)(Playtest&, Arguments&)> kCommands = {
    {"wait", [](Playtest& p, Arguments& a) { p.wait(a.next<float>()); }},
    {"tap", [](Playtest& p, Arguments& a) { a.isNumberNext() ? p.tap(a.point()) : p.tap(a.word()); }},
    {"press", [](Playtest& p, Arguments& a) { p.press(a.word()); }},
    {"release", [](Playtest& p, Arguments& a) { p.release(a.word()); }},
    {"drag", Drag},
    {"stick", HoldStick},
    {"key", [](Playtest& p, Arguments& a) { p.key(a.word()); }},
    {"type", [](Playtest& p, Arguments& a) { p.type(a.rest()); }},
    {"expect", [](Playtest& p, Arguments& a) { Expect(p, a, 0); }},
    {"until", [](Playtest& p, Arguments& a) { Expect(p, a, kDefaultPatience); }},
    {"shot", [](Playtest& p, Arguments& a) { p.shot(a.rest()); }},
};

std::string RunLine(Playtest& playtest, std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.word();
    // Printed on a single line. Invalid UTF-8 in a name or text is replaced, where the default
    // would throw.
    if (name == "state") return playtest.state().dump(-1, ' ', false, json::error_handler_t::replace) + '\n';
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw PlaytestFailure("there is no such command");
    command->second(playtest, arguments);
    return {};
}

}  // namespace

std::string Playtest::run(std::string_view script) {
    std::string printed;
    for (const std::string_view untrimmed : Split(script, '\n')) {
        const std::string_view line = Trim(untrimmed);
        // Tested after trimming, so an indented `#` line is a comment too.
        if (line.empty() || line.starts_with('#')) continue;
        try {
            printed += RunLine(*this, line);
        } catch (const std::exception& error) {
            // Catches JSON errors as well, so callers see one type of failure, for example `tap
            // btnOk: btnOk is hidden or covered; ...`.
            throw PlaytestFailure(fmt::format("{}: {}", line, error.what()));
        }
    }
    return printed;
}

}  // namespace velmora
