/*
 * Gives window tests a stored set of data, a window made of simple pages, and helpers that drive
 * its tree. The fixture's constructor logs a user on, passes the list's notifications to the
 * collector and builds the data; a test then calls open() before tree(), node(), click() or
 * page(), which all read the window. The window makes one page per edited class from makers handed
 * to its base and finds a page again by the address of its class info. The destructor undoes the
 * setup in a fixed order.
 */
#pragma once
// Two customers stored on SQLite for the quality-control windows: C1 with the schemes S1 (with
// editable properties) and S2, S1 holding two plans "P1" of the quality profiles Q2 and Q1 and the
// plan P0, the first plan holding three inspections of different states and dates; C2 without
// schemes. The store tells the window's observers through the collector; a user of the given
// access level is logged on; the registry is a file of the test's own.
//
// TTestPage is a page of one edited class with an identifier, a name and a comment edit, a combo
// box and a grid box: it loads and saves those, and notes every Save with its Multi flag.

#include "quality/windows/FrameBase.h"
#include "quality/windows/FrmINSTAMain.h"

#include "app/components/values/GridBox.h"
#include "app/components/values/ZVRComboBox.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/levels/Customers.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/timestandards/BasisSet.h"
#include "persistence/collector/Collector.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace kv::test {

class TTestPage : public quality::TFraBase {
public:
    TTestPage(const TClassInfo &Edited, QWidget *Parent) : TFraBase(Parent), m_edited(Edited)
    {
        edtID = edit("edtID", 130, 50);
        edtName = edit("edtName", 130, 80);
        edtComment = edit("edtComment", 130, 110);
        cbKind = new components::TZVRComboBox(PanelBack);
        cbKind->setObjectName(QStringLiteral("cbKind"));
        cbKind->addItems({QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")});
        cbKind->setGeometry(130, 140, 200, 24);
        cbKind->OnChange = [this] { Changed(cbKind); };
        gbPick = new components::TGridBox(PanelBack);
        gbPick->setObjectName(QStringLiteral("gbPick"));
        gbPick->setGeometry(130, 170, 200, 24);
        paHeaderBase->setText(Edited.ClassName);
    }
    const TClassInfo &EditedClass() const override { return m_edited; }
    void Load() override
    {
        TBaseObject *object = GetEditObject();
        edtID->setText(object ? object->GetUserID() : QString());
        edtName->setText(object ? object->GetText() : QString());
        edtComment->setText(object ? object->GetComment() : QString());
    }
    // The comment goes into every selected object, identifier and name into the one in view only.
    void Save(bool Multi) override
    {
        TBaseObject *object = GetEditObject();
        // Noted before the early return, so calls with Multi set are recorded as well as single
        // ones.
        Saves.emplace_back(object, Multi);
        object->SetComment(edtComment->text());
        if (Multi)
            return;
        object->SetUserID(edtID->text());
        object->SetText(edtName->text());
    }

    QLineEdit *edtID, *edtName, *edtComment;
    components::TZVRComboBox *cbKind;
    components::TGridBox *gbPick;
    std::vector<std::pair<TBaseObject *, bool>> Saves;

private:
    QLineEdit *edit(const char *Name, int Left, int Top)
    {
        auto *e = new QLineEdit(PanelBack);
        e->setObjectName(QLatin1String(Name));
        e->setGeometry(Left, Top, 200, 24);
        WatchEdit(e);
        return e;
    }
    // Held by reference because Page() compares addresses; with a copy here that lookup would find
    // no page.
    const TClassInfo &m_edited;
};

// The base window with the test pages and numbered pictures.
class TTestQualityWindow : public quality::TFormMain {
public:
    // pages() runs before the base class is constructed, which is why it is static and uses no
    // member.
    explicit TTestQualityWindow(QWidget *Owner = nullptr)
        : TFormMain(QStringLiteral("TestQualityWindow"), Owner, pages())
    {
    }
    void ShowToolBarTitles(bool Value) override { TitlesShown = Value; }
    TTestPage *Page(const TClassInfo &Class) const
    {
        // Matches by address, so Class must be the StaticClassInfo() object itself. The cast
        // relies on pages() making nothing but TTestPage. Null when no page edits the class.
        for (quality::TFraBase *page : Frames())
            if (&page->EditedClass() == &Class)
                return static_cast<TTestPage *>(page);
        return nullptr;
    }
    bool TitlesShown = false;

private:
    static std::vector<TPageMaker> pages()
    {
        std::vector<TPageMaker> makers;
        // Each maker captures the pointer c by value, since the loop variable is gone by the time
        // the base calls the maker.
        for (const TClassInfo *c : {&TSamplingScheme::StaticClassInfo(), &TSamplingPlan::StaticClassInfo(),
                                    &TInspection::StaticClassInfo(), &TCustomer::StaticClassInfo()})
            makers.push_back([c](QWidget *Sheet) -> quality::TFraBase * { return new TTestPage(*c, Sheet); });
        return makers;
    }
};

class TQualityWindowFixture : public testing::Test {
protected:
    // The user list is registered before the rights scope is made, and the handler is set before
    // build(), so whatever the list reports while the data is made already reaches the collector.
    explicit TQualityWindowFixture(int AccessLevel = 9)
    {
        RegisterUserList();
        rights.emplace(AccessLevel);
        db.List->OnNotifyObservers = [](TBaseObject *Obj, TUpdateType Kind) {
            TCollectorFactory::GetCollector()->NotifyObservers(Obj, Kind);
        };
        TCollectorFactory::GetCollector();
        build();
    }
    // The window goes first, while the collector and the data it works with still exist. The
    // handler is cleared before FreeCollector(), because a later notification would otherwise ask
    // for the collector again after it was freed.
    ~TQualityWindowFixture() override
    {
        window.reset();
        db.List->OnNotifyObservers = nullptr;
        TCollectorFactory::FreeCollector();
        rights.reset();
    }

    // Identifiers are added out of order (S2 before S1, P1 before P0, I3 before I1), so a tree
    // expected in sorted order cannot pass merely by keeping the order of adding. Parents are
    // flushed before children are added to them.
    void build()
    {
        auto *top = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
        c1 = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
        c1->SetUserID(QStringLiteral("C1"));
        c1->SetText(QStringLiteral("Alpha Ltd"));
        c2 = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
        c2->SetUserID(QStringLiteral("C2"));
        c2->SetText(QStringLiteral("Beta Ltd"));
        auto *set = db.Make<TBasisSet>();
        set->SetUserID(QStringLiteral("BS"));
        flush();
        q1 = db.Make<TQualityProfile>(set);
        q1->SetUserID(QStringLiteral("Q1"));
        q2 = db.Make<TQualityProfile>(set);
        q2->SetUserID(QStringLiteral("Q2"));
        s2 = scheme("S2", "Kitchens");
        s1 = scheme("S1", "Offices");
        s1->SetEditableProps(QStringLiteral("Name = Doors\r\n"));
        // Both plans have the identifier P1, so only name and profile tell them apart; the one
        // with the later name and Q2 is added first.
        p1b = plan(s1, "P1", "Offices B", q2);
        p1a = plan(s1, "P1", "Offices A", q1);
        p0 = plan(s1, "P0", "Corridors", nullptr);
        // The dates rise 46000, 46010, 46030 for early, middle and late, in step with I1 to I3 but
        // not with the order of adding.
        late = inspection(p1b, "I3", "Late round", 46030);
        early = inspection(p1b, "I1", "Early round", 46000);
        middle = inspection(p1b, "I2", "Middle round", 46010);
        early->SetSampleState(TInspectionState::sAccepted);
        early->SetActivePlanMode(TPlanMode::pmTightened);
        middle->SetActivePlanMode(TPlanMode::pmCanceled);
        late->SetSampleState(TInspectionState::sSendToDevice);
        late->SetSyncPathType(TSyncPathType::sptFTPSyncFolderDB);
        // Nothing here creates this file, so the path leads to a missing file in the temporary
        // directory.
        late->SetFileNamez(dir.filePath(QStringLiteral("gone/I3.dat")));
        late->SetActivePlanMode(TPlanMode::pmReduced);
        flush();
    }
    TSamplingScheme *scheme(const char *ID, const char *Name)
    {
        auto *s = static_cast<TSamplingScheme *>(c1->GetSamplingSchemeList()->Add());
        s->SetUserID(QLatin1String(ID));
        s->SetText(QLatin1String(Name));
        flush();
        return s;
    }
    TSamplingPlan *plan(TSamplingScheme *Scheme, const char *ID, const char *Name, TQualityProfile *Profile)
    {
        auto *p = static_cast<TSamplingPlan *>(Scheme->GetSamplingPlanList()->Add());
        p->SetUserID(QLatin1String(ID));
        p->SetText(QLatin1String(Name));
        // Null leaves the plan without a profile, as for P0. EXPECT_TRUE is used because the
        // ASSERT macros need a function that returns void.
        if (Profile)
            EXPECT_TRUE(p->SetXQualityProfile(Profile));
        flush();
        return p;
    }
    TInspection *inspection(TSamplingPlan *Plan, const char *ID, const char *Name, TDateTime Date)
    {
        auto *i = static_cast<TInspection *>(Plan->GetInspectionList()->Add());
        i->SetUserID(QLatin1String(ID));
        i->SetText(QLatin1String(Name));
        i->SetStartDate(Date);
        flush();
        return i;
    }
    void flush() { db.List->Update(nullptr); }

    // The window over both customers, shown and active, every node expanded.
    TTestQualityWindow &open()
    {
        window = std::make_unique<TTestQualityWindow>();
        // SetCustomers() takes the address of the list, so the list is a member declared before
        // the window and outlives it.
        customers = {c1, c2};
        window->SetCustomers(&customers);
        window->ExpandAllNodes();
        window->show();
        window->activateWindow();
        // Clicks need a laid-out window on screen; on a timeout the test is marked as failed but
        // goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }
    QTreeWidget &tree() const { return *window->TreeView; }
    QTreeWidgetItem *node(const TBaseObject *Object) const { return window->FindNode(Object); }
    // Clicks the object's node, with Modifier to add it to the selection.
    void click(const TBaseObject *Object, Qt::KeyboardModifiers Modifier = Qt::NoModifier)
    {
        QTreeWidgetItem *n = node(Object);
        ASSERT_NE(n, nullptr);
        // Scrolled into view first, because the rectangle is in viewport coordinates and a click
        // outside the viewport would miss the row.
        tree().scrollToItem(n);
        const QRect row = tree().visualItemRect(n);
        QTest::mouseClick(tree().viewport(), Qt::LeftButton, Modifier, QPoint(row.left() + 40, row.center().y()));
    }
    // The captions of the node's children, in order.
    static QStringList childTexts(const QTreeWidgetItem *Node)
    {
        QStringList texts;
        for (int i = 0; i < Node->childCount(); ++i)
            texts << Node->child(i)->text(0);
        return texts;
    }
    TTestPage &page(const TClassInfo &Class) const { return *window->Page(Class); }

    // Declared first because registry takes its path from it; being destroyed last, the directory
    // outlives the database and the registry setting.
    QTemporaryDir dir;
    TEnvironmentGuard registry{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    TMapperDatabase db;
    // Optional, so the constructor can make it after RegisterUserList() and the destructor can end
    // it before the database goes.
    std::optional<TRightsScope> rights;
    TCustomer *c1 = nullptr, *c2 = nullptr;
    TQualityProfile *q1 = nullptr, *q2 = nullptr;
    TSamplingScheme *s1 = nullptr, *s2 = nullptr;
    TSamplingPlan *p1a = nullptr, *p1b = nullptr, *p0 = nullptr;
    TInspection *early = nullptr, *middle = nullptr, *late = nullptr;
    TObjectPointers customers;
    std::unique_ptr<TTestQualityWindow> window;
};

} // namespace kv::test
