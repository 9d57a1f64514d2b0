#!/usr/bin/env python3
"""Writes the font the game ships: the glyphs of the characters its text can show, nothing more.

The engine draws Latin-1 (U+0020-U+00FF) and nothing past it, so the subset keeps every printable
ASCII character (the digits, signs and letters that labels, counters and numbers built at run time
can show) and every other Latin-1 character that appears in the project's own files (the authored
texts under assets/, the string literals under game/, engine/ and app/). It drops hinting and the
layout tables, which the engine's rasteriser does not read, and keeps the outlines as they are, so
each kept glyph draws exactly as it does from the full font.

Without fontTools (Debian: python3-fonttools) it says so and copies the whole font to OUT.

Usage: subset_font.py FONT OUT ROOT...   (the scanned folders: assets, game, engine, app)
Exit code 0 when OUT is written, 1 when the font cannot be read or subset.
"""
import os
import re
import shutil
import sys

SCANNED_ENDINGS = (".json", ".h", ".cpp")
LAST_DRAWN = 0xFF
JSON_ESCAPE = re.compile(r"\\u00([a-fA-F][0-9a-fA-F])")  # "\u00e9" in an authored text


def characters(roots):
    wanted = set(range(0x20, 0x7F))
    for root in roots:
        for folder, _, files in os.walk(root):
            for name in files:
                if not name.endswith(SCANNED_ENDINGS):
                    continue
                with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                    text = f.read()
                wanted.update(c for c in map(ord, text) if 0xA0 <= c <= LAST_DRAWN)
                wanted.update(int(code, 16) for code in JSON_ESCAPE.findall(text))
    return sorted(wanted)


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    font_path, out_path, roots = argv[1], argv[2], argv[3:]
    os.makedirs(os.path.dirname(os.path.abspath(out_path)), exist_ok=True)
    try:
        from fontTools import subset
        from fontTools.ttLib import TTFont
    except ImportError:
        print("subset_font: fontTools is not installed (Debian: python3-fonttools); "
              "the whole font is shipped", file=sys.stderr)
        shutil.copyfile(font_path, out_path)
        return 0
    options = subset.Options()
    options.hinting = False
    options.layout_features = []
    options.name_IDs = [0, 1, 2]  # copyright, family, style: the licence asks to keep the notice
    options.notdef_outline = True
    options.recalc_bounds = True
    options.drop_tables += ["FFTM", "MATH", "GSUB", "GPOS", "GDEF", "kern", "hdmx", "LTSH", "VDMX",
                            "gasp"]
    try:
        font = TTFont(font_path)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=characters(roots))
        subsetter.subset(font)
        font.save(out_path)
    except Exception as error:  # fontTools raises many kinds for a broken file
        print(f"subset_font: cannot subset {font_path}: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
