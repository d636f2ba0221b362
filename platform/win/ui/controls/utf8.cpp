#include "platform/win/ui/controls/utf8.h"

#include "platform/util/utf8.h"

namespace win::utf8 {

int CopyToBuffer(std::string_view text, char* buffer, int count) {
    if (!buffer || count < 1) return 0;
    // Copy whole characters only; a malformed byte is copied as it stands,
    // one byte for one character, so the cut never splits a sequence.
    const size_t bytes = util::utf8::ByteOffset(text, size_t(count - 1));
    text.copy(buffer, bytes);
    buffer[bytes] = '\0';
    return static_cast<int>(util::utf8::CountChars(text.substr(0, bytes)));
}

char32_t FoldCase(char32_t ch) {
    if (ch >= U'A' && ch <= U'Z') return ch + 32;
    if (ch >= 0x0410 && ch <= 0x042F) return ch + 32;  // А..Я
    if (ch >= 0x0400 && ch <= 0x040F) return ch + 80;  // Ѐ..Џ, Ё among them
    return ch;
}

}  // namespace win::utf8
