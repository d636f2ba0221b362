// Steps of a lab as a user makes them: played by real input in the browser
// and written as an input script for the desktop run of the same lab.
//   ['click', x, y]  a left click at screen pixel (x, y)
//   ['key', NAME]    a key as the scripts name it: Home, Shift+End, Ins, Ctrl+F9
//   ['type', TEXT]   typed text

// LQ8: "Закон" → "Добавить..." → "Равномерный", minimum -1, maximum 3, OK.
export const LQ8_ADD_UNIFORM = [
  ['click', 88, 33],
  ['click', 120, 57],
  ['click', 275, 57],
  ['type', '-1'],
  ['click', 350, 201],
  ['key', 'Home'],
  ['key', 'Shift+End'],
  ['type', '3'],
  ['click', 249, 246],
];
// "Моделирование" → "Моделирование": the modelling window.
export const LQ8_MODEL = [
  ['click', 185, 33],
  ['click', 198, 57],
];
// The modelling window's "Закрыть".
export const LQ8_CLOSE_MODELLING = [['click', 371, 85]];
// "Файл" → "Сохранить как...", the name typed, OK.
export const lq8SaveAs = (name) => [
  ['click', 31, 33],
  ['click', 84, 77],
  ['type', name],
  ['click', 563, 507],
];
// "Файл" → "Открыть...", the name typed, Enter.
export const lq8Open = (name) => [
  ['click', 31, 33],
  ['click', 64, 57],
  ['type', name],
  ['key', 'Enter'],
];
// The modelling window's line of statistics, in screen pixels.
export const LQ8_STATISTICS = { left: 38, top: 97, right: 796, bottom: 117 };

// LQ_8: past the title, Ins, "Равномерный" with -1 and 1, "Да", Ctrl+F9:
// the realisation with its statistics.
export const LQ_8_ADD_UNIFORM_AND_MODEL = [
  ['key', 'Space'],
  ['key', 'Ins'],
  ['key', 'Enter'],
  ['type', '-1 '],
  ['key', 'Enter'],
  ['type', '1 '],
  ['key', 'Enter'],
  ['key', 'Down'],
  ['key', 'Enter'],
  ['key', 'Ctrl+F9'],
];

export function toScript(steps) {
  return steps
    .map(([what, a, b]) => {
      if (what === 'click') return `click ${a} ${b}`;
      if (what === 'key') return `key ${a}`;
      return `text ${JSON.stringify(a)}`;
    })
    .join('\n') + '\n';
}

const BROWSER_KEYS = {
  Ctrl: 'Control',
  Ins: 'Insert',
  Del: 'Delete',
  Esc: 'Escape',
  Up: 'ArrowUp',
  Down: 'ArrowDown',
  Left: 'ArrowLeft',
  Right: 'ArrowRight',
  PgUp: 'PageUp',
  PgDn: 'PageDown',
};

// The browser's name of a key the scripts name.
export function browserKey(name) {
  return name
    .split('+')
    .map((part) => BROWSER_KEYS[part] || part)
    .join('+');
}

// Plays the steps by real input on the page of `run` (harness.openPage).
export async function play(run, steps) {
  for (const [what, a, b] of steps) {
    if (what === 'click') await run.click(a, b);
    else if (what === 'key') await run.press(browserKey(a));
    else await run.type(a);
  }
}
