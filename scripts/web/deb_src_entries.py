#!/usr/bin/env python3
"""Prints deb-src entries (deb822 form) for the Debian archive entries among the machine's
own apt sources, both the one-line lists and the .sources files. Third-party archives, which
carry no source packages we want, are left out: an entry counts when it is signed by the
Debian archive keyring or names no key of its own (trusted through the system keyrings)."""
import glob
import re

DEBIAN_KEYRING = "debian-archive-keyring"


def deb822_entries(text):
    for block in re.split(r"\n\s*\n", text):
        fields = {}
        key = None
        for line in block.splitlines():
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line[0] in " \t" and key:
                fields[key] += "\n" + line
                continue
            key, _, value = line.partition(":")
            key = key.strip()
            fields[key] = value.strip()
        if not fields or fields.get("Enabled", "yes").lower() == "no":
            continue
        if "deb" not in fields.get("Types", "").split():
            continue
        yield fields


def one_line_entries(text):
    for line in text.splitlines():
        line = line.split("#", 1)[0].strip()
        m = re.match(r"^deb\s+(\[[^\]]*\]\s+)?(\S+)\s+(\S+)\s*(.*)$", line)
        if not m:
            continue
        options = dict(o.split("=", 1) for o in (m.group(1) or "").strip("[] \t").split() if "=" in o)
        fields = {"Types": "deb", "URIs": m.group(2), "Suites": m.group(3), "Components": m.group(4)}
        if "signed-by" in options:
            fields["Signed-By"] = options["signed-by"]
        yield fields


def main():
    entries = []
    for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
        try:
            entries += one_line_entries(open(path, encoding="utf-8").read())
        except OSError:
            pass
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        try:
            entries += deb822_entries(open(path, encoding="utf-8").read())
        except OSError:
            pass
    out = []
    for e in entries:
        key = e.get("Signed-By", "")
        if key and DEBIAN_KEYRING not in key:
            continue
        lines = ["Types: deb-src"]
        for name in ("URIs", "Suites", "Components", "Signed-By"):
            if e.get(name):
                lines.append(f"{name}: {e[name]}")
        out.append("\n".join(lines))
    print("\n\n".join(out))


if __name__ == "__main__":
    main()
