#!/usr/bin/env python3
"""Checks the SVG pictures for what the game's rasteriser needs.

    python3 tools/art/check_pictures.py [directory]

Every file must declare width, height and a matching viewBox, reference only gradients it
defines, and use none of the features SDL_image's SVG rasteriser does not draw.
"""
import os
import re
import sys

FORBIDDEN = ('<text', '<filter', '<mask', '<clipPath', '<use', '<pattern', '<style', '<image', 'filter=', 'mask=',
             'clip-path=', 'xlink:href')


def check(path):
    problems = []
    text = open(path, encoding='utf-8').read()
    root = re.search(r'<svg\b[^>]*>', text)
    if not root:
        return ['no <svg> root']
    tag = root.group(0)
    w = re.search(r'\swidth="(\d+)"', tag)
    h = re.search(r'\sheight="(\d+)"', tag)
    vb = re.search(r'viewBox="0 0 (\d+) (\d+)"', tag)
    if not (w and h and vb):
        problems.append('missing width, height or viewBox')
    elif (w.group(1), h.group(1)) != vb.groups():
        problems.append('viewBox does not match width and height')
    for word in FORBIDDEN:
        if word in text:
            problems.append(f'uses {word}')
    ids = set(re.findall(r'id="([^"]+)"', text))
    for ref in set(re.findall(r'url\(#([^)]+)\)', text)):
        if ref not in ids:
            problems.append(f'undefined reference #{ref}')
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'content', 'pictures')
    bad = 0
    names = sorted(n for n in os.listdir(folder) if n.endswith('.svg'))
    for name in names:
        for p in check(os.path.join(folder, name)):
            print(f'{name}: {p}')
            bad += 1
    print(f'{len(names)} pictures checked, {bad} problems')
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
