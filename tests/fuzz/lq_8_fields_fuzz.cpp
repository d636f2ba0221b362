// LQ_8's real fields of the widths the program has (6, 8 and 10 cells): the
// text a field shows for a value (as much of it as fits its cells) reads
// back by the round-trip property, and so does the value of any text typed
// into the cells; the integer field reads a 16-bit value back and takes any
// text.
//
// Input: 4 bytes of a float, a byte choosing the width (6, 8, 10 for 0, 1,
// 2, ...), then the text typed.
#include <cmath>
#include <cstring>

#include "fuzz_util.h"
#include "lq_8/get.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint32_t bits = input.U32();
    float f;
    std::memcpy(&f, &bits, 4);
    constexpr int kWidths[] = {6, 8, 10};
    const int cells = kWidths[input.Byte() % 3];
    const std::string text = input.Rest();

    const fuzz::Parser parse = [](const std::string& t) { return lq_8::ParseFloatText(t); };
    const auto shown = [&](float v) {
        return lq_8::FloatFieldText(v, cells).substr(0, size_t(cells));
    };
    if (std::isfinite(f)) fuzz::CheckRoundTrip("LQ_8 field", f, shown(f), cells, parse);
    const float typed = lq_8::ParseFloatText(text.substr(0, size_t(cells)));
    if (std::isfinite(typed)) fuzz::CheckRoundTrip("LQ_8 field", typed, shown(typed), cells, parse);
    (void)lq_8::GcvtText(double(f), cells);

    const int16_t i16 = int16_t(bits & 0xFFFF);
    if (lq_8::ParseIntText(std::to_string(i16)) != i16)
        fuzz::Broken("LQ_8 integer field: " + std::to_string(i16) + " reads back otherwise");
    (void)lq_8::ParseIntText(text);
    return 0;
}
