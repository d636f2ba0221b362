// LQ8's number fields: the text shown for a value reads back (the fields
// read their first 8 characters) as the value to four significant digits
// where three decimals are shown, otherwise by the round-trip property; the
// same for the value of any text typed.
//
// Input: 4 bytes of a float, then the text typed.
#include <cmath>
#include <cstring>

#include "classes/floatio.h"
#include "fuzz_util.h"
#include "round_trip.h"

namespace {

// The fields show three decimals where these hold the value to four
// significant digits (|f| >= 1 and at most 9 characters): such a text reads
// back within half a unit of its third decimal, and the value read is shown
// by a text that reads back as itself. Every other value follows the
// round-trip property.
void Check(float f) {
    if (!std::isfinite(f)) return;
    const fuzz::Parser parse = [](const std::string& t) { return classes::TextToFloat(t); };
    const std::string shown = classes::FloatToText(f);
    const float back = classes::TextToFloat(shown);
    if (std::fabs(f) >= 1.0f && shown.size() <= 9 && shown.find('.') == shown.size() - 4) {
        if (!(std::fabs(double(back) - double(f)) <= 5.01e-4 * std::fabs(double(f))))
            fuzz::Broken("LQ8 field: \"" + shown + "\" loses the value");
        if (classes::TextToFloat(classes::FloatToText(back)) != back)
            fuzz::Broken("LQ8 field: the value of \"" + shown + "\" is not shown stably");
        return;
    }
    fuzz::CheckRoundTrip("LQ8 field", f, shown, classes::kFloatFieldChars, parse);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint32_t bits = input.U32();
    float f;
    std::memcpy(&f, &bits, 4);
    const std::string text = input.Rest();

    Check(f);
    Check(classes::TextToFloat(text));
    return 0;
}
