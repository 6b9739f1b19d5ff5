#!/usr/bin/env python3
"""Completes a linked browser build into a site folder (run by the build, cmake/Web.cmake):

  finish_site.py --page src/platform/web --icon ICON.svg --cjk-face FACE [--no-compress] SITE
  finish_site.py --table SITE    (scripts/web.sh: the download table of a finished site)

- index.html, with the sizes of what a first visit downloads (the loading screen counts
  them), the web app manifest, icon.svg and the CJK face;
- the PNG icons the manifest and phones ask for, rasterised from icon.svg (rsvg-convert);
- sw.js, the service worker, with the SHA-256 of every file and the build's version
  derived from them;
- a .gz and a .br copy next to every file, for servers that send precompressed files;
- with --table, only the download sizes, as the README's table.
Files whose contents did not change keep their time, so their copies are not made again.
"""

import argparse
import concurrent.futures
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

BACKGROUND = "#2b2340"  # the page's, the manifest's background and theme colour
# (file, size in pixels, purpose): maskable icons fill their square, the picture within
# the middle 80 % that every launcher's mask keeps.
ICONS = [("icon-192.png", 192, "any"), ("icon-512.png", 512, "any"),
         ("icon-maskable-512.png", 512, "maskable"), ("apple-touch-icon.png", 180, "maskable")]
FIRST_VISIT = ["index.html", "purrflux.js", "purrflux.wasm", "purrflux.data", "icon.svg"]
LOADING = ["purrflux.wasm", "purrflux.data"]  # what the loading screen counts
LAZY = ["wqy-microhei.ttc"]  # fetched only when a text needs it
WORKER = "sw.js"
COMPRESSED = (".gz", ".br")


def write_if_changed(path, data):
    if isinstance(data, str):
        data = data.encode()
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    with open(path, "wb") as f:
        f.write(data)


def copy_if_changed(source, target):
    with open(source, "rb") as f:
        write_if_changed(target, f.read())


def sha256(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for chunk in iter(lambda: f.read(1 << 20), b""):
            h.update(chunk)
    return h.hexdigest()


def framed_icon_svg(icon_svg, size):
    """The icon on the background colour, its picture inside the middle 80 %."""
    ET.register_namespace("", "http://www.w3.org/2000/svg")
    picture = ET.parse(icon_svg).getroot()
    inner = round(size * 0.8)
    offset = (size - inner) / 2
    picture.set("x", str(offset))
    picture.set("y", str(offset))
    picture.set("width", str(inner))
    picture.set("height", str(inner))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">'
            f'<rect width="{size}" height="{size}" fill="{BACKGROUND}"/>'
            + ET.tostring(picture, encoding="unicode") + "</svg>")


def make_icons(site, icon_svg):
    if not shutil.which("rsvg-convert"):
        sys.exit("finish_site: rsvg-convert is missing (Debian's librsvg2-bin; scripts/setup.sh installs it)")
    with tempfile.TemporaryDirectory() as tmp:
        for name, size, purpose in ICONS:
            source = icon_svg
            if purpose == "maskable":
                source = os.path.join(tmp, f"{size}.svg")
                with open(source, "w") as f:
                    f.write(framed_icon_svg(icon_svg, size))
            out = os.path.join(tmp, name)
            subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", out, source], check=True)
            copy_if_changed(out, os.path.join(site, name))


def site_files(site):
    return sorted(n for n in os.listdir(site)
                  if os.path.isfile(os.path.join(site, n)) and not n.endswith(COMPRESSED) and n != WORKER)


def write_worker(site, page):
    hashes = {name: sha256(os.path.join(site, name)) for name in site_files(site)}
    version = hashlib.sha256("".join(f"{n} {h}\n" for n, h in hashes.items()).encode()).hexdigest()[:16]
    build = json.dumps({"version": version, "files": hashes, "lazy": [n for n in LAZY if n in hashes]}, indent=2)
    with open(os.path.join(page, "ServiceWorker.js")) as f:
        template = f.read()
    worker, n = re.subn(r"/\* BUILD \*/.*?/\* BUILD \*/", lambda m: build, template, count=1, flags=re.S)
    if n != 1:
        sys.exit("finish_site: ServiceWorker.js has no /* BUILD */ ... /* BUILD */ place")
    write_if_changed(os.path.join(site, WORKER), worker)
    return version


def write_page(site, page):
    sizes = {n: os.path.getsize(os.path.join(site, n)) for n in LOADING}
    with open(os.path.join(page, "index.html")) as f:
        html, n = re.subn(r"/\* DOWNLOADS \*/.*?/\* DOWNLOADS \*/", lambda m: json.dumps(sizes), f.read(),
                          count=1, flags=re.S)
    if n != 1:
        sys.exit("finish_site: index.html has no /* DOWNLOADS */ ... /* DOWNLOADS */ place")
    write_if_changed(os.path.join(site, "index.html"), html)


def compress(site, name):
    path = os.path.join(site, name)
    stamp = os.path.getmtime(path)
    gz, br = path + ".gz", path + ".br"
    if not (os.path.exists(gz) and os.path.getmtime(gz) >= stamp):
        with open(path, "rb") as f:
            write_if_changed(gz, gzip.compress(f.read(), 9, mtime=0))
        os.utime(gz)
    if not (os.path.exists(br) and os.path.getmtime(br) >= stamp):
        subprocess.run(["brotli", "-f", "-q", "11", "-o", br, path], check=True)


def compress_all(site):
    if not shutil.which("brotli"):
        sys.exit("finish_site: brotli is missing (Debian's brotli; scripts/setup.sh installs it)")
    names = site_files(site) + [WORKER]
    for stale in os.listdir(site):
        if stale.endswith(COMPRESSED) and stale[:-3] not in names:
            os.remove(os.path.join(site, stale))
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(6, os.cpu_count() or 2)) as pool:
        for future in [pool.submit(compress, site, n) for n in names]:
            future.result()


def table(site):
    when = {n: "first visit" for n in FIRST_VISIT}
    when.update({n: "only when a CJK text is shown" for n in LAZY})
    rows, first = [], [0, 0, 0]
    for name in site_files(site) + [WORKER]:
        sizes = [os.path.getsize(os.path.join(site, name + ext)) for ext in ("", ".gz", ".br")]
        rows.append((name, sizes, when.get(name, "after the first frame, for playing offline")))
        if name in FIRST_VISIT:
            first = [a + b for a, b in zip(first, sizes)]
    order = {"first visit": 0, "after the first frame, for playing offline": 1}
    rows.sort(key=lambda r: (order.get(r[2], 2), -r[1][0]))
    mb = lambda n: f"{n / 1e6:.2f} MB"  # noqa: E731
    lines = ["| file | size | gzip | brotli | when |", "|---|---:|---:|---:|---|"]
    lines += [f"| `{n}` | {mb(s[0])} | {mb(s[1])} | {mb(s[2])} | {w} |" for n, s, w in rows]
    lines.append(f"| **first visit** | **{mb(first[0])}** | **{mb(first[1])}** | **{mb(first[2])}** | |")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("site")
    parser.add_argument("--page", help="src/platform/web")
    parser.add_argument("--icon")
    parser.add_argument("--cjk-face")
    parser.add_argument("--table", action="store_true", help="only print the download table of a finished site")
    parser.add_argument("--no-compress", action="store_true")
    args = parser.parse_args()
    site = args.site
    if args.table:
        print(table(site))
        return
    copy_if_changed(os.path.join(args.page, "manifest.webmanifest"), os.path.join(site, "manifest.webmanifest"))
    copy_if_changed(args.icon, os.path.join(site, "icon.svg"))
    copy_if_changed(args.cjk_face, os.path.join(site, "wqy-microhei.ttc"))
    make_icons(site, args.icon)
    write_page(site, args.page)
    version = write_worker(site, args.page)
    if not args.no_compress:
        compress_all(site)
    print(f"web: {site} is build {version}")


if __name__ == "__main__":
    main()
