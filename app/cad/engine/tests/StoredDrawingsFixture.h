#pragma once
// A customer stored on SQLite (or PostgreSQL) with one floor of rooms, each room drawn as a 4 m
// square side by side (a 1 m hole, a free line and two texts), a user with every right, the
// engine's transactions on the store's mapper list and an undo port that keeps each snapshot's
// drawing strings. reopen() writes, forgets everything loaded and reads the customer again.

#include "app/calc/tests/RoomCustomer.h"
#include "app/cad/engine/CADDrawing.h"
#include "app/cad/engine/CADSaveTransform.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/CADUndo.h"
#include "app/cad/engine/tests/EngineFixture.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/LevelDrawing.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/planning/Teams.h"
#include "domain/timestandards/TimeStandardLists.h"
#include "domain/users/Users.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"
#include "platform/ui/Ports.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <optional>

namespace kv::test {

// The engine's transactions as layers of one mapper list, counted.
class TListTransactions : public ICADTransactionPort {
public:
    explicit TListTransactions(TProxyList *List = nullptr) : List(List) {}
    bool BeginTransaction() override
    {
        if (!List || List->GetInTransaction())
            return false;
        List->BeginTransaction();
        ++Begun;
        return true;
    }
    void EndTransaction() override
    {
        ++Ended;
        List->EndTransaction();
    }
    TProxyList *List = nullptr;
    int Begun = 0, Ended = 0;
};

// Each snapshot as the drawing strings of its levels when it was taken.
class TDrawingUndo : public ICADUndoPort {
public:
    void PushEditCommand(const std::vector<TObject *> &Objects) override
    {
        std::map<TLevel *, QByteArray> strings;
        for (TObject *o : Objects)
            if (auto *level = dynamic_cast<TLevel *>(o))
                strings[level] = level->DrawingInfoAsString();
        Pushed.push_back(Objects);
        Strings.push_back(std::move(strings));
    }
    std::vector<std::vector<TObject *>> Pushed;
    std::vector<std::map<TLevel *, QByteArray>> Strings;
};

inline TCAD_CADObjectRec squareRoom(double X, double Y, double Side)
{
    TCAD_CADObjectRec o;
    InitializeCADObject(o);
    o.Walls = PointTable({{X, Y}, {X + Side, Y}, {X + Side, Y + Side}, {X, Y + Side}});
    return o;
}

class TStoredDrawingsFixture : public ::testing::Test {
protected:
    void open(TStoreFlavour Flavour, int Rooms = 3)
    {
        TestApplication();
        // The store starts from a clean process state: the lists are registered after it.
        store = MakeMapperStore(Flavour);
        RegisterTimeStandardLists();
        RegisterStaffLists();
        RegisterUserList();
        rights.emplace(9);
        SetPromptPort(&prompt);
        TRoomCustomerShape shape;
        shape.FloorsPerBuilding = 1;
        shape.RoomsPerFloor = Rooms;
        shape.LinesPerRoom = 1;
        customerOID = TRoomCustomer(*store).Build(shape);
        cad = settings.GetCAD();
        CAD_SetSettingsSource([this] { return cad; });
        CAD_State = {TCAD_GeneralStates::gsDraw, TCAD_DrawStates::dsNone};
        CAD_Engine() = EngineState{};
        CAD_SetHost(&host);
        CAD_SetUndoPort(&undo);
        transactions.List = store->List.get();
        CAD_SetTransactionPort(&transactions);
        reopen();
        std::vector<TLevel *> all = rooms();
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i]->SetDrawing(drawingAt(500.0 * double(i)));
        store->List->Update(nullptr);
        reopen();
        transactions.Begun = transactions.Ended = 0;
    }
    void TearDown() override
    {
        CAD_SetSaveObserver({});
        CAD_SetTransactionPort(nullptr);
        CAD_SetUndoPort(nullptr);
        CAD_SetHost(nullptr);
        CAD_SetSettingsSource({});
        CAD_Engine() = EngineState{};
        CAD_State = {TCAD_GeneralStates::gsSelect, TCAD_DrawStates::dsNone};
        if (store)
            store->Close();
        store.reset();
        rights.reset();
        SetPromptPort(nullptr);
    }
    // A room's drawing: the square with a hole, a line, its text anchor and two texts.
    static std::unique_ptr<TCAD_CADObjectsRec> drawingAt(double X)
    {
        auto d = InitializeCADPtr();
        TCAD_CADObjectRec o = squareRoom(X, 0, 400);
        o.MinusWalls.push_back(PointTable({{X + 100, 100}, {X + 200, 100}, {X + 200, 200}, {X + 100, 200}},
                                          TCAD_PointType::ptMinusWallStart));
        o.Lines.push_back(PointTable({{X + 50, 300}, {X + 350, 300}}, TCAD_PointType::ptLineStart));
        o.Texts.Anchor = {TCAD_PointType::ptTextAnchor, TPenStyle::psSolid, {X + 12, 388}};
        for (double size : {10.0, 7.0}) {
            TCAD_TxtRec t;
            t.Pos = {TCAD_PointType::ptText, TPenStyle::psSolid, {20, size == 10 ? 0.0 : 40.0}};
            t.FontSize = size;
            o.Texts.Texts.push_back(t);
        }
        o.Texts.Count = 2;
        CalcObjectArea(o.Walls, o.MinusWalls, o.AreaBrutto, o.AreaNetto, o.Circumference, d->Quality);
        d->Objects.push_back(o);
        d->Count = 1;
        CAD_ReinitializeCADPtr(d.get());
        return d;
    }
    // Writes what waits, forgets every loaded object and reads the customer again; the marking
    // named objects of the old session and goes.
    void reopen()
    {
        CAD_Engine().MarkedList.clear();
        store->List->Update(nullptr);
        if (store->Sqlite())
            store->Reload();
        else
            store->ReloadAsOpened();
        rights->Reapply();
        customer = static_cast<TCustomer *>(store->MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
        host.Customer = customer;
    }
    std::vector<TLevel *> rooms()
    {
        std::vector<TLevel *> result;
        const std::function<void(TLevel *)> walk = [&](TLevel *Level) {
            if (Level->GetLevelType() == TLevelType::ltRoom)
                result.push_back(Level);
            TLevelList *children = Level->GetLevelList();
            for (int i = 0; i < children->GetCount(); ++i)
                walk(children->GetItems(i));
        };
        walk(customer);
        return result;
    }
    void mark(TLevel *Level, TCAD_ObjType Kind, int Index = 0, int Text = 0)
    {
        CAD_Mark({Level, Kind, Index, 0, Text, false});
        CAD_RecalcMarkedBounds();
    }
    // The transform of a drag released: kind, offset, scale and turn about the marked frame.
    void setTransform(TCAD_msrActionType Kind, double DX, double DY, double ScaleX = 1, double ScaleY = 1, double Angle = 0)
    {
        TCAD_MovingObjectsRec &m = CAD_Engine().MovingObjects;
        const TCAD_SelectionRec &s = CAD_Engine().Selection;
        m.Kind = Kind;
        m.DX = DX, m.DY = DY, m.ScaleX = ScaleX, m.ScaleY = ScaleY, m.Angle = Angle;
        m.Handle = 3;
        m.Left = std::min(s.MarkedMin.X, s.MarkedMax.X), m.Right = std::max(s.MarkedMin.X, s.MarkedMax.X);
        m.Bottom = std::min(s.MarkedMin.Y, s.MarkedMax.Y), m.Top = std::max(s.MarkedMin.Y, s.MarkedMax.Y);
        m.CentreX = (m.Left + m.Right) / 2, m.CentreY = (m.Bottom + m.Top) / 2;
    }
    // A picture of 10 x 10 pixels (40 cm at scale 1) centred on (X, Y).
    TLevelGraphics *addGraphic(TLevel *Level, int X, int Y, bool WithFile = true)
    {
        const QString file = pictures.filePath(WithFile ? QStringLiteral("g.png") : QStringLiteral("missing.png"));
        if (WithFile && !QFileInfo::exists(file)) {
            QImage image(10, 10, QImage::Format_RGB32);
            image.fill(Qt::red);
            image.save(file);
        }
        auto *g = static_cast<TLevelGraphics *>(Level->GetLevelGraphicsList()->Add());
        g->SetGraphicsType(TLevelGraphicsType::lgtPicture);
        g->SetFileName(file);
        g->SetOffsetX(X);
        g->SetOffsetY(Y);
        return g;
    }
    // The stored drawing of a level's row.
    QByteArray storedDrawing(std::int32_t OID) { return store->Level(OID, QStringLiteral("CAD")).toByteArray(); }

    std::unique_ptr<TMapperStore> store;
    std::optional<TRightsScope> rights;
    TScriptedPrompt prompt;
    TRecordingHost host;
    TDrawingUndo undo;
    TListTransactions transactions;
    TUserSettings settings;
    TCADSettings *cad = nullptr;
    QTemporaryDir pictures;
    std::int32_t customerOID = 0;
    TCustomer *customer = nullptr;
};

} // namespace kv::test
