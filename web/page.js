// The web edition's page: picks the program from the address, starts its
// WebAssembly module on the canvas with the lab folder (/lab, kept in the
// browser's IndexedDB) as its current folder, fits the screen to the window,
// and moves files between the lab folder and the student's computer.

import { canvasCssSize, screenForArea } from './fit.js';
import { makePersister, sizeText, uploadRefusal } from './labfiles.js';
import { LAB, PROGRAMS, programHref, readSettings } from './settings.js';

const $ = (id) => document.getElementById(id);
const canvas = $('screen');

// The demo labs, copied into the lab folder when they are not there.
const DEMOS = ['lq8.lqs', 'lq_8.lqs', 'guide.lqs'];

const HELP = {
  lq8: 'Мышь и клавиатура — как в программе; Esc завершает её. Файлы программы — в папке лаборатории внизу страницы.',
  lq_8: 'Щёлкните по экрану и работайте с клавиатуры: Ins — закон, Ctrl+F9 — моделирование, F7 — преобразования, F10 — выход.',
};

// The page's handle on the running program, for the console and the tests.
const page = { program: null, module: null, screen: null, scriptEnded: false };
window.lq = page;

// The file system's errors say only "FS error": their number tells more.
function errorText(error) {
  if (!error) return 'неизвестная ошибка';
  if (error.errno !== undefined) return `ошибка файловой системы, errno ${error.errno}`;
  return error.message || error.name || String(error);
}

function setState(state, text) {
  document.body.dataset.state = state;
  $('state').textContent = text;
}

// A problem stays on the page until the page is reloaded: nothing fails silently.
function showProblem(text) {
  const p = document.createElement('p');
  p.textContent = text;
  $('problems').append(p);
}

function log(line) {
  const box = $('log');
  box.hidden = false;
  box.textContent += `${line}\n`;
  box.scrollTop = box.scrollHeight;
}

// ---- the screen ----

function fitScreen() {
  const screen = page.screen;
  if (!screen) return;
  const stage = $('stage');
  const size = canvasCssSize(screen.kind, screen.width, screen.height, stage.clientWidth,
    stage.clientHeight, window.devicePixelRatio);
  canvas.style.width = `${size.width}px`;
  canvas.style.height = `${size.height}px`;
  canvas.dataset.zoom = String(size.zoom);
}

function screenSized(width, height, kind) {
  page.screen = { width, height, kind };
  canvas.hidden = false;
  fitScreen();
  // The area may have changed while the program was loading.
  followArea();
}

// LQ8's screen follows the page's area unless the address pins its size.
// A scripted run keeps the desktop's size, so that a script plays (clicks
// at the same places, takes the same screenshots) as it does there.
let follows = false;
let followTimer = 0;

// The size, in screen pixels, that fills the page's area now.
function areaScreen() {
  const area = $('stage').getBoundingClientRect();
  return screenForArea(area.width, area.height, window.devicePixelRatio);
}

// A drag of the window's edge resizes the area many times a second: the
// program gets the size the area has once it has rested a moment.
const FOLLOW_REST_MS = 150;

function followArea() {
  if (!follows) return;
  clearTimeout(followTimer);
  followTimer = setTimeout(() => {
    const screen = page.screen;
    const resize = page.module && page.module.lqResizeScreen;
    if (!screen || !resize) return;
    const size = areaScreen();
    if (size.width !== screen.width || size.height !== screen.height) resize(size.width, size.height);
  }, FOLLOW_REST_MS);
}

function areaChanged() {
  fitScreen();
  followArea();
}

// ---- the lab folder ----

let persist = null;

function labPath(name) {
  return `${LAB}/${name}`;
}

function exists(FS, path) {
  return FS.analyzePath(path).exists;
}

// Resolves with whether the lab folder reached IndexedDB; a failure is shown.
function persistLab(what) {
  return persist().then(
    () => true,
    (error) => {
      showProblem(`Не удалось сохранить ${what} в хранилище браузера (${errorText(error)}): ` +
        'после перезагрузки страницы файла в папке лаборатории не будет. Скачайте его.');
      return false;
    },
  );
}

function labFiles(FS) {
  return FS.readdir(LAB)
    .filter((name) => name !== '.' && name !== '..')
    .map((name) => ({ name, stat: FS.stat(labPath(name)) }))
    .filter((f) => FS.isFile(f.stat.mode))
    .sort((a, b) => a.name.localeCompare(b.name));
}

function download(name, bytes) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

function downloadFromLab(name) {
  const FS = page.module.FS;
  const path = labPath(name);
  if (!exists(FS, path)) {
    refreshList();
    return;
  }
  download(name, FS.readFile(path));
}

function refreshList() {
  const list = $('lab-list');
  list.replaceChildren();
  for (const file of labFiles(page.module.FS)) {
    const li = document.createElement('li');
    const a = document.createElement('a');
    a.href = '#';
    a.textContent = file.name;
    a.title = 'Скачать';
    a.addEventListener('click', (event) => {
      event.preventDefault();
      downloadFromLab(file.name);
    });
    const size = document.createElement('span');
    size.className = 'size';
    size.textContent = sizeText(file.stat.size);
    li.append(a, size);
    list.append(li);
  }
}

function baseName(path) {
  return path.slice(path.lastIndexOf('/') + 1);
}

// The program has written a file: it goes to the student's downloads at
// once, stays offered by a link, and the lab folder is persisted.
function fileSaved(path) {
  const FS = page.module.FS;
  const name = baseName(path);
  let bytes;
  try {
    bytes = FS.readFile(path);
  } catch (error) {
    showProblem(`Файл «${path}» сохранён программой, но не читается (${errorText(error)}).`);
    return;
  }
  download(name, bytes);
  const note = document.createElement('p');
  const link = document.createElement('a');
  link.href = '#';
  link.textContent = 'скачать ещё раз';
  link.addEventListener('click', (event) => {
    event.preventDefault();
    download(name, bytes);
  });
  note.append(`Сохранён файл «${name}» (${sizeText(bytes.length)}) — `, link);
  const saved = $('saved');
  saved.prepend(note);
  while (saved.children.length > 3) saved.lastElementChild.remove();
  if (path.startsWith(`${LAB}/`)) {
    refreshList();
    const kept = document.createElement('span');
    kept.className = 'kept';
    kept.textContent = ' (сохраняется в браузере…)';
    note.append(kept);
    persistLab(`файл «${name}»`).then((ok) => {
      kept.textContent = ok ? ' (сохранён в браузере)' : ' (не сохранён в браузере)';
    });
  }
}

// One line of the upload's outcome: what was taken, what was refused.
function uploadNote(text, refused) {
  const line = document.createElement('div');
  if (refused) line.className = 'refused';
  line.textContent = text;
  $('files-message').append(line);
}

async function upload(file) {
  const refusal = uploadRefusal(file.name, file.size);
  if (refusal) {
    uploadNote(refusal, true);
    return false;
  }
  const FS = page.module.FS;
  const path = labPath(file.name);
  if (exists(FS, path) &&
      !window.confirm(`Файл «${file.name}» уже есть в папке лаборатории. Заменить его?`))
    return false;
  FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
  uploadNote(`Файл «${file.name}» загружен в папку лаборатории.`, false);
  return true;
}

function enableUpload() {
  const input = $('upload');
  input.disabled = false;
  input.addEventListener('change', async () => {
    $('files-message').replaceChildren();
    let added = 0;
    for (const file of Array.from(input.files)) added += (await upload(file)) ? 1 : 0;
    input.value = '';
    if (added) {
      refreshList();
      persistLab('загруженные файлы');
    }
  });
}

function fetchDemos() {
  return Promise.all(DEMOS.map(async (name) => {
    try {
      const response = await fetch(`demo/${name}`);
      if (!response.ok) throw new Error(`HTTP ${response.status}`);
      return { name, bytes: new Uint8Array(await response.arrayBuffer()) };
    } catch (error) {
      showProblem(`Демонстрационный сценарий ${name} не загружен (${errorText(error)}).`);
      return null;
    }
  }));
}

// Before main: the settings into the environment, the lab folder mounted,
// loaded from IndexedDB, the demos added, and made the current folder.
function prepareLab(Module, env, demos) {
  const { FS, IDBFS, ENV } = Module;
  Object.assign(ENV, env);
  FS.mkdir(LAB);
  FS.mount(IDBFS, {}, LAB);
  persist = makePersister((done) => FS.syncfs(false, done));
  Module.addRunDependency('lab');
  FS.syncfs(true, async (error) => {
    if (error) {
      showProblem(`Папка лаборатории не прочитана из хранилища браузера (${errorText(error)}): ` +
        'файлы прошлых занятий недоступны.');
    }
    for (const demo of await demos) {
      if (demo && !exists(FS, labPath(demo.name))) FS.writeFile(labPath(demo.name), demo.bytes);
    }
    FS.chdir(LAB);
    refreshList();
    enableUpload();
    Module.removeRunDependency('lab');
  });
}

function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error(`${src} не загружен`));
    document.head.append(script);
  });
}

function exited(status) {
  follows = false;
  const name = PROGRAMS[page.program].name;
  const why = page.scriptEnded ? 'Сценарий закончился (input script ended). ' : '';
  setState('exited', `${why}Программа ${name} завершилась с кодом ${status}.`);
  $('again').hidden = false;
  document.body.dataset.exitStatus = String(status);
}

async function run(key, settings) {
  const program = PROGRAMS[key];
  page.program = key;
  setState('loading', `Загрузка ${program.name}…`);
  follows = key === 'lq8' && settings.env.LQ_SCREEN === undefined && settings.env.LQ_INPUT === undefined;
  if (follows) {
    const size = areaScreen();
    settings.env.LQ_SCREEN = `${size.width}x${size.height}`;
  }
  const demos = fetchDemos();
  try {
    await loadScript(program.file);
  } catch (error) {
    setState('failed', `${program.name} не запущена`);
    showProblem(errorText(error));
    return;
  }
  const Module = {
    canvas,
    arguments: [],
    print: (line) => log(line),
    printErr: (line) => log(line),
    preRun: [(M) => prepareLab(M, settings.env, demos)],
    onExit: exited,
    onAbort: (what) => {
      setState('failed', `${program.name} остановлена из-за ошибки`);
      showProblem(`Программа остановлена: ${errorText(what)}`);
    },
    lqScreenSize: screenSized,
    lqTitle: (text) => {
      document.title = `${text} — LQ-8`;
    },
    lqFileSaved: fileSaved,
    lqScriptEnded: () => {
      page.scriptEnded = true;
    },
  };
  page.module = Module;
  try {
    await window[program.factory](Module);
  } catch (error) {
    setState('failed', `${program.name} не запущена`);
    showProblem(`Программа не запущена: ${errorText(error)}`);
    return;
  }
  if (document.body.dataset.state === 'loading') setState('running', `${program.name} работает`);
  canvas.focus();
}

function main() {
  const settings = readSettings(window.location.search);
  for (const key of Object.keys(PROGRAMS)) {
    const link = $(`pick-${key}`);
    link.href = programHref(window.location.search, key);
    if (key === settings.program) link.setAttribute('aria-current', 'page');
  }
  for (const error of settings.errors) showProblem(error);
  if (typeof WebAssembly !== 'object') {
    $('nowasm').hidden = false;
    setState('failed', 'нет WebAssembly');
    return;
  }
  if (!settings.program || settings.errors.length) {
    $('chooser').hidden = false;
    setState('idle', 'Выберите программу');
    return;
  }
  $('help').textContent = HELP[settings.program];
  canvas.addEventListener('mousedown', () => canvas.focus());
  // The area of the screen changes with the window and with the page's
  // bars; the device pixel ratio with the browser's zoom.
  new ResizeObserver(areaChanged).observe($('stage'));
  window.addEventListener('resize', areaChanged);
  run(settings.program, settings);
}

main();
