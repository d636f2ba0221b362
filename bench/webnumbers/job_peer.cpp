// The modelling job of bench/common/lq8_job.h as the peer of a paired run,
// built for the browser and run by node: reads lines "job POINTS" and answers
// each with the seconds one job took.
#include <chrono>
#include <cstdio>

#include "bench/common/lq8_job.h"

int main() {
    int points = 0, prepared = 0;
    while (std::scanf(" job %d", &points) == 1) {
        if (points != prepared) {
            bench::TenLaws(points);
            bench::Job();  // the density of the sum is formed and then remembered
            prepared = points;
        }
        const auto t0 = std::chrono::steady_clock::now();
        bench::Job();
        const auto t1 = std::chrono::steady_clock::now();
        std::printf("%.9f\n", std::chrono::duration<double>(t1 - t0).count());
        std::fflush(stdout);
    }
    return 0;
}
