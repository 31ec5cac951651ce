#!/usr/bin/env python3
"""Fails when a translation key of the sources has no English text in the catalogue.

Keys are the string literals of the program's C++ sources (tests left out) that begin with an
underscore, a word and another underscore ("_list_Area, brutto", "_DayShort_Monday"), and the
design-time captions that only the catalogue turns into words ("Floor_x", "Cancelx", "&Closex"). A literal that
only builds keys (with %1 or {N}, or a prefix such as "_list_WP_") must be named as a fragment in the
generated-keys file, which lists the keys built from it.

usage: check_catalogue.py <source root> <catalogue .ts> <generated-keys file>
"""
import itertools
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

SOURCE_DIRS = ("app", "calendar", "domain", "persistence", "platform", "tools", "utilities")
KEY = re.compile(r"_[A-Za-z0-9]+_|&?[A-Z][a-z]+_x$|&?(Cancel|Close)x$")


def literals(text):
    """The string literals of C++ text, comments and character literals skipped."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            i = text.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            open_end = text.find("(", i + 2)
            delim = text[i + 2:open_end]
            close = text.find(")" + delim + '"', open_end)
            out.append(text[open_end + 1:close])
            i = close + len(delim) + 2
        elif c == "'" and i > 0 and text[i - 1].isalnum():
            i += 1  # a digit separator (1'000)
        elif c in "\"'":
            j, buf = i + 1, []
            while j < n and text[j] != c:
                if text[j] == "\\" and j + 1 < n:
                    buf.append(text[j:j + 2])
                    j += 2
                else:
                    buf.append(text[j])
                    j += 1
            if c == '"':
                out.append("".join(buf).replace('\\"', '"').replace("\\\\", "\\"))
            i = j + 1
        else:
            i += 1
    return out


def is_fragment(key):
    return "%" in key or "{" in key or key.endswith(("_", " "))


def expand(template):
    parts = re.split(r"(\{[^}]*\})", template)
    choices = []
    for p in parts:
        m = re.fullmatch(r"\{(\d+)\.\.(\d+)\}", p)
        if m:
            choices.append([str(k) for k in range(int(m.group(1)), int(m.group(2)) + 1)])
        elif p.startswith("{") and p.endswith("}"):
            choices.append(p[1:-1].split("|"))
        else:
            choices.append([p])
    return ["".join(c) for c in itertools.product(*choices)]


def main():
    root, catalogue, generated = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    keys, fragments_used = {}, {}
    for folder in SOURCE_DIRS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h") or "tests" in path.relative_to(root).parts:
                continue
            for literal in literals(path.read_text(encoding="utf-8", errors="replace")):
                if not KEY.match(literal):
                    continue
                where = str(path.relative_to(root))
                (fragments_used if is_fragment(literal) else keys).setdefault(literal, where)

    fragments_named = set()
    for line in generated.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith("fragment: "):
            fragments_named.add(line[len("fragment: "):])
        else:
            for key in expand(line):
                keys.setdefault(key, generated.name)

    entries = {}
    for message in ET.parse(catalogue).getroot().iter("message"):
        source, translation = message.findtext("source"), message.find("translation")
        text = translation.text if translation is not None else None
        if translation is not None and translation.get("type") in ("unfinished", "obsolete", "vanished"):
            text = None
        entries[source] = text

    failures = []
    for fragment, where in sorted(fragments_used.items()):
        if fragment not in fragments_named:
            failures.append(f"{where}: \"{fragment}\" builds keys that {generated.name} does not list")
    for key, where in sorted(keys.items()):
        if not entries.get(key):
            failures.append(f"{where}: \"{key}\" has no English text in {catalogue.name}")
    for line in failures:
        print(line)
    print(f"{len(keys)} keys checked, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
