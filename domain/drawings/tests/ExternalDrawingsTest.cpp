/*
 * Takes external drawings through their whole life: import from a DXF file, storage as component
 * bytes, reading back, and refusal of bytes that do not fit. Drawings are made in a
 * TExternalDrawingList; GetDrawing() gives the stored form and SetDrawing() fills another drawing
 * from it, so equal bytes on both sides are the usual proof. A table of small DXF texts pins down
 * what an import must store, each checked before and after that trip. The last tests work on the
 * components directly, copying them and reusing their storage.
 */
#include "platform/tests/support/TestPaths.h"
#include "domain/drawings/tests/DrawingFixture.h"

#include "domain/helpers/ShellHelpers.h"
#include "platform/rtl/StringList.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace kv::test {
namespace {

using ExternalDrawings = DrawingTest;

TEST_F(ExternalDrawings, ImportReadsDxfFilesOnly)
{
    TOwned<TExternalDrawingList> list(new TExternalDrawingList());
    const QString fixture = kv::test::SourcePath(QStringLiteral("domain/drawings/fuzz/corpus/dxf/r12-entities.dxf"));
    TExternalDrawing *drawing = list->AddFile(fixture);
    EXPECT_TRUE(drawing->GetActive());
    EXPECT_TRUE(drawing->GetGuidepointsChanged());
    EXPECT_EQ(drawing->GetFileName(), fixture);
    EXPECT_EQ(drawing->GetUserID(), fixture);
    EXPECT_EQ(drawing->GetDxfMeasureUnit(), TCAD_DxfUnitsType::DxfMeters);
    EXPECT_EQ(drawing->GetDxfExtMax(), (TCAD_XYRec{1000, 500}));
    EXPECT_EQ(drawing->GetLayersTable().GetCount(), 4); // with the undeclared "NOWHERE"
    // The result is a zero-based index, not the LID, which is one higher. Repeated calls have to
    // agree, layer names match without case but only as a whole, and names appended during the
    // import are found too. Line type names, in contrast, are matched with case.
    EXPECT_EQ(drawing->FindLayerID("DOORS"), 2);
    EXPECT_EQ(drawing->FindLayerID("DOORS"), 2);
    EXPECT_EQ(drawing->FindLayerID("doors"), 2);
    EXPECT_EQ(drawing->FindLayerID("Nowhere"), 3);
    EXPECT_EQ(drawing->FindLayerID("DOOR"), -1);
    EXPECT_EQ(drawing->FindLTypeID("DASHED"), 1);
    EXPECT_EQ(drawing->FindLTypeID("dashed"), -1);
    EXPECT_FALSE(drawing->GetFileChanged());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plan = dir.filePath("plan.pdf");
    // The unnamed QFile closes at the end of the statement and leaves an empty file behind, which
    // is enough for a path that must exist.
    QFile(plan).open(QIODevice::WriteOnly);
    // For a name that does not end in ".dxf" nothing is imported and both names stay empty, yet
    // the change date is still set.
    TExternalDrawing *other = list->AddFileWithRef(plan, fixture);
    EXPECT_TRUE(other->GetFileName().isEmpty());
    EXPECT_TRUE(other->GetRefFileName().isEmpty());
    EXPECT_EQ(other->GetEntitiesTable().GetCount(), 0);
    EXPECT_GT(other->GetFileChangeDate(), 0);

    // A file whose name ends in ".dxf" but cannot be read raises.
    EXPECT_THROW(list->AddFile(dir.filePath("missing.DXF")), EFOpenError);
}

// Each fixture named here goes through the storage round trip below; a new corpus file joins the
// test by being added.
const char *const Fixtures[] = {"r12-entities.dxf", "blocks-inserts.dxf", "odd-lines.dxf", "mirrors-grids-codes.dxf"};

TEST_F(ExternalDrawings, StoredDrawingsReadBackAsTheyWereWrittenInBothForms)
{
    for (const char *name : Fixtures) {
        SCOPED_TRACE(name);
        TOwned<TExternalDrawingList> list(new TExternalDrawingList());
        TExternalDrawing *drawing = list->AddFile(kv::test::SourcePath(QStringLiteral("domain/drawings/fuzz/corpus/dxf/")) + QLatin1String(name));
        const TListHolder &h = drawing->GetHolder();
        const int components = h.EntitiesTable.GetCount() + h.BlocksTable.GetCount() + h.LayersTable.GetCount() +
                               h.LTypeTable.GetCount();
        // A fixture that yields next to nothing would make the round trip below prove little.
        ASSERT_GT(components, 3);
        const QByteArray stored = drawing->GetDrawing();
        // In the stored form a length byte precedes each name: \x0B for the 11 letters of
        // TListHolder. The explicit size is needed because the literal contains a zero byte, and
        // it is split after \x0D because the E that follows would be read as another hexadecimal
        // digit.
        EXPECT_TRUE(stored.startsWith(QByteArray("TPF0\x0BTListHolder\x0AListHolder\x00\x08TCADList\x0D" "EntitiesTable", 48)));

        // The list owns what Add() makes; the cast is needed because Add() returns a more general
        // type.
        TExternalDrawing *back = static_cast<TExternalDrawing *>(list->Add());
        int told = 0;
        back->OnReadComponent = [&told] { ++told; };
        back->SetDrawing(stored);
        // The callback comes once per component read, without the holder itself.
        EXPECT_EQ(told, components + 4); // the four tables are components too
        EXPECT_EQ(back->GetDrawing(), stored);
        for (int i = 0; i < h.EntitiesTable.GetCount(); ++i)
            EXPECT_EQ(back->GetEntitiesTable().GetItems(i)->ClassType(), h.EntitiesTable.GetItems(i)->ClassType());

        const QByteArray text = WriteComponentText(h);
        EXPECT_TRUE(text.startsWith("object ListHolder: TListHolder\n  object EntitiesTable: TCADList\n"));
        TListHolder fromText;
        // The class list passed here limits which classes the text may name, as for a stored
        // drawing.
        ReadComponentText(text, fromText, TComponentReadOptions{DrawingComponentClasses(), {}});
        // Going from text to a holder and then to bytes shows that the two forms carry the same
        // content, without comparing property by property.
        EXPECT_EQ(WriteComponentStream(fromText), stored);
    }
}

TEST_F(ExternalDrawings, TheDrawingClassesAreTheTwentyThreeAStoredDrawingMayName)
{
    QStringList names;
    for (const TClassInfo *c : DrawingComponentClasses()) {
        names << c->ClassName;
        // Reading creates components from the class names in the data, so each class listed needs
        // a factory.
        EXPECT_NE(c->Factory, nullptr) << c->ClassName.toStdString();
    }
    // The names are joined in the order of the list, so a class added, removed or moved makes this
    // fail.
    EXPECT_EQ(names.join(u' '), QStringLiteral("TArc TBlock TCADList TCircle TEndBlk TInsert TLayer TLayerList TLine "
                                               "TListHolder TLType TLTypeList TLWPolyline TPolyline TSeqEnd TText "
                                               "TVertex TMText TEllipse TPoint_dxf TAttrib TMLine TInsert_2"));
}

TEST_F(ExternalDrawings, AStoredDrawingNamingAClassItMayNotHoldRaisesAndLeavesEmptyTables)
{
    TOwned<TExternalDrawingList> list(new TExternalDrawingList());
    TExternalDrawing *source = list->AddFile(kv::test::SourcePath(QStringLiteral("domain/drawings/fuzz/corpus/dxf/r12-entities.dxf")));
    const QByteArray stored = source->GetDrawing();
    // Without this check a changed class name would leave the replacements below with nothing to
    // replace, and those cases would hold an intact drawing.
    ASSERT_TRUE(stored.contains("\x05TLine"));
    // QByteArray::replace() changes its object, so each case works on a copy of its own.
    auto replaced = [&](const QByteArray &from, const QByteArray &to) { return QByteArray(stored).replace(from, to); };
    // The length byte is part of every pattern. It keeps "\x06TLayer" from matching inside
    // TLayerList, and it has to fit the new name as well, as \x10 fits the 16 letters of
    // TExternalDrawing; otherwise the case would test a broken length instead of a refused name.
    const std::vector<QByteArray> cases{
        replaced("\x05TLine", "\x10TExternalDrawing"), // registered, not a drawing class
        replaced("\x05TLine", "\x0ATDXFVertex"),       // a drawing record, but no component
        replaced("\x05TLine", "\x05TLinf"),            // unknown
        replaced("\x06TLayer", "\x05TLine"),           // a drawing class the layer table does not hold
        replaced("\x0BLayersTable", "\x0BLayersTablf"),
        stored.left(stored.size() - 3),
        stored.left(stored.size() / 2),
    };
    for (const QByteArray &bad : cases) {
        TExternalDrawing *target = static_cast<TExternalDrawing *>(list->Add());
        // Filled with a good drawing first, so that the empty tables below show that the failed
        // read cleared them. On a new drawing they would be empty anyway.
        target->SetDrawing(source->GetDrawing());
        EXPECT_THROW(target->SetDrawing(bad), EReadError);
        EXPECT_EQ(target->GetEntitiesTable().GetCount(), 0);
        EXPECT_EQ(target->GetLayersTable().GetCount(), 0);
        // The lookup by name must not answer from the layers held before the failure.
        EXPECT_EQ(target->FindLayerID(QStringLiteral("DOORS")), -1);
    }
    TExternalDrawing *untouched = static_cast<TExternalDrawing *>(list->Add());
    untouched->SetDrawing(stored);
    // Empty bytes are no error and no request to clear: the drawing keeps what it had.
    untouched->SetDrawing(QByteArray()); // nothing stored: nothing read
    EXPECT_EQ(untouched->GetDrawing(), stored);
}

// DXF lines from "|"-separated code and value lines.
QByteArray dxfLines(const QByteArray &Pairs)
{
    // "0|LINE|8|0" becomes four lines, a code and its value in turn. A value can therefore not
    // contain "|", and the closing line end lets two results be joined directly.
    return QByteArray(Pairs).replace('|', '\n') + '\n';
}

// Pairs must not end in "|", or an empty line would slip in and shift every later code and value
// by one. The text closes with EOF, so this part has to come last when sections are joined.
QByteArray entitiesSection(const QByteArray &Pairs)
{
    return dxfLines("0|SECTION|2|ENTITIES|" + Pairs + "|0|ENDSEC|0|EOF");
}

QByteArray withLayers(const QByteArray &Layers, const QByteArray &Entities)
{
    return dxfLines("0|SECTION|2|TABLES|0|TABLE|2|LAYER|" + Layers + "|0|ENDTAB|0|ENDSEC") + entitiesSection(Entities);
}

QString layerOf(const TExternalDrawing &D, int Entity)
{
    const int lid = D.GetEntitiesTable().GetItems(Entity)->LID;
    // An entity's LID is used directly as a row of the layer table; a number past its end gives
    // "?" instead of a read outside the list.
    return lid < D.GetLayersTable().GetCount() ? QString(D.GetLayersTable().GetItems(lid)->LN) : QStringLiteral("?");
}

// Small drawings of what a floor plan holds, each with what a reader that takes the file as it is
// meant must store; checked after the import and again after the stored drawing is read back.
TEST_F(ExternalDrawings, ImportedDrawingsHoldWhatTheFileMeansAndKeepItWhenStored)
{
    // 249 letters and a space make a chunk of 250 that ends in a blank; a reader that trims chunks
    // would join "area," to the next word. The second chunk is cut in the middle of a word, so
    // nothing may be inserted between chunks either.
    const QByteArray chunk1 = QByteArray("Reception and waiting area, ").repeated(9).left(249) + ' ';
    const QByteArray chunk2 = QByteArray("cleaned daily before opening ").repeated(9).left(250);
    const QByteArray rest = "with the carpet vacuumed on Mondays.";
    // A thousand polylines that each claim 2 000 000 000 vertices and hold two: reserving memory
    // by the claimed number would fail long before the end.
    const QByteArray lyingPolylines = [] {
        QByteArray out;
        for (int i = 0; i < 1000; ++i)
            out += "0|LWPOLYLINE|8|ROOMS|90|2000000000|70|1|10|" + QByteArray::number(i) + "|20|1|10|2|20|3|";
        return out;
    }();
    const struct {
        const char *name;
        QByteArray file;
        // Called twice per case, on the imported drawing and on the one read back, so a check may
        // rely only on what is stored and must not change anything.
        std::function<void(const TExternalDrawing &)> check;
    } cases[] = {
        {"long multi-line text in chunks, CR LF line ends",
         entitiesSection("0|MTEXT|8|0|10|1|20|2|40|2.5|3|" + chunk1 + "|3|" + chunk2 + "|1|" + rest).replace("\n", "\r\n"),
         [&](const TExternalDrawing &d) {
             EXPECT_EQ(d.GetEntitiesTable().Item<TMText>(0)->T, QString::fromLatin1(chunk1 + chunk2 + rest));
         }},
        {"text mirrored by its extrusion",
         entitiesSection("0|TEXT|8|0|10|60|20|10|11|70|21|10|72|1|1|Hall|210|0|220|0|230|-1|"
                         "0|TEXT|8|0|10|60|20|10|50|30|1|Hall|230|-1.0|0|TEXT|8|0|10|60|20|10|50|30|1|Hall"),
         [](const TExternalDrawing &d) {
             const TCADList &e = d.GetEntitiesTable();
             const auto *t = e.Item<TText>(0);
             EXPECT_EQ((std::array<double, 4>{t->X1, t->Y1, t->X2, t->Y2}), (std::array<double, 4>{-60, 10, -70, 10}));
             // Text is not drawn in mirror writing, only its baseline is reflected, so the angle
             // becomes 180 - angle: 0 gives 180 and 30 gives 150. An insert differs, as it negates
             // its angle and its X scale.
             EXPECT_EQ(t->Rotate, 180);
             EXPECT_EQ(e.Item<TText>(1)->Rotate, 150);
             // The third text has no extrusion of its own and must not inherit that of the text
             // before it.
             EXPECT_EQ(e.Item<TText>(2)->X1, 60);
             EXPECT_EQ(e.Item<TText>(2)->Rotate, 30);
         }},
        {"old-style polyline mirrored by its extrusion, then one that is not",
         entitiesSection("0|POLYLINE|8|0|66|1|70|1|230|-1|0|VERTEX|8|0|10|100|20|0|42|0.5|0|VERTEX|8|0|10|200|20|0|"
                         "0|VERTEX|8|0|10|200|20|50|0|SEQEND|8|0|"
                         "0|POLYLINE|8|0|66|1|0|VERTEX|8|0|10|100|20|0|42|0.5|0|SEQEND|8|0"),
         [](const TExternalDrawing &d) {
             const TCADList &e = d.GetEntitiesTable();
             // The extrusion stands on the POLYLINE alone, yet it applies to each of its vertices
             // up to SEQEND. The bulge changes sign with X, because a reflection turns an arc to
             // the other side of its direction of travel.
             EXPECT_EQ(e.Item<TVertex>(1)->X1, -100);
             EXPECT_EQ(e.Item<TVertex>(1)->Krum, -0.5);
             EXPECT_EQ(e.Item<TVertex>(2)->X1, -200);
             EXPECT_EQ(e.Item<TVertex>(3)->X1, -200);
             EXPECT_EQ(e.Item<TVertex>(3)->Y1, 50);
             // Rows 0 to 4 are the first polyline and row 5 opens the second. Its vertex keeps 100
             // and 0.5, so the mirroring has to end with the polyline that asked for it.
             EXPECT_EQ(e.Item<TVertex>(6)->X1, 100);
             EXPECT_EQ(e.Item<TVertex>(6)->Krum, 0.5);
         }},
        {"light-weight polyline and arc mirrored by their extrusion",
         entitiesSection("0|LWPOLYLINE|8|0|90|2|70|0|10|10|20|0|42|1|10|20|20|5|42|-0.25|230|-1|"
                         "0|ARC|8|0|10|10|20|0|40|5|50|300|51|420|230|-1"),
         [](const TExternalDrawing &d) {
             const TDXFVertexList &v = d.GetEntitiesTable().Item<TLWPolyline>(0)->Vertices;
             ASSERT_EQ(v.Count(), 2);
             // In this file the extrusion follows the vertices, so they cannot be mirrored while
             // they are read; it has to be done once the entity is complete.
             EXPECT_EQ(v.GetItems(0).X1, -10);
             EXPECT_EQ(v.GetItems(0).Krum, -1);
             EXPECT_EQ(v.GetItems(1).X1, -20);
             EXPECT_EQ(v.GetItems(1).Y1, 5);
             EXPECT_EQ(v.GetItems(1).Krum, 0.25);
             const auto *arc = d.GetEntitiesTable().Item<TArc>(1);
             EXPECT_EQ(arc->X1, -10);
             // 300 to 420 becomes 180 - 420 = -240, that is 120, up to 180 - 300 = -120, that is
             // 240. The ends swap and each is brought into one turn.
             EXPECT_DOUBLE_EQ(arc->StAng, 120);
             EXPECT_DOUBLE_EQ(arc->EndAng, 240);
         }},
        {"layer names without case",
         withLayers("0|LAYER|2|WALLS|62|1|70|0|0|LAYER|2|walls|62|2|70|0", "0|LINE|8|walls|0|LINE|8|Walls"),
         [](const TExternalDrawing &d) {
             // Both table entries stay, although their names differ only in case, so that row
             // numbers follow the file. Each lookup by name gives the first of the two.
             EXPECT_EQ(d.GetLayersTable().GetCount(), 2);
             EXPECT_EQ(d.GetEntitiesTable().GetItems(0)->LID, 0);
             EXPECT_EQ(d.GetEntitiesTable().GetItems(1)->LID, 0);
         }},
        {"layers the table does not declare, and an entity without a layer",
         withLayers("0|LAYER|2|WALLS|62|1|70|0", "0|LINE|8|DOORS|0|CIRCLE|8|doors|40|1|0|LINE|10|1"),
         [](const TExternalDrawing &d) {
             const TCADList &layers = d.GetLayersTable();
             ASSERT_EQ(layers.GetCount(), 3);
             // A layer is appended under the spelling of its first use, and later uses in another
             // case share it. The line without code 8 goes to layer "0", which is appended in the
             // same way.
             EXPECT_EQ(layerOf(d, 0), "DOORS");
             EXPECT_EQ(layerOf(d, 1), "DOORS");
             EXPECT_EQ(layerOf(d, 2), "0");
             for (int i = 1; i < 3; ++i) {
                 const TLayer *l = layers.Item<TLayer>(i);
                 // Appended layers must look like declared ones: LID is the row plus one, the
                 // colour is 7 and the layer is visible.
                 EXPECT_EQ(l->LID, i + 1);
                 EXPECT_EQ(l->ColorNo, 7);
                 EXPECT_EQ(l->Color, AutoCADToColor(7));
                 EXPECT_EQ(l->Flag, 0);
                 EXPECT_TRUE(l->Status);
             }
         }},
        {"a file without tables",
         entitiesSection("0|LWPOLYLINE|8|ROOMS|90|3|70|1|10|0|20|0|10|5|20|0|10|5|20|5|0|LINE|8|0|0|LINE|8|ROOMS"),
         [](const TExternalDrawing &d) {
             // Without a table the layers stand in the order in which the entities first name
             // them.
             ASSERT_EQ(d.GetLayersTable().GetCount(), 2);
             EXPECT_EQ(layerOf(d, 0), "ROOMS");
             EXPECT_EQ(layerOf(d, 1), "0");
             EXPECT_EQ(layerOf(d, 2), "ROOMS");
             EXPECT_EQ(d.GetLayersTable().GetItems(0)->LTID, 1); // its closed polyline is counted
             EXPECT_TRUE(d.GetLayersTable().Item<TLayer>(0)->Status);
         }},
        {"an insert of 2 x 2 copies, turned",
         dxfLines("0|SECTION|2|BLOCKS|0|BLOCK|8|0|2|TILE|10|0|20|0|0|LINE|8|0|11|1|0|ENDBLK|8|0|0|ENDSEC")
             + entitiesSection("0|INSERT|8|0|2|TILE|10|100|20|50|50|90|70|2|71|2|44|10|45|20|0|LINE|8|0"),
         [](const TExternalDrawing &d) {
             const TCADList &e = d.GetEntitiesTable();
             ASSERT_EQ(e.GetCount(), 5);
             // The grid turns with the insert. At 90 degrees a column step of (10, 0) becomes (0,
             // 10) and a row step of (0, 20) becomes (-20, 0), so from (100, 50) the next column
             // is (100, 60) and the next row (80, 50). Columns run first.
             const double expected[4][2] = {{100, 50}, {100, 60}, {80, 50}, {80, 60}};
             for (int i = 0; i < 4; ++i) {
                 SCOPED_TRACE(i);
                 const auto *insert = e.Item<TInsert_2>(i);
                 ASSERT_NE(insert, nullptr);
                 // The cosine of 90 degrees is not exactly 0 in floating point, so turned
                 // positions are compared with a tolerance.
                 EXPECT_NEAR(insert->X1, expected[i][0], 1e-9);
                 EXPECT_NEAR(insert->Y1, expected[i][1], 1e-9);
                 EXPECT_EQ(insert->Rotate, 90);
                 EXPECT_EQ(insert->LN, "TILE");
                 // Every copy carries the block's rows, here BLOCK, LINE and ENDBLK, not just the
                 // first.
                 EXPECT_EQ(insert->BlockStRow, 0);
                 EXPECT_EQ(insert->BlockEndRow, 2);
             }
             EXPECT_EQ(e.GetItems(4)->Kind, TCAD_EntityTypes::E_LINE);
         }},
        {"text codes",
         entitiesSection("0|TEXT|8|0|1|%%c100|0|TEXT|8|0|1|%%uDoor%%u 90%%d %%p1 \\U+2300"),
         [](const TExternalDrawing &d) {
             // "%%c" is a letter code and takes no number, so the 100 stays as text. The literal
             // is split because the digits would otherwise join the escape \x98.
             EXPECT_EQ(d.GetEntitiesTable().Item<TText>(0)->T, QString::fromUtf8("\xc3\x98" "100"));
             EXPECT_EQ(d.GetEntitiesTable().Item<TText>(1)->T, QString::fromUtf8("Door 90\xc2\xb0 \xc2\xb1" "1 \xe2\x8c\x80"));
         }},
        {"vertex counts the entity does not hold",
         entitiesSection(lyingPolylines + "0|LWPOLYLINE|8|ROOMS|90|99999999999|10|1|20|1|10|2|20|2|"
                         "0|MLINE|8|ROOMS|72|2000000000|10|0|20|0|11|0|21|0|11|4|21|0"),
         [](const TExternalDrawing &d) {
             const TCADList &e = d.GetEntitiesTable();
             ASSERT_EQ(e.GetCount(), 1002);
             for (int i = 0; i < 1000; ++i) {
                 const auto *p = e.Item<TLWPolyline>(i);
                 // The list holds the vertices that were really read, whatever the count in the
                 // file says.
                 ASSERT_EQ(p->Vertices.Count(), 2) << i;
                 EXPECT_EQ(p->Vertices.GetItems(0).X1, i);
                 EXPECT_EQ(p->Vertices.GetItems(1).Y1, 3);
                 // NoOfVertices keeps the number claimed by the file, so a loop over the vertices
                 // has to run to Vertices.Count().
                 EXPECT_EQ(p->NoOfVertices, 2000000000);
             }
             // A count beyond 32 bits is no count.
             EXPECT_EQ(e.Item<TLWPolyline>(1000)->NoOfVertices, 0);
             // The claimed number is an upper limit for the list: once it has been read as 0, the
             // two vertices in the file are not stored.
             EXPECT_EQ(e.Item<TLWPolyline>(1000)->Vertices.Count(), 0);
             const TDXFVertexList &m = e.Item<TMLine>(1001)->Vertices;
             // Of the three points of the MLINE only the two with codes 11 and 21 are vertices;
             // the start point with codes 10 and 20 is not one of them.
             ASSERT_EQ(m.Count(), 2);
             EXPECT_EQ(m.GetItems(1).X1, 4);
         }},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TOwned<TExternalDrawingList> list(new TExternalDrawingList());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("plan.dxf"));
        QFile file(path);
        // All cases share one path, so the file is cut to nothing first; otherwise a short case
        // would keep the tail of a longer one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.file);
        // Closed before the import, because the bytes still in the buffer would not be seen by the
        // second open of the same path.
        file.close();
        auto *drawing = static_cast<TExternalDrawing *>(list->Add());
        drawing->ImportDrawing(path);
        c.check(*drawing);
        auto *back = static_cast<TExternalDrawing *>(list->Add());
        back->SetDrawing(drawing->GetDrawing());
        // Tells a failure after storage from one after the import, as the same checks run in both
        // places.
        SCOPED_TRACE("read back");
        c.check(*back);
    }
}

TEST_F(ExternalDrawings, AssignToCopiesEveryPropertyIntoAComponentOfTheSameClass)
{
    TLWPolyline a;
    a.LID = 3;
    a.LN = QStringLiteral("wall");
    a.Flag = 1;
    a.NoOfVertices = 2;
    // Append() hands back the new vertex, so a single field is set here and the others keep their
    // initial values.
    a.Vertices.Append().X1 = 5;
    a.Vertices.Append().Krum = -1;
    TLWPolyline b;
    a.AssignTo(b);
    // The stored bytes cover the properties and the vertices together, so a property that
    // AssignTo() misses shows up here without being named.
    EXPECT_EQ(WriteComponentStream(b), WriteComponentStream(a));
    TLine line;
    // The target has to be of the same class; another entity class raises instead of receiving the
    // properties both have.
    EXPECT_THROW(a.AssignTo(line), EPropertyError);
}

// Components live in their list's blocks and vertices in the bulk pool: many of them, removed and
// made again, keep their own values (the sanitizer build also sees any overlap or stale use).
TEST_F(ExternalDrawings, ManyComponentsAndVerticesKeepTheirValuesThroughRemovalsAndClears)
{
    constexpr int Lines = 4000; // several blocks of components, thousands of vertices
    TCADList list;
    // The second round fills the same list after Clear(), so values left from the first round
    // would show up in storage used again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < Lines; ++i) {
            // A polyline and a text are added in turn, so polyline i stands at row 2 * i and text
            // i at row 2 * i + 1.
            auto *p = static_cast<TLWPolyline *>(list.Add(TCAD_EntityTypes::E_LWPOLYLINE));
            p->H = i;
            if (i % 3 == 0)
                p->T = QStringLiteral("room %1").arg(i);
            for (int v = 0; v < 3; ++v)
                p->Vertices.Append().X1 = i * 10 + v;
            auto *t = static_cast<TText *>(list.Add(TCAD_EntityTypes::E_TEXT));
            // Lengths from 0 to 49 mix empty, short and longer strings in neighbouring components.
            t->TextStyleName = QString(i % 50, QLatin1Char('s'));
        }
        // Every other polyline loses its middle vertex; the freed vertices are reused.
        for (int i = 0; i < Lines; i += 2)
            list.Item<TLWPolyline>(2 * i)->Vertices.Delete(1);
        // Polyline 2 starts with 20, 21, 22, loses 21 and gets -2 at the end, giving 20, 22, -2.
        // The count is 3 again, so the loop below can check changed and unchanged polylines alike.
        for (int i = 0; i < Lines; i += 2)
            list.Item<TLWPolyline>(2 * i)->Vertices.Append().X1 = -i;
        for (int i = 0; i < Lines; ++i) {
            const auto *p = list.Item<TLWPolyline>(2 * i);
            ASSERT_EQ(p->H, i);
            // Two of three polylines never had a text set, so an empty one proves that no older
            // string shines through.
            EXPECT_EQ(p->T, i % 3 == 0 ? QStringLiteral("room %1").arg(i) : QString());
            ASSERT_EQ(p->Vertices.Count(), 3);
            EXPECT_EQ(p->Vertices.GetItems(0).X1, i * 10);
            EXPECT_EQ(p->Vertices.GetItems(2).X1, i % 2 == 0 ? -i : i * 10 + 2);
            EXPECT_EQ(list.Item<TText>(2 * i + 1)->TextStyleName.View().size(), i % 50);
        }
        // The copy must be taken before Clear(), which ends the life of the components that Item()
        // points to.
        TLWPolyline copy;
        list.Item<TLWPolyline>(0)->AssignTo(copy);
        EXPECT_EQ(WriteComponentStream(copy), WriteComponentStream(*list.Item<TLWPolyline>(0)));
        list.Clear();
        EXPECT_EQ(list.GetCount(), 0);
    }
}

} // namespace
} // namespace kv::test
