#!/usr/bin/env python3
"""Writes the nine catalogues from the sources and the translation tables: the one command that
brings them up to date after a text of the program changed.

The English catalogue (Kalvora_9.ts) gets an entry for every source of the resource-text entry and
every translation key (the sources as check_catalogue.py finds them): a translation key keeps the
English text the catalogue gives it, any other source is its own English text; entries of texts no
source uses any more are dropped, translation keys are kept.

The eight other catalogues get every English entry in their language: a key of tables/keys.txt
takes its row; any other entry is looked up by its English text in the text tables (tables/*.txt
but keys.txt; phrases.txt first, then shell.txt, whose main-window menus the other windows share,
then the others by name; the first row of a text wins); a text the
tables lack whole is split at ", " and each phrase is looked up (a number there stands as {n}, a
letter A-J as {X}). The cells of the tables are written as C++ literals are (\\n, \\"). Texts the
tables lack are listed with where the sources use them, written as unfinished (which the catalogue
check refuses) and the run fails, so that a new text gets its translations first.

usage: make_catalogues.py <translations folder>     (app/shell/translations)
       make_catalogues.py <translations folder> --conflicts   (lists texts two tables give apart)
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path
from xml.sax.saxutils import escape

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_catalogue  # noqa: E402

# Column order of the tables: locale code and the language attribute of the catalogue.
LANGUAGES = ((6, "da"), (29, "sv"), (20, "nb"), (7, "de"), (22, "pt"), (12, "fr"), (19, "nl"), (10, "es"))


def read_table(path):
    rows = {}
    for line in path.read_text(encoding="utf-8").split("\n"):
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split(" | ")
        if len(cells) != len(LANGUAGES) + 1:
            raise SystemExit(f"{path.name}: {len(cells)} columns in: {line}")
        rows[cells[0]] = cells[1:]
    return rows


def read_text_tables(folder):
    """English text to its eight translations, and the texts two tables translate apart."""
    first = ("phrases.txt", "shell.txt")
    names = sorted(p.name for p in (folder / "tables").glob("*.txt") if p.name not in ("keys.txt",) + first)
    texts, conflicts = {}, []
    for name in [n for n in first if (folder / "tables" / n).exists()] + names:
        for english, cells in read_table(folder / "tables" / name).items():
            english, cells = check_catalogue.unescape(english), [check_catalogue.unescape(c) for c in cells]
            if english not in texts:
                texts[english] = (cells, name)
            elif texts[english][0] != cells:
                conflicts.append(f"{name}: \"{english}\" is given apart in {texts[english][1]}")
    return {e: cells for e, (cells, _) in texts.items()}, conflicts


def translate_phrase(phrase, phrases, column):
    if phrase in phrases:
        return phrases[phrase][column]
    for pattern, marker in ((r"\b\d+\b", "{n}"), (r"\b[A-J]\b", "{X}")):
        values = re.findall(pattern, phrase)
        general = re.sub(pattern, marker, phrase)
        if len(values) == 1 and general in phrases:
            return phrases[general][column].replace(marker, values[0])
    return None


def translate(text, texts, column):
    if text in texts:
        return texts[text][column]
    parts = [translate_phrase(p, texts, column) for p in text.split(", ")]
    return None if None in parts else ", ".join(parts)


def as_literal(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace('"', '\\"')


def xml(text):
    # A carriage return would read back as a plain line end.
    return escape(text, {"\r": "&#13;"})


def write_catalogue(path, language, entries):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           f'<TS version="2.1" language="{language}" sourcelanguage="en">', "<context>", "    <name>Kalvora</name>"]
    for source, text in entries:
        translation = ('<translation type="unfinished"></translation>' if text is None
                       else f"<translation>{xml(text)}</translation>")
        out += ["    <message>", f"        <source>{xml(source)}</source>", f"        {translation}", "    </message>"]
    out += ["</context>", "</TS>", ""]
    path.write_text("\n".join(out), encoding="utf-8")


def english_entries(root, folder):
    keys, failures = check_catalogue.source_keys(root, folder / "generated-keys.txt")
    if failures:
        raise SystemExit("\n".join(failures))
    known = check_catalogue.read_catalogue(folder / "Kalvora_9.ts")
    entries, missing = {}, []
    for source, text in known.items():
        if check_catalogue.KEY.match(source) and text:
            entries[source] = text
    for source, where in keys.items():
        if source in entries:
            continue
        if check_catalogue.KEY.match(source):
            missing.append(f"{where}: \"{source}\" has no English text: give it one in Kalvora_9.ts")
        else:
            entries[source] = source
    if missing:
        raise SystemExit("\n".join(missing))
    return sorted(entries.items()), keys


def main(argv):
    folder = Path(argv[1]).resolve()
    root = folder.parents[2]
    texts, conflicts = read_text_tables(folder)
    if "--conflicts" in argv:
        print("\n".join(conflicts))
        print(f"{len(conflicts)} texts given apart")
        return 0
    keys = read_table(folder / "tables" / "keys.txt")
    english, where = english_entries(root, folder)
    catalogues, lacking = [], {}
    for column, (code, language) in enumerate(LANGUAGES):
        entries = []
        for source, text in english:
            translated = keys[source][column] if source in keys else translate(text, texts, column)
            if translated is None:
                lacking.setdefault(text, where.get(source, "Kalvora_9.ts"))
            entries.append((source, translated))
        catalogues.append((folder / f"Kalvora_{code}.ts", language, entries))
    write_catalogue(folder / "Kalvora_9.ts", "en", english)
    for path, language, entries in catalogues:
        write_catalogue(path, language, entries)
    for text, used in sorted(lacking.items(), key=lambda t: t[1]):
        print(f"{used}: the tables have no row for \"{as_literal(text)}\"")
    if lacking:
        print(f"{len(lacking)} texts without translations, written as unfinished")
    return 1 if lacking else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
