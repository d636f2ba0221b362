// Saving a signal file when the disk says no: a read-only folder, a full
// filesystem, a file-size limit, and the program killed at any moment of
// repeated saves. Afterwards the file is always the complete old one or the
// complete new one, and no temporary file is left, except the one a kill can
// leave at the moment it strikes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "classes/binfile.h"
#include "lq8/file_sig.h"
#include "lq8/models.h"
#include "lq8/vars.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPoints = 4096;

// The file a save of version v writes: every sample is v.
std::vector<uint8_t> Version(int v) {
    std::vector<uint8_t> b(lq8::LQ8SigId, lq8::LQ8SigId + std::strlen(lq8::LQ8SigId));
    classes::PutInt16(b, kPoints);
    classes::PutFloat(b, 0.0f);
    classes::PutFloat(b, 10.0f);
    for (int i = 0; i < kPoints; ++i) classes::PutFloat(b, float(v));
    return b;
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The names in the folder other than `keep`: what a save left behind.
std::vector<std::string> Leftovers(const fs::path& dir, const std::string& keep) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename() != keep) out.push_back(e.path().filename());
    return out;
}

class Lq8SaveFault : public ::testing::Test {
  protected:
    void SetUp() override {
        lq8::ResetVars();
        ASSERT_EQ(lq8::AllocBuffers(kPoints, 64), 1);
    }
    void TearDown() override {
        if (mounted) ::umount2(dir.c_str(), MNT_DETACH);
        lq8::FreeBuffers();
    }

    // A small filesystem of its own at dir; false where the machine does not
    // let the test mount one.
    bool MountTmpfs(const char* options) {
        mounted = ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options) == 0;
        return mounted;
    }

    // Saves version v to dir/name; the save's result.
    static int Save(const fs::path& path, int v) {
        for (int i = 0; i < kPoints; ++i) lq8::Y[i] = float(v);
        lq8::X0 = 0.0f;
        lq8::X1 = 10.0f;
        return lq8::SaveSignalFile(path.c_str());
    }

    // The save is refused, the old file is untouched and nothing else is left.
    void ExpectRefusedAndUnchanged(const fs::path& target) {
        EXPECT_EQ(Save(target, 2), 1);
        EXPECT_EQ(ReadBytes(target), Version(1));
        EXPECT_EQ(Leftovers(dir, "old.sig"), std::vector<std::string>{});
    }

    const lqtest::TempDir folder{"lq8_savefault"};
    const fs::path dir = folder.path();
    bool mounted = false;
};

TEST_F(Lq8SaveFault, ReadOnlyFolder) {
    const fs::path target = dir / "old.sig";
    if (::geteuid() == 0) {
        // Permissions do not stop the superuser: a filesystem mounted read-only does.
        if (!MountTmpfs("size=1m")) GTEST_SKIP() << "cannot mount a filesystem here";
        WriteBytes(target, Version(1));
        ASSERT_EQ(::mount("tmpfs", dir.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m"), 0);
    } else {
        WriteBytes(target, Version(1));
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    }
    ExpectRefusedAndUnchanged(target);
}

TEST_F(Lq8SaveFault, FullFilesystem) {
    // Room for the old file and a little more, not for a second copy.
    if (!MountTmpfs("size=24k")) GTEST_SKIP() << "cannot mount a small filesystem here";
    const fs::path target = dir / "old.sig";
    WriteBytes(target, Version(1));
    ASSERT_EQ(ReadBytes(target), Version(1));
    ExpectRefusedAndUnchanged(target);
}

TEST_F(Lq8SaveFault, FileSizeLimitInAChild) {
    // The limit and the signal's default action hold in a child, which must
    // come back with a refused save instead of being killed.
    const fs::path target = dir / "old.sig";
    WriteBytes(target, Version(1));
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 2048;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(Save(target, 2) == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not say it failed";
    EXPECT_EQ(ReadBytes(target), Version(1));
    EXPECT_EQ(Leftovers(dir, "old.sig"), std::vector<std::string>{});
}

TEST_F(Lq8SaveFault, KilledAtRandomMomentsOfRepeatedSaves) {
    const fs::path target = dir / "old.sig";
    WriteBytes(target, Version(0));
    std::mt19937 rng(20261225);
    std::uniform_int_distribution<int> delay_us(0, 3000);
    int newer_seen = 0;
    for (int round = 0; round < 60; ++round) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Versions 1, 2, ... until killed.
            for (int v = 1;; ++v) Save(target, v);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);

        // A complete version, whichever.
        const std::vector<uint8_t> bytes = ReadBytes(target);
        ASSERT_EQ(bytes.size(), Version(0).size()) << "round " << round;
        const int v = int(classes::GetFloat(&bytes[22]));
        ASSERT_EQ(bytes, Version(v)) << "round " << round;
        newer_seen += v > 0;
        // At most the one temporary file of the save that was cut short.
        const std::vector<std::string> left = Leftovers(dir, "old.sig");
        ASSERT_LE(left.size(), 1u) << "round " << round;
        for (const std::string& name : left) {
            EXPECT_EQ(name.rfind(".lq8-save-", 0), 0u) << name;
            fs::remove(dir / name);
        }
        WriteBytes(target, Version(0));
    }
    EXPECT_GT(newer_seen, 0) << "no save ever completed before the kill";
}

}  // namespace
