// Real browser input reaches the programs: clicks and typing in LQ8's law
// dialog and menus, keys and typed digits in LQ_8; the screens they lead to,
// the modelling's statistics among them, equal the desktop's for the same
// input given as a script.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  LQ8_ADD_UNIFORM,
  LQ8_CLOSE_MODELLING,
  LQ8_MODEL,
  LQ8_STATISTICS,
  LQ_8_ADD_UNIFORM_AND_MODEL,
  lq8SaveAs,
  play,
  toScript,
} from './actions.mjs';
import { CLOCK, describe, desktopRun, openPage, startBrowser } from './harness.mjs';

let env;
before(async () => (env = await startBrowser()));
after(() => env.close());

// The desktop's screen after STEPS.
function desktopScreen(program, steps) {
  const desktop = desktopRun(program, `${toScript(steps)}screenshot after.png\n`);
  assert.ok(desktop.files['after.png'], desktop.stderr);
  return desktop.files['after.png'];
}

test('LQ8 models a law added by clicks and typing', async () => {
  const steps = [...LQ8_ADD_UNIFORM, ...LQ8_MODEL];
  const expected = desktopScreen('lq8', steps);
  const run = await openPage(env, '?program=lq8&screen=1024x768');
  await run.waitForScreen();
  await play(run, steps);
  // The statistics line first, for a clear message when only it differs.
  await run.waitForPicture(expected, LQ8_STATISTICS, 'the statistics');
  await run.waitForPicture(expected, null, 'the screen');
  assert.equal(await run.state(), 'running');
  // Esc ends the program, and the page says so.
  await run.press('Escape');
  assert.equal(await run.waitForState('exited', 'failed'), 'exited');
  assert.match(await run.stateText(), /LQ8 завершилась с кодом 0/);
  await run.context.close();
});

test('Cyrillic typed on a Russian layout names a saved signal', async () => {
  const steps = [...LQ8_ADD_UNIFORM, ...LQ8_MODEL, ...LQ8_CLOSE_MODELLING];
  const desktop = desktopRun('lq8', toScript([...steps, ...lq8SaveAs('Лаба.sig')]));
  assert.ok(desktop.files['Лаба.sig'], desktop.stderr);
  const run = await openPage(env, '?program=lq8&screen=1024x768');
  await run.waitForScreen();
  // The dialog's name typed: Cyrillic on the Russian layout, then ".sig".
  const [open, save, , ok] = lq8SaveAs('');
  await play(run, [...steps, open, save]);
  await run.typeRussian('Лаба');
  await play(run, [['type', '.sig'], ok]);
  await run.page.waitForFunction(() => document.getElementById('saved').textContent.includes('«Лаба.sig»'), null, {
    timeout: 60_000,
  });
  const [download] = await run.downloaded();
  assert.equal(download.name, 'Лаба.sig');
  assert.ok(download.bytes.equals(desktop.files['Лаба.sig']));
  await run.context.close();
});

test('LQ_8 models a law added with Ins, Enter and typed digits', async () => {
  const expected = desktopScreen('lq_8', LQ_8_ADD_UNIFORM_AND_MODEL);
  const run = await openPage(env, `?program=lq_8&clock=${CLOCK}`);
  await run.waitForScreen();
  await play(run, LQ_8_ADD_UNIFORM_AND_MODEL);
  await run.waitForPicture(expected, null, 'the realisation');
  assert.equal(await run.state(), 'running');
  await run.context.close();
});

test('a picture differs when the typed value differs', async () => {
  // The comparison above would pass on any screen if it compared nothing.
  const other = desktopScreen('lq_8', LQ_8_ADD_UNIFORM_AND_MODEL.map((s) => (s[1] === '1 ' ? ['type', '2 '] : s)));
  const expected = desktopScreen('lq_8', LQ_8_ADD_UNIFORM_AND_MODEL);
  const result = await env.compare(other, expected);
  assert.equal(result.same, false, describe(result));
  assert.ok(result.differing > 100);
});
