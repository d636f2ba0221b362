#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into corpus/NAME (run from
anywhere; the files are committed, this script shows how they were made)."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def put(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data.encode() if isinstance(data, str) else data)


def sig(n, x0, x1, samples):
    return b"LQ-8 Signal." + struct.pack("<hff", n, x0, x1) + struct.pack("<%df" % n, *samples)


put("sig", "sine128", sig(128, 0.0, 10.0, [math.sin(i / 5) for i in range(128)]))
put("sig", "steps256", sig(256, -1.0, 1.0, [float(i // 32) for i in range(256)]))
put("sig", "short", sig(128, 0.0, 1.0, [0.5] * 128)[:200])

NE = b"ZUR-PRACTICE. NONLINEAR ELEMENT."
put("ne_import", "polynom", NE + b"\0" + struct.pack("<hff", 102, -2.0, 3.0) + b"\0" * 0
    + struct.pack("<h3f", 2, 0.0, 1.0, 0.5))
put("ne_import", "exp", NE + b"\0" + struct.pack("<hff", 103, -1.0, 1.0) + struct.pack("<ff", 0.1, 0.7))
put("ne_import", "power", NE + b"\0" + struct.pack("<hff", 104, 0.0, 5.0)
    + struct.pack("<fff", 2.0, 0.5, 1.5))

dat = struct.pack("<hhhhff", 10, 4, 0, 0, -5.0, -2.0) + struct.pack("<512f", *[k / 100 for k in range(512)])
put("dat", "ramp", dat)
put("dat", "ramp_with_samples", dat + struct.pack("<8f", -6.0, -5.0, 0.0, 4.99, 5.0, 1e30, -0.0, 2.5))
put("dat", "milli", struct.pack("<hhhhff", 127, 1, -3, 2, 0.0, 0.0) + struct.pack("<512f", *[1.0] * 512))

script = ('# a short lab\nkey Ins\nkey Ctrl+F9\ntext "1.5e3 \\"Я\\""\nclick 10 20\n'
          'rdclick 5 5\ndrag 1 2 3 4\nmenu Файл/Открыть...\nmenu @"Моделирование" Спектр\n'
          'control 101 dclick\nscreenshot out.png\n')
put("script", "lab", script + "\0" + "2\0" + "800x600\0" + "12345.5\0" + "headless\0" + "9\0" + "2")
put("script", "usage", "key Esc\n\0\0\0\0\0?")
put("script", "cga", "key F10\n\0" + "16\0" + "640x480\0" + "0\0" + "\0" + "1\0" + "4")

for name, value, cells, text in [
    ("big", 3.4028e38, 8, "34028e34"),
    ("law_max", 1.234e8, 8, "1.234e8"),
    ("negative", -1.5e7, 8, "-1.5e7"),
    ("small", 1e-45, 6, "1e-45"),
    ("plain", 25.6, 10, "25.6"),
    ("third", 0.036111111, 10, ".036111111"),
]:
    put("lq_8_fields", name, struct.pack("<fB", value, [6, 8, 10].index(cells)) + text.encode())
    put("lq8_fields", name, struct.pack("<f", value) + text.encode())
    put("lq8_dialog_fields", name, struct.pack("<f", value) + text.encode())
for name, text in [("int", " -12 "), ("unsigned", "65535"), ("beyond", "99999999999"),
                   ("cyrillic", "Привет"), ("long", "7" * 300)]:
    put("lq8_dialog_fields", name, struct.pack("<f", 1.5) + text.encode())


def psf(height, mode=0, table=b""):
    count = 512 if mode & 1 else 256
    glyphs = bytes((g * 7 + r) & 0xFF for g in range(count) for r in range(height))
    return bytes([0x36, 0x04, mode, height]) + glyphs + table


table = b"".join(struct.pack("<HH", g if g < 128 else 0x400 + g - 128, 0xFFFF) for g in range(256))
put("psf", "plain8", psf(8))
put("psf", "unicode8", psf(8, 2, table))
put("psf", "wide512", psf(16, 3, table + b"\xFE\xFF\x41\x00\xFF\xFF"))


def png(width, height, color_type, rows, palette=None):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\0" + r for r in rows)
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, color_type, 0, 0, 0))
    if palette:
        out += chunk(b"PLTE", palette)
    return out + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


put("png", "rgb", png(3, 2, 2, [bytes(range(9)), bytes(range(9, 18))]))
put("png", "palette", png(4, 2, 3, [bytes([0, 1, 2, 3]), bytes([3, 2, 1, 0])], bytes(range(12))))

put("filedlg", "signals", "\x05" + "*.sig\0signal.SIG\0../data/x.sig\0home/user\0Все файлы\0*.*\0")
put("filedlg", "cyrillic", "\x02" + "Д*.?\0даННые.dat\0Папка/\0tmp\0")
put("filedlg", "long", "\x40" + "*a*b*c*d*\0" + "ab" * 40 + "\0" + "x" * 300 + "\0/\0")

put("utf8", "cyrillic", "\x10" + "Параметры моделирования")
put("utf8", "mixed", "\x03" + "a\xd0\xaf\xe4\xb8\x80\xf0\x9f\x98\x80\xff\xc0\x80z")
