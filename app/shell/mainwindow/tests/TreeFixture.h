#pragma once
// The main program with a small stored level tree shown in its window: a customer with a
// building, two floors and three rooms on the first floor, all loaded and expanded.
#include "app/shell/mainwindow/tests/ProgramFixture.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "persistence/mapping/ProxyList.h"

#include <QItemSelectionModel>
#include <QTabWidget>

namespace kv::test {

class TTreeFixture : public TProgramFixture {
protected:
    static TLevel *addLevel(TLevelList *List, TLevelType Type, const QString &ID)
    {
        TLevel *l = List->Add(Type);
        l->SetUserID(ID);
        l->SetText(ID + QStringLiteral(" text"));
        return l;
    }
    // Stores the fixture's levels (and what More adds at the top) and shows them, every node loaded
    // and expanded.
    void build(TMainForm &Form, const std::function<void(TLevelList *Top)> &More = {})
    {
        form = &Form;
        TLevelList *top = Form.PD().GetLevelList();
        const auto add = &TTreeFixture::addLevel;
        customer = add(top, TLevelType::ltCustomer, QStringLiteral("CU"));
        building = add(customer->GetLevelList(), TLevelType::ltBuilding, QStringLiteral("BU"));
        floor1 = add(building->GetLevelList(), TLevelType::ltFloor, QStringLiteral("F1"));
        floor2 = add(building->GetLevelList(), TLevelType::ltFloor, QStringLiteral("F2"));
        for (int i = 1; i <= 3; ++i)
            add(floor1->GetLevelList(), TLevelType::ltRoom, QStringLiteral("R%1").arg(i));
        if (More)
            More(top);
        flush();
        Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_Properties")));
        Form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
        Form.MainTree()->expandAll();
        for (TLevel *l : {customer, building, floor1, floor2})
            Form.MainTree()->expand(index(l));
        Form.MainTree()->setFocus();
        Form.PD().GetCommandList().Clear();
    }
    void flush() { static_cast<TProxyList *>(TPDList::GetInstance()->GetProxyList())->Update(nullptr); }
    QModelIndex index(TLevel *Level) const { return form->TreeModel()->IndexOf(form->FindTreeNode(Level)); }
    // Marks and focuses the levels' nodes, the first one focused.
    void select(std::initializer_list<TLevel *> Levels)
    {
        QItemSelectionModel *selection = form->MainTree()->selectionModel();
        selection->clearSelection();
        for (TLevel *l : Levels) {
            ASSERT_TRUE(index(l).isValid()) << l->GetUserID().toStdString();
            selection->select(index(l), QItemSelectionModel::Select);
        }
        selection->setCurrentIndex(index(*Levels.begin()), QItemSelectionModel::NoUpdate);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        form->MainTree()->setFocus();
        form->UpdateEditActions();
    }
    void run(const char *Action)
    {
        form->UpdateEditActions();
        QAction *action = form->MenuAction(QString::fromLatin1(Action));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << Action;
        action->trigger();
    }
    bool enabled(const char *Action) const { return form->MenuAction(QString::fromLatin1(Action))->isEnabled(); }
    TLevel *room(TLevel *Floor, const QString &ID) const
    {
        return static_cast<TLevel *>(Floor->GetLevelList()->GetItemByID(ID));
    }
    // The customer database, with everything pending written.
    TSqliteConnection &db()
    {
        flush();
        auto *collector = dynamic_cast<TCollector *>(TCollectorFactory::Existing());
        return *static_cast<TSqliteConnection *>(collector->GetDataInterface()->GetDatabase());
    }
    // The stored text of a column of the level row OID.
    QString stored(std::int32_t OID, const char *Column)
    {
        TSqliteStatement s(db(), QStringLiteral("SELECT \"%1\" FROM \"Levels\" WHERE \"IDX\" = %2")
                                     .arg(QLatin1String(Column)).arg(OID));
        return s.Step() ? s.ColumnText(0) : QStringLiteral("<none>");
    }
    // The rooms stored under the floor: user IDs in the database, sorted.
    QStringList storedRooms(TLevel *Floor)
    {
        TSqliteStatement s(db(), QStringLiteral("SELECT \"UserIndex\" FROM \"Levels\" WHERE \"Previous\" = %1 ORDER BY \"UserIndex\"")
                                    .arg(Floor->GetOID()));
        QStringList ids;
        while (s.Step())
            ids << s.ColumnText(0);
        return ids;
    }

    TMainForm *form = nullptr;
    TLevel *customer = nullptr, *building = nullptr, *floor1 = nullptr, *floor2 = nullptr;
};

} // namespace kv::test
