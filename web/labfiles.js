// The lab folder's rules that need no browser: what may be uploaded, and
// one persisting of the folder at a time.

import { isPlainName } from './settings.js';

// Signals (.sig), nonlinear elements (.ne for LQ8, .dat for LQ_8) and input
// scripts (.lqs), which a teacher hands out for `?script=NAME`.
export const UPLOAD_TYPES = ['.sig', '.ne', '.dat', '.lqs'];
export const UPLOAD_LIMIT = 1024 * 1024;

function extension(name) {
  const dot = name.lastIndexOf('.');
  return dot > 0 ? name.slice(dot).toLowerCase() : '';
}

// Why a file of this name and size cannot go into the lab folder, or null.
export function uploadRefusal(name, size) {
  if (!isPlainName(name)) return `Файл «${name}» не принят: такое имя нельзя дать файлу.`;
  if (!UPLOAD_TYPES.includes(extension(name)))
    return `Файл «${name}» не принят: в папку лаборатории загружаются только файлы ${UPLOAD_TYPES.join(', ')}.`;
  if (size > UPLOAD_LIMIT) return `Файл «${name}» не принят: он больше 1 МБ.`;
  return null;
}

// Runs `sync(callback)` — FS.syncfs(false, callback) — for every request,
// but never two at once: requests made while one runs are served by one
// more run after it. Each request's promise settles with the run that
// covered it (rejected with that run's error).
export function makePersister(sync) {
  let running = null;
  let waiting = null;
  const start = () => {
    const run = new Promise((resolve, reject) => {
      sync((error) => (error ? reject(error) : resolve()));
    });
    running = run;
    const next = () => {
      running = null;
      if (waiting) {
        const w = waiting;
        waiting = null;
        start().then(w.resolve, w.reject);
      }
    };
    run.then(next, next);
    return run;
  };
  return function persist() {
    if (!running) return start();
    if (!waiting) {
      let resolve, reject;
      const promise = new Promise((res, rej) => ((resolve = res), (reject = rej)));
      waiting = { promise, resolve, reject };
    }
    return waiting.promise;
  };
}

// The size as a student reads it: "22 Б", "4,0 КБ", "1,5 МБ".
export function sizeText(bytes) {
  if (bytes < 1024) return `${bytes} Б`;
  const kb = bytes / 1024;
  if (kb < 1024) return `${kb.toFixed(1).replace('.', ',')} КБ`;
  return `${(kb / 1024).toFixed(1).replace('.', ',')} МБ`;
}
