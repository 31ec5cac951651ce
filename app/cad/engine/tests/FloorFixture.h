/*
 * Builds a small project in memory for selection and drawing tests. A test shapes objects from
 * corner coordinates and hands them to addRoom, which ties together a level, its tree node, its
 * drawing and the cell index. Marking calls then fill the engine's candidate and marked lists,
 * which are read back as short strings for comparison. The fixture owns the levels and the
 * customer, while tree items and engine lists only point at them, so the order of teardown
 * matters.
 */
#pragma once
// A customer C with a floor F in a tree model and rooms below it, whose drawings the tests give, on
// in-memory mappers, with a recording undo port and the view actions for texts, symbols and
// pictures checked.
#include "app/cad/engine/tests/EngineFixture.h"

#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/CADUndo.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/drawings/LevelDrawing.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/drawings/ReportDrawings.h"
#include "domain/drawings/SectionLayouts.h"
#include "domain/drawings/Sections.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/tests/support/MemoryProxies.h"

#include <QFileInfo>
#include <QImage>
#include <QStandardItemModel>
#include <QTemporaryDir>

namespace kv::test {

using OT = TCAD_ObjType;

// A rectangular room with its bounds and net area, optionally with one text box inside.
inline TCAD_CADObjectRec room(double X0, double Y0, double X1, double Y1)
{
    TCAD_CADObjectRec o;
    // The corners run round the rectangle from (X0, Y0). X0 < X1 and Y0 < Y1 are expected, as the
    // bounds are stored unsorted.
    o.Walls = PointTable({{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}});
    o.MinX = X0, o.MinY = Y0, o.MaxX = X1, o.MaxY = Y1;
    // Centimetres to square metres: 400 by 300 gives 120000 / 10000 = 12.
    o.AreaNetto = (X1 - X0) * (Y1 - Y0) / 10000;
    o.Texts.Count = 0;
    return o;
}

inline void addText(TCAD_CADObjectRec &Object, double X0, double Y0, double X1, double Y1, bool Grouped)
{
    TCAD_TxtRec text;
    text.Display.Outline = PointTable({{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}}, TCAD_PointType::ptClear);
    text.Display.Outline.Count = 4;
    text.Display.DisplayArea = (X1 - X0) * (Y1 - Y0) / 10000;
    // The flag belongs to the whole text table, so the last call decides it for all texts of the
    // object.
    Object.Texts.Flag = Grouped ? 1 : 0;
    Object.Texts.Texts.push_back(text);
    Object.Texts.Count = int(Object.Texts.Texts.size());
}

inline std::unique_ptr<TCAD_CADObjectsRec> drawingOf(std::vector<TCAD_CADObjectRec> Objects)
{
    auto d = InitializeCADPtr();
    for (const TCAD_CADObjectRec &o : Objects) {
        // The bounds grow to cover each object, which has to happen before Objects is moved from
        // below.
        d->MinX = std::min(d->MinX, o.MinX), d->MinY = std::min(d->MinY, o.MinY);
        d->MaxX = std::max(d->MaxX, o.MaxX), d->MaxY = std::max(d->MaxY, o.MaxY);
    }
    d->Objects = std::move(Objects);
    d->Count = int(d->Objects.size());
    return d;
}

class TRecordingUndo : public ICADUndoPort {
public:
    void PushEditCommand(const std::vector<TObject *> &Objects) override { Pushed.push_back(Objects); }
    std::vector<std::vector<TObject *>> Pushed;
};

// A customer C with a floor F and rooms below it in the tree; the rooms' drawings are the tests'.
class TFloorFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, as it replaces the engine state and installs the host.
        EngineFixture::SetUp();
        mappers.AddProxy(TLevel::StaticClassInfo(), &TLevelList::StaticClassInfo());
        mappers.AddProxy(TLevelDrawing::StaticClassInfo());
        mappers.AddProxy(TCustomer::StaticClassInfo());
        mappers.AddProxy(TLevelGraphics::StaticClassInfo(), &TLevelGraphicsList::StaticClassInfo());
        mappers.AddProxy(TSection::StaticClassInfo(), &TSectionList::StaticClassInfo());
        mappers.AddProxy(TSectionLayout::StaticClassInfo());
        mappers.AddProxy(TExternalDrawing::StaticClassInfo(), &TExternalDrawingList::StaticClassInfo());
        mappers.AddProxy(TReportDrawing::StaticClassInfo());
        SetProcessProxyList(&mappers);
        customer = MakeOwned<TCustomer>(nullptr, 5);
        customer->SetUserIDEx(QStringLiteral("C"));
        auto *c = new QStandardItem(QStringLiteral("C"));
        c->setData(QVariant::fromValue<void *>(customer.get()), Qt::UserRole);
        model.invisibleRootItem()->appendRow(c);
        // This is the first addLevel call, so the floor becomes items.front(), which addRoom takes
        // as the parent.
        floor = addLevel(TLevelType::ltFloor, "F", c);
        host.Customer = customer.get();
        host.Checked = {QStringLiteral("acViewTexts"), QStringLiteral("acViewSymbols"), QStringLiteral("acViewLevelGraphics")};
        CAD_SetUndoPort(&undo);
    }
    void TearDown() override
    {
        CAD_SetUndoPort(nullptr);
        // Both lists hold raw level pointers, so they are emptied before the levels are freed.
        // Levels go before the customer, and the mappers stay until these objects are gone.
        CAD_Engine().MarkedList.clear();
        CAD_Engine().CandidateList.clear();
        owned.clear();
        customer.reset();
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
        EngineFixture::TearDown();
    }
    TLevel *addLevel(TLevelType Type, const char *ID, QStandardItem *Parent)
    {
        // Counts up from 10, so the floor gets 10 and the first room 11, clear of the customer's
        // 5.
        auto level = MakeOwned<TLevel>(nullptr, int(owned.size()) + 10);
        level->SetLevelType(Type);
        level->SetUserIDEx(QString::fromLatin1(ID));
        auto *item = new QStandardItem(QString::fromLatin1(ID));
        item->setData(QVariant::fromValue<void *>(level.get()), Qt::UserRole);
        Parent->appendRow(item);
        // An item has a valid index only once it is in a model, hence after appendRow. The fixture
        // only appends rows, so these plain indexes stay right.
        host.Nodes.push_back(item->index());
        items.push_back(item);
        owned.push_back(std::move(level));
        return owned.back().get();
    }
    // A room below the floor with a drawing of Objects, entered into the cell index.
    TLevel *addRoom(const char *ID, std::vector<TCAD_CADObjectRec> Objects)
    {
        TLevel *r = addLevel(TLevelType::ltRoom, ID, items.front());
        r->SetDrawing(drawingOf(std::move(Objects)));
        // Runs after SetDrawing, since the level must already have the drawing that is to be
        // indexed.
        CAD_IndexLevelDrawing(r);
        return r;
    }
    // A picture or symbol of 10 x 10 pixels (40 cm at scale 1) centred on (X, Y).
    TLevelGraphics *addGraphic(TLevel *Level, TLevelGraphicsType Type, int X, int Y)
    {
        const QString file = pictures.filePath(QStringLiteral("g.png"));
        // All graphics of a test share one red file, written on the first call; the directory goes
        // with the fixture.
        if (!QFileInfo::exists(file)) {
            QImage image(10, 10, QImage::Format_RGB32);
            image.fill(Qt::red);
            image.save(file);
        }
        auto *g = static_cast<TLevelGraphics *>(Level->GetLevelGraphicsList()->Add());
        g->SetGraphicsType(Type);
        g->SetFileName(file);
        g->SetOffsetX(X);
        g->SetOffsetY(Y);
        return g;
    }
    std::vector<std::pair<QString, OT>> candidates() const
    {
        std::vector<std::pair<QString, OT>> out;
        // An entry reads as R1/0, level ID and object index, paired with its kind; one without a
        // level is just a dash, its index dropped.
        for (const TCAD_SelectionEntry &c : CAD_Engine().CandidateList)
            out.emplace_back(c.Level ? c.Level->GetUserIDEx() + QLatin1Char('/') + QString::number(c.Index) : QStringLiteral("-"), c.Kind);
        return out;
    }
    std::vector<QString> marked() const
    {
        std::vector<QString> out;
        // ID, kind, index and text index: level R1 with kind 2, index 0 and text index 1 gives
        // R1/2/0/1. Without a level the dash keeps the three numbers.
        for (const TCAD_SelectionEntry &m : CAD_Engine().MarkedList)
            out.push_back((m.Level ? m.Level->GetUserIDEx() : QStringLiteral("-")) + QStringLiteral("/%1/%2/%3").arg(int(m.Kind)).arg(m.Index).arg(m.TextIndex));
        return out;
    }
    void dragRectangle(double X0, double Y0, double X1, double Y1, bool Overlap = false)
    {
        // The X values go in crosswise: dragRectangle(0, 0, 400, 300) sets MarkedMin to (400, 0)
        // and MarkedMax to (0, 300).
        CAD_Engine().Selection.MarkedMin = {X1, Y0};
        CAD_Engine().Selection.MarkedMax = {X0, Y1};
        CAD_MarkByRectangle(Overlap);
    }

    TMemoryProxyList mappers;
    TOwned<TCustomer> customer;
    QStandardItemModel model;
    // Borrowed pointers in the order of the addLevel calls, floor first; the model owns the items.
    std::vector<QStandardItem *> items;
    std::vector<TOwned<TLevel>> owned;
    TLevel *floor = nullptr;
    QTemporaryDir pictures;
    TRecordingUndo undo;
};

} // namespace kv::test
