// Rooms made from the closed polylines of a DXF file that the test writes, on a customer stored
// on SQLite and read back after the database was opened again: prepared rooms of the layer are
// filled in list order and renamed, corners and bulges give their point types, a closing bulge an
// arc (and its area), a prepared room with a drawing blocks its layer, a locked one is passed
// over, the drawing's placement and a scaled insert with its block's base point move the outline
// where it is painted, an outline out of range makes no room, and without the drawing write right
// nothing changes.
#include "app/cad/engine/tests/StoredDrawingsFixture.h"

#include "app/cad/engine/CADDxfRooms.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/levels/LevelLists.h"

#include <QFile>
#include <QTextStream>

#include <cmath>

namespace kv::test {
namespace {

using PT = TCAD_PointType;
using Types = std::vector<PT>;
using Points = std::vector<TCAD_XYRec>;

// A DXF file in centimetres from (0, 0), layers "0" and "L", entities and blocks as group pairs.
class TDxfFile {
public:
    TDxfFile &operator()(int Code, const QString &Value)
    {
        m_current->append(QString::number(Code));
        m_current->append(Value);
        return *this;
    }
    TDxfFile &operator()(int Code, double Value) { return (*this)(Code, QString::number(Value, 'g', 17)); }
    // A closed light-weight polyline; Bulges[i] runs from corner i to the next.
    void LWPolyline(const Points &Corners, const std::vector<double> &Bulges = {}, const char *Layer = "L")
    {
        (*this)(0, QStringLiteral("LWPOLYLINE"))(8, QString::fromLatin1(Layer))(90, double(Corners.size()))(70, 1.0);
        for (std::size_t i = 0; i < Corners.size(); ++i) {
            (*this)(10, Corners[i].X)(20, Corners[i].Y);
            if (i < Bulges.size() && Bulges[i] != 0)
                (*this)(42, Bulges[i]);
        }
    }
    // The same as an old-style polyline with its vertex rows.
    void Polyline(const Points &Corners, const std::vector<double> &Bulges = {})
    {
        (*this)(0, QStringLiteral("POLYLINE"))(8, QStringLiteral("L"))(66, 1.0)(70, 1.0)(10, 0.0)(20, 0.0)(30, 0.0);
        for (std::size_t i = 0; i < Corners.size(); ++i) {
            (*this)(0, QStringLiteral("VERTEX"))(8, QStringLiteral("L"))(10, Corners[i].X)(20, Corners[i].Y)(30, 0.0);
            if (i < Bulges.size() && Bulges[i] != 0)
                (*this)(42, Bulges[i]);
        }
        (*this)(0, QStringLiteral("SEQEND"))(8, QStringLiteral("L"));
    }
    // What follows goes into block Name with base point Base, up to EndBlock.
    void Block(const char *Name, TCAD_XYRec Base)
    {
        m_current = &m_blocks;
        (*this)(0, QStringLiteral("BLOCK"))(8, QStringLiteral("0"))(2, QString::fromLatin1(Name))(70, 0.0)(10, Base.X)(20, Base.Y);
    }
    void EndBlock()
    {
        (*this)(0, QStringLiteral("ENDBLK"))(8, QStringLiteral("0"));
        m_current = &m_entities;
    }
    void Insert(const char *Name, TCAD_XYRec At, double Scale)
    {
        (*this)(0, QStringLiteral("INSERT"))(8, QStringLiteral("0"))(2, QString::fromLatin1(Name))(10, At.X)(20, At.Y)(41, Scale)(42, Scale);
    }
    void Write(const QString &Path) const
    {
        QStringList all = {QStringLiteral("0"), QStringLiteral("SECTION"), QStringLiteral("2"), QStringLiteral("HEADER"),
                           QStringLiteral("9"), QStringLiteral("$INSUNITS"), QStringLiteral("70"), QStringLiteral("5"),
                           QStringLiteral("9"), QStringLiteral("$EXTMIN"), QStringLiteral("10"), QStringLiteral("0"),
                           QStringLiteral("20"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("ENDSEC")};
        all << QStringLiteral("0") << QStringLiteral("SECTION") << QStringLiteral("2") << QStringLiteral("TABLES") << QStringLiteral("0")
            << QStringLiteral("TABLE") << QStringLiteral("2") << QStringLiteral("LAYER");
        for (const char *layer : {"0", "L"})
            all << QStringLiteral("0") << QStringLiteral("LAYER") << QStringLiteral("2") << QString::fromLatin1(layer) << QStringLiteral("70")
                << QStringLiteral("0") << QStringLiteral("62") << QStringLiteral("7");
        all << QStringLiteral("0") << QStringLiteral("ENDTAB") << QStringLiteral("0") << QStringLiteral("ENDSEC");
        all << QStringLiteral("0") << QStringLiteral("SECTION") << QStringLiteral("2") << QStringLiteral("BLOCKS") << m_blocks
            << QStringLiteral("0") << QStringLiteral("ENDSEC");
        all << QStringLiteral("0") << QStringLiteral("SECTION") << QStringLiteral("2") << QStringLiteral("ENTITIES") << m_entities
            << QStringLiteral("0") << QStringLiteral("ENDSEC") << QStringLiteral("0") << QStringLiteral("EOF");
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream(&file) << all.join(QLatin1Char('\n')) << '\n';
    }

private:
    QStringList m_entities, m_blocks;
    QStringList *m_current = &m_entities;
};

const Points kRectangle = {{0, 0}, {400, 0}, {400, 200}, {0, 200}};

class DxfRooms : public TStoredDrawingsFixture {
protected:
    void SetUp() override
    {
        open(TStoreFlavour::sqlite, 1);
        CAD_InstallDxfRoomsImport();
    }
    void TearDown() override
    {
        CAD_SetDxfRoomsImport({});
        TStoredDrawingsFixture::TearDown();
    }
    int m_prepared = 0;
    TLevel *floor() { return rooms()[0]->GetParentLevel(); }
    // Prepared rooms below the floor, in this order; the names are stored.
    void prepare(const QStringList &Names)
    {
        for (const QString &name : Names) {
            TLevel *room = floor()->GetLevelList()->Add(TLevelType::ltRoom);
            room->SetLevelType(TLevelType::ltRoom);
            room->SetUserID(QStringLiteral("P%1").arg(++m_prepared));
            room->SetText(name);
        }
        store->List->Update(nullptr);
    }
    // The file read as the floor's external drawing, placed at Xcm, and painted once in the
    // rooms-import mode; then everything is read again from the database.
    void import(const TDxfFile &File, int Xcm = 0)
    {
        const QString path = pictures.filePath(QStringLiteral("plan.dxf"));
        File.Write(path);
        TExternalDrawing *drawing = floor()->GetExternalDrawings()->AddFile(path);
        ASSERT_NE(drawing, nullptr);
        drawing->SetXcm(Xcm);
        store->List->Update(nullptr);
        CAD_Engine().MakeRoomsMode = true;
        CAD_DrawExternalDrawing(drawing, floor());
        CAD_Engine().MakeRoomsMode = false;
        reopen();
    }
    TLevel *named(const QString &Name)
    {
        for (TLevel *r : rooms())
            if (r->GetText() == Name)
                return r;
        return nullptr;
    }
    // The stored outline without the points drawn along its arcs.
    static TCAD_BasePtInfoTblRec outline(TLevel *Room)
    {
        TCAD_BasePtInfoTblRec walls = Room->GetDrawing()->Objects.at(0).Walls;
        CAD_CollapsWalls(walls);
        return walls;
    }
    static Types types(TLevel *Room)
    {
        Types out;
        for (const TCAD_PtInfoRec &p : outline(Room).Points)
            out.push_back(p.PointType);
        return out;
    }
    static Points corners(TLevel *Room)
    {
        Points out;
        for (const TCAD_PtInfoRec &p : outline(Room).Points)
            out.push_back(p.Pt);
        return out;
    }
};

TEST_F(DxfRooms, ClosedPolylinesFillThePreparedRoomsInOrder)
{
    prepare({QStringLiteral("#ZVR#L#1"), QStringLiteral("#ZVR#L#2"), QStringLiteral("#ZVR#L#3")});
    TDxfFile dxf;
    dxf.LWPolyline(kRectangle);
    dxf.LWPolyline({{1000, 0}, {1400, 0}, {1400, 300}}, {1});
    dxf.LWPolyline({{0, 1000}, {100, 1000}, {100, 1100}}, {}, "0");
    import(dxf);

    TLevel *first = named(QStringLiteral("DXF 1"));
    TLevel *second = named(QStringLiteral("DXF 2"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(storedDrawing(first->GetOID()).isEmpty());
    EXPECT_EQ(types(first), (Types{PT::ptPlusWallStart, PT::ptPlusWall, PT::ptPlusWall, PT::ptPlusWall}));
    EXPECT_EQ(corners(first), (Points{{100, 100}, {500, 100}, {500, 300}, {100, 300}})) << "DXF (0, 0) is world (100, 100)";
    EXPECT_NEAR(first->GetAreaNetto(), 8.0, 1e-9);
    EXPECT_NEAR(first->GetCircumference(), 12.0, 1e-9);
    EXPECT_NEAR(first->GetDrawing()->Objects[0].AreaNetto, 8.0, 1e-9);
    const TCAD_PtInfoRec &anchor = first->GetDrawing()->Objects[0].Texts.Anchor;
    EXPECT_EQ(anchor.PointType, PT::ptTextAnchor);
    EXPECT_EQ(anchor.Pt, (TCAD_XYRec{112, 288})) << "top left, 12 in and 12 down";

    EXPECT_EQ(types(second), (Types{PT::ptPlusWallStart, PT::ptPlusWall, PT::pt3PtArcEnd, PT::ptPlusWall}));
    // A half circle to the right of the first side: the triangle plus half of a 2 m circle.
    const Points arc = corners(second);
    ASSERT_EQ(arc.size(), 4u);
    EXPECT_NEAR(arc[1].X, 1300, 1e-9);
    EXPECT_NEAR(arc[1].Y, -100, 1e-9);
    EXPECT_NEAR(second->GetAreaNetto(), 6.0 + std::numbers::pi * 4 / 2, 0.02);

    EXPECT_NE(named(QStringLiteral("#ZVR#L#3")), nullptr) << "a surplus room stays prepared";
    EXPECT_FALSE(named(QStringLiteral("#ZVR#L#3"))->HasDrawing());
    EXPECT_EQ(transactions.Begun, 2) << "one transaction per room";
    EXPECT_EQ(undo.Pushed.size(), 2u) << "an undo step before each room changes";
    EXPECT_TRUE(host.Checked.contains(QStringLiteral("acViewTransparent")));
    EXPECT_FALSE(CAD_Engine().PaintSuspended);
    EXPECT_TRUE(prompt.Shown.empty()) << "no question while the drawing is painted";
}

// The command's import pass over one layer: each polyline of that layer fills one room, another
// layer's prepared room is left alone, and the engine's flags are as before.
TEST_F(DxfRooms, TheImportPassFillsOneRoomPerPolylineOfItsLayer)
{
    prepare({QStringLiteral("#ZVR#L#1"), QStringLiteral("#ZVR#L#2"), QStringLiteral("#ZVR#0#1")});
    TDxfFile dxf;
    dxf.LWPolyline(kRectangle);
    dxf.LWPolyline({{0, 1000}, {100, 1000}, {100, 1100}}, {}, "0");
    const QString path = pictures.filePath(QStringLiteral("plan.dxf"));
    dxf.Write(path);
    TExternalDrawing *drawing = floor()->GetExternalDrawings()->AddFile(path);
    ASSERT_NE(drawing, nullptr);
    store->List->Update(nullptr);
    EXPECT_EQ(CAD_ImportDxfRooms(drawing, floor(), QStringLiteral("L")), 1);
    EXPECT_FALSE(CAD_Engine().MakeRoomsMode);
    EXPECT_FALSE(CAD_Engine().PaintSuspended);
    reopen();

    TLevel *filled = named(QStringLiteral("DXF 1"));
    ASSERT_NE(filled, nullptr);
    EXPECT_FALSE(storedDrawing(filled->GetOID()).isEmpty());
    EXPECT_EQ(corners(filled), (Points{{100, 100}, {500, 100}, {500, 300}, {100, 300}}));
    for (const char *name : {"#ZVR#L#2", "#ZVR#0#1"}) {
        TLevel *prepared = named(QString::fromLatin1(name));
        ASSERT_NE(prepared, nullptr) << name;
        EXPECT_FALSE(prepared->HasDrawing()) << name;
    }
}

// The bulge of the last vertex runs back to the first: a counter-clockwise 4 x 2 m rectangle
// whose left side bulges out by a half circle of 1 m radius, from either kind of polyline.
TEST_F(DxfRooms, TheClosingBulgeIsAnArc)
{
    prepare({QStringLiteral("#ZVR#L#1"), QStringLiteral("#ZVR#L#2")});
    TDxfFile dxf;
    dxf.LWPolyline(kRectangle, {0, 0, 0, 1});
    dxf.Polyline({{1000, 0}, {1400, 0}, {1400, 200}, {1000, 200}}, {0, 0, 0, 1});
    import(dxf);

    for (const char *name : {"DXF 1", "DXF 2"}) {
        SCOPED_TRACE(name);
        TLevel *room = named(QString::fromLatin1(name));
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(types(room), (Types{PT::ptPlusWallStart, PT::ptPlusWall, PT::ptPlusWall, PT::ptPlusWall, PT::ptPlusWall, PT::pt3PtArcEnd}));
        const Points c = corners(room);
        EXPECT_EQ(c.back(), c.front()) << "the arc ends on the first corner";
        EXPECT_NEAR(c[4].X - c[0].X, -100, 1e-9) << "its middle 1 m to the left";
        EXPECT_NEAR(room->GetAreaNetto(), 8.0 + std::numbers::pi / 2, 0.02) << "about 9.57, not 8.00";
        EXPECT_NEAR(room->GetDrawing()->Objects[0].AreaNetto, 8.0 + std::numbers::pi / 2, 0.02);
    }
}

TEST_F(DxfRooms, APreparedRoomWithADrawingBlocksItsLayer)
{
    prepare({QStringLiteral("#ZVR#L#x"), QStringLiteral("#ZVR#L#1")});
    TLevel *blocking = named(QStringLiteral("#ZVR#L#x"));
    blocking->SetDrawing(drawingAt(3000));
    store->List->Update(nullptr);
    const QByteArray before = storedDrawing(blocking->GetOID());
    TDxfFile dxf;
    dxf.LWPolyline(kRectangle);
    import(dxf);

    EXPECT_NE(named(QStringLiteral("#ZVR#L#x")), nullptr);
    EXPECT_EQ(storedDrawing(named(QStringLiteral("#ZVR#L#x"))->GetOID()), before);
    ASSERT_NE(named(QStringLiteral("#ZVR#L#1")), nullptr) << "the search stops at the first name that matches";
    EXPECT_FALSE(named(QStringLiteral("#ZVR#L#1"))->HasDrawing());
}

TEST_F(DxfRooms, ALockedPreparedRoomIsPassedOver)
{
    prepare({QStringLiteral("#ZVR#L#1"), QStringLiteral("#ZVR#L#2")});
    named(QStringLiteral("#ZVR#L#1"))->SetLockState(true);
    store->List->Update(nullptr);
    TDxfFile dxf;
    dxf.LWPolyline(kRectangle);
    import(dxf);

    TLevel *locked = named(QStringLiteral("#ZVR#L#1"));
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->HasDrawing());
    TLevel *filled = named(QStringLiteral("DXF 2"));
    ASSERT_NE(filled, nullptr);
    EXPECT_NEAR(filled->GetAreaNetto(), 8.0, 1e-9);
}

TEST_F(DxfRooms, WithoutTheDrawingWriteRightNothingChanges)
{
    prepare({QStringLiteral("#ZVR#L#1")});
    rights->SetLevel(1);
    TDxfFile dxf;
    dxf.LWPolyline(kRectangle);
    import(dxf);
    rights->SetLevel(9);

    ASSERT_NE(named(QStringLiteral("#ZVR#L#1")), nullptr);
    EXPECT_FALSE(named(QStringLiteral("#ZVR#L#1"))->HasDrawing());
    EXPECT_TRUE(undo.Pushed.empty());
    EXPECT_FALSE(CAD_Engine().PaintSuspended);
}

// A polyline whose arc leaves the drawing's range makes no room: the room stays prepared for the
// next polyline of its layer.
TEST_F(DxfRooms, AnOutlineOutOfRangeLeavesTheRoomPrepared)
{
    prepare({QStringLiteral("#ZVR#L#1")});
    TDxfFile dxf;
    dxf.LWPolyline(kRectangle, {0, 1e300});
    dxf.LWPolyline({{1000, 0}, {1300, 0}, {1300, 300}, {1000, 300}});
    import(dxf);

    EXPECT_EQ(named(QStringLiteral("#ZVR#L#1")), nullptr);
    TLevel *room = named(QStringLiteral("DXF 1"));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(corners(room), (Points{{1100, 100}, {1400, 100}, {1400, 400}, {1100, 400}})) << "from the second polyline";
    EXPECT_NEAR(room->GetAreaNetto(), 9.0, 1e-9);
    EXPECT_FALSE(CAD_Engine().PaintSuspended);
}

// The outline lies where the polyline is painted: moved with the drawing's placement, and
// through a scaled insert of a block whose base point is not (0, 0).
TEST_F(DxfRooms, TheOutlineFollowsThePaintedPolyline)
{
    struct TCase {
        const char *Name;
        int Xcm;
        bool InBlock;
        Points Expected;
        double Area;
    };
    const TCase cases[] = {
        {"at 0", 0, false, {{100, 100}, {500, 100}, {500, 300}, {100, 300}}, 8},
        {"Xcm 500", 500, false, {{600, 100}, {1000, 100}, {1000, 300}, {600, 300}}, 8},
        // Block base (50, 50), inserted at (2000, 100) twice as large: corner (50, 50) lands on the
        // insertion point.
        {"scaled insert", 0, true, {{2100, 200}, {2300, 200}, {2300, 300}, {2100, 300}}, 2},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        prepare({QStringLiteral("#ZVR#L#1")});
        TDxfFile dxf;
        if (c.InBlock) {
            dxf.Block("ROOM", {50, 50});
            dxf.LWPolyline({{50, 50}, {150, 50}, {150, 100}, {50, 100}});
            dxf.EndBlock();
            dxf.Insert("ROOM", {2000, 100}, 2);
        } else {
            dxf.LWPolyline(kRectangle);
        }
        import(dxf, c.Xcm);
        TLevel *room = named(QStringLiteral("DXF 1"));
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(corners(room), c.Expected);
        EXPECT_NEAR(room->GetAreaNetto(), c.Area, 1e-9);
        // The next case starts from a floor without this drawing and room.
        room->Delete();
        while (floor()->GetExternalDrawings()->GetCount() > 0)
            floor()->GetExternalDrawings()->GetItems(0)->Delete();
        store->List->Update(nullptr);
        reopen();
    }
}

} // namespace
} // namespace kv::test
