// The object-set dialog, list window and picker over the global object-set lists on SQLite: a
// floor set keeps its factor within 0 … 15 and other kinds store 0, an ID is unique per kind, the
// window remembers its kind, export and print reach the test libraries with the selected set,
// and without the model-data right the dialog stays open.

#include "app/components/values/NumEdit.h"
#include "app/components/values/GridBox.h"
#include "app/masterdata/FraFreqProfiles.h"
#include "app/masterdata/FraMethod.h"
#include "app/masterdata/FraObjectSet.h"
#include "app/masterdata/FrmFreqList.h"
#include "app/masterdata/FrmObjectSets.h"
#include "app/masterdata/FrmSetForm.h"
#include "app/masterdata/MasterDataDoor.h"
#include "app/masterdata/tests/BasisModelFixture.h"
#include "app/masterdata/tests/ClipboardScene.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "persistence/libraries/DllInterface.h"
#include "app/shell/bases/FormBase.h"
#include "platform/registry/Registry.h"
#include "platform/tests/support/TestPaths.h"
#include "persistence/collector/Collector.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>

namespace kv::test {
namespace {

class ObjectSets : public BasisModelTest {
protected:
    TObjectBaseSet *find(TObjectType Kind, const char *ID)
    {
        return dynamic_cast<TObjectBaseSet *>(GlobalObjectSetList(Kind)->GetItemByID(QLatin1String(ID)));
    }
    // A new set of the kind through the frame's dialog; Factor typed as a user types it.
    void addSet(TFrameObjectSets &Frame, const char *ID, const char *Factor = nullptr)
    {
        Frame.RunModal = [ID, Factor](TSetForm &Form) {
            Form.Set_ID->setText(QLatin1String(ID));
            Form.Set_Name->setText(QStringLiteral("Set ") + QLatin1String(ID));
            if (Factor) {
                Form.neTimeDiffFactor->setFocus();
                Form.neTimeDiffFactor->selectAll();
                QTest::keyClicks(Form.neTimeDiffFactor, QLatin1String(Factor));
            }
            EXPECT_TRUE(Form.btnOK->isEnabled()) << ID;
            return int(QDialog::Accepted);
        };
        Frame.NewItem();
    }
};

TEST_F(ObjectSets, TheFactorIsAFloorSetsOwnAndIDsAreUniquePerKind)
{
    TFmObjectSetList window;
    EXPECT_EQ(window.GetObjectType(), TObjectType::otFloor);
    EXPECT_TRUE(window.btnKinds[0]->isChecked());
    addSet(*window.FrameSets, "F2", "20");
    window.SetObjectType(TObjectType::otWall);
    addSet(*window.FrameSets, "W2", "9");
    // The same ID again in the wall kind is taken, in the floor kind free.
    TSetForm again;
    again.SetList(GlobalObjectSetList(TObjectType::otWall));
    again.SetObjectType(TObjectType::otWall);
    again.Set_ID->setText(QStringLiteral("W2"));
    again.Set_Name->setText(QStringLiteral("Again"));
    EXPECT_FALSE(again.btnOK->isEnabled());
    again.SetList(GlobalObjectSetList(TObjectType::otFloor));
    EXPECT_TRUE(again.btnOK->isEnabled());

    db.List->Update(nullptr);
    logOn();
    ASSERT_NE(find(TObjectType::otFloor, "F2"), nullptr);
    EXPECT_EQ(find(TObjectType::otFloor, "F2")->GetTimeDiffFactor(), 15);
    ASSERT_NE(find(TObjectType::otWall, "W2"), nullptr);
    EXPECT_EQ(find(TObjectType::otWall, "W2")->GetTimeDiffFactor(), 0);
    EXPECT_EQ(find(TObjectType::otWall, "W2")->GetText(), QStringLiteral("Set W2"));
}

TEST_F(ObjectSets, TheWindowKeepsItsKindAndReadsOnlyKnownKinds)
{
    {
        TFmObjectSetList window;
        window.show();
        window.btnKinds[6]->click();
        EXPECT_EQ(window.GetObjectType(), TObjectType::otOutdoor);
        window.close();
    }
    {
        TFmObjectSetList next;
        next.show();
        EXPECT_EQ(next.GetObjectType(), TObjectType::otOutdoor);
        EXPECT_TRUE(next.btnKinds[6]->isChecked());
        next.close();
    }
    for (const QString &wrong : {QStringLiteral("7"), QStringLiteral("-1"), QStringLiteral("x")}) {
        {
            TRegistry registry;
            ASSERT_TRUE(registry.OpenKey(TFormBase::SettingsRoot() + QStringLiteral("\\FmObjectSetList"), true));
            if (wrong == QLatin1String("x"))
                registry.WriteString(QStringLiteral("ObjectType"), wrong);
            else
                registry.WriteInteger(QStringLiteral("ObjectType"), wrong.toInt());
        }
        TFmObjectSetList window;
        window.SetObjectType(TObjectType::otWall);
        window.show();
        EXPECT_EQ(window.GetObjectType(), TObjectType::otFloor) << wrong.toStdString();
        window.hide();
    }
}

TEST_F(ObjectSets, ExportAndPrintReachTheLibrariesWithTheSelectedSet)
{
    ASSERT_TRUE(SetLibraryFolder(BinPath(QStringLiteral("plugin-tests"))));
    TFmObjectSetList window;
    window.SetObjectType(TObjectType::otWall);
    TObjectBaseSet *wall = basisSet->ObjectSet(TObjectType::otWall);
    window.FrameSets->SelectObject(wall);
    window.UpdateActions();
    EXPECT_TRUE(window.acExport->isEnabled());
    const std::vector<TObject *> exported = window.ExportSelected();
    ASSERT_EQ(exported.size(), 2u) << "the test library appends one entry";
    EXPECT_EQ(exported[0], wall);
    EXPECT_TRUE(window.PrintSelected(true));
    window.FrameSets->ClearSelection();
    window.UpdateActions();
    EXPECT_FALSE(window.acPrint->isEnabled());
    EXPECT_FALSE(window.PrintSelected(true));
    FreeLibraryWrappers();
    SetLibraryFolder({});
}

TEST_F(ObjectSets, WithoutTheModelDataRightTheDialogStaysOpen)
{
    rights->SetLevel(1);
    TFmObjectSetList window;
    EXPECT_FALSE(window.FrameSets->btnNew->isEnabled());
    window.FrameSets->SelectObject(basisSet->ObjectSet(TObjectType::otFloor));
    window.FrameSets->UpdateActions();
    EXPECT_EQ(window.FrameSets->btnEdit->text(), QStringLiteral("Show"));
    TSetForm form;
    form.SetList(GlobalObjectSetList(TObjectType::otFloor));
    form.SetMode(TFormMode::fmUpdate);
    form.ShowSet(*basisSet->ObjectSet(TObjectType::otFloor));
    form.show();
    form.btnOK->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.result(), 0);
}

TEST_F(ObjectSets, TheWindowsEditCommandsCutAndPasteSetsWithTheModelDataRight)
{
    TScriptedPrompt prompt;
    prompt.DefaultResult = TModalResult::mrYes;
    SetPromptPort(&prompt);
    // As the program's collector does at log-on: the store tells the observers.
    db.List->OnNotifyObservers = [](TBaseObject *Obj, TUpdateType Kind) {
        TCollectorFactory::GetCollector()->NotifyObservers(Obj, Kind);
    };
    const auto restore = OnScopeExit([this] {
        db.List->OnNotifyObservers = nullptr;
        SetPromptPort(nullptr);
    });
    auto *second = static_cast<TObjectBaseSet *>(GlobalObjectSetList(TObjectType::otWall)->Add());
    second->SetUserID(QStringLiteral("WAL2"));
    db.List->Update(nullptr);
    TFmObjectSetList window;
    window.show();
    window.SetObjectType(TObjectType::otWall);
    QStringList menus;
    for (QAction *m : window.mmMain->actions())
        menus << m->text();
    EXPECT_EQ(menus, (QStringList{"&Files", "&Edit", "&View", "F&unction", "&Help"}));
    const QList<QAction *> tools = window.tbMain->actions();
    EXPECT_EQ(tools, (QList<QAction *>{window.acNew, window.acEdit, window.EditCut, window.EditCopy, window.EditPaste,
                                       window.EditDelete}));

    window.FrameSets->SelectObject(second);
    rights->SetLevel(1);
    window.UpdateActions();
    EXPECT_TRUE(window.EditCopy->isEnabled());
    EXPECT_FALSE(window.EditCut->isEnabled()) << "without the model-data right";
    EXPECT_FALSE(window.EditDelete->isEnabled());
    window.EditCutExecute();
    EXPECT_EQ(find(TObjectType::otWall, "WAL2"), second);

    rights->SetLevel(9);
    window.UpdateActions();
    EXPECT_FALSE(window.EditPaste->isEnabled()) << "nothing on the clipboard yet";
    ASSERT_TRUE(window.EditCut->isEnabled());
    window.EditCut->trigger();
    EXPECT_EQ(find(TObjectType::otWall, "WAL2"), nullptr) << "cut";
    window.UpdateActions();
    ASSERT_TRUE(window.EditPaste->isEnabled());
    window.EditPaste->trigger();
    TObjectBaseSet *pasted = find(TObjectType::otWall, "WAL2");
    ASSERT_NE(pasted, nullptr) << "pasted back";
    EXPECT_EQ(pasted->GetObjectType(), TObjectType::otWall);
    EXPECT_NE(window.FrameSets->FindItem(pasted), nullptr) << "the pasted set gets its row";
}

TEST_F(ObjectSets, ThePickerAnswersTheChosenSet)
{
    TMasterDataDoor door;
    TBaseList *walls = GlobalObjectSetList(TObjectType::otWall);
    TObjectBaseSet *wall = basisSet->ObjectSet(TObjectType::otWall);
    TFormObjectSets picker;
    picker.SetObjectType(TObjectType::otWall);
    picker.SetupAsPicker();
    EXPECT_EQ(picker.GetSelectedObject(), wall) << "the first row";
    EXPECT_TRUE(picker.FrameObjectSets->btnSelection->isVisibleTo(&picker));
    EXPECT_EQ(door.PickObjectSet(nullptr, nullptr, nullptr), nullptr);
    EXPECT_NE(walls, nullptr);
}

// The service-level page's frequency chooser: the picker lists the object set's profiles with the
// current one selected; a row clicked and "Select" pressed is the answer, Close answers none.
TEST_F(ObjectSets, TheFrequencyChooserAnswersTheProfileClickedInThePicker)
{
    TObjectBaseSet *floor = basisSet->ObjectSet(TObjectType::otFloor);
    for (const char *id : {"D1", "W1"})
        floor->GetFreqProfileList()->Add()->SetUserID(QLatin1String(id));
    db.List->Update(nullptr);
    TMasterDataDoor door;
    for (const bool select : {true, false}) {
        SCOPED_TRACE(select);
        QString shownFirst;
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, select, &shownFirst] {
            auto *picker = dynamic_cast<TFormFreqList *>(QApplication::activeModalWidget());
            if (!picker)
                return;
            poll->stop();
            poll->deleteLater();
            QTreeWidget *rows = picker->FrameFreqProfiles->lvList;
            if (QTreeWidgetItem *current = rows->currentItem())
                shownFirst = current->text(0);
            QTreeWidgetItem *w1 = rows->findItems(QStringLiteral("W1"), Qt::MatchExactly).value(0);
            ASSERT_NE(w1, nullptr);
            rows->scrollToItem(w1);
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(w1).center());
            QTest::mouseClick(select ? picker->FrameFreqProfiles->btnSelection : picker->FrameFreqProfiles->btnClose,
                              Qt::LeftButton);
        });
        poll->start(10);
        TBaseObject *chosen = nullptr;
        EXPECT_EQ(door.ChooseFrequencyProfile(floor, QStringLiteral("D1"), chosen), select);
        EXPECT_EQ(shownFirst, QStringLiteral("D1"));
        if (select) {
            ASSERT_NE(chosen, nullptr);
            EXPECT_EQ(chosen->GetUserID(), QStringLiteral("W1"));
        } else {
            EXPECT_EQ(chosen, nullptr);
        }
    }
    TBaseObject *chosen = nullptr;
    EXPECT_FALSE(door.ChooseFrequencyProfile(nullptr, QString(), chosen)) << "no object set";
}

// The standard list frame's clipboard on a stored list: a clicked row copied and pasted adds a
// copy, a cut row leaves the list and its paste brings it back, each with its row.
TEST_F(ObjectSets, TheListFramesCopyCutAndPasteGoThroughTheObjectClipboard)
{
    TClipboardScene scene(db, QStringLiteral("D2"));
    TObjectBaseSet *floor = basisSet->ObjectSet(TObjectType::otFloor);
    TFreqProfileList *profiles = floor->GetFreqProfileList();
    profiles->Add()->SetUserID(QStringLiteral("D1"));
    db.List->Update(nullptr);
    TFormFreqList window;
    window.SetProfileList(profiles);
    window.show();
    TFrameFreqProfiles &frame = *window.FrameFreqProfiles;
    const auto rowOf = [&](const QString &ID) { return frame.lvList->findItems(ID, Qt::MatchExactly).value(0); };
    const auto click = [&](const QString &ID) {
        QTreeWidgetItem *row = rowOf(ID);
        ASSERT_NE(row, nullptr) << ID.toStdString();
        QTest::mouseClick(frame.lvList->viewport(), Qt::LeftButton, {}, frame.lvList->visualItemRect(row).center());
    };
    const int before = profiles->GetCount();
    click(QStringLiteral("D1"));
    ASSERT_TRUE(frame.EditCopy1->isEnabled());
    frame.EditCopy1->trigger();
    EXPECT_TRUE(ClipboardPort().Text().startsWith(QStringLiteral("\"ZVROBJECT\"")));
    ASSERT_TRUE(frame.EditPaste1->isEnabled());
    frame.EditPaste1->trigger();
    EXPECT_EQ(profiles->GetCount(), before + 1);
    EXPECT_NE(rowOf(QStringLiteral("D2")), nullptr) << "the copy under its new ID";

    click(QStringLiteral("D1"));
    ASSERT_TRUE(frame.EditCut1->isEnabled());
    frame.EditCut1->trigger();
    EXPECT_EQ(profiles->GetCount(), before);
    frame.EditPaste1->trigger();
    EXPECT_EQ(profiles->GetCount(), before + 1);
    EXPECT_NE(profiles->GetItemByID(QStringLiteral("D1")), nullptr) << "pasted back";
    EXPECT_EQ(frame.lvList->topLevelItemCount(), before + 1);
}

TEST_F(ObjectSets, TheBrowserShowsTheBasisSetsSetOfThePressedKind)
{
    TObjectBaseSet *floor = basisSet->ObjectSet(TObjectType::otFloor);
    auto *method = static_cast<TMethod *>(floor->GetMethodList()->Add());
    method->SetUserID(QStringLiteral("WET"));
    db.List->Update(nullptr);
    TMasterDataDoor door;
    std::unique_ptr<QWidget> frame(door.CreateObjectSetFrame(nullptr));
    auto *browser = qobject_cast<TFrameObjectSet *>(frame.get());
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->btnKinds[1]->isChecked()) << "floor first";
    EXPECT_NE(browser->findChild<QTabWidget *>(QStringLiteral("pcObjects")), nullptr);
    door.SetObjectSetFrameBasisSet(*frame, basisSet);
    EXPECT_EQ(browser->ChosenSet(), floor);
    EXPECT_EQ(browser->pnHeader->text(), QStringLiteral("Floor_x"));
    browser->pcObjects->setCurrentIndex(TFrameObjectSet::pgMethods);
    ASSERT_EQ(browser->FrameMethods->lvList->topLevelItemCount(), 1);
    EXPECT_EQ(browser->FrameMethods->lvList->topLevelItem(0)->text(0), QStringLiteral("WET"));

    // Without a basis set another kind shows nothing until a set is chosen.
    door.SetObjectSetFrameBasisSet(*frame, nullptr);
    browser->btnKinds[2]->click();
    EXPECT_EQ(browser->GetKind(), TObjectType::otWall);
    EXPECT_EQ(browser->ChosenSet(), nullptr);
    EXPECT_EQ(browser->FrameMethods->lvList->topLevelItemCount(), 0);
    browser->ChooseSet(basisSet->ObjectSet(TObjectType::otWall));
    EXPECT_EQ(browser->edtObjectSetName->text(), basisSet->ObjectSet(TObjectType::otWall)->GetText());
}

} // namespace
} // namespace kv::test
