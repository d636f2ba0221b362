"""The modelling job of the benchmark written with numpy: ten laws, their
realisation, the density of their sum, the histogram and the statistics.

The density of the sum comes in two ways: "same", the algorithm of LQ8 (nine
circular convolutions, each of three complex transforms), and "rfft", as a
student would write it (the real transform of each density, one product of
the spectra, one inverse).

Serves a paired run: reads lines "PART POINTS" from its input, runs that part
once and answers with the seconds it took, so that the benchmark can time
its own work and this one alternately."""
import math
import sys
import time

import numpy as np

NN = 64
Y0, Y1 = -10.0, 10.0
rng = np.random.default_rng(1)
FACT = np.array([math.factorial(i) for i in range(171)], dtype=float)


def u(size):
    return rng.integers(0, 32000, size) / 32000.0


def realisation(n):
    t = np.arange(n) * 10.0 / n
    y = np.zeros(n, dtype=np.float32)
    phi = u(1)[0] * 2 * np.pi - np.pi
    y += (1 - -1) * u(n) - 1                                   # uniform -1 ... 1
    y += (u((n, 12)).sum(axis=1) - 6.0)                        # normal 0, 1
    y += -1.0 * np.log(np.maximum(u(n), 1 / 64000))            # exponential 1
    y += np.cos(2 * np.pi * t + phi)                           # arcsine f 1, Um 1
    y += rng.poisson(3.0, n)                                   # Poisson 3
    y += 1.0 * (-np.log(np.maximum(u(n), 1 / 64000))) ** 0.5   # Weibull 1, 2
    tt = n // 16                                               # telegraph 1, 0.5, 16
    levels = np.where(u(17) > 0.5, -1.0, 1.0)
    t0 = rng.integers(0, tt)
    y += np.concatenate([np.full(t0, levels[0]), np.repeat(levels[1:], tt)])[:n]
    flips = u(n) < 10.0 / n                                    # phototelegraph 1, 10
    y += np.where(np.cumsum(flips) % 2 == 0, 1.0, -1.0)
    y += (u((n, 12)).sum(axis=1) - 6.0) * 0.5 + 1.0            # normal 1, 0.5
    y += 2 * u(n)                                              # uniform 0 ... 2
    return y.astype(np.float32)


def densities(x, dt):
    e = dt / 2
    d = []
    d.append(np.where((x >= -1) & (x <= 1), 0.5, 0.0))
    d.append(np.exp(-x * x / 2) / np.sqrt(2 * np.pi))
    d.append(np.where(x >= 0, np.exp(-np.abs(x)), 0.0))
    d.append(np.where(np.abs(x) < 1, 1 / (np.pi * np.sqrt(np.maximum(1 - x * x, 1e-30))), 0.0))
    k = np.floor(x + dt / 2)
    near = (np.floor(x - dt / 2) < k) & (k >= 0)
    kk = np.clip(k, 0, 170)
    d.append(np.where(near, 3.0 ** kk * np.exp(-3.0) / FACT[kk.astype(int)] / dt, 0.0))
    xp = np.maximum(x, 0)
    d.append(np.where(x >= 0, 2 * xp * np.exp(-xp * xp), 0.0))
    plus = (x > 1 - e) & (x < 1 + e)
    minus = (x > -1 - e) & (x < -1 + e)
    d.append((plus * 0.5 + minus * 0.5) / dt)
    d.append((plus * 0.5 + minus * 0.5) / dt)
    d.append(np.exp(-(x - 1) ** 2 / 0.5) / (0.5 * np.sqrt(2 * np.pi)))
    d.append(np.where((x >= 0) & (x <= 2), 0.5, 0.0))
    return d


def grid(n):
    dt = (Y1 - Y0) / n
    return Y0 + np.arange(n) * dt, dt


def density_same(n):
    x, dt = grid(n)
    laws = densities(x, dt)
    s = laws[0]
    for b in laws[1:]:
        c = np.fft.ifft(np.fft.fft(s) * np.fft.fft(b)).real * dt
        s = np.roll(c, -n // 2)
    return s.astype(np.float32)


def density_rfft(n):
    x, dt = grid(n)
    laws = densities(x, dt)
    spectrum = np.fft.rfft(laws[0])
    for b in laws[1:]:
        spectrum *= np.fft.rfft(b) * dt
    # Each circular convolution of densities on Y0 ... Y1 moves the sum by
    # half the grid; nine of them move it by half the grid too.
    return np.roll(np.fft.irfft(spectrum, n), -n // 2).astype(np.float32)


def statistics(y):
    g, edges = np.histogram(y, NN)
    g = g / (len(y) * (edges[1] - edges[0]))
    return g, y.mean(), y.std()


def job_same(n):
    y = realisation(n)
    density_same(n)
    statistics(y)


def job_rfft(n):
    y = realisation(n)
    density_rfft(n)
    statistics(y)


PARTS = {
    "realisation": realisation,
    "density_same": density_same,
    "density_rfft": density_rfft,
    "statistics": statistics,
    "job_same": job_same,
    "job_rfft": job_rfft,
}


def serve():
    for line in sys.stdin:
        name, points = line.split()
        part, n = PARTS[name], int(points)
        if name == "statistics":
            y = realisation(n)
            start = time.perf_counter()
            part(y)
        else:
            start = time.perf_counter()
            part(n)
        print(time.perf_counter() - start, flush=True)


if __name__ == "__main__":
    serve()
