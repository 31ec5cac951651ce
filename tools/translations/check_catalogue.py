#!/usr/bin/env python3
"""Fails when a translation key of the sources has no English text in the catalogue.

With --languages it checks the eight other catalogues beside the English one as well: every key
has a finished, non-empty text there, with the same %n / %1 markers as the English text and one &
accelerator exactly where the English has one. With --glossary it lists instead the entries whose
English holds a term of the language's glossary (Kalvora_<code>.glossary.txt beside the catalogue)
and whose translation holds none of the term's words; it fails when the list is not empty.

Keys are the string literals of the program's C++ sources (tests left out) that begin with an
underscore, a word and another underscore ("_list_Area, brutto", "_DayShort_Monday"), and the
design-time captions that only the catalogue turns into words ("Floor_x", "Cancelx", "&Closex"). A literal that
only builds keys (with %1 or {N}, or a prefix such as "_list_WP_") must be named as a fragment in the
generated-keys file, which lists the keys built from it.

usage: check_catalogue.py <source root> <English catalogue .ts> <generated-keys file> [--languages | --glossary]
"""
import itertools
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

SOURCE_DIRS = ("app", "calendar", "domain", "persistence", "platform", "tools", "utilities")
# The locale codes of the program's languages besides English (Kalvora_9.ts).
LANGUAGES = (6, 29, 20, 7, 22, 12, 19, 10)
MARKER = re.compile(r"%L?\d+|%n")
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


def source_keys(root, generated):
    """The keys of the sources and of the generated-keys file, each with where it comes from, and
    the problems with fragments."""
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
    failures = [f"{where}: \"{fragment}\" builds keys that {generated.name} does not list"
                for fragment, where in sorted(fragments_used.items()) if fragment not in fragments_named]
    return keys, failures


def read_catalogue(path):
    """Source text to translation; None where the translation is missing or not finished."""
    entries = {}
    for message in ET.parse(path).getroot().iter("message"):
        source, translation = message.findtext("source"), message.find("translation")
        text = translation.text if translation is not None else None
        if translation is not None and translation.get("type") in ("unfinished", "obsolete", "vanished"):
            text = None
        entries[source] = text
    return entries


def accelerators(text):
    """The number of & accelerators of a text (&& is a plain ampersand)."""
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def check_language(keys, english, entries, name):
    failures = []
    for key, where in sorted(keys.items()):
        text, source = entries.get(key), english.get(key) or ""
        if not text:
            failures.append(f"{where}: \"{key}\" has no finished text in {name}")
            continue
        if sorted(MARKER.findall(text)) != sorted(MARKER.findall(source)):
            failures.append(f"{name}: \"{key}\" changes the markers of \"{source}\" in \"{text}\"")
        wanted, found = min(accelerators(source), 1), accelerators(text)
        if found != wanted:
            what = "doubles the accelerator" if found > 1 else "adds an accelerator" if not wanted else "lacks the accelerator"
            failures.append(f"{name}: \"{key}\" {what} of \"{source}\" in \"{text}\"")
    return failures


def read_glossary(path):
    """(English forms, translated forms) per term, the longest term first."""
    terms = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        cells = [c.strip() for c in line.split("|")]
        english = [f.strip() for f in cells[0].split(" / ") if f.strip()]
        words = [f.strip() for f in cells[1].split(" / ") if f.strip()]
        terms.append((english, words))
    return sorted(terms, key=lambda t: -max(len(f) for f in t[0]))


def glossary_misses(english, entries, terms, name):
    """Entries whose English holds a term (a whole word; a longer term hides the shorter ones it
    holds) and whose translation holds none of the term's words."""
    misses = []
    for key, source in sorted(english.items()):
        text = entries.get(key)
        if not source or not text:
            continue
        rest, lowered = source.lower(), text.lower()
        for forms, words in terms:
            pattern = r"\b(" + "|".join(re.escape(f.lower()) for f in sorted(forms, key=len, reverse=True)) + r")\b"
            if not re.search(pattern, rest):
                continue
            rest = re.sub(pattern, " ", rest)
            if not any(w.lower() in lowered for w in words):
                misses.append(f"{name}: \"{key}\": \"{source}\" is \"{text}\" without \"{' / '.join(words)}\"")
    return misses


def main(argv):
    options = [a for a in argv[1:] if a.startswith("--")]
    args = [a for a in argv[1:] if not a.startswith("--")]
    root, catalogue, generated = Path(args[0]), Path(args[1]), Path(args[2])
    keys, failures = source_keys(root, generated)
    english = read_catalogue(catalogue)
    others = [catalogue.with_name(f"Kalvora_{code}.ts") for code in LANGUAGES]

    if "--glossary" in options:
        misses = []
        for path in others:
            glossary = path.with_name(path.stem + ".glossary.txt")
            if not path.exists() or not glossary.exists():
                misses.append(f"{path.name}: no catalogue or no glossary {glossary.name}")
                continue
            misses += glossary_misses(english, read_catalogue(path), read_glossary(glossary), path.name)
        for line in misses:
            print(line)
        print(f"{len(others)} glossaries checked, {len(misses)} entries without their glossary word")
        return 1 if misses else 0

    for key, where in sorted(keys.items()):
        if not english.get(key):
            failures.append(f"{where}: \"{key}\" has no English text in {catalogue.name}")
    if "--languages" in options:
        for path in others:
            if not path.exists():
                failures.append(f"{path.name}: the catalogue is missing")
                continue
            failures += check_language(keys, english, read_catalogue(path), path.name)
    for line in failures:
        print(line)
    print(f"{len(keys)} keys checked, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
