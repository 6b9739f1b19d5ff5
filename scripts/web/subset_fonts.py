#!/usr/bin/env python3
"""Cuts the browser build's Latin faces down to what the game can show (run by the build,
cmake/Web.cmake): every character of the authored content (content/**/*.json) and the
whole Latin, Greek, Cyrillic, punctuation, currency and common symbol blocks, hinting
kept. DejaVu's 1.5 MB of faces are most of a first visit's download; the cut keeps about
a sixth. Each text falls back as before for a character neither the cut nor the font has.

  subset_fonts.py CONTENT_DIR OUT_DIR FONT...
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile

BLOCKS = ("U+0020-024F,U+0300-036F,U+0370-03FF,U+0400-052F,U+2000-206F,U+20A0-20CF,U+2100-215F,"
          "U+2190-21FF,U+2200-22FF,U+25A0-25FF,U+2600-26FF,U+FFFD")


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    content, out, fonts = sys.argv[1], sys.argv[2], sys.argv[3:]
    tool = shutil.which("pyftsubset")
    if not tool:
        sys.exit("subset_fonts: pyftsubset is missing (Debian's fonttools; scripts/setup.sh installs it)")
    text = "".join(open(f, encoding="utf-8").read()
                   for f in sorted(glob.glob(os.path.join(content, "**", "*.json"), recursive=True)))
    os.makedirs(out, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt") as chars:
        chars.write("".join(sorted({c for c in text if c >= " "})))
        chars.flush()
        for font in fonts:
            subprocess.run([tool, font, f"--unicodes={BLOCKS}", f"--text-file={chars.name}", "--layout-features=*",
                            "--hinting", "--output-file=" + os.path.join(out, os.path.basename(font))],
                           check=True, stderr=subprocess.DEVNULL)


if __name__ == "__main__":
    main()
