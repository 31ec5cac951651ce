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
import make_catalogues  # noqa: E402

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


    def test_visible_literals(self):
        cases = [
            ("a caption set plainly", 'label->setText(QStringLiteral("Customer"));', ["Customer"]),
            ("a widget made with its caption", 'new QPushButton(QString("&Close"), this);', ["&Close"]),
            ("through arg and joined literals", 'box->setTitle(QStringLiteral("Room " "%1").arg(n));', ["Room %1"]),
            ("a message box's texts", 'MessageDlgCaption(QStringLiteral("Error in scale"), QStringLiteral("Too big"), t);',
             ["Error in scale", "Too big"]),
            ("through the entry", 'label->setText(ResourceString("Customer"));', []),
            ("a key read from a setting", 'label->setText(ini.ReadString(QStringLiteral("Names"), v));', []),
            ("an object name", 'action->setObjectName(QStringLiteral("acDelete"));', []),
            ("no words", 'edit->setText(QStringLiteral("0.00"));', []),
            ("a comment", '// label->setText(QStringLiteral("Customer"));\n/* setText("Room") */', []),
        ]
        for name, text, wanted in cases:
            with self.subTest(name):
                found = [v for _, v in check_catalogue.visible_literals(check_catalogue.tokens(text))]
                self.assertEqual([check_catalogue.unescape(v) for v in found], wanted)

    def test_sources_of_the_entry(self):
        text = ('auto a = ResourceString("Delete %1 rooms?\\nThey go for good.");\n'
                'const char *names[] = {KV_TR_NOOP("Area"), KV_TR_NOOP("Say \\"yes\\"")};\n'
                'auto c = ResourceString(names[0]);\n')
        found = [check_catalogue.unescape(v) for _, v in check_catalogue.resource_sources(check_catalogue.tokens(text))]
        self.assertEqual(found, ["Delete %1 rooms?\nThey go for good.", "Area", 'Say "yes"'])
        self.assertEqual(check_catalogue.unescape(r"m\xc2\xb2 \u00e6\t"), "m\u00b2 \u00e6\t")



class MakeCatalogues(unittest.TestCase):
    """The catalogues written from a small tree: sources, the English catalogue's keys, the tables."""

    def make(self, rows):
        folder = Path(self.tmp.name) / "app" / "shell" / "translations"
        (folder / "tables").mkdir(parents=True, exist_ok=True)
        (Path(self.tmp.name) / "app" / "Window.cpp").write_text(
            'auto a = ResourceString("Delete %1 rooms?\\nThey go.");\nauto b = ResourceString("_list_Area, brutto");\n'
            'auto c = ResourceString("Room");\n', encoding="utf-8")
        (folder / "generated-keys.txt").write_text("", encoding="utf-8")
        (folder / "Kalvora_9.ts").write_text(catalogue({"_list_Area, brutto": "Area, gross", "Gone": "Gone"}), encoding="utf-8")
        (folder / "tables" / "keys.txt").write_text("", encoding="utf-8")
        (folder / "tables" / "phrases.txt").write_text(
            "Area | " + " | ".join(["Areal"] * 3 + ["Fläche"] + ["Área", "Surface", "Oppervlakte", "Área"]) + "\n"
            "gross | " + " | ".join(["brutto"] * 8) + "\n", encoding="utf-8")
        (folder / "tables" / "a.txt").write_text("".join(r + "\n" for r in rows), encoding="utf-8")
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = make_catalogues.main(["make", str(folder)])
        return code, out.getvalue(), folder

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.tmp.cleanup()

    def test_every_text_from_its_row(self):
        delete = "Delete %1 rooms?\\nThey go. | " + " | ".join(["%1 Räume löschen?\\nSie gehen."] * 8)
        code, out, folder = self.make([delete, "Room | " + " | ".join(["Raum"] * 8)])
        self.assertEqual(code, 0, out)
        english = check_catalogue.read_catalogue(folder / "Kalvora_9.ts")
        self.assertEqual(english, {"Delete %1 rooms?\nThey go.": "Delete %1 rooms?\nThey go.", "Room": "Room",
                                   "_list_Area, brutto": "Area, gross"})
        german = check_catalogue.read_catalogue(folder / "Kalvora_7.ts")
        self.assertEqual(german["Delete %1 rooms?\nThey go."], "%1 Räume löschen?\nSie gehen.")
        self.assertEqual(german["_list_Area, brutto"], "Fläche, brutto")

    def test_a_text_without_its_row_is_named_and_left_unfinished(self):
        code, out, folder = self.make(["Room | " + " | ".join(["Raum"] * 8)])
        self.assertEqual(code, 1)
        self.assertIn('app/Window.cpp:1: the tables have no row for "Delete %1 rooms?\\nThey go."', out)
        self.assertIsNone(check_catalogue.read_catalogue(folder / "Kalvora_7.ts")["Delete %1 rooms?\nThey go."])


if __name__ == "__main__":
    unittest.main()
