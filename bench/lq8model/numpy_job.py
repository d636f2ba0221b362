"""The modelling job of the benchmark written with numpy: ten laws at 4096
points, their realisation, the density of their sum by FFT convolution, the
histogram and the statistics. Prints the seconds per job of each part."""
import math
import sys
import timeit

import numpy as np

N = 4096
NN = 64
Y0, Y1 = -10.0, 10.0
rng = np.random.default_rng(1)
FACT = np.array([math.factorial(i) for i in range(171)], dtype=float)


def u(size):
    return rng.integers(0, 32000, size) / 32000.0


def realisation():
    t = np.arange(N) * 10.0 / N
    y = np.zeros(N, dtype=np.float32)
    phi = u(1)[0] * 2 * np.pi - np.pi
    y += (1 - -1) * u(N) - 1                                   # uniform -1 ... 1
    y += (u((N, 12)).sum(axis=1) - 6.0)                        # normal 0, 1
    y += -1.0 * np.log(np.maximum(u(N), 1 / 64000))            # exponential 1
    y += np.cos(2 * np.pi * t + phi)                           # arcsine f 1, Um 1
    y += rng.poisson(3.0, N)                                   # Poisson 3
    y += 1.0 * (-np.log(np.maximum(u(N), 1 / 64000))) ** 0.5   # Weibull 1, 2
    tt = N // 16                                               # telegraph 1, 0.5, 16
    levels = np.where(u(17) > 0.5, -1.0, 1.0)
    t0 = rng.integers(0, tt)
    y += np.concatenate([np.full(t0, levels[0]), np.repeat(levels[1:], tt)])[:N]
    flips = u(N) < 10.0 / N                                    # phototelegraph 1, 10
    y += np.where(np.cumsum(flips) % 2 == 0, 1.0, -1.0)
    y += (u((N, 12)).sum(axis=1) - 6.0) * 0.5 + 1.0            # normal 1, 0.5
    y += 2 * u(N)                                              # uniform 0 ... 2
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


def density_sum():
    dt = (Y1 - Y0) / N
    x = Y0 + np.arange(N) * dt
    laws = densities(x, dt)
    s = laws[0]
    for b in laws[1:]:
        c = np.fft.ifft(np.fft.fft(s) * np.fft.fft(b)).real * dt
        s = np.roll(c, -N // 2)
    return s.astype(np.float32)


def statistics(y):
    g, edges = np.histogram(y, NN)
    g = g / (N * (edges[1] - edges[0]))
    return g, y.mean(), y.std()


def job():
    y = realisation()
    density_sum()
    statistics(y)


def per_call(f, *args):
    timer = timeit.Timer(lambda: f(*args))
    count, _ = timer.autorange()
    return min(timer.repeat(5, count)) / count


y = realisation()
print("realisation", per_call(realisation))
print("density_sum", per_call(density_sum))
print("statistics", per_call(statistics, y))
print("job", per_call(job))
sys.stdout.flush()
