// UTF-8 text of any bytes: decoded, counted, cut into a caller's buffer of
// the platform's size, and encoded again, by the raster core and by the
// windowing layer's controls.
#include <cstring>
#include <memory>

#include "platform/gfx/utf8.h"
#include "platform/win/controls/utf8.h"
#include "tests/fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const int count = int(input.Byte() % 64) - 2;
    const std::string text = input.Rest();

    const std::u32string chars = win::utf8::Decode(text);
    if (chars != gfx::DecodeUtf8(text)) fuzz::Broken("the two decoders disagree");
    if (win::utf8::CountChars(text) != chars.size() || gfx::CountChars(text) != chars.size())
        fuzz::Broken("a count that is not the decoded length");
    const std::string encoded = win::utf8::Encode(chars);
    if (win::utf8::Decode(encoded) != chars) fuzz::Broken("encoding does not decode back");
    if (gfx::EncodeUtf8(chars) != encoded) fuzz::Broken("the two encoders disagree");
    if (chars.find(gfx::kReplacementChar) == std::u32string::npos && encoded != text)
        fuzz::Broken("well-formed text changed by decoding and encoding");
    for (size_t i = 0; i <= chars.size() + 1; i += 1 + chars.size() / 8)
        if (win::utf8::ByteOffset(text, i) > text.size()) fuzz::Broken("an offset past the end");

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
    if (text.find('\0') == std::string::npos &&
        win::utf8::CountChars(buffer.get()) != size_t(copied))
        fuzz::Broken("the copy does not hold the characters counted");
    return 0;
}
