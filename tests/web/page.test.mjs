// The page around the programs: the choice of program, the screen at the
// largest whole zoom that fits and refitted with the window, the settings
// from the address, the message of a browser without WebAssembly.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { openPage, startBrowser } from './harness.mjs';

let env;
before(async () => (env = await startBrowser()));
after(() => env.close());

// The canvas: its pixels, its size on the page, the zoom the page chose.
const canvasBox = (run) =>
  run.page.evaluate(() => {
    const c = document.getElementById('screen');
    const r = c.getBoundingClientRect();
    return { width: c.width, height: c.height, cssWidth: r.width, cssHeight: r.height, zoom: Number(c.dataset.zoom) };
  });

// The area the screen may take: the page between its bars.
const stageBox = (run) =>
  run.page.evaluate(() => {
    const s = document.getElementById('stage');
    return { width: s.clientWidth, height: s.clientHeight };
  });

test('without a program the page offers both', async () => {
  const run = await openPage(env, '');
  assert.equal(await run.state(), 'idle');
  assert.deepEqual(await run.page.locator('#chooser a').evaluateAll((as) => as.map((a) => a.getAttribute('href'))), [
    '?program=lq8',
    '?program=lq_8',
  ]);
  assert.equal(await run.page.locator('#screen').isVisible(), false);
  await run.page.click('#chooser a >> nth=1');
  await run.waitForScreen();
  assert.match(run.page.url(), /\?program=lq_8$/);
  await run.context.close();
});

test('an unknown program or an outside script starts nothing', async () => {
  for (const query of ['?program=lq9', '?program=lq8&script=../x.lqs']) {
    const run = await openPage(env, query);
    assert.equal(await run.state(), 'idle', query);
    assert.ok((await run.page.locator('#problems').textContent()).length > 0, query);
    assert.ok(await run.page.locator('#chooser').isVisible(), query);
    await run.context.close();
  }
});

test('LQ8 takes the largest whole zoom and refits with the window', async () => {
  const run = await openPage(env, '?program=lq8&screen=640x480');
  await run.waitForScreen();
  for (const [width, height] of [
    [1280, 1000],
    [800, 700],
    [2100, 1800],
  ]) {
    await run.page.setViewportSize({ width, height });
    await run.page.waitForTimeout(100);
    const box = await canvasBox(run);
    const stage = await stageBox(run);
    assert.deepEqual([box.width, box.height], [640, 480]);
    assert.deepEqual([box.cssWidth, box.cssHeight], [640 * box.zoom, 480 * box.zoom], `${width}x${height}`);
    assert.ok(box.cssWidth <= stage.width && box.cssHeight <= stage.height || box.zoom === 1);
    // One more step would not fit.
    assert.ok(640 * (box.zoom + 1) > stage.width || 480 * (box.zoom + 1) > stage.height, `${width}x${height}`);
  }
  await run.context.close();
});

// The colour of screen pixel (x, y) of the canvas, as [r, g, b].
const canvasPixel = (run, x, y) =>
  run.page.evaluate(([px, py]) => {
    const c = document.getElementById('screen');
    return Array.from(c.getContext('2d').getImageData(px, py, 1, 1).data.slice(0, 3));
  }, [x, y]);

// Where the screen sits among the page's bars, in CSS pixels.
const layout = (run) =>
  run.page.evaluate(() => {
    const box = (id) => document.getElementById(id).getBoundingClientRect();
    const stage = document.getElementById('stage');
    return {
      canvas: box('screen'),
      stage: box('stage'),
      filesTop: box('files').top,
      scrolls: stage.scrollHeight > stage.clientHeight || stage.scrollWidth > stage.clientWidth,
    };
  });

// The active caption's colour, and a row of the main window's caption.
const CAPTION = [0, 0, 128];
const CAPTION_Y = 12;

// A maximised main window: its caption runs to the screen's right edge.
const captionReachesRight = (run) =>
  run.page.waitForFunction(
    ([c, y]) => {
      const canvas = document.getElementById('screen');
      const d = canvas.getContext('2d').getImageData(canvas.width - 60, y, 1, 1).data;
      return d[0] === c[0] && d[1] === c[1] && d[2] === c[2];
    },
    [CAPTION, CAPTION_Y],
  );

test('without screen= LQ8 fills the page and follows the window', async () => {
  const context = await env.browser.newContext({ viewport: { width: 1280, height: 900 } });
  const run = await openPage(env, '?program=lq8', context);
  await run.waitForScreen();
  let box = await canvasBox(run);
  let at = await layout(run);
  assert.deepEqual([box.width, box.height, box.zoom], [Math.floor(at.stage.width), Math.floor(at.stage.height), 1]);
  assert.ok(box.height > 700, `the screen is ${box.width}x${box.height}`);
  // All of it in view: nothing under the bottom bar, nothing to scroll to.
  assert.ok(at.canvas.bottom <= at.filesTop && at.canvas.right <= at.stage.right, JSON.stringify(at));
  assert.equal(at.scrolls, false);
  assert.deepEqual(await canvasPixel(run, 200, CAPTION_Y), CAPTION);

  // The main window maximised, then the window made smaller: the screen
  // takes the new area and the caption spans it again.
  await run.page.locator('#screen').dblclick({ position: { x: 200, y: CAPTION_Y } });
  await captionReachesRight(run);
  await run.page.setViewportSize({ width: 1000, height: 700 });
  await run.page.waitForFunction((w) => document.getElementById('screen').width === w, 1000);
  box = await canvasBox(run);
  at = await layout(run);
  assert.deepEqual([box.width, box.height], [1000, Math.floor(at.stage.height)]);
  assert.ok(at.canvas.bottom <= at.filesTop, JSON.stringify(at));
  await captionReachesRight(run);
  assert.deepEqual(await canvasPixel(run, 200, CAPTION_Y), CAPTION);
  assert.deepEqual(run.problems, []);
  await context.close();
});

test('a scripted LQ8 keeps the desktops size in any window', async () => {
  const context = await env.browser.newContext({ viewport: { width: 1280, height: 900 } });
  const run = await openPage(env, '?program=lq8&script=lq8.lqs', context);
  await run.waitForScreen();
  await run.page.setViewportSize({ width: 900, height: 600 });
  await run.page.waitForTimeout(400);
  const box = await canvasBox(run);
  assert.deepEqual([box.width, box.height], [1024, 768]);
  await context.close();
});

test('LQ_8 is shown at 4:3', async () => {
  const run = await openPage(env, '?program=lq_8');
  await run.page.setViewportSize({ width: 2000, height: 1400 });
  await run.waitForScreen();
  await run.page.waitForTimeout(100);
  const box = await canvasBox(run);
  assert.deepEqual([box.width, box.height], [640, 350]);
  // 640 x 350 at zoom 2: pixels 2 wide and 3 tall, 1280 x 1050.
  assert.deepEqual([box.zoom, box.cssWidth, box.cssHeight], [2, 1280, 1050]);
  assert.equal(await run.page.locator('#screen').evaluate((c) => getComputedStyle(c).imageRendering), 'pixelated');
  await run.context.close();
});

test('a browser without WebAssembly gets a clear message', async () => {
  const context = await env.newContext();
  await context.addInitScript(() => delete window.WebAssembly);
  const run = await openPage(env, '?program=lq8', context);
  assert.equal(await run.state(), 'failed');
  assert.ok(await run.page.locator('#nowasm').isVisible());
  assert.match(await run.page.locator('#nowasm').textContent(), /не поддерживает WebAssembly/);
  await context.close();
});
