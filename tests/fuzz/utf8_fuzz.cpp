// UTF-8 text of any bytes: decoded, counted, encoded again, and cut into a
// caller's character buffer of the size the windowing layer's rule gives.
#include <cstring>
#include <memory>

#include "fuzz_util.h"
#include "platform/util/utf8.h"
#include "platform/win/ui/controls/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const int count = int(input.Byte() % 64) - 2;
    const std::string text = input.Rest();

    namespace u8 = util::utf8;
    const std::u32string chars = u8::Decode(text);
    if (u8::CountChars(text) != chars.size())
        fuzz::Broken("a count that is not the decoded length");
    std::u32string into = U"old";
    u8::DecodeInto(text, into);
    if (into != chars) fuzz::Broken("decoding into a string differs");
    const std::string encoded = u8::Encode(chars);
    if (u8::Decode(encoded) != chars) fuzz::Broken("encoding does not decode back");
    if (chars.find(u8::kReplacementChar) == std::u32string::npos && encoded != text)
        fuzz::Broken("well-formed text changed by decoding and encoding");
    size_t at = 0;
    for (size_t i = 0; i <= chars.size(); i += 1 + chars.size() / 16) {
        const size_t next = u8::ByteOffset(text, i);
        if (next < at || next > text.size()) fuzz::Broken("offsets out of order");
        at = next;
    }
    if (u8::ByteOffset(text, chars.size()) != text.size()) fuzz::Broken("the end's offset");

    // A buffer of exactly the bytes the platform's rule asks for: the sanitizer
    // sees any byte written past it.
    const size_t bytes = win::utf8::CharBufferBytes(count);
    std::unique_ptr<char[]> buffer(bytes ? new char[bytes] : nullptr);
    const int copied = win::utf8::CopyToBuffer(text, buffer.get(), count);
    if (count < 1) {
        if (copied != 0) fuzz::Broken("a copy into no buffer");
        return 0;
    }
    if (copied < 0 || copied > count - 1 || size_t(copied) > chars.size())
        fuzz::Broken("copied more characters than the buffer takes");
    if (text.find('\0') == std::string::npos && u8::CountChars(buffer.get()) != size_t(copied))
        fuzz::Broken("the copy does not hold the characters counted");
    return 0;
}
