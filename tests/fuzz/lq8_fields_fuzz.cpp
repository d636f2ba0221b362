// LQ8's number fields: the text shown for a value reads back (the fields
// read their first 8 characters) by the round-trip property, and any text
// typed reads as some value whose text reads back the same way.
//
// Input: 4 bytes of a float, then the text typed.
#include <cmath>
#include <cstring>

#include "classes/floatio.h"
#include "fuzz_util.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint32_t bits = input.U32();
    float f;
    std::memcpy(&f, &bits, 4);
    const std::string text = input.Rest();

    const fuzz::Parser parse = [](const std::string& t) { return classes::TextToFloat(t); };
    const std::string shown = classes::FloatToText(f);
    if (std::isfinite(f))
        fuzz::CheckRoundTrip("LQ8 field", f, shown, classes::kFloatFieldChars, parse);
    const float typed = classes::TextToFloat(text);
    if (std::isfinite(typed))
        fuzz::CheckRoundTrip("LQ8 field", typed, classes::FloatToText(typed),
                             classes::kFloatFieldChars, parse);
    return 0;
}
