// The hygiene-profile dialog over a basis set kept by memory mappers: rows per risk point, deleting
// and re-adding, columns switched off and hidden, the pick list of points, the order of the rows,
// and the relations written back.

#include "app/masterdata/FraNIRCatalogues.h"
#include "app/masterdata/FrmEditNIRProfile.h"

#include "app/components/values/GridBox.h"
#include "app/shell/bases/FormSelect.h"
#include "app/shell/bases/FrameNIRProfileRiscPoint.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/NIRImpurities.h"
#include "domain/quality/tests/QualityFixture.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <optional>

namespace kv::test {
namespace {

// The fixture builds one basis set in memory: risk points "10", "2" and "Door", impurities DU, HA
// and SP, and the profile P1 that uses all three impurities and has relations to "10" and "Door".
// Point "2" is left without a relation, so there is something to add. Tests open the dialog
// through dialog(), change rows and boxes, and after Save read the relations back from stored.
class NIRProfileDialog : public QualityTest {
protected:
    NIRProfileDialog()
    {
        for (const auto &[cls, list] : std::initializer_list<std::pair<const TClassInfo *, const TClassInfo *>>{
                 {&TNIRImpurity::StaticClassInfo(), &TNIRImpurityList::StaticClassInfo()},
                 {&TNIRRiscPoint::StaticClassInfo(), &TNIRRiscPointList::StaticClassInfo()},
                 {&TNIRHygieneProfile::StaticClassInfo(), &TNIRHygieneProfileList::StaticClassInfo()},
                 {&TNIRProfileRel::StaticClassInfo(), &TNIRProfileRelList::StaticClassInfo()}}) {
            mappers.AddProxy(*cls, list);
            registered.push_back(cls);
        }
        mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
        mappers.AddProxy(TUserNotifyer::StaticClassInfo());
        RegisterUserList();
        // The scope is held in an optional so that it can start here, after the user list is
        // registered, and still last as long as the fixture.
        rights.emplace(9);
        set = make<TBasisSet>();
        set->SetUserID(QStringLiteral("BS"));
        // The IDs are created out of order on purpose for the checks: the dialog must show "2",
        // "10", "Door", which neither creation order nor plain text order ("10" before "2") gives.
        for (const char *id : {"10", "2", "Door"}) {
            auto *p = static_cast<TNIRRiscPoint *>(set->GetNIRRiscPointList()->Add());
            p->SetUserID(QLatin1String(id));
            p->SetText(QStringLiteral("Point ") + QLatin1String(id));
            points.push_back(p);
        }
        for (const char *id : {"DU", "HA", "SP"}) {
            auto *i = static_cast<TNIRImpurity *>(set->GetNIRImpurityList()->Add());
            i->SetUserID(QLatin1String(id));
            i->SetText(QLatin1String(id));
            i->SetShortName(QStringLiteral("Short ") + QLatin1String(id));
        }
        stored = static_cast<TNIRHygieneProfile *>(set->GetNIRHygieneProfileList()->Add());
        stored->SetUserID(QStringLiteral("P1"));
        stored->SetText(QStringLiteral("Kitchen"));
        // Impurity numbers count from 1 and list positions from 0: number 1 is DU, 2 is HA and 3
        // is SP.
        for (int n = 1; n <= 3; ++n)
            stored->SetImpurity(n, set->GetNIRImpurityList()->GetItem(n - 1));
        // Relations go to "10" and "Door"; points[1], which is "2", gets none.
        for (TBaseObject *point : {points[0], points[2]}) {
            auto *rel = static_cast<TNIRProfileRel *>(stored->GetRiscPointList()->Add());
            rel->SetUserID(point->GetUserID());
            rel->SetNIRRiscPoint(point);
            // Column n gets the maximum n, so a value that lands in the wrong column shows up in
            // the checks.
            for (int n = 1; n <= 5; ++n)
                rel->SetImpurityMax(n, std::int8_t(n));
        }
    }
    // Opens a fresh dialog on the profile list, either empty in new mode or on stored. The mode is
    // set last, once basis set, list and object are in place.
    std::unique_ptr<TFormEditNIRProfile> dialog(bool New)
    {
        auto edit = std::make_unique<TFormEditNIRProfile>();
        edit->SetBasisSetAndCustomer(set, nullptr);
        edit->SetList(set->GetNIRHygieneProfileList());
        if (!New)
            edit->SetObject(stored);
        edit->SetNewMode(New);
        return edit;
    }
    // Finds a row by the ID of its risk point and gives null when the dialog has none. Deleted
    // stored rows are found too, as the dialog keeps them.
    static TFrameNIRProfileRiscPoint *rowOf(TFormEditNIRProfile &Edit, const QString &ID)
    {
        for (TFrameNIRProfileRiscPoint *row : Edit.Rows())
            if (row->RiskPointID() == ID)
                return row;
        return nullptr;
    }
    // Keeps the dialog's row order, so comparing with a list checks the sorting as well as the
    // content.
    static QStringList ids(TFormEditNIRProfile &Edit)
    {
        QStringList out;
        for (TFrameNIRProfileRiscPoint *row : Edit.Rows())
            out << row->RiskPointID();
        return out;
    }

    TBasisSet *set = nullptr;
    // Follows the order of creation: index 0 is "10", 1 is "2", 2 is "Door".
    std::vector<TBaseObject *> points;
    TNIRHygieneProfile *stored = nullptr;
    std::optional<TRightsScope> rights;
};

TEST(NIRProfileStore, RowsAreWrittenByTheirFlags)
{
    // A true first flag wins over the other two. Without it, either of the others alone is enough
    // for a write, and with none set nothing is stored.
    EXPECT_EQ(RowStoreAction(true, true, true), TRowStore::rsDelete);
    EXPECT_EQ(RowStoreAction(false, true, false), TRowStore::rsWrite);
    EXPECT_EQ(RowStoreAction(false, false, true), TRowStore::rsWrite);
    EXPECT_EQ(RowStoreAction(false, false, false), TRowStore::rsNone);
}

TEST_F(NIRProfileDialog, ANewProfileHasARowPerPointAndADeletedAddedRowGoes)
{
    auto edit = dialog(true);
    EXPECT_EQ(ids(*edit), (QStringList{"2", "10", "Door"}));
    // A QPointer turns null when its widget is destroyed, which is what the wait below looks for;
    // a plain pointer would dangle.
    QPointer<TFrameNIRProfileRiscPoint> row = rowOf(*edit, QStringLiteral("2"));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->IsAdded());
    row->DeletePressed();
    // The row may be destroyed only when events are processed, so the check runs the event loop
    // for up to two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!row, 2000);
    EXPECT_EQ(ids(*edit), (QStringList{"10", "Door"}));
}

TEST_F(NIRProfileDialog, AStoredPointDeletedHidesUntilEditModeShowsItPink)
{
    auto edit = dialog(false);
    ASSERT_EQ(ids(*edit), (QStringList{"10", "Door"}));
    EXPECT_EQ(edit->gbImpurity[2]->text(), QStringLiteral("SP"));
    EXPECT_EQ(edit->frHeader->ImpurityNames()[0], QStringLiteral("Short DU"));
    // A plain pointer is enough here, because deleting a stored row hides the widget and does not
    // destroy it.
    TFrameNIRProfileRiscPoint *door = rowOf(*edit, QStringLiteral("Door"));
    door->DeletePressed();
    // isHidden reads the row's own flag. The dialog is not shown on screen, so isVisible would be
    // false for the other rows as well.
    EXPECT_TRUE(door->isHidden());
    // The pick list offers the deleted point and the one without a row, never a visible row's.
    std::vector<TBaseObject *> offered = edit->SelectablePoints();
    EXPECT_EQ(offered, (std::vector<TBaseObject *>{points[1], points[2]}));
    edit->btnEnablility->click();
    EXPECT_FALSE(door->isHidden());
    EXPECT_EQ(door->PanelColour(), QColor(255, 223, 228));

    // The lambda takes the place of the modal pick list and runs inside SelectIndividual, so it
    // must be set before that call.
    edit->RunSelect = [](picklist::TFormSelect &Select) {
        EXPECT_EQ(Select.pnHeader->text(), QStringLiteral("Add Risc Points"));
        EXPECT_EQ(Select.ListView1->topLevelItemCount(), 2);
        Select.ListView1->topLevelItem(0)->setSelected(true); // "2"
        return int(QDialog::Accepted);
    };
    edit->SelectIndividual();
    // Added at the bottom, then sorted: "2" before "10".
    EXPECT_EQ(ids(*edit), (QStringList{"2", "10", "Door"}));
    // Edit mode was switched on before this row existed, so a row added later has to take over the
    // current mode.
    EXPECT_TRUE(rowOf(*edit, QStringLiteral("2"))->GetEditMode());
    EXPECT_EQ(rowOf(*edit, QStringLiteral("2"))->PanelColour(), TFrameNIRProfileRiscPoint::AddedColour);
}

TEST_F(NIRProfileDialog, StoringWritesSwitchedColumnsKeepsHiddenMaximaAndDeletes)
{
    auto edit = dialog(false);
    TFrameNIRProfileRiscPoint *ten = rowOf(*edit, QStringLiteral("10"));
    // ToggleColumn counts columns from 1, while the edMax and gbImpurity arrays count from 0: this
    // switches off column 2, and the next line sets the maximum of column 1.
    ten->ToggleColumn(2);
    ten->edMax[0]->setValue(9);
    // Emptying box 3 hides column 3 everywhere; the stored maxima stay.
    edit->gbImpurity[2]->setText(QString());
    EXPECT_FALSE(ten->GetColumnUsed(3));
    // isVisibleTo asks whether the box would show if its row did, which works although the dialog
    // itself is not on screen.
    EXPECT_FALSE(ten->edMax[2]->isVisibleTo(ten));
    EXPECT_TRUE(edit->frHeader->ImpurityNames()[2].isEmpty());
    edit->gbImpurity[1]->setText(QStringLiteral("NOPE"));
    EXPECT_EQ(edit->frHeader->ImpurityNames()[1], QStringLiteral("<< None existing >>"));
    // Door is deleted, brought back by AddAllAvailable and deleted again. The last state counts,
    // so Save must remove its relation and leave those of "10" and "2".
    rowOf(*edit, QStringLiteral("Door"))->DeletePressed();
    edit->AddAllAvailable(); // re-adds Door and adds 2
    rowOf(*edit, QStringLiteral("Door"))->DeletePressed();
    edit->Save();
    // Save leaves the dialog without rows, so from here on the checks read the domain objects and
    // no longer use ten.
    EXPECT_TRUE(edit->Rows().empty());

    TNIRProfileRelList *relations = stored->GetRiscPointList();
    ASSERT_EQ(relations->GetCount(), 2);
    TNIRProfileRel *rel10 = relations->GetByRiscPointID(QStringLiteral("10"));
    ASSERT_NE(rel10, nullptr);
    // Column 1 holds the typed 9, column 2 was switched off and is stored as -1, and column 3
    // keeps its 3 although its impurity was emptied.
    EXPECT_EQ((std::array{rel10->GetImpurity1Max(), rel10->GetImpurity2Max(), rel10->GetImpurity3Max()}),
              (std::array<std::int8_t, 3>{9, -1, 3}));
    EXPECT_EQ(relations->GetByRiscPointID(QStringLiteral("Door")), nullptr);
    TNIRProfileRel *rel2 = relations->GetByRiscPointID(QStringLiteral("2"));
    ASSERT_NE(rel2, nullptr);
    // A newly added point starts at maximum 0, which differs from the -1 of a column switched off.
    EXPECT_EQ(rel2->GetImpurity1Max(), 0);
    EXPECT_EQ(stored->ImpurityID(2), QString()); // an ID that names no impurity stores none
    EXPECT_EQ(stored->ImpurityID(3), QString());
    EXPECT_EQ(stored->ImpurityID(1), QStringLiteral("DU"));

    // Shown again, every relation has its row with its maxima.
    auto again = dialog(false);
    EXPECT_EQ(ids(*again), (QStringList{"2", "10"}));
    // The -1 must come back as -1 when the dialog is filled again, or a switched-off column would
    // return as a used one.
    EXPECT_EQ(rowOf(*again, QStringLiteral("10"))->GetMax(2), -1);
    EXPECT_EQ(rowOf(*again, QStringLiteral("10"))->GetMax(1), 9);
}

TEST_F(NIRProfileDialog, TheListFrameShowsTheShortNames)
{
    TFrameNIRProfileList frame;
    frame.SetBasisSetAndCustomer(set, nullptr);
    // No Reload is needed here: setting the basis set already fills the list.
    ASSERT_EQ(frame.lvList->topLevelItemCount(), 1);
    // The second impurity column shows the short name "Short HA" and not the ID "HA".
    EXPECT_EQ(frame.lvList->topLevelItem(0)->text(TFrameNIRProfileList::colImpurity1 + 1), QStringLiteral("Short HA"));
    EXPECT_EQ(frame.lvList->headerItem()->text(TFrameNIRProfileList::colImpurity1), QStringLiteral("Impurity 1"));
}

} // namespace
} // namespace kv::test
