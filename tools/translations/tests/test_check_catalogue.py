#!/usr/bin/env python3
"""The catalogue check on small catalogues: one fault each, and the forms that are no fault."""
import contextlib
import io
import sys
import tempfile
import unittest
from pathlib import Path
from xml.sax.saxutils import escape

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
import check_catalogue  # noqa: E402

ENGLISH = {"_list_Area, brutto": "Area, gross", "&Closex": "&Close", "_Msg_Rows %1": "%1 rows of %n",
           "_list_Building Floor ID": "Building floor ID", "_SpecialFreqPhrase_Triannually": "Three times a year",
           "_list_Workplans": "Work plans"}
GERMAN = {"_list_Area, brutto": "Fläche, brutto", "&Closex": "&Schließen", "_Msg_Rows %1": "%1 Zeilen von %n",
          "_list_Building Floor ID": "Etage-ID", "_SpecialFreqPhrase_Triannually": "Dreimal im Jahr",
          "_list_Workplans": "Arbeitspläne"}
GLOSSARY = ("area | Fläche |\nfloor | Boden | the surface\nbuilding floor | Etage | the storey\n"
            "time | Zeit |\nwork plan / work plans | Arbeitsplan / Arbeitspläne |\n")


def catalogue(entries, unfinished=()):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<TS version=\"2.1\">", "<context><name>Kalvora</name>"]
    for key, text in entries.items():
        kind = ' type="unfinished"' if key in unfinished else ""
        lines.append(f"<message><source>{escape(key)}</source><translation{kind}>{escape(text)}</translation></message>")
    return "\n".join(lines + ["</context>", "</TS>"])


def run(german, option, unfinished=(), glossary=GLOSSARY, drop=None):
    """The check's exit code and output on a tree whose German catalogue is german."""
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        (root / "app").mkdir()
        (root / "app" / "Window.cpp").write_text(
            'auto a = "_list_Area, brutto"; auto b = "&Closex"; auto c = "_list_Building Floor ID";\n'
            'auto d = "_SpecialFreqPhrase_Triannually"; auto e = "_list_Workplans";\n', encoding="utf-8")
        (root / "generated-keys.txt").write_text("_Msg_Rows %1\n", encoding="utf-8")
        (root / "Kalvora_9.ts").write_text(catalogue(ENGLISH), encoding="utf-8")
        for code in check_catalogue.LANGUAGES:
            if code == drop:
                continue
            (root / f"Kalvora_{code}.ts").write_text(
                catalogue(german if code == 7 else GERMAN, unfinished if code == 7 else ()), encoding="utf-8")
            (root / f"Kalvora_{code}.glossary.txt").write_text(glossary if code == 7 else GLOSSARY, encoding="utf-8")
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = check_catalogue.main(["check", str(root), str(root / "Kalvora_9.ts"),
                                         str(root / "generated-keys.txt"), option])
        return code, out.getvalue()


def changed(key, text):
    return {**GERMAN, key: text}


class CheckCatalogue(unittest.TestCase):
    def test_faults_of_a_language(self):
        cases = [
            ("sound", GERMAN, (), None, None),
            ("a key missing", {k: v for k, v in GERMAN.items() if k != "&Closex"}, (), None,
             '"&Closex" has no finished text in Kalvora_7.ts'),
            ("an unfinished text", GERMAN, ("_list_Area, brutto",), None,
             '"_list_Area, brutto" has no finished text in Kalvora_7.ts'),
            ("an empty text", changed("_list_Area, brutto", ""), (), None, '"_list_Area, brutto" has no finished text'),
            ("a marker changed", changed("_Msg_Rows %1", "%2 Zeilen von %n"), (), None, "changes the markers"),
            ("a marker dropped", changed("_Msg_Rows %1", "%1 Zeilen"), (), None, "changes the markers"),
            ("the accelerator missing", changed("&Closex", "Schließen"), (), None, "lacks the accelerator"),
            ("the accelerator doubled", changed("&Closex", "&Schl&ießen"), (), None, "doubles the accelerator"),
            ("an accelerator added", changed("_list_Area, brutto", "&Fläche, brutto"), (), None, "adds an accelerator"),
            ("a plain ampersand beside the accelerator", changed("&Closex", "&Schließen && Ende"), (), None, None),
            ("a catalogue missing", GERMAN, (), 19, "Kalvora_19.ts: the catalogue is missing"),
        ]
        for name, german, unfinished, drop, message in cases:
            with self.subTest(name):
                code, out = run(german, "--languages", unfinished, drop=drop)
                self.assertEqual(code, 0 if message is None else 1, out)
                if message:
                    self.assertIn(message, out)

    def test_glossary_words(self):
        cases = [
            ("every term has its word", GERMAN, None),
            ("a term without its word", changed("_list_Area, brutto", "Areal, brutto"),
             '"_list_Area, brutto": "Area, gross" is "Areal, brutto" without "Fläche"'),
            # "building floor" hides the "floor" it holds; "times" is not the word "time"; a plural form counts.
            ("the storey is no surface", changed("_list_Building Floor ID", "Etagen-ID"), None),
            ("the storey without its word", changed("_list_Building Floor ID", "Geschoss-ID"), 'without "Etage"'),
            ("a plural form", changed("_list_Workplans", "Arbeitspläne"), None),
            ("a term in another word", changed("_SpecialFreqPhrase_Triannually", "Dreimal jährlich"), None),
        ]
        for name, german, message in cases:
            with self.subTest(name):
                code, out = run(german, "--glossary")
                self.assertEqual(code, 0 if message is None else 1, out)
                if message:
                    self.assertIn(message, out)


if __name__ == "__main__":
    unittest.main()
