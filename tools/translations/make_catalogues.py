#!/usr/bin/env python3
"""Writes the catalogues of the eight other languages from the translation tables.

Every key of the English catalogue gets the text of its language: a key of tables/keys.txt takes
its row; any other English text is split at ", " and each phrase is taken from tables/phrases.txt
whole (a number there stands as {n}, a letter A-J as {X}). A phrase the table lacks stops the
run, so that a new key gets its translations written before its catalogues change.

usage: make_catalogues.py <translations folder>     (app/shell/translations)
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path
from xml.sax.saxutils import escape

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


def translate_phrase(phrase, phrases, column):
    if phrase in phrases:
        return phrases[phrase][column]
    for pattern, marker in ((r"\b\d+\b", "{n}"), (r"\b[A-J]\b", "{X}")):
        values = re.findall(pattern, phrase)
        general = re.sub(pattern, marker, phrase)
        if len(values) == 1 and general in phrases:
            return phrases[general][column].replace(marker, values[0])
    raise SystemExit(f"phrases.txt has no row for \"{phrase}\"")


def main():
    folder = Path(sys.argv[1])
    phrases = read_table(folder / "tables" / "phrases.txt")
    keys = read_table(folder / "tables" / "keys.txt")
    english = [(m.findtext("source"), m.findtext("translation"))
               for m in ET.parse(folder / "Kalvora_9.ts").getroot().iter("message")]
    for column, (code, language) in enumerate(LANGUAGES):
        out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
               f'<TS version="2.1" language="{language}" sourcelanguage="en">', "<context>",
               "    <name>Kalvora</name>"]
        for key, text in english:
            if key in keys:
                translated = keys[key][column]
            else:
                translated = ", ".join(translate_phrase(p, phrases, column) for p in text.split(", "))
            out += ["    <message>", f"        <source>{escape(key)}</source>",
                    f"        <translation>{escape(translated)}</translation>", "    </message>"]
        out += ["</context>", "</TS>", ""]
        (folder / f"Kalvora_{code}.ts").write_text("\n".join(out), encoding="utf-8")


if __name__ == "__main__":
    main()
