// A second process of the same run that times its own work on request: it
// reads one request a line and answers each with the seconds its work took,
// so that a benchmark can time its own work and the peer's alternately
// (see paired.h).
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

class PeerProcess {
  public:
    // Starts ARGV (argv[0] found on the PATH), its input and output piped.
    explicit PeerProcess(const std::vector<std::string>& argv) {
        int up[2], down[2];
        if (argv.empty() || pipe(up) != 0 || pipe(down) != 0) return;
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(up[0], 0);
            dup2(down[1], 1);
            for (int fd : {up[0], up[1], down[0], down[1]}) close(fd);
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execvp(args[0], args.data());
            _exit(127);
        }
        close(up[0]);
        close(down[1]);
        if (pid < 0) {
            close(up[1]), close(down[0]);
            return;
        }
        to_ = fdopen(up[1], "w");
        from_ = fdopen(down[0], "r");
    }
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // Seconds the peer took for REQUEST; negative when it cannot answer
    // (it did not start, or it ended).
    double Seconds(const std::string& request) {
        if (!to_ || !from_) return -1;
        std::fprintf(to_, "%s\n", request.c_str());
        std::fflush(to_);
        double seconds = -1;
        if (std::fscanf(from_, "%lf", &seconds) != 1) {
            std::fclose(to_), std::fclose(from_);
            to_ = from_ = nullptr;
            return -1;
        }
        return seconds;
    }

  private:
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

}  // namespace bench
