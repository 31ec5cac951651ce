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

Every other text a user reads goes through the resource-text entry with its English text as the
source (`ResourceString("Customer")`, `KV_TR_NOOP("Customer")` in a table of captions); those sources
are keys as well. With --visible [folder] it lists instead the literals still handed straight to a
call that shows them (a caption setter, a widget's constructor, a message box) outside the entry, in
the sources or in one folder of them; tools/translations/visible-allowed.txt names the ones that are
data on purpose.

usage: check_catalogue.py <source root> <English catalogue .ts> <generated-keys file>
                          [--languages | --glossary | --visible [folder]]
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

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
NUMBER = re.compile(r"[0-9A-Za-z_.']+")


def tokens(text):
    """(kind, value, line) of C++ text: "id", "str" (the literal as written, escapes kept, adjacent
    literals joined) and "p" (one punctuation character); comments and character literals skipped."""
    out, i, n, line = [], 0, len(text), 1

    def add_string(value, at):
        if out and out[-1][0] == "str":
            out[-1] = ("str", out[-1][1] + value, out[-1][2])
        else:
            out.append(("str", value, at))

    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif c in " \t\r\f\v":
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
        elif text.startswith('R"', i):
            open_end = text.find("(", i + 2)
            delim = text[i + 2:open_end]
            close = text.find(")" + delim + '"', open_end)
            add_string(text[open_end + 1:close].replace("\\", "\\\\").replace("\n", "\\n").replace('"', '\\"'), line)
            line += text.count("\n", i, close)
            i = close + len(delim) + 2
        elif c == '"':
            j = i + 1
            while j < n and text[j] not in '"\n':
                j += 2 if text[j] == "\\" else 1
            add_string(text[i + 1:j], line)
            i = j + 1
        elif c == "'":
            if i > 0 and text[i - 1].isalnum():
                i += 1  # a digit separator (1'000)
                continue
            j = i + 1
            while j < n and text[j] not in "'\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        elif c.isalpha() or c == "_":
            word = IDENTIFIER.match(text, i).group(0)
            i += len(word)
            if word in ("u8", "u", "U", "L") and text.startswith('"', i):
                continue
            out.append(("id", word, line))
        elif c.isdigit():
            i = NUMBER.match(text, i).end()
        else:
            out.append(("p", c, line))
            i += 1
    return out


def unescape(literal):
    """The text of a C++ literal as written between its quotes."""
    out, i = bytearray(), 0
    simple = {"n": b"\n", "t": b"\t", "r": b"\r", "0": b"\0", "\\": b"\\", '"': b'"', "'": b"'", "?": b"?", "a": b"\a",
              "b": b"\b", "f": b"\f", "v": b"\v"}
    while i < len(literal):
        c = literal[i]
        if c != "\\" or i + 1 == len(literal):
            out += c.encode("utf-8")
            i += 1
            continue
        e = literal[i + 1]
        if e == "x":
            m = re.match(r"[0-9A-Fa-f]{1,2}", literal[i + 2:])
            out.append(int(m.group(0), 16))
            i += 2 + len(m.group(0))
        elif e in "uU":
            size = 4 if e == "u" else 8
            out += chr(int(literal[i + 2:i + 2 + size], 16)).encode("utf-8")
            i += 2 + size
        elif e in "1234567":
            m = re.match(r"[0-7]{1,3}", literal[i + 1:])
            out.append(int(m.group(0), 8))
            i += 1 + len(m.group(0))
        else:
            out += simple.get(e, e.encode("utf-8"))
            i += 2
    return out.decode("utf-8", errors="replace")


# The resource-text entry: its first argument is the source of a catalogue entry.
ENTRY = ("ResourceString", "KV_TR_NOOP")
# Calls that show a text handed to them.
SHOWING = {
    "setText", "setWindowTitle", "setTitle", "setToolTip", "setStatusTip", "setWhatsThis", "setPlaceholderText",
    "addAction", "addMenu", "addTab", "insertTab", "setTabText", "setTabToolTip", "setItemText", "addItem", "addItems",
    "insertItem", "setHeaderLabels", "setHorizontalHeaderLabels", "setVerticalHeaderLabels", "setLabelText",
    "setPrefix", "setSuffix", "setSpecialValueText", "setOkButtonText", "setCancelButtonText", "setInformativeText",
    "setDetailedText", "setButtonText", "setHeaderData", "setAccessibleName", "addRow", "addButton", "setFormat",
    "QLabel", "QPushButton", "QCheckBox", "QRadioButton", "QGroupBox", "QAction", "QMenu", "QToolButton",
    "QCommandLinkButton", "QTreeWidgetItem", "QListWidgetItem", "QTableWidgetItem", "QStandardItem",
    "information", "warning", "critical", "question", "about", "getText", "getInt", "getDouble", "getItem",
    "MessageDlg", "MessageDlgCaption", "ShowMessage", "ShowStatusText", "SetCaption", "InputQuery", "ShowBalloon",
    "RaiseRecalcError", "SetCellValue", "AddLogLine", "SetLastLogLine", "getOpenFileName", "getSaveFileName",
    "getExistingDirectory",
}
# Calls through which a literal still reaches the showing call unchanged in substance.
PASSING = {"QStringLiteral", "QString", "QLatin1String", "QLatin1StringView", "QStringView", "QStringList", "arg",
           "fromUtf8", "fromLatin1", "(", "{"}
WORDS = re.compile(r"[A-Za-z]{2,}")


def resource_sources(toks):
    """(line, literal) of every literal handed to the resource-text entry."""
    return [(toks[i + 2][2], toks[i + 2][1]) for i in range(len(toks) - 2)
            if toks[i][0] == "id" and toks[i][1] in ENTRY and toks[i + 1][1] == "(" and toks[i + 2][0] == "str"]


def visible_literals(toks):
    """(line, literal) of the wordy literals that reach a showing call outside the entry."""
    hits = []
    for i, (kind, word, _) in enumerate(toks):
        if kind != "id" or word not in SHOWING or i + 1 == len(toks) or toks[i + 1][1] != "(":
            continue
        owners, j = [word], i + 2
        while j < len(toks) and owners:
            kind2, value, line = toks[j]
            if kind2 == "p" and value in "({":
                before = toks[j - 1]
                owners.append(before[1] if value == "(" and before[0] == "id" else value)
            elif kind2 == "p" and value in ")}":
                owners.pop()
            elif kind2 == "str" and all(o in PASSING for o in owners[1:]) and WORDS.search(value):
                hits.append((line, value))
            j += 1
    return hits


def sources(root):
    """(relative path, text) of the program's C++ sources, tests, benchmarks and fuzz targets left out."""
    for folder in SOURCE_DIRS:
        for path in sorted((root / folder).rglob("*")):
            parts = path.relative_to(root).parts
            if path.suffix in (".cpp", ".h") and not {"tests", "bench", "fuzz"} & set(parts):
                yield str(path.relative_to(root)), path.read_text(encoding="utf-8", errors="replace")


def read_allowed(path):
    """The literals that are data on purpose: "path | literal" per line."""
    allowed = set()
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            if line.strip() and not line.startswith("#"):
                where, _, literal = line.partition(" | ")
                allowed.add((where.strip(), literal))
    return allowed


def visible_problems(root, folder=None):
    allowed = read_allowed(Path(__file__).resolve().parent / "visible-allowed.txt")
    problems = []
    for where, text in sources(root):
        if folder and not where.startswith(folder.rstrip("/") + "/") and where != folder:
            continue
        for line, literal in visible_literals(tokens(text)):
            if (where, literal) not in allowed:
                problems.append(f"{where}:{line}: \"{literal}\" is shown without the resource-text entry")
    return problems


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
    for where, text in sources(root):
        toks = tokens(text)
        for kind, value, _ in toks:
            literal = unescape(value) if kind == "str" else ""
            if KEY.match(literal):
                (fragments_used if is_fragment(literal) else keys).setdefault(literal, where)
        for line, literal in resource_sources(toks):
            keys.setdefault(unescape(literal), f"{where}:{line}")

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
    """(English forms, translated forms, note) per term, the longest term first."""
    terms = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        cells = [c.strip() for c in line.split("|")]
        english = [f.strip() for f in cells[0].split(" / ") if f.strip()]
        words = [f.strip() for f in cells[1].split(" / ") if f.strip()]
        terms.append((english, words, cells[2] if len(cells) > 2 else ""))
    return sorted(terms, key=lambda t: -max(len(f) for f in t[0]))


def glossary_misses(english, entries, terms, name):
    """Entries whose English holds a term (a whole word; a longer term hides the shorter ones it
    holds) and whose translation holds none of the term's words, unless the term's note names the
    entry's English text in double quotes as one that must differ."""
    misses = []
    for key, source in sorted(english.items()):
        text = entries.get(key)
        if not source or not text:
            continue
        # An accelerator may stand inside a word ("p&eriode").
        rest, lowered = source.replace("&&", "&").replace("&", "").lower(), text.replace("&", "").lower()
        for forms, words, note in terms:
            pattern = r"\b(" + "|".join(re.escape(f.lower()) for f in sorted(forms, key=len, reverse=True)) + r")\b"
            if not re.search(pattern, rest):
                continue
            rest = re.sub(pattern, " ", rest)
            if not any(w.lower() in lowered for w in words) and f'"{source}"' not in note:
                misses.append(f"{name}: \"{key}\": \"{source}\" is \"{text}\" without \"{' / '.join(words)}\"")
    return misses


def main(argv):
    options = [a for a in argv[1:] if a.startswith("--")]
    args = [a for a in argv[1:] if not a.startswith("--")]
    root, catalogue, generated = Path(args[0]), Path(args[1]), Path(args[2])
    if "--visible" in options:
        problems = visible_problems(root, args[3] if len(args) > 3 else None)
        for line in problems:
            print(line)
        print(f"{len(problems)} visible literals outside the resource-text entry")
        return 1 if problems else 0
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
