// The page's rules that need no browser: the zoom, the address, the uploads,
// the persisting of the lab folder.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { canvasCssSize, fitZoom, GRAPHICS, pixelScale, RESIZABLE, screenForArea } from '../../web/fit.js';
import { makePersister, sizeText, uploadRefusal, UPLOAD_LIMIT } from '../../web/labfiles.js';
import { programHref, readSettings } from '../../web/settings.js';

test('a graphics screen keeps 4:3 as the desktop window shows it', () => {
  for (const [w, h, zoom, x, y] of [
    [640, 350, 1, 1, 1],
    [640, 350, 2, 2, 3],
    [640, 350, 3, 3, 4],
    [640, 480, 2, 2, 2],
    [640, 200, 1, 1, 2],
    [640, 200, 2, 2, 5],
  ])
    assert.deepEqual(pixelScale(GRAPHICS, w, h, zoom), { x, y }, `${w}x${h} at ${zoom}`);
  assert.deepEqual(pixelScale(RESIZABLE, 1024, 768, 3), { x: 3, y: 3 });
  assert.deepEqual(pixelScale(RESIZABLE, 1024, 768, 0), { x: 1, y: 1 });
});

test('the zoom is the largest whole one that fits, at least 1', () => {
  for (const [kind, w, h, aw, ah, zoom] of [
    [RESIZABLE, 1024, 768, 2048, 1536, 2],
    [RESIZABLE, 1024, 768, 2047, 1536, 1],
    [RESIZABLE, 1024, 768, 800, 600, 1], // does not fit even at 1
    [GRAPHICS, 640, 350, 1920, 1050, 2], // 1280 x 1050
    [GRAPHICS, 640, 350, 1920, 1049, 1],
    [GRAPHICS, 640, 350, 1920, 1400, 3], // 1920 x 1400
  ])
    assert.equal(fitZoom(kind, w, h, aw, ah), zoom, `${w}x${h} in ${aw}x${ah}`);
});

test('the canvas is sized in whole multiples of device pixels', () => {
  assert.deepEqual(canvasCssSize(RESIZABLE, 1024, 768, 2100, 1600, 1), {
    zoom: 2,
    width: 2048,
    height: 1536,
  });
  // Two device pixels a CSS pixel: the same area holds twice the zoom.
  assert.deepEqual(canvasCssSize(RESIZABLE, 1024, 768, 1100, 800, 2), {
    zoom: 2,
    width: 1024,
    height: 768,
  });
  // 1.25: 1100 x 900 CSS pixels are 1375 x 1125 device pixels, which hold
  // 640 x 350 at zoom 2 (1280 x 1050), a fraction of CSS pixels.
  const odd = canvasCssSize(GRAPHICS, 640, 350, 1100, 900, 1.25);
  assert.equal(odd.zoom, 2);
  assert.equal(odd.width * 1.25, 1280);
  assert.equal(odd.height * 1.25, 1050);
});

test('LQ8s screen fills the area at the zoom nearest to the display', () => {
  for (const [aw, ah, dpr, zoom, width, height] of [
    [1280, 758, 1, 1, 1280, 758],
    [1280.6, 757.5, 1, 1, 1280, 757],
    [1366, 650, 2, 2, 1366, 650],
    [1100, 800, 1.25, 1, 1375, 1000], // device pixels at zoom 1
    [1100, 800, 1.5, 2, 825, 600], // 1650 x 1200 device pixels at zoom 2
    [1100, 800, 3, 3, 1100, 800],
    [1000, 700, 0.5, 1, 640, 480], // a zoomed-out browser: never below 640 x 480
    [500, 300, 1, 1, 640, 480], // a small window: the page scrolls
    [1920, 300, 1, 1, 1920, 480],
  ])
    assert.deepEqual(screenForArea(aw, ah, dpr), { zoom, width, height }, `${aw}x${ah} at ${dpr}`);
  // What it gives is shown at its zoom, filling the area.
  const size = screenForArea(1100, 800, 1.5);
  assert.equal(canvasCssSize(RESIZABLE, size.width, size.height, 1100, 800, 1.5).zoom, 2);
});

test('the address maps to the programs settings', () => {
  assert.deepEqual(readSettings('?program=lq_8&screen=800x600&clock=36000&script=lab.lqs'), {
    program: 'lq_8',
    env: { LQ_SCREEN: '800x600', LQ_CLOCK: '36000', LQ_INPUT: '/lab/lab.lqs' },
    errors: [],
  });
  assert.deepEqual(readSettings(''), { program: null, env: {}, errors: [] });
  // Values go to the program as given: it says itself what is wrong with them.
  assert.equal(readSettings('?program=lq8&screen=huge').env.LQ_SCREEN, 'huge');
  // LQ_SCALE has no meaning in a browser: no parameter sets it.
  assert.deepEqual(readSettings('?program=lq8&scale=3').env, {});
});

test('an outside script or an unknown program is refused', () => {
  for (const bad of ['../etc/passwd', '/lab/x.lqs', 'a/b.lqs', '..', '', 'x\\y.lqs']) {
    const s = readSettings(`?program=lq8&script=${encodeURIComponent(bad)}`);
    assert.equal(s.env.LQ_INPUT, undefined, bad);
    assert.equal(s.errors.length, 1, bad);
  }
  const unknown = readSettings('?program=lq9');
  assert.equal(unknown.program, null);
  assert.match(unknown.errors[0], /«lq9».*LQ8 или LQ_8/);
  assert.equal(readSettings('?program=toString').program, null);
});

test('the program links keep the screen and clock, not the script', () => {
  assert.equal(
    programHref('?program=lq8&screen=800x600&clock=5&script=a.lqs', 'lq_8'),
    '?program=lq_8&screen=800x600&clock=5',
  );
});

test('uploads take signals, elements and scripts up to 1 MB', () => {
  for (const name of ['a.sig', 'B.SIG', 'x.ne', 'лаба.dat', 'run.lqs'])
    assert.equal(uploadRefusal(name, 100), null, name);
  assert.equal(uploadRefusal('a.sig', UPLOAD_LIMIT), null);
  for (const name of ['a.txt', 'sig', '.sig', 'a.sig.exe', 'picture.png'])
    assert.match(uploadRefusal(name, 100), /не принят: в папку лаборатории загружаются только файлы \.sig, \.ne, \.dat, \.lqs/, name);
  assert.equal(uploadRefusal('big.sig', UPLOAD_LIMIT + 1), 'Файл «big.sig» не принят: он больше 1 МБ.');
  assert.match(uploadRefusal('a\u0001.sig', 1), /такое имя/);
});

test('persisting runs one sync at a time and coalesces what waits', async () => {
  const calls = [];
  const persist = makePersister((done) => calls.push(done));
  const first = persist();
  const second = persist();
  const third = persist();
  assert.equal(second, third); // both served by one more run
  assert.equal(calls.length, 1);
  calls[0]();
  await first;
  await Promise.resolve();
  assert.equal(calls.length, 2);
  calls[1](new Error('quota'));
  await assert.rejects(second, /quota/);
  // A failure does not stop later requests.
  const fourth = persist();
  assert.equal(calls.length, 3);
  calls[2]();
  await fourth;
});

test('a sync that throws at once is a failed persist', async () => {
  const persist = makePersister(() => {
    throw new Error('no database');
  });
  await assert.rejects(persist(), /no database/);
});

test('sizes read as a student reads them', () => {
  assert.equal(sizeText(22), '22 Б');
  assert.equal(sizeText(4118), '4,0 КБ');
  assert.equal(sizeText(1536 * 1024), '1,5 МБ');
});
