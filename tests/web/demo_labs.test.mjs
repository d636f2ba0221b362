// The demo labs run in the page and show the desktop's screens, pixel for
// pixel: each screenshot of the script arrives as a download and equals the
// desktop's headless screenshot of the same script.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { CLOCK, describe, desktopRun, keepPictures, openPage, ROOT, startBrowser } from './harness.mjs';

let env;
before(async () => (env = await startBrowser()));
after(() => env.close());

for (const [program, name, file, query] of [
  ['lq8', 'lq8.lqs', 'scripts/demo/lq8.lqs', ''],
  ['lq_8', 'lq_8.lqs', 'scripts/demo/lq_8.lqs', ''],
  ['lq8', 'guide.lqs', 'docs/screens/lq8.lqs', '&screen=1024x768'],
]) {
  test(`${file} shows the desktop's screens`, async () => {
    const desktop = desktopRun(program, readFileSync(path.join(ROOT, file)));
    const shots = Object.keys(desktop.files).filter((n) => n.endsWith('.png')).sort();
    assert.ok(shots.length >= 5, `the desktop run made ${shots.length} screenshots: ${desktop.stderr}`);

    const run = await openPage(env, `?program=${program}&clock=${CLOCK}&script=${name}${query}`);
    // The page tells how the program ended, as the desktop run ended.
    assert.equal(await run.waitForState('exited', 'failed'), 'exited');
    assert.equal(await run.page.evaluate(() => Number(document.body.dataset.exitStatus)), desktop.status);
    const ended = desktop.stderr.includes('input script ended');
    assert.equal(/input script ended/.test(await run.stateText()), ended);
    assert.match(await run.stateText(), new RegExp(`завершилась с кодом ${desktop.status}`));
    const downloads = await run.downloaded();
    assert.deepEqual(downloads.map((d) => d.name).sort(), shots);
    for (const { name: shot, bytes } of downloads) {
      const result = await env.compare(bytes, desktop.files[shot]);
      if (!result.same) {
        const kept = keepPictures(`${program}-${shot}`, bytes, desktop.files[shot]);
        assert.fail(`${shot}: ${describe(result)} (${kept})`);
      }
    }
    assert.deepEqual(run.problems, []);
    await run.context.close();
  });
}
