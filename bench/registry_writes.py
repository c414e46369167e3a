#!/usr/bin/env python3
"""The registry values one run wrote, from a Wine prefix's registry files before and after it.

Usage: registry_writes.py BEFORE_DIR AFTER_DIR > writes.txt
Each directory holds a prefix's system.reg (HKLM) and user.reg (HKCU). Prints one line per
value that is new or changed: ROOT TAB KEY TAB NAME TAB TYPE TAB HEX, NAME empty for the
default value, values in the order of their keys' write times. Keys Wine itself keeps
changing are left out.
"""
import re
import sys

NOISE = ("Software\\Wine", "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts",
         "System\\", "Hardware\\", "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
         "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
         "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce")


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        n = text[i + 1]
        if n == "x":
            m = re.match(r"[0-9a-fA-F]{1,4}", text[i + 2:])
            out.append(chr(int(m.group(0), 16)))
            i += 2 + len(m.group(0))
            continue
        out.append({"n": "\n", "r": "\r", "t": "\t", "0": "\0"}.get(n, n))
        i += 2
    return "".join(out)


def parse_string(text):
    """The quoted string at the start of text and what follows it."""
    assert text[0] == '"'
    i = 1
    while text[i] != '"':
        i += 2 if text[i] == "\\" else 1
    return unescape(text[1:i]), text[i + 1:]


def value_bytes(data):
    if data.startswith('"'):
        return 1, (parse_string(data)[0] + "\0").encode("cp1252", "replace")
    m = re.match(r"str\(([0-9a-f]+)\):", data)
    if m:
        return int(m.group(1), 16), (parse_string(data[m.end():])[0] + "\0").encode("cp1252", "replace")
    if data.startswith("dword:"):
        return 4, int(data[6:], 16).to_bytes(4, "little")
    m = re.match(r"hex(?:\(([0-9a-f]+)\))?:(.*)", data)
    if m is None:
        return 0, data.encode("utf-8")  # a form we never write; compared, not replayed
    kind = int(m.group(1), 16) if m.group(1) else 3
    raw = bytes.fromhex(m.group(2).replace(",", ""))
    if kind in (1, 2, 7):
        raw = raw.decode("utf-16-le", "replace").encode("cp1252", "replace")  # written back through the A calls
    return kind, raw


def read(path):
    keys, key, time, lines = {}, None, 0, open(path, encoding="utf-8", errors="replace").read()
    lines = lines.replace("\\\n  ", "").splitlines()
    for line in lines:
        if line.startswith("["):
            name = line[1:line.rindex("]")].replace("\\\\", "\\")
            key = keys.setdefault(name, {"time": 0, "values": {}})
        elif key is None or not line:
            continue
        elif line.startswith("#time="):
            key["time"] = int(line[6:], 16)
        elif line.startswith("@="):
            key["values"][""] = value_bytes(line[2:])
        elif line.startswith('"'):
            name, rest = parse_string(line)
            key["values"][name] = value_bytes(rest[1:])
    return keys


def main():
    before_dir, after_dir = sys.argv[1:3]
    writes = []
    for root, name in (("HKLM", "system.reg"), ("HKCU", "user.reg")):
        before, after = read(f"{before_dir}/{name}"), read(f"{after_dir}/{name}")
        for key, contents in after.items():
            if key.startswith(NOISE):
                continue
            old = before.get(key, {"values": {}})["values"]
            for value, (kind, raw) in contents["values"].items():
                if old.get(value) != (kind, raw):
                    writes.append((contents["time"], root, key, value, kind, raw))
    for _, root, key, value, kind, raw in sorted(writes, key=lambda w: w[0]):
        print(f"{root}\t{key}\t{value}\t{kind}\t{raw.hex()}")


main()
