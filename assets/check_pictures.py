#!/usr/bin/env python3
"""Checks the pictures and the icon in assets/ (needs Pillow).

    /usr/bin/python3 assets/check_pictures.py

Exits non-zero when a check fails.  The program's build does not run this.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

from PIL import Image, ImageChops

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import make_pictures  # noqa: E402

YELLOW = (255, 255, 0)

PICTURES = {
    "overview.gif": (733, 467),
    "preview_apron.gif": (733, 467),
    "preview_landside.gif": (733, 467),
    "preview_airliner.gif": (733, 467),
    "preview_ga.gif": (733, 467),
    "preview_cars.gif": (733, 467),
    "preview_lamps.gif": (733, 467),
    "preview_terminal.gif": (733, 467),
    "preview_landclass.gif": (733, 468),
    "banner.gif": (733, 70),
    "button_register.gif": (32, 32),
    "button_deregister.gif": (32, 32),
    "button_default.gif": (32, 32),
    "button_manual.gif": (32, 32),
    "button_exit.gif": (32, 32),
}
BUTTONS = [n for n in PICTURES if n.startswith("button_")]
ICON = "setvora.ico"
VISIBLE_BOX = (0, 0, 500, 420)


def path(name):
    return os.path.join(HERE, name)


def rgb(name):
    with Image.open(path(name)) as im:
        return im.convert("RGB")


class GifFiles(unittest.TestCase):
    def test_format_size_palette(self):
        for name, size in PICTURES.items():
            with self.subTest(name=name):
                with Image.open(path(name)) as im:
                    self.assertEqual(im.format, "GIF")
                    self.assertEqual(im.size, size)
                    self.assertEqual(im.mode, "P")
                    self.assertLessEqual(len(im.getpalette()) // 3, 256)
                    self.assertIsNotNone(im.getcolors(256), "more than 256 colours in use")
                    self.assertEqual(getattr(im, "n_frames", 1), 1)

    def test_total_size_is_modest(self):
        total = sum(os.path.getsize(path(n)) for n in list(PICTURES) + [ICON])
        self.assertLess(total, 1_500_000)

    def test_files_match_the_script(self):
        """The committed files are what the script makes now, byte for byte,
        and two runs make the same bytes."""
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            make_pictures.main(["make_pictures.py", a])
            make_pictures.main(["make_pictures.py", b])
            for name in list(PICTURES) + [ICON]:
                with self.subTest(name=name):
                    with open(os.path.join(a, name), "rb") as f1, \
                            open(os.path.join(b, name), "rb") as f2, \
                            open(path(name), "rb") as f3:
                        first, second, committed = f1.read(), f2.read(), f3.read()
                    self.assertEqual(first, second, "two runs differ")
                    self.assertEqual(first, committed, "file is stale: rerun make_pictures.py")


class Buttons(unittest.TestCase):
    def test_corners_are_mask_yellow(self):
        for name in BUTTONS:
            im = rgb(name)
            for xy in ((0, 0), (31, 0), (0, 31), (31, 31)):
                with self.subTest(name=name, corner=xy):
                    self.assertEqual(im.getpixel(xy), YELLOW)

    def test_motif_covers_a_reasonable_share(self):
        for name in BUTTONS:
            with self.subTest(name=name):
                px = list(rgb(name).getdata())
                share = sum(p != YELLOW for p in px) / len(px)
                self.assertGreater(share, 0.35)
                self.assertLess(share, 0.97)

    def test_no_yellow_inside_the_motif(self):
        """Every exact-yellow pixel must belong to the ground, i.e. be
        reachable from the border through yellow pixels.  A motif pixel that
        came out exactly yellow would be punched through by the mask."""
        for name in BUTTONS:
            with self.subTest(name=name):
                im = rgb(name)
                w, h = im.size
                px = im.load()
                seen = set()
                todo = [(x, y) for x in range(w) for y in (0, h - 1)] + \
                       [(x, y) for y in range(h) for x in (0, w - 1)]
                while todo:
                    x, y = todo.pop()
                    if (x, y) in seen or not (0 <= x < w and 0 <= y < h):
                        continue
                    if px[x, y] != YELLOW:
                        continue
                    seen.add((x, y))
                    todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
                stray = [(x, y) for y in range(h) for x in range(w)
                         if px[x, y] == YELLOW and (x, y) not in seen]
                self.assertEqual(stray, [])

    def test_motif_edge_is_not_yellowish(self):
        """Pixels next to the ground must not be blends towards yellow,
        which would show as a yellow fringe once the mask is applied."""
        for name in BUTTONS:
            with self.subTest(name=name):
                im = rgb(name)
                px = im.load()
                for y in range(32):
                    for x in range(32):
                        r, g, b = px[x, y]
                        if (r, g, b) == YELLOW:
                            continue
                        self.assertFalse(r > 200 and g > 200 and b < 90,
                                         "yellowish motif pixel %r at %r" % ((r, g, b), (x, y)))


class Banner(unittest.TestCase):
    def test_label_zone_is_plain(self):
        x0, y0, x1, y1 = make_pictures.LABEL_ZONE
        im = rgb("banner.gif")
        for y in range(y0, y1):
            row = [im.getpixel((x, y)) for x in range(x0, x1)]
            spread = max(max(c[i] for c in row) - min(c[i] for c in row) for i in range(3))
            self.assertLessEqual(spread, 12, "row %d of the label zone is busy" % y)

    def test_text_and_pictograms_are_where_expected(self):
        """White ink in the text block area and in the pictogram area."""
        im = rgb("banner.gif")
        for box in ((456, 5, 660, 65), (662, 2, 733, 66), (0, 0, 190, 70)):
            with self.subTest(box=box):
                white = sum(1 for p in im.crop(box).getdata() if min(p) > 200)
                self.assertGreater(white, 150)


class PreviewMarkers(unittest.TestCase):
    """Each preview's mark (outline, rings, tint, name plate) must lie in the
    part that shows in the program's preview box."""

    def diff_box(self, name):
        plain = make_pictures.render_preview(name, with_marker=False)
        marked = make_pictures.render_preview(name, with_marker=True)
        diff = ImageChops.difference(plain, marked).convert("L").point(lambda v: 255 if v > 24 else 0)
        return diff.getbbox(), sum(1 for v in diff.getdata() if v)

    def test_marks_lie_in_the_visible_box(self):
        for name in PICTURES:
            if not name.startswith(("preview_", "overview")) or name == "preview_landclass.gif":
                continue
            with self.subTest(name=name):
                bbox, count = self.diff_box(name)
                self.assertIsNotNone(bbox, "no mark drawn")
                self.assertGreater(count, 400)
                vx0, vy0, vx1, vy1 = VISIBLE_BOX
                self.assertGreaterEqual(bbox[0], vx0)
                self.assertGreaterEqual(bbox[1], vy0)
                self.assertLessEqual(bbox[2], vx1)
                self.assertLessEqual(bbox[3], vy1)

    def test_landclass_tint_reaches_the_visible_box(self):
        plain = make_pictures.render_preview("preview_landclass.gif", with_marker=False)
        marked = make_pictures.render_preview("preview_landclass.gif", with_marker=True)
        diff = ImageChops.difference(plain, marked).convert("L").crop(VISIBLE_BOX)
        tinted = sum(1 for v in diff.getdata() if v > 24)
        self.assertGreater(tinted / (500 * 420), 0.10)


class IconFile(unittest.TestCase):
    def setUp(self):
        with open(path(ICON), "rb") as f:
            self.data = f.read()

    def entries(self):
        reserved, kind, count = struct.unpack_from("<HHH", self.data, 0)
        self.assertEqual((reserved, kind), (0, 1))
        out = []
        for i in range(count):
            out.append(struct.unpack_from("<BBBBHHII", self.data, 6 + 16 * i))
        return out

    def test_directory(self):
        entries = self.entries()
        self.assertEqual(sorted(e[0] for e in entries), [16, 32])
        for w, h, colours, _, planes, bpp, length, offset in entries:
            with self.subTest(size=w):
                self.assertEqual(w, h)
                self.assertEqual((colours, planes, bpp), (16, 1, 4))
                self.assertLessEqual(offset + length, len(self.data))

    def test_bitmaps(self):
        for w, _, _, _, _, _, length, offset in self.entries():
            with self.subTest(size=w):
                (hsize, bw, bh, planes, bpp, comp, _, _, _, used, _) = \
                    struct.unpack_from("<IiiHHIIiiII", self.data, offset)
                self.assertEqual((hsize, bw, bh, planes, bpp, comp), (40, w, 2 * w, 1, 4, 0))
                self.assertIn(used, (0, 16))
                xor_row = ((w * 4 + 31) // 32) * 4
                and_row = ((w + 31) // 32) * 4
                self.assertEqual(length, 40 + 16 * 4 + (xor_row + and_row) * w)
                pal_at = offset + 40
                palette = [tuple(self.data[pal_at + 4 * i:pal_at + 4 * i + 3]) for i in range(16)]
                xor_at = pal_at + 64
                and_at = xor_at + xor_row * w
                opaque_colours = []
                for y in range(w):
                    for x in range(w):
                        byte = self.data[xor_at + y * xor_row + x // 2]
                        index = (byte >> 4) if x % 2 == 0 else (byte & 15)
                        masked = self.data[and_at + y * and_row + x // 8] & (0x80 >> (x % 8))
                        b, g, r = palette[index]
                        if masked:
                            # transparent pixels must be black in the XOR
                            # image or they would tint what lies beneath
                            self.assertEqual((r, g, b), (0, 0, 0))
                        else:
                            opaque_colours.append((r, g, b))
                self.assertGreater(len(opaque_colours), 0.8 * w * w)
                white = sum(1 for c in opaque_colours if min(c) > 220)
                dark_blue = sum(1 for c in opaque_colours if c[2] > 70 and c[0] < 60 and c[1] < 80)
                self.assertGreater(white, 0.12 * w * w, "no white aeroplane")
                self.assertGreater(dark_blue, 0.3 * w * w, "no dark blue ground")

    def test_pillow_reads_both_sizes(self):
        with Image.open(path(ICON)) as im:
            self.assertEqual(im.format, "ICO")
            self.assertEqual(im.info["sizes"], {(32, 32), (16, 16)})

    def test_windres_accepts_it(self):
        windres = shutil.which("x86_64-w64-mingw32-windres") or shutil.which("windres")
        if windres is None:
            self.skipTest("windres not installed")
        with tempfile.TemporaryDirectory() as tmp:
            rc = os.path.join(tmp, "t.rc")
            with open(rc, "w") as f:
                f.write('1 ICON "%s"\n' % path(ICON).replace("\\", "/"))
                for i, name in enumerate(PICTURES):
                    f.write('%d RCDATA "%s"\n' % (100 + i, path(name)))
            out = os.path.join(tmp, "t.o")
            r = subprocess.run([windres, rc, "-O", "coff", "-o", out],
                               capture_output=True, text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertGreater(os.path.getsize(out), 0)


if __name__ == "__main__":
    unittest.main()
