// Files between the lab folder and the student's computer: a signal saved
// in LQ8 arrives as a download with the desktop's bytes, goes back in by an
// upload and gives the same statistics, and stays in the lab folder after a
// reload; wrong uploads are refused with a message; a failed write to the
// browser's storage is shown.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  LQ8_ADD_UNIFORM,
  LQ8_CLOSE_MODELLING,
  LQ8_MODEL,
  LQ8_STATISTICS,
  lq8Open,
  lq8SaveAs,
  play,
  toScript,
} from './actions.mjs';
import { describe, desktopRun, openPage, startBrowser } from './harness.mjs';

let env;
before(async () => (env = await startBrowser()));
after(() => env.close());

const labList = (run) => run.page.locator('#lab-list li a').allTextContents();

function upload(run, files) {
  return run.page.setInputFiles('#upload', files.map(([name, buffer]) => ({ name, mimeType: 'application/octet-stream', buffer })));
}

test('a saved signal downloads, reopens and survives a reload', async () => {
  const model = [...LQ8_ADD_UNIFORM, ...LQ8_MODEL];
  const save = [...LQ8_CLOSE_MODELLING, ...lq8SaveAs('lab.sig')];
  const desktop = desktopRun('lq8', `${toScript(model)}screenshot model.png\n${toScript(save)}`);
  assert.ok(desktop.files['lab.sig'], desktop.stderr);
  // The desktop opening its own save: a signal from a file has no
  // theoretical density, but the same statistics.
  const reopen = [...lq8Open('again.sig'), ...LQ8_MODEL];
  const opened = desktopRun('lq8', `${toScript(reopen)}screenshot opened.png\n`, { 'again.sig': desktop.files['lab.sig'] });
  assert.ok(opened.files['opened.png'], opened.stderr);
  const same = await env.compare(opened.files['opened.png'], desktop.files['model.png'], LQ8_STATISTICS);
  assert.ok(same.same, `the desktop's statistics after opening: ${describe(same)}`);

  const run = await openPage(env, '?program=lq8&screen=1024x768');
  await run.waitForScreen();
  await play(run, model);
  await run.waitForPicture(desktop.files['model.png'], null, 'the modelling window');
  await play(run, save);
  // Saved, downloaded and, before the reload below, persisted.
  await run.page.waitForFunction(
    () => /«lab\.sig».*\(сохранён в браузере\)/.test(document.getElementById('saved').textContent),
    null,
    { timeout: 60_000 },
  );
  const downloads = await run.downloaded();
  assert.deepEqual(downloads.map((d) => d.name), ['lab.sig']);
  assert.ok(downloads[0].bytes.equals(desktop.files['lab.sig']), 'the downloaded signal has the desktop bytes');
  assert.ok((await labList(run)).includes('lab.sig'));

  // A reload starts the program again on the lab folder kept in IndexedDB.
  await run.page.reload();
  await run.waitForScreen();
  await run.page.waitForFunction(() => !document.getElementById('upload').disabled);
  assert.ok((await labList(run)).includes('lab.sig'), 'lab.sig is still in the lab folder');
  const kept = await run.page.evaluate(() => Array.from(window.lq.module.FS.readFile('/lab/lab.sig')));
  assert.ok(Buffer.from(kept).equals(desktop.files['lab.sig']));

  // The download goes back in under another name and is opened.
  await upload(run, [['again.sig', downloads[0].bytes]]);
  await run.page.waitForFunction(() => document.getElementById('lab-list').textContent.includes('again.sig'));
  assert.match(await run.page.locator('#files-message').textContent(), /«again\.sig» загружен/);
  await play(run, reopen);
  await run.waitForPicture(desktop.files['model.png'], LQ8_STATISTICS, 'the statistics of the opened signal');
  await run.waitForPicture(opened.files['opened.png'], null, 'the screen of the opened signal');
  assert.deepEqual(run.problems, []);
  await run.context.close();
});

test('a wrong type or over 1 MB is refused with a message', async () => {
  const run = await openPage(env, '?program=lq8&screen=1024x768');
  await run.waitForScreen();
  await run.page.waitForFunction(() => !document.getElementById('upload').disabled);
  const before = await labList(run);
  await upload(run, [
    ['notes.txt', Buffer.from('hello')],
    ['huge.sig', Buffer.alloc(1024 * 1024 + 1)],
  ]);
  const message = run.page.locator('#files-message');
  await run.page.waitForFunction(() => document.getElementById('files-message').textContent.includes('huge.sig'));
  const text = await message.textContent();
  assert.match(text, /Файл «notes\.txt» не принят: в папку лаборатории загружаются только файлы \.sig, \.ne, \.dat, \.lqs/);
  assert.match(text, /Файл «huge\.sig» не принят: он больше 1 МБ/);
  assert.deepEqual(await labList(run), before);
  const inLab = await run.page.evaluate(() => window.lq.module.FS.readdir('/lab'));
  assert.ok(!inLab.includes('notes.txt') && !inLab.includes('huge.sig'));
  // A file of exactly 1 MB is taken.
  await upload(run, [['full.sig', Buffer.alloc(1024 * 1024)]]);
  await run.page.waitForFunction(() => document.getElementById('lab-list').textContent.includes('full.sig'));
  await run.context.close();
});

test('a failed write to the browser storage is shown on the page', async () => {
  const run = await openPage(env, '?program=lq8&screen=1024x768');
  await run.waitForScreen();
  await run.page.waitForFunction(() => !document.getElementById('upload').disabled);
  // The lab folder's database refuses every transaction from now on.
  await run.page.evaluate(() => {
    window.lq.module.IDBFS.dbs['/lab'] = {
      transaction() {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      },
    };
  });
  await upload(run, [['x.sig', Buffer.from('LQ-8 Signal.')]]);
  await run.page.waitForFunction(() => document.getElementById('problems').textContent.length > 0);
  assert.match(await run.page.locator('#problems').textContent(), /Не удалось сохранить загруженные файлы в хранилище браузера \(The quota has been exceeded\.\)/);
  await run.context.close();
});
