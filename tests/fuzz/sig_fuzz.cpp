// A signal file read as the process under study, then everything the
// program computes from it: statistics, histogram, spectrum, auto- and
// cross-correlation; finally saved and read back, bit for bit.
#include <cmath>
#include <cstring>
#include <vector>

#include "classes/binfile.h"
#include "fuzz_util.h"
#include "lq8/file_sig.h"
#include "lq8/kor.h"
#include "lq8/message.h"
#include "lq8/models.h"
#include "lq8/spectr.h"
#include "lq8/val.h"
#include "lq8/vars.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lq8::ResetVars();
    if (lq8::AllocBuffers(1024, 64) != 1) std::abort();
    lq8::CreateModelObjects();
    lq8::SetMessageHook([](const char*) {});  // the messages are not the point here
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string in = fuzz::OwnPath("in.sig"), out = fuzz::OwnPath("out.sig");
    fuzz::WriteFile(in, data, size);
    if (lq8::OpenSignalFile(in.c_str()) != lq8::kSigRead) return 0;
    const int n = lq8::Npixel;
    if (size < size_t(lq8::SignalFileSize(n))) fuzz::Broken("a short file was read");

    lq8::GetE();
    lq8::GetGist();
    lq8::CalcSpectr();
    lq8::CalcAutoKor();
    if (lq8::OpenKorSignalFile(in.c_str()) != lq8::kSigRead)
        fuzz::Broken("the same file refused as the second signal");
    lq8::CalcKorKor();
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(lq8::KORX[i])) fuzz::Broken("a lag that is not finite");

    // What was read is what is saved: the first 22 + 4N bytes of the input.
    if (lq8::SaveSignalFile(out.c_str()) != 0) fuzz::Broken("the save failed");
    std::vector<uint8_t> back;
    if (!classes::ReadFileBytes(out.c_str(), size + 1, back)) fuzz::Broken("the saved file");
    if (back.size() != size_t(lq8::SignalFileSize(n)) ||
        std::memcmp(back.data(), data, back.size()) != 0)
        fuzz::Broken("the saved file differs from the file read");
    return 0;
}
