/*
 * Checks the text form of a park layout in both directions: ParseLayout and WriteLayout must
 * reproduce a text exactly, damaged texts are refused as a whole, and damaged entries are dropped
 * while the rest of the layout survives. Most damaged inputs are made by ExampleWith, which swaps
 * one part of kExample.
 */
#include <gtest/gtest.h>

#include "park/park_layout.h"

namespace velmora {
namespace {

constexpr char kExample[] =
    R"({"idmg":2,"parkInfo":[{"a":5,"b":1,"c":"-10,0,0","d":"0,90,0","e":"1.5,1,2","f":11,"g":9,"h":0,"i":0}]})";

std::string ExampleWith(std::string_view part, std::string_view replacement) {
    std::string text = kExample;
    // The part must occur in kExample, or replace throws for a position past the end; the first
    // occurrence is the one replaced.
    return text.replace(text.find(part), part.size(), replacement);
}

TEST(Layout, IsWrittenAsItWasRead) {
    for (const char* text : {kExample, R"({"idmg":14,"parkInfo":[]})"}) {
        EXPECT_EQ(WriteLayout(ParseLayout(text).value()), text);
    }
}

TEST(Layout, NumbersKeepSevenDigits) {
    EXPECT_EQ(vecToStr({2.5000014f, -20.00005f, 107.9f}), "2.500001,-20.00005,107.9");
    EXPECT_EQ(vecToStr({-1.526666e-13f, 0.0001f, 0.00001f}), "-1.526666E-13,0.0001,1E-05");
    // Negative zero loses its sign, and eight digits before the point switch to an exponent.
    EXPECT_EQ(vecToStr({-0.0f, 1234567, 12345678}), "0,1234567,1.234568E+07");
    EXPECT_EQ(strToVec("5.257203E-07,-10,0.75,ignored"), (Vec3{5.257203e-7f, -10, 0.75f}));
}

TEST(Layout, OtherTextsAreRefused) {
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "<html>", "[]", "7", R"({"idmg":2})",
                                                            R"({"parkInfo":3})", std::string(kExample, 60), deep}) {
        EXPECT_FALSE(ParseLayout(text)) << text.substr(0, 40);
    }
}

TEST(Layout, EntriesThatCannotBeBuiltAreLeftOut) {
    // 4294967301 is 2^32 + 5, which would pass for kind 5 if it were cut to 32 bits.
    const std::pair<const char*, const char*> damages[] = {
        {R"("a":5)", R"("a":45)"},
        {R"("a":5)", R"("a":"5")"},
        {R"("a":5)", R"("a":4294967301)"},
        {R"("a":5)", R"("a":18446744073709551615)"},
        {"-10,0,0", "-10,0"},
        {"-10,0,0", "nan,0,0"},
        {"-10,0,0", "1E+30,0,0"},
        {"-10,0,0", "0,-100,0"},
        {"0,90,0", "0,90x,0"},
        {"1.5,1,2", "1,1,5000"},
        {"1.5,1,2", "-1,1,1"},
        {R"("1.5,1,2")", "[1,1,1]"},
    };
    for (const auto& [part, damaged] : damages) {
        EXPECT_TRUE(ParseLayout(ExampleWith(part, damaged)).value().parkInfo.empty()) << damaged;
    }
    EXPECT_TRUE(ParseLayout(R"({"parkInfo":[1,null,[],"x"]})").value().parkInfo.empty());
}

TEST(Layout, AnUnknownGroundBecomesTheDefault) {
    for (const char* ground : {R"("idmg":15)", R"("idmg":-1)", R"("idmg":"../x")"}) {
        EXPECT_EQ(ParseLayout(ExampleWith(R"("idmg":2)", ground)).value().idmg, kDefaultGround);
    }
}

}  // namespace
}  // namespace velmora
