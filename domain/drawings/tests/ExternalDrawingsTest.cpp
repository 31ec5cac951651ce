#include "platform/tests/support/TestPaths.h"
#include "domain/drawings/tests/DrawingFixture.h"

#include "platform/rtl/StringList.h"

#include <QFile>
#include <QTemporaryDir>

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
    EXPECT_EQ(drawing->GetLayersTable().GetCount(), 3);
    EXPECT_EQ(drawing->FindLayerID("DOORS"), 2);
    EXPECT_EQ(drawing->FindLayerID("DOORS"), 2);
    EXPECT_EQ(drawing->FindLayerID("doors"), -1);
    EXPECT_EQ(drawing->FindLTypeID("DASHED"), 1);
    EXPECT_FALSE(drawing->GetFileChanged());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plan = dir.filePath("plan.pdf");
    QFile(plan).open(QIODevice::WriteOnly);
    TExternalDrawing *other = list->AddFileWithRef(plan, fixture);
    EXPECT_TRUE(other->GetFileName().isEmpty());
    EXPECT_TRUE(other->GetRefFileName().isEmpty());
    EXPECT_EQ(other->GetEntitiesTable().GetCount(), 0);
    EXPECT_GT(other->GetFileChangeDate(), 0);

    // A file whose name ends in ".dxf" but cannot be read raises.
    EXPECT_THROW(list->AddFile(dir.filePath("missing.DXF")), EFOpenError);
}

const char *const Fixtures[] = {"r12-entities.dxf", "blocks-inserts.dxf", "odd-lines.dxf"};

TEST_F(ExternalDrawings, StoredDrawingsReadBackAsTheyWereWrittenInBothForms)
{
    for (const char *name : Fixtures) {
        SCOPED_TRACE(name);
        TOwned<TExternalDrawingList> list(new TExternalDrawingList());
        TExternalDrawing *drawing = list->AddFile(kv::test::SourcePath(QStringLiteral("domain/drawings/fuzz/corpus/dxf/")) + QLatin1String(name));
        const TListHolder &h = drawing->GetHolder();
        const int components = h.EntitiesTable.GetCount() + h.BlocksTable.GetCount() + h.LayersTable.GetCount() +
                               h.LTypeTable.GetCount();
        ASSERT_GT(components, 3);
        const QByteArray stored = drawing->GetDrawing();
        EXPECT_TRUE(stored.startsWith(QByteArray("TPF0\x0BTListHolder\x0AListHolder\x00\x08TCADList\x0D" "EntitiesTable", 48)));

        TExternalDrawing *back = static_cast<TExternalDrawing *>(list->Add());
        int told = 0;
        back->OnReadComponent = [&told] { ++told; };
        back->SetDrawing(stored);
        EXPECT_EQ(told, components + 4); // the four tables are components too
        EXPECT_EQ(back->GetDrawing(), stored);
        for (int i = 0; i < h.EntitiesTable.GetCount(); ++i)
            EXPECT_EQ(back->GetEntitiesTable().GetItems(i)->ClassType(), h.EntitiesTable.GetItems(i)->ClassType());

        const QByteArray text = WriteComponentText(h);
        EXPECT_TRUE(text.startsWith("object ListHolder: TListHolder\n  object EntitiesTable: TCADList\n"));
        TListHolder fromText;
        ReadComponentText(text, fromText, TComponentReadOptions{DrawingComponentClasses(), {}});
        EXPECT_EQ(WriteComponentStream(fromText), stored);
    }
}

TEST_F(ExternalDrawings, TheDrawingClassesAreTheTwentyThreeAStoredDrawingMayName)
{
    QStringList names;
    for (const TClassInfo *c : DrawingComponentClasses()) {
        names << c->ClassName;
        EXPECT_NE(c->Factory, nullptr) << c->ClassName.toStdString();
    }
    EXPECT_EQ(names.join(u' '), QStringLiteral("TArc TBlock TCADList TCircle TEndBlk TInsert TLayer TLayerList TLine "
                                               "TListHolder TLType TLTypeList TLWPolyline TPolyline TSeqEnd TText "
                                               "TVertex TMText TEllipse TPoint_dxf TAttrib TMLine TInsert_2"));
}

TEST_F(ExternalDrawings, AStoredDrawingNamingAClassItMayNotHoldRaisesAndLeavesEmptyTables)
{
    TOwned<TExternalDrawingList> list(new TExternalDrawingList());
    TExternalDrawing *source = list->AddFile(kv::test::SourcePath(QStringLiteral("domain/drawings/fuzz/corpus/dxf/r12-entities.dxf")));
    const QByteArray stored = source->GetDrawing();
    ASSERT_TRUE(stored.contains("\x05TLine"));
    auto replaced = [&](const QByteArray &from, const QByteArray &to) { return QByteArray(stored).replace(from, to); };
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
        target->SetDrawing(source->GetDrawing());
        EXPECT_THROW(target->SetDrawing(bad), EReadError);
        EXPECT_EQ(target->GetEntitiesTable().GetCount(), 0);
        EXPECT_EQ(target->GetLayersTable().GetCount(), 0);
        EXPECT_EQ(target->FindLayerID(QStringLiteral("DOORS")), -1);
    }
    TExternalDrawing *untouched = static_cast<TExternalDrawing *>(list->Add());
    untouched->SetDrawing(stored);
    untouched->SetDrawing(QByteArray()); // nothing stored: nothing read
    EXPECT_EQ(untouched->GetDrawing(), stored);
}

TEST_F(ExternalDrawings, AssignToCopiesEveryPropertyIntoAComponentOfTheSameClass)
{
    TLWPolyline a;
    a.LID = 3;
    a.LN = QStringLiteral("wall");
    a.Flag = 1;
    a.NoOfVertices = 2;
    a.Vertices.Append().X1 = 5;
    a.Vertices.Append().Krum = -1;
    TLWPolyline b;
    a.AssignTo(b);
    EXPECT_EQ(WriteComponentStream(b), WriteComponentStream(a));
    TLine line;
    EXPECT_THROW(a.AssignTo(line), EPropertyError);
}

// Components live in their list's blocks and vertices in the bulk pool: many of them, removed and
// made again, keep their own values (the sanitizer build also sees any overlap or stale use).
TEST_F(ExternalDrawings, ManyComponentsAndVerticesKeepTheirValuesThroughRemovalsAndClears)
{
    constexpr int Lines = 4000; // several blocks of components, thousands of vertices
    TCADList list;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < Lines; ++i) {
            auto *p = static_cast<TLWPolyline *>(list.Add(TCAD_EntityTypes::E_LWPOLYLINE));
            p->H = i;
            if (i % 3 == 0)
                p->T = QStringLiteral("room %1").arg(i);
            for (int v = 0; v < 3; ++v)
                p->Vertices.Append().X1 = i * 10 + v;
            auto *t = static_cast<TText *>(list.Add(TCAD_EntityTypes::E_TEXT));
            t->TextStyleName = QString(i % 50, QLatin1Char('s'));
        }
        // Every other polyline loses its middle vertex; the freed vertices are reused.
        for (int i = 0; i < Lines; i += 2)
            list.Item<TLWPolyline>(2 * i)->Vertices.Delete(1);
        for (int i = 0; i < Lines; i += 2)
            list.Item<TLWPolyline>(2 * i)->Vertices.Append().X1 = -i;
        for (int i = 0; i < Lines; ++i) {
            const auto *p = list.Item<TLWPolyline>(2 * i);
            ASSERT_EQ(p->H, i);
            EXPECT_EQ(p->T, i % 3 == 0 ? QStringLiteral("room %1").arg(i) : QString());
            ASSERT_EQ(p->Vertices.Count(), 3);
            EXPECT_EQ(p->Vertices.GetItems(0).X1, i * 10);
            EXPECT_EQ(p->Vertices.GetItems(2).X1, i % 2 == 0 ? -i : i * 10 + 2);
            EXPECT_EQ(list.Item<TText>(2 * i + 1)->TextStyleName.View().size(), i % 50);
        }
        TLWPolyline copy;
        list.Item<TLWPolyline>(0)->AssignTo(copy);
        EXPECT_EQ(WriteComponentStream(copy), WriteComponentStream(*list.Item<TLWPolyline>(0)));
        list.Clear();
        EXPECT_EQ(list.GetCount(), 0);
    }
}

} // namespace
} // namespace kv::test
