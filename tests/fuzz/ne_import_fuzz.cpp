// A characteristic imported from an I-V file, tabulated for display and
// applied to a realisation.
#include <cstring>

#include "classes/ne.h"
#include "fuzz_util.h"
#include "lq8/message.h"
#include "lq8/models.h"
#include "lq8/nelem.h"
#include "lq8/vars.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lq8::ResetVars();
    if (lq8::AllocBuffers(256, 64) != 1) std::abort();
    lq8::CreateModelObjects();
    lq8::SetMessageHook([](const char*) {});  // the messages are not the point here
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string in = fuzz::OwnPath("in.ne");
    fuzz::WriteFile(in, data, size);
    classes::NONLINEAR& ne = *lq8::NE;
    if (ne.SupportLQ1File(in.c_str()) != classes::kNeRead) return 0;
    ne.Cur_NE = classes::kNeImport;
    // The element's range and bias as the program starts, then as the file
    // says; the realisation spans both, with a few far values.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            lq8::NE_UMin = ne.Appr_UMin;
            lq8::NE_UMax = ne.Appr_UMax;
            ne.E = ne.Appr_UMin;
        }
        lq8::TabulateNE();
        for (int i = 0; i < lq8::Npixel; ++i)
            lq8::Y[i] = float(i - lq8::Npixel / 2) * 0.05f * float(pass + 1);
        lq8::Y[0] = 3e38f;
        lq8::Y[1] = -3e38f;
        lq8::Y[2] = 1e-45f;
        lq8::ConvertNE();
    }
    return 0;
}
