// How soon the web edition shows its first screen: loads the page of each
// program RUNS times in a fresh browser context (nothing cached in the
// browser) from the built site and times the moment from the start of the
// navigation to the first frame in which the canvas holds the program's
// pixels. Prints the figures and the sizes of the modules, plain and gzipped.
// Usage: node bench/web/first_screen.mjs [RUNS]   (after scripts/web.sh --build-only;
// the browser tests' packages: scripts/deps.sh test web)

import { readFileSync } from 'node:fs';
import { cpus, loadavg } from 'node:os';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const ROOT = fileURLToPath(new URL('../..', import.meta.url));
const require = createRequire(path.join(ROOT, 'tests/web/package.json'));
const { chromium } = require('playwright-core');
const { address, listen } = await import(path.join(ROOT, 'web/serve.mjs'));

const SITE = process.env.LQ_WEB_DIR || path.join(ROOT, 'build/web');
const RUNS = Number(process.argv[2] || 7);

// In the page: resolves with the time (ms since the navigation started) of
// the first animation frame whose canvas shows opaque pixels.
function watchFirstScreen() {
  window.lqFirstScreen = new Promise((resolve) => {
    const look = () => {
      const canvas = document.getElementById('screen');
      if (canvas && !canvas.hidden && canvas.width > 0) {
        const ctx = canvas.getContext('2d');
        const w = canvas.width;
        const h = canvas.height;
        const pixels = [ctx.getImageData(w >> 1, h >> 1, 1, 1), ctx.getImageData(1, 1, 1, 1)];
        if (pixels.some((p) => p.data[3] !== 0)) return resolve(performance.now());
      }
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
}

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  return v[v.length >> 1];
}

const server = await listen(SITE);
const browser = await chromium.launch({ executablePath: process.env.LQ_CHROMIUM || '/usr/bin/chromium' });
try {
  const load = loadavg().map((l) => l.toFixed(2)).join(' ');
  console.log(`${new Date().toISOString()}  load ${load}  ${cpus().length} x ${cpus()[0].model}`);
  console.log(`first screen after the start of loading, ${RUNS} loads each, ms`);
  for (const program of ['lq8', 'lq_8']) {
    const times = [];
    for (let i = 0; i < RUNS; ++i) {
      const context = await browser.newContext({ viewport: { width: 1280, height: 1000 } });
      await context.addInitScript(watchFirstScreen);
      const page = await context.newPage();
      await page.goto(`${address(server)}?program=${program}`);
      times.push(await page.evaluate(() => window.lqFirstScreen));
      await context.close();
    }
    const shown = times.map((t) => t.toFixed(0)).join(' ');
    console.log(`${program.padEnd(5)} median ${median(times).toFixed(0)}  max ${Math.max(...times).toFixed(0)}  (${shown})`);
  }
  // What a server sends: the files as they are, and gzipped as most servers send them.
  for (const file of ['lq8.js', 'lq8.wasm', 'lq_8.js', 'lq_8.wasm']) {
    const bytes = readFileSync(path.join(SITE, file));
    console.log(`${file.padEnd(10)} ${bytes.length} bytes, ${gzipSync(bytes, { level: 9 }).length} gzipped`);
  }
} finally {
  await browser.close();
  server.close();
}
