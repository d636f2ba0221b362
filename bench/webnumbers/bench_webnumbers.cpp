// The modelling job (bench/common/lq8_job.h) compiled to WebAssembly and run
// by node, beside the same job natively: the two timed alternately, round
// after round (the browser's build in a second process, see peer.h). Two
// browser builds: plain, and linked with Asyncify as the programs are (its
// instrumentation must leave the numerics alone).
// The browser's builds are made by tests/webnumbers/build_web.sh into
// build/web-numbers, or the folder LQ_WEB_NUMBERS names.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "bench/common/lq8_job.h"
#include "bench/common/paired.h"
#include "bench/common/peer.h"

namespace {

std::string WebBuild() {
    const char* dir = std::getenv("LQ_WEB_NUMBERS");
    return dir && *dir ? dir : LQ_SOURCE_DIR "/build/web-numbers";
}

void JobAgainstNative(benchmark::State& state, const char* peerName) {
    const int n = int(state.range(0));
    const std::string script = WebBuild() + "/" + peerName;
    struct stat st;
    if (stat(script.c_str(), &st) != 0) {
        state.SkipWithError(("no " + script + ": run tests/webnumbers/build_web.sh").c_str());
        return;
    }
    static bench::PeerProcess* peer = nullptr;
    static std::string running;
    if (running != script) {
        delete peer;
        peer = new bench::PeerProcess({"node", script});
        running = script;
    }
    const std::string request = "job " + std::to_string(n);
    if (peer->Seconds(request) < 0) {
        state.SkipWithError("the browser's build of the job could not run (node needed)");
        return;
    }
    bench::TenLaws(n);
    bench::Job();
    bench::PairedSeconds(
        state, "ratio", [&] { return peer->Seconds(request); },
        [&] { return bench::Seconds(bench::Job); });
}

void BM_JobWasmOverNative(benchmark::State& state) {
    JobAgainstNative(state, "job_peer.js");
}
void BM_JobWasmAsyncifyOverNative(benchmark::State& state) {
    JobAgainstNative(state, "job_peer_asyncify.js");
}
BENCHMARK(BM_JobWasmOverNative)->Arg(4096)->Arg(1024)->ArgName("points");
BENCHMARK(BM_JobWasmAsyncifyOverNative)->Arg(4096)->ArgName("points");

}  // namespace

BENCHMARK_MAIN();
