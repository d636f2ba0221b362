// The web edition's static server: types, the folder's bounds, a free port.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { address, listen } from '../../web/serve.mjs';

const SERVE = fileURLToPath(new URL('../../web/serve.mjs', import.meta.url));

const root = mkdtempSync(path.join(tmpdir(), 'lq8-serve-'));
let server;
let base;

before(async () => {
  writeFileSync(path.join(root, 'index.html'), '<!doctype html>');
  writeFileSync(path.join(root, 'lq8.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d]));
  writeFileSync(path.join(root, 'lq8.js'), '//');
  writeFileSync(path.join(root, 'lq.css'), '');
  mkdirSync(path.join(root, 'demo'));
  writeFileSync(path.join(root, 'demo', 'lq8.lqs'), 'key Esc\n');
  writeFileSync(path.join(path.dirname(root), 'secret.txt'), 'outside');
  server = await listen(root);
  base = address(server);
});
after(() => server.close());

// GET (or another method) of a raw path, without the client normalising it.
function get(rawPath, method = 'GET') {
  return new Promise((resolve, reject) => {
    const req = request(`${base}`, { method, path: rawPath }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

test('files are served with the types the browser needs', async () => {
  for (const [file, type] of [
    ['/', 'text/html; charset=utf-8'],
    ['/lq8.wasm', 'application/wasm'],
    ['/lq8.js', 'text/javascript; charset=utf-8'],
    ['/lq.css', 'text/css; charset=utf-8'],
    ['/demo/lq8.lqs', 'text/plain; charset=utf-8'],
    ['/index.html?program=lq8', 'text/html; charset=utf-8'],
  ]) {
    const res = await get(file);
    assert.equal(res.status, 200, file);
    assert.equal(res.headers['content-type'], type, file);
  }
  assert.deepEqual([...(await get('/lq8.wasm')).body], [0, 0x61, 0x73, 0x6d]);
});

test('nothing outside the folder is served', async () => {
  for (const bad of ['/../secret.txt', '/%2e%2e/secret.txt', '/demo/%2e%2e/%2e%2e/secret.txt', '/%E0%A4%A'])
    assert.ok([400, 404].includes((await get(bad)).status), bad);
  assert.equal((await get('/missing.js')).status, 404);
  assert.equal((await get('/lq8.js', 'POST')).status, 405);
});

test('the command prints the address of a free port on 127.0.0.1', async () => {
  const child = spawn(process.execPath, [SERVE, root], { stdio: ['ignore', 'pipe', 'inherit'] });
  try {
    const line = await new Promise((resolve) => child.stdout.once('data', (d) => resolve(String(d))));
    assert.match(line, /^http:\/\/127\.0\.0\.1:\d+\/\n$/);
    assert.notEqual(line.trim(), base.trim());
  } finally {
    child.kill();
  }
});
