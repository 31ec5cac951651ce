// The quality-control base window offscreen over two customers stored on SQLite: the tree's nodes
// with their fonts and pictures, "Show Index", the sibling order, the observers, the pages by the
// quality-inspection right and the mark actions, driven through the tree and the pages' edits.

#include "quality/windows/tests/QualityWindowFixture.h"

#include <QAction>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace kv::test {
namespace {

using quality::nrImageIndex;
using quality::nrStateIndex;

int image(const QTreeWidgetItem *Node) { return Node->data(0, nrImageIndex).toInt(); }
int stateImage(const QTreeWidgetItem *Node) { return Node->data(0, nrStateIndex).toInt(); }

int nodeCount(QTreeWidget &Tree)
{
    int count = 0;
    for (QTreeWidgetItemIterator it(&Tree); *it; ++it)
        ++count;
    return count;
}

class QualityWindow : public TQualityWindowFixture {};

TEST_F(QualityWindow, NodesCarryTheirFontsPicturesAndMarks)
{
    open();
    ASSERT_EQ(tree().topLevelItemCount(), 2);
    EXPECT_EQ(tree().headerItem()->text(1), QStringLiteral("Status"));
    EXPECT_EQ(tree().headerItem()->text(2), QStringLiteral("Send to"));
    // A customer without schemes is still a bold root.
    QTreeWidgetItem *bare = tree().topLevelItem(1);
    EXPECT_EQ(bare, node(c2));
    EXPECT_EQ(bare->childCount(), 0);
    EXPECT_TRUE(bare->text(0).contains(QStringLiteral("C2")) || bare->text(0).contains(QStringLiteral("Beta Ltd")))
        << bare->text(0).toStdString();
    struct TLook {
        const TBaseObject *Object;
        bool Bold;
        int PointSize, Image, State;
        const char *Status;
    };
    for (const TLook &look : {TLook{c1, true, 8, 0, -1, ""}, TLook{c2, true, 8, 0, -1, ""},
                              TLook{s1, true, 7, 1, 10, "[Incl. Properties]"}, TLook{s2, true, 7, 1, -1, ""},
                              TLook{p1a, true, 7, 2, -1, ""}, TLook{early, false, 8, 5, 3, ""},
                              TLook{middle, false, 8, 8, 0, ""}, TLook{late, false, 8, 11, 1, ""}}) {
        QTreeWidgetItem *n = node(look.Object);
        ASSERT_NE(n, nullptr) << look.Object->GetUserID().toStdString();
        SCOPED_TRACE(n->text(0).toStdString());
        EXPECT_EQ(n->font(0).bold(), look.Bold);
        EXPECT_EQ(n->font(0).pointSize(), look.PointSize);
        EXPECT_EQ(image(n), look.Image);
        EXPECT_EQ(stateImage(n), look.State);
        EXPECT_EQ(n->text(1), QLatin1String(look.Status));
    }
    // Siblings come in their lists' order: schemes by identifier, inspections by date.
    EXPECT_EQ(childTexts(node(c1)), QStringList({"Offices", "Kitchens"}));
    EXPECT_EQ(childTexts(node(p1b)), QStringList({"Early round", "Middle round", "Late round"}));
    // The first node is focused and its page (the customer's) shown, disabled.
    EXPECT_EQ(tree().currentItem(), node(c1));
    ASSERT_NE(window->GetCurrentFrame(), nullptr);
    EXPECT_EQ(&window->GetCurrentFrame()->EditedClass(), &TCustomer::StaticClassInfo());
    EXPECT_TRUE(window->GetCurrentFrame()->isVisible());
    EXPECT_FALSE(window->GetCurrentFrame()->isEnabled());
    // The lookup by object finds an inspection only inside its own customer's branch.
    EXPECT_EQ(window->FindInspectionNode(late), node(late));
    tree().setCurrentItem(node(middle));
    EXPECT_EQ(window->SelectedCustomer(), c1);
    EXPECT_EQ(window->SelectedCustomerNode(), node(c1));
    // Without a list the window shows every customer of the database.
    window->SetCustomers(nullptr);
    EXPECT_EQ(tree().topLevelItemCount(), 2);
    EXPECT_NE(node(late), nullptr);
}

TEST_F(QualityWindow, InspectionPicturesFollowStateSyncPathAndFile)
{
    auto *i = static_cast<TInspection *>(p0->GetInspectionList()->Add());
    const QString file = dir.filePath(QStringLiteral("I9.dat"));
    using S = TInspectionState;
    using P = TSyncPathType;
    struct TCase {
        S State;
        P Path;
        bool FileThere, FromServer;
        TPlanMode Mode;
        int Image, State_;
    };
    for (const TCase &c : {TCase{S::sNotStarted, P::sptNone, false, false, TPlanMode::pmNormal, 3, 2},
                           TCase{S::sNotStartedCanceled, P::sptNone, false, false, TPlanMode::pmNotStarted, 3, 0},
                           TCase{S::sSendToManualInput, P::sptNone, false, false, TPlanMode::pmTightened, 4, 3},
                           TCase{S::sSendToDevice, P::sptPDA, false, false, TPlanMode::pmNormal, 8, 2},
                           TCase{S::sSendToDevice, P::sptExtraSyncFolder, false, false, TPlanMode::pmNormal, 12, 2},
                           TCase{S::sSendToDevice, P::sptSFTPSyncFolderDB, true, false, TPlanMode::pmNormal, 9, 2},
                           TCase{S::sSendToDevice, P::sptFTPSyncFolderDB, true, true, TPlanMode::pmNormal, 10, 2},
                           TCase{S::sSendToDevice, P::sptFTPSyncFolderDB, false, true, TPlanMode::pmNormal, 11, 2},
                           TCase{S::sSendToDevice, P::sptZVRCloud, false, false, TPlanMode::pmNormal, 15, 2},
                           TCase{S::sSendToDevice, P::sptZVRCloud, true, true, TPlanMode::pmNormal, 14, 2},
                           TCase{S::sSendToDevice, P::sptZVRCloud, true, false, TPlanMode::pmReduced, 13, 1},
                           TCase{S::sRejected, P::sptNone, false, false, TPlanMode::pmNormal, 6, 2},
                           TCase{S::sAcceptedWithoutInspection, P::sptNone, false, false, TPlanMode::pmNormal, 6, 2},
                           TCase{S::sAwaitingResults, P::sptNone, false, false, TPlanMode::pmNormal, 7, 2},
                           TCase{S::sReopenedForManualInput, P::sptNone, false, false, TPlanMode::pmNone, 16, 0},
                           TCase{S::sAccepted, P::sptNone, false, false, TPlanMode::pmCanceled, 8, 0}}) {
        SCOPED_TRACE(testing::Message() << int(c.State) << "/" << int(c.Path) << "/" << c.FileThere << c.FromServer);
        QFile::remove(file);
        if (c.FileThere) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        i->SetSampleState(c.State);
        i->SetSyncPathType(c.Path);
        i->SetFileNamez(file);
        i->SetBeenUpdatedFromServerFile(c.FromServer);
        i->SetActivePlanMode(c.Mode);
        EXPECT_EQ(quality::TFormMain::InspectionImageIndex(i), c.Image);
        EXPECT_EQ(quality::TFormMain::PlanModeStateIndex(i), c.State_);
    }
}

TEST_F(QualityWindow, ShowIndexPutsTheIdentifierBeforeSchemeAndPlanNamesAndFollowsTyping)
{
    open();
    window->acShowID->trigger();
    ASSERT_TRUE(window->acShowID->isChecked());
    window->ExpandAllNodes();
    EXPECT_EQ(node(s1)->text(0), QStringLiteral("S1, Offices"));
    EXPECT_EQ(node(p1b)->text(0), QStringLiteral("P1, Offices B"));
    EXPECT_EQ(node(early)->text(0), QStringLiteral("Early round"));
    EXPECT_FALSE(node(c2)->text(0).startsWith(QStringLiteral("C2, C2")));

    click(s1);
    TTestPage &scheme = page(TSamplingScheme::StaticClassInfo());
    ASSERT_TRUE(scheme.isVisible());
    EXPECT_EQ(scheme.edtName->text(), QStringLiteral("Offices"));
    EXPECT_FALSE(scheme.ButtonsVisible()) << "loading the page is no edit";
    scheme.edtName->setFocus();
    scheme.edtName->selectAll();
    for (const QChar c : QStringLiteral("Desks")) {
        QTest::keyClick(scheme.edtName, c.toLatin1());
        EXPECT_EQ(node(s1)->text(0), QStringLiteral("S1, ") + scheme.edtName->text());
    }
    EXPECT_EQ(node(s1)->text(0), QStringLiteral("S1, Desks"));
    EXPECT_TRUE(scheme.ButtonsVisible());
    EXPECT_EQ(s1->GetText(), QStringLiteral("Offices")) << "nothing is stored before OK";
    QTest::mouseClick(scheme.btnOk, Qt::LeftButton);
    EXPECT_EQ(s1->GetText(), QStringLiteral("Desks"));
    EXPECT_FALSE(scheme.ButtonsVisible());
}

TEST_F(QualityWindow, SortingOrdersPlansOfEqualIdentifiersByProfileAndInspectionsByDate)
{
    open();
    // The lists come sorted already: turn the siblings round so that the sort has work to do.
    for (QTreeWidgetItem *n : {node(c1), node(s1), node(p1b)}) {
        QList<QTreeWidgetItem *> children = n->takeChildren();
        std::reverse(children.begin(), children.end());
        n->addChildren(children);
    }
    ASSERT_EQ(childTexts(node(s1)), QStringList({"Offices B", "Offices A", "Corridors"}));
    window->SortTree();
    EXPECT_EQ(childTexts(node(c1)), QStringList({"Offices", "Kitchens"}));
    EXPECT_EQ(childTexts(node(s1)), QStringList({"Corridors", "Offices A", "Offices B"}));
    EXPECT_EQ(childTexts(node(p1b)), QStringList({"Early round", "Middle round", "Late round"}));
    // The customers keep the order they were given in.
    EXPECT_EQ(tree().topLevelItem(0), node(c1));
    EXPECT_EQ(tree().topLevelItem(1), node(c2));
}

TEST_F(QualityWindow, ObserversKeepTheTreeInStepWithTheStore)
{
    open();
    // Stored elsewhere: an inserted inspection gets its node under its plan, a renamed one its text.
    auto *added = static_cast<TInspection *>(p0->GetInspectionList()->Add());
    added->SetUserID(QStringLiteral("I4"));
    added->SetText(QStringLiteral("Added round"));
    added->SetStartDate(46100);
    flush();
    ASSERT_NE(node(added), nullptr);
    EXPECT_EQ(node(added)->parent(), node(p0));
    EXPECT_EQ(image(node(added)), 3);
    early->SetText(QStringLiteral("First round"));
    flush();
    EXPECT_EQ(node(early)->text(0), QStringLiteral("First round"));
    // A cancelled inspection shows picture 8, whatever its state.
    late->SetActivePlanMode(TPlanMode::pmCanceled);
    flush();
    window->RefreshTree(true);
    EXPECT_EQ(image(node(late)), 8);

    // Deleting a scheme takes its whole subtree, also away from the page that showed a part of it.
    click(middle);
    TTestPage &inspections = page(TInspection::StaticClassInfo());
    ASSERT_EQ(inspections.GetEditObject(), middle);
    const int before = nodeCount(tree());
    const int below = 3 + 3 + 1; // three plans, three inspections of P1 (Q2), the added one
    s1->Delete();
    flush();
    EXPECT_EQ(node(s1), nullptr);
    EXPECT_EQ(nodeCount(tree()), before - 1 - below);
    EXPECT_EQ(childTexts(node(c1)), QStringList({"Kitchens"}));
    EXPECT_EQ(inspections.GetEditObject(), nullptr);
    EXPECT_EQ(inspections.GetNode(), nullptr);
}

TEST_F(QualityWindow, SelectingAPlanStoresTheEditedSchemeFirst)
{
    open();
    click(s1);
    TTestPage &scheme = page(TSamplingScheme::StaticClassInfo());
    scheme.edtName->setFocus();
    scheme.edtName->selectAll();
    QTest::keyClicks(scheme.edtName, QStringLiteral("Open plan"));
    ASSERT_TRUE(window->PageIsEditing());
    click(p1a);
    EXPECT_EQ(s1->GetText(), QStringLiteral("Open plan"));
    flush();
    EXPECT_EQ(db.Value(QStringLiteral("SamplingScheme"), QStringLiteral("Name"), QStringLiteral("\"ID\" = ?"), {s1->GetOID()}).toString(),
              QStringLiteral("Open plan"));
    EXPECT_EQ(window->GetCurrentFrame(), &page(TSamplingPlan::StaticClassInfo()));
    EXPECT_TRUE(page(TSamplingPlan::StaticClassInfo()).isVisible());
    EXPECT_FALSE(scheme.isVisible());
    EXPECT_EQ(page(TSamplingPlan::StaticClassInfo()).edtName->text(), QStringLiteral("Offices A"));
}

TEST_F(QualityWindow, GoingToAnotherSchemeByMouseOrKeyStoresTheEditedOneAlone)
{
    open();
    node(s1)->setExpanded(false);
    click(s2);
    TTestPage &scheme = page(TSamplingScheme::StaticClassInfo());
    scheme.edtName->setFocus();
    QTest::keyClicks(scheme.edtName, QStringLiteral(" 2"));
    scheme.edtComment->setFocus();
    QTest::keyClicks(scheme.edtComment, QStringLiteral("tiled"));
    tree().setFocus();
    QTest::keyClick(&tree(), Qt::Key_Up);
    ASSERT_EQ(tree().currentItem(), node(s1));
    EXPECT_EQ(s2->GetText(), QStringLiteral("Kitchens 2"));
    EXPECT_EQ(s2->GetComment(), QStringLiteral("tiled"));
    EXPECT_EQ(s1->GetText(), QStringLiteral("Offices"));
    EXPECT_TRUE(s1->GetComment().isEmpty()) << "the scheme gone to gets nothing of the other's edits";
    EXPECT_EQ(node(s2)->text(0), QStringLiteral("Kitchens 2"));
    EXPECT_EQ(scheme.edtName->text(), QStringLiteral("Offices"));

    scheme.edtName->setFocus();
    QTest::keyClicks(scheme.edtName, QStringLiteral(" 2"));
    click(s2);
    EXPECT_EQ(s1->GetText(), QStringLiteral("Offices 2"));
    EXPECT_EQ(node(s1)->text(0), QStringLiteral("Offices 2"));
    EXPECT_EQ(s2->GetText(), QStringLiteral("Kitchens 2"));
    EXPECT_EQ(node(s2)->text(0), QStringLiteral("Kitchens 2"));
}

TEST_F(QualityWindow, OkWritesThePageIntoEverySelectedInspectionAndOnlyThose)
{
    open();
    click(middle);
    click(late, Qt::ControlModifier);
    click(p1a, Qt::ControlModifier);
    click(early, Qt::ControlModifier);
    ASSERT_EQ(tree().selectedItems().size(), 4);
    TTestPage &inspections = page(TInspection::StaticClassInfo());
    ASSERT_EQ(window->GetCurrentFrame(), &inspections);
    ASSERT_EQ(inspections.GetEditObject(), early);
    inspections.Saves.clear();
    inspections.edtComment->setFocus();
    QTest::keyClicks(inspections.edtComment, QStringLiteral("checked"));
    QTest::mouseClick(inspections.btnOk, Qt::LeftButton);

    const std::vector<std::pair<TBaseObject *, bool>> saves{{middle, true}, {late, true}, {early, false}};
    EXPECT_EQ(inspections.Saves, saves);
    EXPECT_TRUE(page(TSamplingPlan::StaticClassInfo()).Saves.empty());
    for (TInspection *i : {early, middle, late})
        EXPECT_EQ(i->GetComment(), QStringLiteral("checked")) << i->GetText().toStdString();
    EXPECT_TRUE(p1a->GetComment().isEmpty());
    // Each node keeps its own name, and the page its inspection in view.
    EXPECT_EQ(node(middle)->text(0), QStringLiteral("Middle round"));
    EXPECT_EQ(node(late)->text(0), QStringLiteral("Late round"));
    EXPECT_EQ(node(early)->text(0), QStringLiteral("Early round"));
    EXPECT_EQ(inspections.GetEditObject(), early);
    EXPECT_EQ(inspections.GetNode(), node(early));
    // A later edit thrown away shows the inspection in view again, not the last one written.
    QTest::keyClicks(inspections.edtName, QStringLiteral("x"));
    QTest::keyClick(inspections.edtName, Qt::Key_Escape);
    EXPECT_EQ(inspections.edtName->text(), QStringLiteral("Early round"));
}

TEST_F(QualityWindow, CancelDeletesANewObjectAndReloadsAnExistingOne)
{
    open();
    auto *made = static_cast<TInspection *>(p0->GetInspectionList()->Add());
    made->SetUserID(QStringLiteral("I5"));
    made->SetText(QStringLiteral("New round"));
    flush();
    const std::int32_t oid = made->GetOID();
    ASSERT_NE(node(made), nullptr);
    click(made);
    TTestPage &inspections = page(TInspection::StaticClassInfo());
    inspections.SetEditState({quality::TEditStateFlag::esNewObject});
    EXPECT_TRUE(inspections.GetIsNewObject());
    EXPECT_TRUE(inspections.ButtonsVisible());
    QTest::mouseClick(inspections.btnCancel, Qt::LeftButton);
    EXPECT_EQ(p0->GetInspectionList()->GetCount(), 0);
    EXPECT_EQ(node(made), nullptr);
    EXPECT_EQ(inspections.GetEditObject(), nullptr);
    flush();
    EXPECT_EQ(db.Count(QStringLiteral("Inspection"), QStringLiteral("\"ID\" = ?"), {oid}), 0);

    click(early);
    EXPECT_FALSE(inspections.GetEditState().Contains(quality::TEditStateFlag::esModified)) << "loading is no edit";
    inspections.edtName->setFocus();
    QTest::keyClicks(inspections.edtName, QStringLiteral("zzz"));
    EXPECT_EQ(node(early)->text(0), QStringLiteral("Early roundzzz"));
    QTest::mouseClick(inspections.btnCancel, Qt::LeftButton);
    EXPECT_EQ(inspections.edtName->text(), QStringLiteral("Early round"));
    EXPECT_EQ(node(early)->text(0), QStringLiteral("Early round"));
    EXPECT_EQ(early->GetText(), QStringLiteral("Early round"));
    EXPECT_FALSE(inspections.ButtonsVisible());
    EXPECT_NE(node(early), nullptr);
}

TEST_F(QualityWindow, MarkActionsClearMarksOfTheSelectedInspections)
{
    early->SetBeenExportedToCSV(true);
    early->SetExportedResultDateTime(46001);
    early->SetBeenPrintedResult(true);
    early->SetPrintedResultDateTime(46002);
    flush();
    open();
    EXPECT_FALSE(window->acRemoveMarkingExportedResult->isEnabled());
    click(early);
    EXPECT_TRUE(window->acRemoveMarkingExportedResult->isEnabled());
    EXPECT_TRUE(window->acRemoveMarkingPrintedResults->isEnabled());
    EXPECT_FALSE(window->acRemoveMarkingPrintedBeforeInspection->isEnabled());
    EXPECT_TRUE(window->acSetManualHiddenInspection->isEnabled());
    EXPECT_FALSE(window->acRemoveManualHiddenInspectionFlag->isEnabled());
    window->acRemoveMarkingExportedResult->trigger();
    window->acRemoveMarkingPrintedResults->trigger();
    window->acSetManualHiddenInspection->trigger();
    EXPECT_FALSE(early->GetBeenExportedToCSV());
    EXPECT_EQ(early->GetExportedResultDateTime(), 0);
    EXPECT_FALSE(early->GetBeenPrintedResult());
    EXPECT_EQ(early->GetPrintedResultDateTime(), 0);
    EXPECT_TRUE(early->GetBeenHidden());
    EXPECT_TRUE(window->acRemoveManualHiddenInspectionFlag->isEnabled());
    window->acRemoveManualHiddenInspectionFlag->trigger();
    EXPECT_FALSE(early->GetBeenHidden());

    // Every expanded inspection, and nothing else.
    node(s2)->setExpanded(false);
    node(p1a)->setExpanded(false);
    window->acSelectAllExpandedInspections->trigger();
    QStringList selected;
    for (QTreeWidgetItem *n : tree().selectedItems())
        selected << n->text(0);
    selected.sort();
    EXPECT_EQ(selected, QStringList({"Early round", "Late round", "Middle round"}));
}

TEST_F(QualityWindow, TheTitleSwitchIsKeptPerUserAndTheDataViewCentres)
{
    open();
    window->resize(900, 700);
    window->ActionCenter->trigger();
    QWidget *area = window->ScrollBox->viewport();
    EXPECT_EQ(window->PageControl->x(), std::max(8, (area->width() - window->PageControl->width()) / 2));
    EXPECT_GT(window->PageControl->x(), 8);
    window->ActionCenter->trigger();
    EXPECT_EQ(window->PageControl->pos(), QPoint(8, 16));

    window->ActionShowTitle->trigger();
    EXPECT_TRUE(window->TitlesShown);
    window->close();
    window.reset();
    open();
    EXPECT_TRUE(window->ActionShowTitle->isChecked());
    EXPECT_TRUE(window->TitlesShown);
}

class QualityWindowReadOnly : public TQualityWindowFixture {
protected:
    QualityWindowReadOnly() : TQualityWindowFixture(3) {}
};

TEST_F(QualityWindowReadOnly, PagesAreDisabledAndTheMarksStay)
{
    early->SetBeenExportedToCSV(true);
    early->SetExportedResultDateTime(46001);
    flush();
    open();
    for (const TClassInfo *c : {&TSamplingScheme::StaticClassInfo(), &TSamplingPlan::StaticClassInfo(),
                                &TInspection::StaticClassInfo(), &TCustomer::StaticClassInfo()})
        EXPECT_FALSE(page(*c).isEnabled()) << c->ClassName.toStdString();
    click(early);
    EXPECT_TRUE(page(TInspection::StaticClassInfo()).isVisible());
    // The action is offered by the selection, yet its execute step asks for the right again.
    ASSERT_TRUE(window->acRemoveMarkingExportedResult->isEnabled());
    window->acRemoveMarkingExportedResult->trigger();
    window->acSetManualHiddenInspection->trigger();
    EXPECT_TRUE(early->GetBeenExportedToCSV());
    EXPECT_EQ(early->GetExportedResultDateTime(), 46001);
    EXPECT_FALSE(early->GetBeenHidden());
}

TEST_F(QualityWindow, WithTheRightTheObjectPagesAreEnabledButNeverTheCustomerPage)
{
    open();
    for (const TClassInfo *c : {&TSamplingScheme::StaticClassInfo(), &TSamplingPlan::StaticClassInfo(),
                                &TInspection::StaticClassInfo()})
        EXPECT_TRUE(page(*c).isEnabled()) << c->ClassName.toStdString();
    EXPECT_FALSE(page(TCustomer::StaticClassInfo()).isEnabled());
}

} // namespace
} // namespace kv::test
