/*
 * Forks a child that runs lq_8::Main in a temporary directory with scripted input, then turns what
 * it leaves behind into a LabRun. The child's globals are invisible to the parent, so they cross
 * over as text: WriteState saves them after Main returns, and ReadState parses them once the child
 * has ended. Both must keep the same field order. Printed text and screenshots travel through the
 * same directory, which the result keeps alive.
 */
#include "lab_run.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "lq_8/main.h"
#include "lq_8/newunit.h"
#include "lq_8/vars.h"
#include "platform/bgi/host_link.h"
#include "platform/gfx/png.h"

namespace lq_8test {

namespace {

constexpr int kTimeLimitSeconds = 30;

void WriteState(const std::string& path) {
    using namespace lq_8;
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) return;
    std::fprintf(f, "%d %d %d %d\n", N, Npixel, NN, int(TypeUnit));
    // Hexadecimal %a round-trips each float exactly, so tests can compare with EXPECT_EQ.
    // ReadState expects 8 of these rows, so kMaxLaws has to be 8.
    for (int i = 0; i < kMaxLaws; ++i) std::fprintf(f, "%d %a %a\n", Type[i], X[0][i], X[1][i]);
    std::fprintf(f, "%a %a %a %a %a %a %a %d %a\n", X0, X1, Y0, Y1, E0, Ex, Fv, SF, MF);
    for (int j = 0; j < Npixel; ++j) std::fprintf(f, "%a\n", Y[j]);
    std::fclose(f);
}

bool ReadState(const std::string& path, LabState* s) {
    std::ifstream in(path);
    if (!in) return false;
    // Stream extraction into a float does not reliably accept hexadecimal notation, so the word is
    // read first and strtof converts it.
    auto real = [&in]() {
        std::string w;
        in >> w;
        return std::strtof(w.c_str(), nullptr);
    };
    in >> s->N >> s->Npixel >> s->NN >> s->TypeUnit;
    for (int i = 0; i < 8; ++i) {
        in >> s->Type[i];
        s->X[0][i] = real();
        s->X[1][i] = real();
    }
    s->X0 = real();
    s->X1 = real();
    s->Y0 = real();
    s->Y1 = real();
    s->E0 = real();
    s->Ex = real();
    s->Fv = real();
    in >> s->SF;
    s->MF = real();
    s->Y.clear();
    for (int j = 0; j < s->Npixel; ++j) s->Y.push_back(real());
    return bool(in);
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

gfx::Bitmap LabRun::Shot(const std::string& name) const {
    std::string err;
    auto bmp = gfx::ReadPng(dir + "/" + name, &err);
    if (!bmp) {
        ADD_FAILURE() << "no screenshot " << name << ": " << err;
        // A blank bitmap lets the caller's pixel checks run on after the failure is recorded,
        // instead of dereferencing an empty result.
        return gfx::Bitmap(640, 350, gfx::PixelFormat::Indexed);
    }
    return *bmp;
}

lqtest::TempDir NewDir() {
    return lqtest::TempDir("lq_8_run");
}

LabRun RunLab(const std::string& script, const std::vector<std::string>& args, lqtest::TempDir dir,
              long clock) {
    LabRun run;
    run.dir = dir.path();
    run.folder = std::make_shared<const lqtest::TempDir>(std::move(dir));
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Codes 90 to 93 mark a failed setup. _exit skips destructors, so the child's copy of
        // run.folder cannot remove the directory the parent still needs.
        if (chdir(run.dir.c_str()) != 0) _exit(91);
        if (!std::freopen("stdout.txt", "w", stdout)) _exit(92);
        if (!std::freopen("/dev/null", "r", stdin)) _exit(93);
        setenv("LQ_CLOCK", std::to_string(clock).c_str(), 1);
        std::string err;
        if (!bgi::UseInputScript(script, &err)) {
            std::fprintf(stderr, "%s\n", err.c_str());
            _exit(90);
        }
        std::vector<std::string> words = {"lq_8"};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // argv points into the strings of words, so words must not change from here on.
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        const int status = lq_8::Main(int(words.size()), argv.data());
        WriteState("state.txt");
        // _exit does not flush stdio, so buffered output would be lost without this.
        std::fflush(nullptr);
        _exit(status);
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(kTimeLimitSeconds);
    int wstatus = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &wstatus, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Blocks until the killed child is reaped; the result keeps finished false and status
            // -1.
            waitpid(pid, &wstatus, 0);
            ADD_FAILURE() << "the run did not end (the script was used up?)";
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.finished = WIFEXITED(wstatus);
    if (run.finished)
        run.status = WEXITSTATUS(wstatus);
    else
        ADD_FAILURE() << "the run crashed with signal " << WTERMSIG(wstatus);
    run.out = ReadText(run.dir + "/stdout.txt");
    ReadState(run.dir + "/state.txt", &run.state);
    return run;
}

std::string AddLaw(int kind, const std::vector<std::string>& values) {
    // The menu opens on kind 1, so kind 4 takes three Downs.
    std::string s = Key("Ins") + Key("Down", kind - 1) + Key("Enter");
    for (const std::string& v : values) s += "text \"" + v + " \"\n" + Key("Enter");
    // The confirmation opens on "Нет"; Down moves to "Да".
    return s + Key("Down") + Key("Enter");
}

std::string Start() {
    return "screenshot title.png\n" + Key("Space");
}

}  // namespace lq_8test
