#!/usr/bin/env python3
"""consent_screenshots.py KELDRIN WORK

Takes the real start-up's first picture on a fresh data folder in five locales and checks each: the
card in the middle of the dimmed screen, ink in every text rectangle of the popup's template, the green
accept button, and (for the other scripts) a picture unlike the English one. Prints "no GL ES context"
and passes where no window can be made."""

import os
import shutil
import subprocess
import sys

from PIL import Image

LOCALES = ["en_US", "ar_EG", "he_IL", "hi_IN", "th_TH"]
W, H = 540, 1170
SCALE = W / 1125.0            # The canvas is 1125 units wide
CX, CY = W / 2, H / 2         # Screen pixels from the top left


def card_rect(x, top, w, h):
    """A rectangle of the template's card (1000 x 1720 units, centred), x from the card's centre and
    top from the card's top, in screen pixels (left, top, right, bottom)."""
    card_top = CY - 860 * SCALE
    left = CX + (x - w / 2) * SCALE
    y = card_top + top * SCALE
    return (int(left), int(y), int(left + w * SCALE), int(y + h * SCALE))


def from_bottom(x, bottom, w, h):
    """The same for an element anchored to the card's foot, bottom units above it."""
    return card_rect(x, 1720 - bottom - h, w, h)


TITLE = card_rect(0, 380, 860, 180)
DESCRIPTION = card_rect(0, 580, 860, 540)
TERMS = from_bottom(0, 432, 800, 150)
PRIVACY = from_bottom(0, 268, 800, 150)
ACCEPT = from_bottom(0, 70, 640, 180)


def pixels(img, rect):
    return list(img.crop(rect).getdata())


def luma(p):
    return (0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]) / 255.0


def check(img, english, locale):
    problems = []
    if img.size != (W, H):
        return ["size %s" % (img.size,)]
    centre = img.getpixel((int(CX), int(CY) - 100))
    if min(centre[:3]) < 230:
        problems.append("no white card in the middle: %s" % (centre,))
    if luma(img.getpixel((10, 10))) > 0.3:
        problems.append("the screen around the card is not dimmed")
    for name, rect in (("title", TITLE), ("description", DESCRIPTION)):
        ink = sum(1 for p in pixels(img, rect) if luma(p) < 0.6)
        if ink < 200:
            problems.append("no ink in the %s (%d pixels)" % (name, ink))
    for name, rect in (("terms", TERMS), ("privacy", PRIVACY), ("accept", ACCEPT)):
        inner = (rect[0] + 20, rect[1] + 10, rect[2] - 20, rect[3] - 14)
        label = sum(1 for p in pixels(img, inner) if min(p[:3]) > 235)
        if label < 80:
            problems.append("no label on the %s button (%d pixels)" % (name, label))
    acc = pixels(img, ACCEPT)
    r, g, b = (sum(p[i] for p in acc) / len(acc) for i in range(3))
    if not (g > r + 30 and g > b + 30):
        problems.append("the accept button is not green (%d, %d, %d)" % (r, g, b))
    if english is not None:
        diff = 0
        for rect in (TITLE, DESCRIPTION, TERMS, ACCEPT):
            a, e = pixels(img, rect), pixels(english, rect)
            diff += sum(1 for p, q in zip(a, e) if abs(luma(p) - luma(q)) > 0.25)
        if diff < 2000:
            problems.append("looks like the English picture (%d pixels differ)" % diff)
    return problems


def main():
    keldrin, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    english = None
    failed = False
    for locale in LOCALES:
        data = os.path.join(work, "data-" + locale)
        shot = os.path.join(work, "consent-%s.png" % locale.split("_")[0])
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", LANG=locale + ".UTF-8")
        env.pop("LC_ALL", None)
        env.pop("LC_MESSAGES", None)
        run = subprocess.run([keldrin, "--data-dir", data, "--frames", "60", "--fixed-dt", "0.05", "--screenshot", shot],
                             env=env, capture_output=True, text=True)
        if run.returncode != 0:
            if any(t in run.stderr + run.stdout for t in ("GL ES 3.0 context", "SDL video", "SDL window")):
                print("no GL ES context: " + run.stderr.strip())
                return 0
            print("keldrin failed for %s (%d): %s" % (locale, run.returncode, run.stderr[-2000:]))
            return 1
        img = Image.open(shot).convert("RGB")
        problems = check(img, english, locale)
        if locale == "en_US":
            english = img
        for p in problems:
            print("FAIL %s: %s" % (locale, p))
            failed = True
        if not problems:
            print("%s: %s looks right" % (locale, shot))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
