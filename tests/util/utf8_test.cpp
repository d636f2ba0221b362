// The UTF-8 codec: characters counted, decoded, encoded and found by index.
#include "platform/util/utf8.h"

#include <gtest/gtest.h>

namespace {

namespace utf8 = util::utf8;

TEST(Utf8, CountsCharactersNotBytes) {
    struct Case {
        const char* text;
        size_t chars;
    };
    // Every byte that cannot be part of a valid sequence counts as a character of its own, so
    // "\xC0\xAF" gives 2.
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"Файл", 4},
        {"Идет расчет.", 12},
        {"\xFF", 1},
        {"a\xD0", 2},  // a truncated sequence counts as one replacement
        {"\xE2\x82\xAC", 1},
        {"\xF0\x9F\x98\x80", 1},
        {"\xC0\xAF", 2},          // overlong: two bad bytes
        {"\xED\xA0\x80", 3},      // a surrogate: three bad bytes
        {"\xF4\x90\x80\x80", 4},  // past U+10FFFF
        {"Ёж\xC0", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8::CountChars(c.text), c.chars) << c.text;
}

TEST(Utf8, BadBytesDecodeAsReplacementsAndTextRoundTrips) {
    // The literal is split because 'b' is a hex digit and would otherwise be read as part of the
    // \xFF escape.
    EXPECT_EQ(utf8::Decode("\xFF"
                           "b"),
              (std::u32string{utf8::kReplacementChar, U'b'}));
    EXPECT_EQ(utf8::Encode(utf8::Decode("Моделирование €1 😀")), "Моделирование €1 😀");
    // The old text is longer than the new, so any leftover of it would show.
    std::u32string reused = U"old text";
    utf8::DecodeInto("Яд", reused);
    EXPECT_EQ(reused, U"Яд");
}

TEST(Utf8, EncodesOnlyScalarValues) {
    EXPECT_EQ(utf8::Encode(U'Ж'), "Ж");
    // Surrogates and values past U+10FFFF have no encoding of their own; the three bytes expected
    // are those of U+FFFD.
    EXPECT_EQ(utf8::Encode(char32_t(0xD800)), "\xEF\xBF\xBD");
    EXPECT_EQ(utf8::Encode(char32_t(0x110000)), "\xEF\xBF\xBD");
    std::string out = "a";
    utf8::Append(out, U'€');
    EXPECT_EQ(out, "a€");
}

TEST(Utf8, ByteOffsetStepsWholeCharacters) {
    const std::string text = "aЖ\xFF€";
    // The characters take 1, 2, 1 and 3 bytes; index 4 is the end, and index 5 stays there.
    const size_t offsets[] = {0, 1, 3, 4, 7, 7};
    for (size_t i = 0; i < std::size(offsets); ++i)
        EXPECT_EQ(utf8::ByteOffset(text, i), offsets[i]) << i;
}

}  // namespace
