// The page's URL parameters and the program settings they stand for, so
// that a run in the browser is reproducible from its address:
//   ?program=lq8|lq_8  which program runs
//   screen=WxH         LQ_SCREEN, the size of LQ8's screen
//   clock=N            LQ_CLOCK, the fixed clock of a reproducible run
//   script=NAME        LQ_INPUT, an input script in the lab folder
// The programs check the values themselves and say what is wrong with them;
// the page only makes sure that a script name stays inside the lab folder.

export const LAB = '/lab';

export const PROGRAMS = {
  lq8: { name: 'LQ8', file: 'lq8.js', factory: 'createLq8Module' },
  lq_8: { name: 'LQ_8', file: 'lq_8.js', factory: 'createLq_8Module' },
};

// A plain file name: no folders, not "." or "..", no control characters.
export function isPlainName(name) {
  return (
    name.length > 0 &&
    name.length <= 255 &&
    name !== '.' &&
    name !== '..' &&
    !/[/\\\u0000-\u001f\u007f]/.test(name)
  );
}

// { program, env, errors }: program is a key of PROGRAMS or null when none
// is chosen; env the LQ_* variables to set; errors the messages to show.
export function readSettings(search) {
  const query = new URLSearchParams(search);
  const result = { program: null, env: {}, errors: [] };
  const program = query.get('program');
  if (program !== null) {
    if (Object.hasOwn(PROGRAMS, program)) result.program = program;
    else result.errors.push(`Нет программы «${program}»: выберите LQ8 или LQ_8.`);
  }
  const screen = query.get('screen');
  if (screen !== null) result.env.LQ_SCREEN = screen;
  const clock = query.get('clock');
  if (clock !== null) result.env.LQ_CLOCK = clock;
  const script = query.get('script');
  if (script !== null) {
    if (isPlainName(script)) result.env.LQ_INPUT = `${LAB}/${script}`;
    else result.errors.push(`Сценарий «${script}»: укажите имя файла из папки лаборатории.`);
  }
  return result;
}

// The address of `program` with the screen and clock of `search` kept; a
// script belongs to one program and is dropped.
export function programHref(search, program) {
  const query = new URLSearchParams(search);
  query.delete('script');
  query.set('program', program);
  return `?${query}`;
}
