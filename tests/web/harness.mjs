// What the browser tests share: the built page served on 127.0.0.1, the
// browser, the page of one program with its downloads, real input on its
// canvas, runs of the desktop programs headless, and pictures compared pixel
// for pixel after decoding both in the browser.
//
// Settings (environment): LQ_WEB_DIR, the built page (build/web);
// LQ_NATIVE_BUILD, the desktop build whose programs give the expected
// screens and files (build/test); LQ_CHROMIUM, the browser (/usr/bin/chromium).

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { address, listen } from '../../web/serve.mjs';

export const ROOT = fileURLToPath(new URL('../..', import.meta.url));
export const WEB_DIR = process.env.LQ_WEB_DIR || path.join(ROOT, 'build/web');
export const NATIVE_BUILD = process.env.LQ_NATIVE_BUILD || path.join(ROOT, 'build/test');
const CHROMIUM = process.env.LQ_CHROMIUM || '/usr/bin/chromium';

// The clock of the scripted runs, as scripts/screens.sh plays them.
export const CLOCK = '36000';

// A program's run in the browser may model and repaint for a while under a
// loaded machine; every wait is bounded by this.
export const LONG = 240_000;

export function demoScript(name) {
  return path.join(ROOT, 'scripts/demo', name);
}

// ---- the desktop programs ----

// Runs PROGRAM ("lq8" or "lq_8") headless in a fresh folder holding FILES
// ({name: Buffer|string}) with SCRIPT (text of an input script); returns the
// exit status and every file the folder holds afterwards.
export function desktopRun(program, script, files = {}) {
  const dir = mkdtempSync(path.join(tmpdir(), `lq8-web-${program}-`));
  try {
    for (const [name, bytes] of Object.entries(files)) writeFileSync(path.join(dir, name), bytes);
    writeFileSync(path.join(dir, 'run.lqs'), script);
    const binary = path.join(NATIVE_BUILD, program, program);
    assert.ok(existsSync(binary), `no desktop build at ${binary} (LQ_NATIVE_BUILD)`);
    const run = spawnSync(binary, [], {
      cwd: dir,
      env: { ...process.env, LQ_VIDEO: 'headless', LQ_CLOCK: CLOCK, LQ_INPUT: 'run.lqs' },
      timeout: LONG,
      encoding: 'utf8',
    });
    const out = {};
    for (const name of readdirSync(dir)) if (name !== 'run.lqs') out[name] = readFileSync(path.join(dir, name));
    return { status: run.status, stderr: run.stderr, files: out };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// ---- the browser ----

// One server and one browser for a test file; a fresh context (empty
// IndexedDB) for each `open` unless one is given.
export async function startBrowser() {
  assert.ok(existsSync(path.join(WEB_DIR, 'index.html')), `no web build at ${WEB_DIR} (LQ_WEB_DIR)`);
  const server = await listen(WEB_DIR);
  const browser = await chromium.launch({ executablePath: CHROMIUM, headless: true });
  const comparer = await browser.newPage();
  return {
    base: address(server),
    browser,
    newContext: () => browser.newContext({ acceptDownloads: true, viewport: { width: 1280, height: 1000 } }),
    compare: (a, b, region) => comparePictures(comparer, a, b, region),
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// The page of a program at `query` ("?program=lq8&..."), with every download
// it makes collected as {name, bytes}.
export async function openPage(env, query, context) {
  const ctx = context || (await env.newContext());
  const page = await ctx.newPage();
  const downloads = [];
  const pending = [];
  page.on('download', (download) => {
    pending.push(
      download.path().then((file) => {
        downloads.push({ name: download.suggestedFilename(), bytes: readFileSync(file) });
      }),
    );
  });
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(env.base + query);
  return {
    page,
    context: ctx,
    downloads,
    problems,
    // Every download started so far, finished.
    async downloaded() {
      await Promise.all(pending);
      return downloads;
    },
    state: () => page.evaluate(() => document.body.dataset.state),
    stateText: () => page.locator('#state').textContent(),
    async waitForState(...states) {
      await page.waitForFunction((s) => s.includes(document.body.dataset.state), states, { timeout: LONG });
      return page.evaluate(() => document.body.dataset.state);
    },
    // The program has shown its first screen and waits for input.
    async waitForScreen() {
      await page.waitForFunction(() => window.lq.screen !== null, null, { timeout: LONG });
    },
    // The canvas's pixels as a PNG (base64).
    canvasPng: () => page.evaluate(() => document.getElementById('screen').toDataURL('image/png').split(',')[1]),
    // A click, double click or key on the canvas at screen pixel (x, y).
    async click(x, y, options = {}) {
      const at = await screenToPage(page, x, y);
      await page.mouse.click(at.x, at.y, options);
      await settle(page);
    },
    async press(key) {
      await page.keyboard.press(key);
      await settle(page);
    },
    async type(text) {
      await page.keyboard.type(text);
      await settle(page);
    },
    // Text typed on a Russian keyboard layout: the browser's own key events,
    // each with its Cyrillic key and the physical key it lies on.
    async typeRussian(text) {
      const cdp = await ctx.newCDPSession(page);
      for (const ch of text) {
        const lower = ch.toLowerCase();
        const code = RUSSIAN_LAYOUT[lower];
        assert.ok(code, `${ch} is not a letter of the Russian layout`);
        const key = { key: ch, code, windowsVirtualKeyCode: virtualKey(code), modifiers: ch === lower ? 0 : 8 };
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', text: ch, unmodifiedText: ch, ...key });
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
      }
      await cdp.detach();
      await settle(page);
    },
    // Waits until the canvas shows `expected` (a PNG, base64) in `region`;
    // fails with the last difference after LONG.
    async waitForPicture(expected, region, what) {
      const deadline = Date.now() + LONG;
      let last;
      for (;;) {
        const shown = await this.canvasPng();
        last = await env.compare(shown, expected, region);
        if (last.same) return;
        if (Date.now() > deadline)
          assert.fail(`${what}: ${describe(last)} (${keepPictures(what, shown, expected)})`);
        await page.waitForTimeout(200);
      }
    },
  };
}

// The physical keys of the Russian letters (ЙЦУКЕН).
const RUSSIAN_LAYOUT = Object.fromEntries(
  [...'йцукенгшщзхъфывапролджэячсмитьбюё'].map((letter, i) => [
    letter,
    [
      ...'QWERTYUIOP'.split('').map((c) => `Key${c}`),
      'BracketLeft',
      'BracketRight',
      ...'ASDFGHJKL'.split('').map((c) => `Key${c}`),
      'Semicolon',
      'Quote',
      ...'ZXCVBNM'.split('').map((c) => `Key${c}`),
      'Comma',
      'Period',
      'Backquote',
    ][i],
  ]),
);

function virtualKey(code) {
  if (code.startsWith('Key')) return code.charCodeAt(3);
  return { BracketLeft: 219, BracketRight: 221, Semicolon: 186, Quote: 222, Comma: 188, Period: 190, Backquote: 192 }[code];
}

async function screenToPage(page, x, y) {
  return page.evaluate(
    ([sx, sy]) => {
      const canvas = document.getElementById('screen');
      const r = canvas.getBoundingClientRect();
      return {
        x: r.left + ((sx + 0.5) * r.width) / canvas.width,
        y: r.top + ((sy + 0.5) * r.height) / canvas.height,
      };
    },
    [x, y],
  );
}

// Real users do not press faster than a program repaints: a short pause
// after each action, as a script waits for a settled screen.
function settle(page) {
  return page.waitForTimeout(60);
}

// ---- pictures ----

function base64(bytes) {
  return typeof bytes === 'string' ? bytes : Buffer.from(bytes).toString('base64');
}

export function describe(result) {
  if (result.sizes) return `sizes differ: ${result.sizes}`;
  return `${result.differing} pixels differ, the first at (${result.first}): ${result.colours}`;
}

// Keeps the two pictures of a failed comparison for a look:
// NAME-web.png and NAME-desktop.png in a folder named in the message.
export function keepPictures(name, web, desktop) {
  const dir = path.join(tmpdir(), 'lq8-web-failures');
  mkdirSync(dir, { recursive: true });
  const plain = name.replace(/[^\w.-]+/g, '_').replace(/\.png$/, '');
  writeFileSync(path.join(dir, `${plain}-web.png`), Buffer.from(base64(web), 'base64'));
  writeFileSync(path.join(dir, `${plain}-desktop.png`), Buffer.from(base64(desktop), 'base64'));
  return `${dir}/${plain}-{web,desktop}.png`;
}

// Decodes two PNGs in the browser (no colour conversion) and compares their
// pixels, all of them or those of `region` {left, top, right, bottom}.
async function comparePictures(page, a, b, region) {
  return page.evaluate(
    async ([pa, pb, r]) => {
      const decode = async (b64) => {
        const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }), {
          colorSpaceConversion: 'none',
          premultiplyAlpha: 'none',
        });
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const ctx = canvas.getContext('2d');
        ctx.drawImage(bitmap, 0, 0);
        return ctx.getImageData(0, 0, bitmap.width, bitmap.height);
      };
      const [ia, ib] = [await decode(pa), await decode(pb)];
      if (ia.width !== ib.width || ia.height !== ib.height)
        return { same: false, sizes: `${ia.width}x${ia.height} and ${ib.width}x${ib.height}` };
      const area = r || { left: 0, top: 0, right: ia.width, bottom: ia.height };
      let differing = 0;
      let first = null;
      let colours = '';
      for (let y = area.top; y < area.bottom; ++y) {
        for (let x = area.left; x < area.right; ++x) {
          const i = (y * ia.width + x) * 4;
          if (ia.data[i] !== ib.data[i] || ia.data[i + 1] !== ib.data[i + 1] || ia.data[i + 2] !== ib.data[i + 2]) {
            if (!differing) {
              first = `${x}, ${y}`;
              colours = `${ia.data.slice(i, i + 3).join(' ')} and ${ib.data.slice(i, i + 3).join(' ')}`;
            }
            ++differing;
          }
        }
      }
      return { same: differing === 0, differing, first, colours };
    },
    [base64(a), base64(b), region || null],
  );
}
