#!/usr/bin/env python3
"""Random-use runs of LQ8 and LQ_8.

Each seed gives a script in the programs' input-script language: realistic
paths through the menus, dialogs and screens mixed with random keys, chords,
clicks and drags and with hostile text (out-of-range and odd numbers, very
long strings, Cyrillic). Each script is run headless against a program of the
sanitizer build, in a fresh working folder that also holds awkward files,
with a time limit. A run passes when the program ends by itself: at the end
of the script (status 3) or by its own exit command. A sanitizer report, a
crash, a hang or any other status is a failure: its seed is printed with a
script shrunk to the actions that still fail the same way.

With --compare-drawn, each LQ8 script also takes screenshots along the way
and runs a second time with LQ_DRAW_ANEW=check (every window drawn anew on
every painting, and each painting it would have copied checked against the
drawing, which ends the program on a difference): the screenshots of both
runs must be the same bytes, or the windows' kept paintings showed something
other than their drawing.

  monkey.py --build build/test --seeds 1-200 [--program lq8|lq_8|both] [--jobs N]
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SCRIPT_ENDED = 3
NORMAL_END = {"lq8": {0, SCRIPT_ENDED}, "lq_8": {1, SCRIPT_ENDED}}
SANITIZER_STATUS = 86

HOSTILE = [
    "1e39", "-1e39", "-0", "1e-45", "1e-46", "nan", "inf", "-inf", "3.4028e38", "34028e34",
    "-3.4e38", "1.234e8", "-1.5e7", "-1.5e5", "-7E9", ".036111111", "0", "-", "+", ".", "e5",
    "99999999999", "-32769", "32768", "65536", "2147483648", "4096", "128", "1", "-1", "0.5",
    "Привет", "Я", "ё1", "  7", "1 2", "0x10", "1e", "1e+", "--1", "\\\"", "\\\\",
]

LQ8_LAWS = ["Равномерный", "Нормальный", "Экспоненциальный", "Арксинуса", "Пуассона", "Вейбула",
            "Синхронный телеграфный", "Фототелеграфный"]
LQ8_MENUS = [
    "Файл/Открыть...", "Файл/Сохранить как...", "Закон/Изменить", "Закон/Удалить",
    "Закон/Теорет. сумма", "@\"LQ-8\" Моделирование/Моделирование",
    "@\"LQ-8\" Моделирование/Пред. результат",
    "Преобразования/Нелинейные преобразования/Интервально-степенная функция",
    "Преобразования/Нелинейные преобразования/Экспоненциальная функция",
    "Преобразования/Нелинейные преобразования/Гиперболический тангенс",
    "Преобразования/Нелинейные преобразования/Полином",
    "Преобразования/Нелинейные преобразования/Импорт ВАХ из LQ-1",
    "Преобразования/Фильтрация/ФНЧ", "Преобразования/Фильтрация/ФВЧ",
    "Преобразования/Фильтрация/ППФ", "Преобразования/Фильтрация/ПЗФ",
    "Преобразования/Ограничение/Сверху", "Преобразования/Ограничение/Снизу",
    "Преобразования/Ограничение/Двустороннее", "Преобразования/Автокорреляция",
    "Преобразования/Взаимная корреляция", "Параметры", "Помощь/Помощь", "Помощь/О программе",
    "Спектр амплитуд", "Спектр мощности", "Закрыть", "Масштаб", "Назад", "Продолжить",
]
LQ8_KEYS = ["Enter", "Tab", "Shift+Tab", "Space", "Up", "Down", "Left", "Right", "Home", "End",
            "PgUp", "PgDn", "Backspace", "Del", "Ins", "F1", "F10", "Alt+F", "Alt+Z", "Ctrl+C",
            "Ctrl+V", "Ctrl+X", "Shift+End", "Shift+Home", "Alt+Enter", "A", "1", "Minus"]
LQ_8_KEYS = ["Enter", "Space", "Up", "Down", "Left", "Right", "Ins", "Del", "Home", "End", "PgUp",
             "PgDn", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "Ctrl+F9", "Alt+F9",
             "Tab", "Backspace", "1", "0", "Minus", "Period", "E", "Y", "N", "Shift+F1"]
FILE_NAMES = ["a.sig", "b.sig", "good.dat", "Данные.sig", "*.sig", "*.*", "../", "..", "/", "",
              "fifo.sig", "dangling.sig", "folder.sig", "ro/x.sig", "x" * 300, "Ж" * 120,
              "no/such/dir/x.sig", "a.sig;b.sig", "?.ne", "curve.ne"]


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def hostile_text(rng):
    r = rng.random()
    if r < 0.05:
        return rng.choice(["x", "9", "Ж", "-"]) * 2000
    if r < 0.7:
        return rng.choice(HOSTILE).replace("\\\\", "\\").replace('\\"', '"')
    return "%.*g" % (rng.randint(1, 9), rng.uniform(-1, 1) * 10 ** rng.randint(-40, 40))


def far(rng, limit):
    r = rng.random()
    if r < 0.85:
        return rng.randint(0, limit)
    return rng.choice([-1, -100000, limit + 1, 100000, 2147483647, -2147483648])


# Places where a press starts something in LQ8's first screen: the main
# window's corners and edges (resizing), its caption (moving), the menu bar,
# the scroll bar and the law rows.
HOT_SPOTS = [(894, 669), (893, 668), (2, 2), (894, 300), (400, 669), (2, 300), (400, 2),
             (400, 12), (200, 12), (30, 33), (90, 33), (880, 176), (880, 657), (880, 400),
             (300, 200), (300, 300)]


def pointer_action(rng, width, height):
    kind = rng.choice(["click", "rclick", "dclick", "rdclick", "drag", "drag"])
    if width == 1024 and rng.random() < 0.5:
        x, y = rng.choice(HOT_SPOTS)
        if kind == "drag":
            return "drag %d %d %d %d" % (x, y, far(rng, width), far(rng, height))
        return "%s %d %d" % (kind, x, y)
    if kind == "drag":
        return "drag %d %d %d %d" % (far(rng, width), far(rng, height), far(rng, width),
                                     far(rng, height))
    return "%s %d %d" % (kind, far(rng, width), far(rng, height))


def fill_fields(rng, out, fields):
    for _ in range(fields):
        out += ["key Home", "key Shift+End", "text " + quote(hostile_text(rng)), "key Tab"]
    out.append(rng.choice(["key Enter", "key Enter", "key Enter", "control 2"]))


def lq8_step(rng):
    r = rng.random()
    out = []
    if r < 0.2:
        out.append("menu Закон/Добавить.../" + rng.choice(LQ8_LAWS))
        fill_fields(rng, out, rng.randint(0, 3))
    elif r < 0.3:
        out.append("menu Параметры")
        fill_fields(rng, out, rng.randint(0, 4))
    elif r < 0.5:
        # Half of them addressed to the main window, which a popup in front
        # (the modelling window after "Моделирование") would otherwise keep
        # from the transformations.
        item = rng.choice(LQ8_MENUS)
        if not item.startswith("@") and rng.random() < 0.5:
            item = '@"LQ-8" ' + item
        out.append("menu " + item)
        if rng.random() < 0.5:
            fill_fields(rng, out, rng.randint(0, 3))
    elif r < 0.58:
        out.append("menu Файл/" + rng.choice(["Открыть...", "Сохранить как..."]))
        out += ["text " + quote(rng.choice(FILE_NAMES)), "key Enter", "key Enter"]
    elif r < 0.75:
        mods = rng.choice(["", "", "", "Ctrl+", "Alt+", "Shift+", "Ctrl+Shift+"])
        out.append("key " + mods + rng.choice(LQ8_KEYS))
    elif r < 0.85:
        out.append("text " + quote(hostile_text(rng)))
    elif r < 0.97:
        out.append(pointer_action(rng, 1024, 768))
    elif r < 0.99:
        out.append("control %d %s" % (rng.choice([1, 2, 101, 102, 103, 104, 105, 1120]),
                                      rng.choice(["click", "dclick", "rclick"])))
    else:
        out.append("key Esc")
    return out


def lq_8_value(rng):
    return "text " + quote(hostile_text(rng)[:19] + " ")


def lq_8_step(rng):
    r = rng.random()
    out = []
    if r < 0.2:
        out.append("key Ins")
        out += ["key Down"] * rng.randint(0, 6)
        out.append("key Enter")
        for _ in range(rng.randint(0, 3)):
            out += [lq_8_value(rng), "key Enter"]
        out += ["key Down"] * rng.randint(0, 1) + ["key Enter"]
    elif r < 0.3:
        out += ["key Enter"] + [lq_8_value(rng), "key Enter"] * rng.randint(0, 3)
    elif r < 0.4:
        out += ["key Ctrl+F9", "key Space"]
    elif r < 0.55:
        out.append("key F7")
        out += ["key Down"] * rng.randint(0, 4) + ["key Enter"]
        out += ["key " + rng.choice(LQ_8_KEYS) for _ in range(rng.randint(0, 6))]
    elif r < 0.62:
        out += ["key " + rng.choice(["F8", "F9"])]
        for _ in range(rng.randint(0, 3)):
            out += [lq_8_value(rng), "key Enter"]
    elif r < 0.85:
        mods = rng.choice(["", "", "", "", "Ctrl+", "Alt+", "Shift+"])
        out.append("key " + mods + rng.choice(LQ_8_KEYS))
    elif r < 0.93:
        out.append(lq_8_value(rng))
    elif r < 0.995:
        out.append(pointer_action(rng, 640, 350))
    else:
        out.append("key F10")
    return out


def make_script(program, seed, actions):
    rng = random.Random("%s-%d" % (program, seed))
    lines = ["key Space"] if program == "lq_8" else []  # past the title screen
    step = lq8_step if program == "lq8" else lq_8_step
    while len(lines) < actions:
        lines += step(rng)
    return lines


def awkward_folder(folder):
    """The working folder of a run: good and bad files of each kind."""
    os.makedirs(os.path.join(folder, "folder.sig"))
    os.makedirs(os.path.join(folder, "ro"))
    os.chmod(os.path.join(folder, "ro"), 0o555)
    os.mkfifo(os.path.join(folder, "fifo.sig"))
    os.mkfifo(os.path.join(folder, "fifo.dat"))
    os.symlink("missing.sig", os.path.join(folder, "dangling.sig"))
    import struct
    with open(os.path.join(folder, "good.dat"), "wb") as f:
        f.write(struct.pack("<hhhhff", 10, 4, 0, 0, -5.0, -2.0))
        f.write(struct.pack("<512f", *[k / 100 for k in range(512)]))
    with open(os.path.join(folder, "b" * 72 + ".dat"), "wb") as f:
        f.write(b"\0" * 2064)
    with open(os.path.join(folder, "a.sig"), "wb") as f:
        f.write(b"LQ-8 Signal." + struct.pack("<hff", 128, 0.0, 10.0))
        f.write(struct.pack("<128f", *[(i % 7) - 3.0 for i in range(128)]))
    with open(os.path.join(folder, "curve.ne"), "wb") as f:
        f.write(b"ZUR-PRACTICE. NONLINEAR ELEMENT.\0" + struct.pack("<hff", 102, -2.0, 3.0))
        f.write(struct.pack("<h3f", 2, 0.0, 1.0, 0.5))


SHOT_EVERY = 10  # actions between the screenshots of a comparing run


def with_shots(lines):
    """The script with a screenshot after every SHOT_EVERY actions and at its end."""
    out = []
    for i, line in enumerate(lines, 1):
        out.append(line)
        if i % SHOT_EVERY == 0 or i == len(lines):
            out.append("screenshot shot-%04d.png" % i)
    return out


def run(binary, program, lines, timeout, compare=False):
    """Runs one script; returns (verdict, detail): verdict None for a pass."""
    if not compare or program != "lq8":
        return run_once(binary, program, lines, timeout)[:2]
    # Both runs in the same folder (the file dialogs show its name).
    shot_lines = with_shots(lines)
    folder = tempfile.mkdtemp(prefix="lq8-monkey-")
    verdict, detail, kept = run_once(binary, program, shot_lines, timeout, folder=folder)
    if verdict:
        return verdict, detail
    os.makedirs(folder)
    verdict, detail, drawn = run_once(binary, program, shot_lines, timeout, {"LQ_DRAW_ANEW": "check"},
                                      folder)
    if verdict:
        return verdict, detail + " (drawing anew)"
    for name in sorted(set(kept) | set(drawn)):
        if kept.get(name) != drawn.get(name):
            return "kept", "%s differs from the one drawn anew" % name
    return None, detail


def run_once(binary, program, lines, timeout, extra_env=None, folder=None):
    """One run in FOLDER (an empty one, removed afterwards; a new one if
    none); returns (verdict, detail, screenshots by name)."""
    verdict, detail, shots = None, "", {}
    folder = folder or tempfile.mkdtemp(prefix="lq8-monkey-")
    try:
        awkward_folder(folder)
        path = os.path.join(folder, "monkey.lqs")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        env = dict(os.environ)
        env.update({
            "LQ_VIDEO": "headless", "LQ_INPUT": path, "LQ_CLOCK": "36000",
            "ASAN_OPTIONS": "detect_leaks=1:exitcode=%d" % SANITIZER_STATUS,
            "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1:exitcode=%d" % SANITIZER_STATUS,
        })
        env.update(extra_env or {})
        try:
            proc = subprocess.Popen([binary], cwd=folder, env=env, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                    start_new_session=True)
        except OSError as e:  # e.g. the program being rebuilt meanwhile
            return "start", "cannot start %s: %s" % (binary, e), shots
        try:
            _, err = proc.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.communicate()
            return "hang", "no end within %g s" % timeout, shots
        err = err.decode("utf-8", "replace")
        report = re.search(r"(ERROR: \w+Sanitizer: [\w-]+|runtime error: .*)", err)
        if report:
            frame = re.search(r"#\d+ 0x[0-9a-f]+ in (\S+)", err[report.start():])
            verdict = "sanitizer"
            detail = report.group(1) + (" in " + frame.group(1) if frame else "")
        elif proc.returncode < 0:
            verdict, detail = "signal", "killed by signal %d" % -proc.returncode
        elif proc.returncode not in NORMAL_END[program]:
            tail = err.strip().splitlines()[-1:] or [""]
            verdict, detail = "status", "status %d: %s" % (proc.returncode, tail[0])
        else:
            detail = "end" if proc.returncode == SCRIPT_ENDED else "exit"
            for name in os.listdir(folder):
                if name.startswith("shot-") and name.endswith(".png"):
                    with open(os.path.join(folder, name), "rb") as f:
                        shots[name] = f.read()
        return verdict, detail, shots
    finally:
        for root, dirs, _ in os.walk(folder):
            for d in dirs:
                try:
                    os.chmod(os.path.join(root, d), 0o755)
                except OSError:
                    pass
        shutil.rmtree(folder, ignore_errors=True)


def shrink(binary, program, lines, verdict, timeout, budget, compare=False):
    """Removes actions while the run still fails with the same verdict."""
    deadline = time.monotonic() + budget
    same = lambda candidate: run(binary, program, candidate, timeout, compare)[0] == verdict
    chunk = max(1, len(lines) // 2)
    while chunk >= 1 and time.monotonic() < deadline:
        i = 0
        changed = False
        while i < len(lines) and time.monotonic() < deadline:
            candidate = lines[:i] + lines[i + chunk:]
            if candidate and same(candidate):
                lines = candidate
                changed = True
            else:
                i += chunk
        if not changed:
            chunk //= 2
    return lines


def parse_seeds(text):
    seeds = []
    for part in text.split(","):
        a, _, b = part.partition("-")
        seeds += list(range(int(a), int(b or a) + 1))
    return seeds


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--build", required=True, help="build folder with lq8/lq8 and lq_8/lq_8")
    ap.add_argument("--program", choices=["lq8", "lq_8", "both"], default="both")
    ap.add_argument("--seeds", default="1-100", help="e.g. 1-300 or 5,9,20-30")
    ap.add_argument("--actions", type=int, default=80, help="actions per script, about")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--timeout", type=float, default=60.0, help="seconds per run")
    ap.add_argument("--shrink-seconds", type=float, default=180.0)
    ap.add_argument("--print", dest="print_seed", type=int, help="print the script of one seed")
    ap.add_argument("--compare-drawn", action="store_true",
                    help="also compare LQ8's screenshots with a run that draws everything anew")
    ap.add_argument("--known", help="file of open faults: lines 'REGEX  why'; a failure whose "
                    "report matches one is listed but does not fail the run")
    args = ap.parse_args()

    programs = ["lq8", "lq_8"] if args.program == "both" else [args.program]
    if args.print_seed is not None:
        for p in programs:
            print("\n".join(make_script(p, args.print_seed, args.actions)))
        return 0
    binaries = {p: os.path.abspath(os.path.join(args.build, p, p)) for p in programs}
    for p, b in binaries.items():
        if not os.access(b, os.X_OK):
            print("monkey: no program %s (build it first)" % b, file=sys.stderr)
            return 2

    work = [(p, s) for p in programs for s in parse_seeds(args.seeds)]
    started = time.monotonic()
    failures = []
    counts = {p: [0, 0, 0] for p in programs}  # runs, actions, runs to the script's end
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {}
        for p, s in work:
            lines = make_script(p, s, args.actions)
            futures[pool.submit(run, binaries[p], p, lines, args.timeout,
                                args.compare_drawn)] = (p, s, lines)
        for fut in concurrent.futures.as_completed(futures):
            p, s, lines = futures[fut]
            verdict, detail = fut.result()
            counts[p][0] += 1
            counts[p][1] += len(lines)
            counts[p][2] += detail == "end"
            if verdict:
                failures.append((p, s, lines, verdict, detail))
    known = []
    if args.known and os.path.exists(args.known):
        with open(args.known, encoding="utf-8") as f:
            for line in f:
                if line.strip() and not line.startswith("#"):
                    regex, _, why = line.strip().partition("  ")
                    known.append((re.compile(regex), why.strip()))
    open_faults = []
    for failure in list(failures):
        for regex, why in known:
            if regex.search(failure[4]):
                failures.remove(failure)
                open_faults.append((failure, why))
                break
    for p in programs:
        print("monkey: %s: %d runs, %d actions in the scripts, %d runs to the script's end"
              % (p, counts[p][0], counts[p][1], counts[p][2]))
    print("monkey: %.0f s, %d failing, %d of a known open fault"
          % (time.monotonic() - started, len(failures), len(open_faults)))
    for (p, s, _, verdict, detail), why in sorted(open_faults):
        print("known open fault, %s seed %d: %s (%s)" % (p, s, detail, why))
    for p, s, lines, verdict, detail in sorted(failures)[:5]:
        small = shrink(binaries[p], p, lines, verdict, args.timeout, args.shrink_seconds,
                       args.compare_drawn)
        print("\nFAIL %s seed %d: %s (%s)" % (p, s, verdict, detail))
        print("  replay: %s --build %s --program %s --seeds %d%s"
              % (sys.argv[0], args.build, p, s, " --compare-drawn" if args.compare_drawn else ""))
        print("  shrunk script (%d of %d actions):" % (len(small), len(lines)))
        for line in small:
            print("    " + line)
    for p, s, _, verdict, detail in sorted(failures)[5:]:
        print("FAIL %s seed %d: %s (%s)" % (p, s, verdict, detail))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
