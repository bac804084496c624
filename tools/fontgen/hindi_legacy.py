#!/usr/bin/python3
"""Builds the legacy Hindi font: a TrueType font that draws Devanagari at the code points of the legacy
encoding the consent popup writes Hindi in (Latin letters, digits and punctuation).

Each code point of hindi_legacy_glyphs.tsv gets one glyph: the Devanagari it stands for, shaped with the
source font by hb-shape and flattened into a single outline. Marks and the reph have no advance and sit
over the glyph before, as the legacy encoding expects. The font has no layout tables, so a renderer that
places one glyph per character draws it correctly.

The font then checks itself: every sample word, written in the legacy encoding and drawn with the new
font (hb-view), must cover at least 90 % of the ink of the Unicode word drawn with the source font.

Usage: hindi_legacy.py OUTPUT.ttf [--source FONT] [--glyphs TSV] [--samples TSV]
"""

import argparse
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FAMILY = "Keldrin Hindi Legacy"
# 2026-01-01 00:00 UTC in seconds since 1904, so that every build writes the same bytes.
TIMESTAMP = 3849984000
# Glyphs that only carry a mark (the dotted circle) or ask for a half form (ZWJ) are left out.
CARRIERS = {"uni25CC", "space", "uni200D", "uni200C"}
MARK_KINDS = {"above", "below", "reph"}
KINDS = MARK_KINDS | {"spacing", "prebase", "space"}
COVERAGE = 0.90
FONT_SIZE = 96
SHIFT = 4


def read_tsv(path, columns, form):
    """The rows of a tab-separated file (blank lines and # comments skipped) with their line numbers."""
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != columns:
                sys.exit(f"{path}:{number}: expected '{form}', got {line!r}")
            yield number, fields


def read_glyph_table(path):
    rows = []
    seen = set()
    form = "U+XXXX<TAB>kind<TAB>draws"
    for number, (code_text, kind, draws) in read_tsv(path, 3, form):
        if not re.fullmatch(r"U\+[0-9A-F]{4,6}", code_text) or kind not in KINDS:
            sys.exit(f"{path}:{number}: expected '{form}' with a kind of {sorted(KINDS)}")
        code = int(code_text[2:], 16)
        if code in seen:
            sys.exit(f"{path}:{number}: {code_text} listed twice")
        seen.add(code)
        draws = re.sub(r"\\u([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), draws)
        rows.append((code, kind, draws))
    return rows


def read_samples(path):
    return [(unicode_text, legacy_text) for _, (unicode_text, legacy_text) in read_tsv(path, 2, "unicode<TAB>legacy")]


def shape(font_path, text):
    out = subprocess.run(["hb-shape", "--output-format=json", "--no-glyph-names", font_path, "--", text],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def build_glyph(source, glyph_order, font_path, kind, draws):
    """The flattened outline and advance of one legacy code point."""
    glyph_set = source.getGlyphSet()
    pen = TTGlyphPen(None)
    if kind == "space":
        return pen.glyph(), source["hmtx"]["space"][0]
    if draws.startswith("@"):
        placed = [(draws[1:], 0, 0)]
        advance = 0
    else:
        placed = []
        x = 0
        for g in shape(font_path, draws):
            name = glyph_order[g["g"]]
            if name == ".notdef":
                sys.exit(f"the source font cannot draw {draws!r}")
            if name in CARRIERS:
                continue
            placed.append((name, x + g["dx"], g["dy"]))
            x += g["ax"]
        advance = x
    for name, dx, dy in placed:
        if name not in glyph_set:
            sys.exit(f"the source font has no glyph {name!r}")
        # Components of the source glyph are drawn out, so each legacy glyph is one plain outline.
        outline = DecomposingRecordingPen(glyph_set)
        glyph_set[name].draw(outline)
        outline.replay(TransformPen(pen, (1, 0, 0, 1, dx, dy)))
    if kind in MARK_KINDS:
        advance = 0
    return pen.glyph(), advance


def build_font(source_path, rows, out_path):
    source = TTFont(source_path)
    glyph_order = source.getGlyphOrder()
    upem = source["head"].unitsPerEm
    names = [".notdef"]
    glyphs = {".notdef": notdef_glyph(upem)}
    advances = {".notdef": upem // 2}
    cmap = {}
    for code, kind, draws in rows:
        name = "space" if code == 0x20 else f"legacy{code:04X}"
        glyphs[name], advances[name] = build_glyph(source, glyph_order, source_path, kind, draws)
        names.append(name)
        cmap[code] = name

    fb = FontBuilder(upem, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    metrics = {}
    for name in names:
        g = glyf[name]
        metrics[name] = (advances[name], g.xMin if g.numberOfContours else 0)
    fb.setupHorizontalMetrics(metrics)
    hhea = source["hhea"]
    fb.setupHorizontalHeader(ascent=hhea.ascent, descent=hhea.descent)
    os2 = source["OS/2"]
    fb.setupOS2(sTypoAscender=os2.sTypoAscender, sTypoDescender=os2.sTypoDescender, sTypoLineGap=os2.sTypoLineGap,
                usWinAscent=os2.usWinAscent, usWinDescent=os2.usWinDescent, achVendID="KLDR",
                fsType=0, usWeightClass=400)
    fb.setupNameTable({
        "familyName": FAMILY,
        "styleName": "Regular",
        "uniqueFontIdentifier": FAMILY.replace(" ", "") + "-Regular",
        "fullName": FAMILY + " Regular",
        "psName": FAMILY.replace(" ", "") + "-Regular",
        "version": "Version 1.000",
        "copyright": "Copyright 2015-2020 Google LLC (Noto Sans Devanagari); glyph arrangement by Keldrin",
        "licenseDescription": "This Font Software is licensed under the SIL Open Font License, Version 1.1.",
        "licenseInfoURL": "https://openfontlicense.org",
    })
    fb.setupPost()
    fb.updateHead(created=TIMESTAMP, modified=TIMESTAMP, fontRevision=1.0)
    fb.save(out_path)


def notdef_glyph(upem):
    """A hollow box, so a character the font lacks shows as a box."""
    pen = TTGlyphPen(None)
    w, h, t = upem // 2, upem * 7 // 10, upem // 20
    for (x0, y0, x1, y1, clockwise) in ((t, 0, w - t, h, True), (2 * t, t, w - 2 * t, h - t, False)):
        corners = [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]
        if not clockwise:
            corners.reverse()
        pen.moveTo(corners[0])
        for c in corners[1:]:
            pen.lineTo(c)
        pen.closePath()
    return pen.glyph()


def read_png_ink(path):
    """Ink mask (dark pixels) of an 8-bit PNG as hb-view writes it: rows of booleans."""
    with open(path, "rb") as f:
        data = f.read()
    pos = 8
    width = height = channels = 0
    idat = b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, color = struct.unpack(">IIBB", body[:10])
            if depth != 8:
                sys.exit(f"{path}: unexpected bit depth {depth}")
            channels = {0: 1, 2: 3, 4: 2, 6: 4}[color]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows = []
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        previous = line
        rows.append([line[x * channels] < 128 for x in range(width)])
    return rows


def render(font_path, text, out_png):
    subprocess.run(["hb-view", f"--font-size={FONT_SIZE}", "--margin=8", "-O", "png", "-o", out_png, font_path,
                    "--", text], check=True)
    return read_png_ink(out_png)


def ink_count(rows):
    return sum(sum(row) for row in rows)


def covered_count(reference, drawn):
    """The reference's ink pixels that the drawn text inks too, within one pixel, at the best small
    sideways shift (glyph variants of slightly different width move what follows them)."""
    best = 0
    for shift in range(-SHIFT, SHIFT + 1):
        covered = 0
        for y, row in enumerate(reference):
            for x, ink in enumerate(row):
                if ink and any(0 <= y + dy < len(drawn) and 0 <= x + shift + dx < len(drawn[y + dy])
                               and drawn[y + dy][x + shift + dx] for dy in (-1, 0, 1) for dx in (-1, 0, 1)):
                    covered += 1
        best = max(best, covered)
    return best


def check(source_path, font_path, samples):
    font = TTFont(font_path)
    cmap = font.getBestCmap()
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for unicode_text, legacy_text in samples:
            missing = sorted({c for c in legacy_text if ord(c) not in cmap})
            if missing:
                print(f"{unicode_text}: the legacy font lacks {missing}", file=sys.stderr)
                failed = True
                continue
            # Word by word, so that one conjunct drawn wider or narrower does not shift the rest of a line.
            words = list(zip(unicode_text.split(" "), legacy_text.split(" ")))
            if len(words) != len(unicode_text.split(" ")) or len(words) != len(legacy_text.split(" ")):
                sys.exit(f"{unicode_text}: the legacy sample has a different number of words")
            inked = covered = drawn_ink = drawn_covered = 0
            for unicode_word, legacy_word in words:
                reference = render(source_path, unicode_word, os.path.join(work, "u.png"))
                drawn = render(font_path, legacy_word, os.path.join(work, "l.png"))
                inked += ink_count(reference)
                covered += covered_count(reference, drawn)
                # The other way round too: ink where the source draws none is a wrong glyph, not a match.
                drawn_ink += ink_count(drawn)
                drawn_covered += covered_count(drawn, reference)
            share = covered / inked if inked else 1.0
            precision = drawn_covered / drawn_ink if drawn_ink else 1.0
            good = share >= COVERAGE and precision >= COVERAGE
            print(f"{share:6.1%} covered {precision:6.1%} in place {'ok' if good else 'TOO LOW'}  {unicode_text}")
            failed |= not good
    return not failed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output")
    parser.add_argument("--source", default=os.path.join(ROOT, "Resources/Fonts/NotoSansDevanagari-Regular.ttf"))
    parser.add_argument("--glyphs", default=os.path.join(HERE, "hindi_legacy_glyphs.tsv"))
    parser.add_argument("--samples", action="append", default=[os.path.join(HERE, "hindi_legacy_samples.tsv")])
    args = parser.parse_args()
    build_font(args.source, read_glyph_table(args.glyphs), args.output)
    samples = [s for path in args.samples for s in read_samples(path)]
    if not check(args.source, args.output, samples):
        sys.exit("the legacy font does not draw its sample words like the source font")


if __name__ == "__main__":
    main()
