// For fuzz targets that lay out text in widgets: the font engines Qt keeps for the whole process
// (FreeType faces, HarfBuzz tables, fontconfig's cache, Qt Gui's font database) are still held when
// the leak check runs at exit. They are Qt's, made once, and not a leak of the reader under test.
// Qt's own frames carry no frame pointers, so the check often sees only Qt Gui's allocation.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QFontDatabasePrivate\nleak:QFontCache\nleak:QFontconfigDatabase\nleak:QFontEngineFT\nleak:QFreetypeFace\n"
           "leak:libfontconfig\nleak:libfreetype\nleak:libharfbuzz\nleak:libQt6Gui.so\n";
}
