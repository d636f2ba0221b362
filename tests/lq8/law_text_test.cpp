/*
 * Checks the parameter line written for each law kind, and the cut of a text to a number of
 * characters. Kinds that FormatLawLine does not know give an empty line.
 */
#include "lq8/law_text.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    int kind;
    float p1, p2, p3;
    const char* line;
};

const LineCase kLines[] = {
    {311, 2, 4, 0, "Мин.=2.000000   Макс.=4.000000"},
    {312, 0, -1, 0, "M=0.000000   6=-1.000000"},
    {313, 0.5f, 0, 0, "b=0.500000"},
    {314, 1, 2, 3, "f=1.000000   Um=2.000000   Oo=3.000000"},
    {315, 3, 0, 0, "Л=3.000000"},
    {316, 1, 2, 0, "b=1.000000   c=2.000000"},
    {911, 1, 5, 0, "U=1.000000   K=5.000000"},
    {912, 1, 0.5f, 16, "U=1.000000   P=0.500000   N=16.000000"},
    {0, 1, 2, 3, ""},
    {7, 1, 2, 3, ""},
    // Long numbers are cut to 49 characters.
    {311, -1e6f, 1e30f, 0, "Мин.=-1000000.000000   Макс.=10000000150474662198"},
    {912, 123456, 0.25f, 4096, "U=123456.000000   P=0.250000   N=4096.000000"},
};

TEST(Lq8LawText, ParameterLines) {
    for (const auto& c : kLines) {
        EXPECT_EQ(lq8::FormatLawLine(c.kind, c.p1, c.p2, c.p3), c.line) << c.kind;
    }
}

TEST(Lq8LawText, CutCountsCharactersNotBytes) {
    // A Cyrillic letter takes two bytes in UTF-8, so the three letters kept here are six bytes.
    EXPECT_EQ(lq8::CutChars("Пусто", 3), "Пус");
    EXPECT_EQ(lq8::CutChars("ab", 5), "ab");
    EXPECT_EQ(lq8::CutChars("", 2), "");
    // The longest possible line is cut to exactly 49 characters.
    const std::string line = lq8::FormatLawLine(314, -3.4e38f, -3.4e38f, -3.4e38f);
    // size() counts bytes; it equals the character count here because the labels of kind 314 are
    // plain ASCII.
    EXPECT_EQ(line.size(), 49u);
    EXPECT_EQ(lq8::CutChars(line, 100), line);
}

}  // namespace
