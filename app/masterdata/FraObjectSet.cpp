/*
 * Builds the object-set browser: a drop-down picks one object set of the current kind, and five
 * tab pages show that set's lists. Kind buttons, the basis set, the set dialog and observer
 * notifications lead to ChooseSet, directly or after the drop-down is filled again. A changed
 * choice then runs through setChanged to RefreshActivePage, which hands the set's list to the
 * visible page only. The other pages keep what they last got until their tab is opened. The
 * drop-down's selection is the one record of the chosen set, so code that refills it must read
 * ChosenSet first.
 */
#include "app/masterdata/FraObjectSet.h"

#include "app/components/values/GridBox.h"
#include "app/masterdata/FraFreqProfiles.h"
#include "app/masterdata/FraMethod.h"
#include "app/masterdata/FraObjMet.h"
#include "app/masterdata/FraTables.h"
#include "app/masterdata/FrmObjectSets.h"
#include "app/masterdata/FrmSetForm.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/Observers.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/ObjectSet.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

namespace {

// The table is indexed by the kind's ordinal, which runs from 1 to 7; slot 0 is a filler, and a
// value outside that range gives an empty string. Kind 3, for example, gives the "Wall" header.
QString browserHeader(TObjectType Kind)
{
    static const char *const headers[] = {"", KV_TR_NOOP("Inventory"), "Floor_x", KV_TR_NOOP("Wall"), KV_TR_NOOP("Ceiling"),
                                          KV_TR_NOOP("Supp. Time"), KV_TR_NOOP("Window"), KV_TR_NOOP("Outdoor")};
    const int k = int(Kind);
    return k >= 1 && k <= 7 ? ResourceString(headers[k]) : QString();
}

} // namespace

TFrameObjectSet::TFrameObjectSet(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("TFrameObjectSet"));
    auto *layout = new QVBoxLayout(this);
    auto *choice = new QHBoxLayout;
    cbObjectSet = new components::TGridBox(this);
    cbObjectSet->setObjectName(QStringLiteral("cbObjectSet"));
    cbObjectSet->SetDropDownRows(15);
    edtObjectSetName = new QLineEdit(this);
    edtObjectSetName->setObjectName(QStringLiteral("edtObjectSetName"));
    edtObjectSetName->setReadOnly(true);
    btnObjectSets = new QToolButton(this);
    btnObjectSets->setObjectName(QStringLiteral("btnObjectSets"));
    btnObjectSets->setText(QStringLiteral("..."));
    btnObjectSets->setCursor(Qt::PointingHandCursor);
    btnObjectSets->setToolTip(ResourceString("Object sets"));
    choice->addWidget(new QLabel(ResourceString("Current set:"), this));
    choice->addWidget(cbObjectSet);
    choice->addWidget(edtObjectSetName, 1);
    choice->addWidget(btnObjectSets);
    layout->addLayout(choice);
    pnHeader = new QLabel(this);
    pnHeader->setObjectName(QStringLiteral("pnHeader"));
    pnHeader->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(pnHeader);

    auto *kinds = new QHBoxLayout;
    auto *group = new QButtonGroup(this);
    static const char *const names[] = {"btnInventory", "btnFloor", "btnWall", "btnCeiling", "btnSuppTime", "btnWindow",
                                        "btnOutdoor"};
    static const char *const hints[] = {KV_TR_NOOP("Inventory objects, methods, frequency models and frequencies."),
                                        KV_TR_NOOP("Floor types & methods"),
                                        KV_TR_NOOP("Wall types & methods, including wall based inventory"),
                                        KV_TR_NOOP("Ceiling types & methods, including ceiling based inventory"),
                                        KV_TR_NOOP("Supplementary Time"),
                                        KV_TR_NOOP("Window element types & methods"),
                                        KV_TR_NOOP("Outdoor element types & methods")};
    // The buttons in the order of their bar: floor first.
    static const int order[] = {1, 0, 2, 3, 5, 4, 6};
    // The numbers index names, hints and btnKinds, which all stay in kind order; only the place in
    // the bar differs. The first pass has i = 1: it makes btnFloor, stores it in btnKinds[1] and
    // gives it kind 2.
    for (int i : order) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(names[i]));
        button->setText(browserHeader(TObjectType(i + 1)));
        button->setToolTip(ResourceString(hints[i]));
        button->setCheckable(true);
        group->addButton(button);
        kinds->addWidget(button);
        btnKinds[std::size_t(i)] = button;
        const TObjectType kind = TObjectType(i + 1);
        connect(button, &QToolButton::clicked, this, [this, kind] { ShowKind(kind); });
    }
    kinds->addStretch();
    layout->addLayout(kinds);

    pcObjects = new QTabWidget(this);
    pcObjects->setObjectName(QStringLiteral("pcObjects"));
    FrameObjMet = new TFrameObjMet(pcObjects);
    // The code is only stored here. The two table pages receive it in RefreshActivePage, so a new
    // sort shows there when their page is next refreshed.
    FrameObjMet->OnSortCode = [this](int Code) { m_sortCode = Code; };
    FrameMethods = new TFrameMethod(pcObjects);
    FrameFreqProfiles = new TFrameFreqProfiles(pcObjects);
    FrameTableFreq = new TFrameTableFreq(pcObjects);
    FrameTableTime = new TFrameTableTime(pcObjects);
    pcObjects->addTab(FrameObjMet, ResourceString("Objects"));
    pcObjects->addTab(FrameMethods, ResourceString("Methods"));
    pcObjects->addTab(FrameFreqProfiles, ResourceString("Frequency Profiles"));
    pcObjects->addTab(FrameTableFreq, ResourceString("Frequency Table"));
    pcObjects->addTab(FrameTableTime, ResourceString("Time Table"));
    layout->addWidget(pcObjects, 1);

    cbObjectSet->OnChange = [this] { setChanged(); };
    // Connected after the tabs are added, because adding the first tab already emits
    // currentChanged and would refresh a page in the middle of construction.
    connect(pcObjects, &QTabWidget::currentChanged, this, [this] { RefreshActivePage(); });
    connect(btnObjectSets, &QToolButton::clicked, this, [this] {
        TFmObjectSetList list(this);
        list.SetObjectType(m_kind);
        list.exec();
        // Read after the dialog has closed, since sets deleted or changed in it may have moved the
        // choice through the observers, and before fillChoice replaces the entries.
        TObjectBaseSet *chosen = ChosenSet();
        fillChoice();
        ChooseSet(chosen);
    });
    // All seven kinds are observed throughout; objectSetUpdate drops notifications for kinds that
    // are not showing.
    for (const char *kind : {"TInventoryObjectSet", "TFloorObjectSet", "TWallObjectSet", "TCeilingObjectSet",
                             "TSuppTimeObjectSet", "TWindowObjectSet", "TOutdoorObjectSet"}) {
        auto *observer = new shell::TObserver(this);
        observer->setObjectName(QStringLiteral("ob") + QLatin1String(kind));
        observer->SetPDClassName(QLatin1String(kind));
        observer->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) { objectSetUpdate(Obj, Kind); };
        m_observers.push_back(observer);
    }
    // Comes last because it uses the buttons, the header, the drop-down and the pages made above.
    ShowKind(TObjectType::otFloor);
}

// Deleting a child QObject also takes it off its parent's list, so the observers are not deleted a
// second time with the remaining children.
TFrameObjectSet::~TFrameObjectSet()
{
    // The observers go first: no notification reaches the pages while they are destroyed.
    for (shell::TObserver *observer : m_observers)
        delete observer;
}

// Refills the drop-down with the sets of m_kind, leaving out Leaving when it is given. It does not
// restore the choice; callers select again afterwards.
void TFrameObjectSet::fillChoice(const TObjectBaseSet *Leaving)
{
    if (!Leaving) {
        TStdFunctions::FillGridBox(*cbObjectSet, GlobalObjectSetList(m_kind));
        return;
    }
    // A deleted set is still in its list while its deletion is told.
    cbObjectSet->Items().Clear();
    if (TBaseList *sets = GlobalObjectSetList(m_kind))
        for (int i = 0; i < sets->GetCount(); ++i)
            if (TBaseObject *set = sets->GetItem(i); set != Leaving)
                cbObjectSet->Items().AddObject(TStdFunctions::GetIDNameText(set), set);
    cbObjectSet->UpdateItemIndexFromText();
}

// Brings the drop-down and the pages in step with a set that was added, changed or deleted. Sets
// of another kind need no work, because ShowKind fills the list afresh when that kind is opened.
void TFrameObjectSet::objectSetUpdate(TObject *Obj, TUpdateType Kind)
{
    auto *set = dynamic_cast<TObjectBaseSet *>(Obj);
    if (!set || set->GetObjectType() != m_kind)
        return;
    // Both the set and its position are taken before fillChoice, which rebuilds the entries they
    // are read from.
    TObjectBaseSet *chosen = ChosenSet();
    const int position = cbObjectSet->GetItemIndex();
    if (Kind == TUpdateType::utDelete) {
        fillChoice(set);
        // Another set was deleted: the chosen one may have moved up a place, so it is selected by
        // object and not by its old index.
        if (set != chosen) {
            cbObjectSet->SelectObject(chosen);
            return;
        }
        // The pages showed the set's lists, which go with it.
        releasePages();
        // The deleted set's text is removed first so that it cannot match a remaining entry; then
        // the first remaining set is chosen, or none when the list is empty.
        cbObjectSet->setText(QString());
        cbObjectSet->UpdateItemIndexFromText();
        ChooseSet(cbObjectSet->Items().Count() > 0 ? dynamic_cast<TObjectBaseSet *>(cbObjectSet->Items().GetObject(0)) : nullptr);
        return;
    }
    fillChoice();
    bool listed = false;
    // The chosen set is only compared by pointer here and is used further only once found in the
    // new list. Without a chosen set the loop does not run and listed stays false.
    for (int i = 0, n = cbObjectSet->Items().Count(); i < n && chosen; ++i)
        listed = listed || cbObjectSet->Items().GetObject(i) == chosen;
    // The chosen set stays chosen (its name may have changed); without it the position is kept.
    if (listed) {
        cbObjectSet->SelectObject(chosen);
        edtObjectSetName->setText(chosen->GetText());
    } else if (position >= 0 && position < cbObjectSet->Items().Count()) {
        // With position 2 and four entries left, the third entry is chosen; a position of -1 or
        // one past the end chooses nothing.
        ChooseSet(dynamic_cast<TObjectBaseSet *>(cbObjectSet->Items().GetObject(position)));
    }
}

// Takes the lists away from all five pages, not just the visible one, because a page visited
// earlier still holds the list it was given then.
void TFrameObjectSet::releasePages()
{
    for (TFrameStdList *page : std::initializer_list<TFrameStdList *>{FrameObjMet, FrameMethods, FrameFreqProfiles,
                                                                        FrameTableFreq, FrameTableTime}) {
        page->SetList(nullptr);
        page->Reload();
    }
}

TObjectBaseSet *TFrameObjectSet::ChosenSet() const
{
    return dynamic_cast<TObjectBaseSet *>(cbObjectSet->GetSelectedObject());
}

// Kind must lie between 1 and 7, as it indexes btnKinds less one. m_kind is set first because
// fillChoice and setChanged read it. setChecked does not emit clicked, so this does not call
// itself again, and the button group releases the previous button.
void TFrameObjectSet::ShowKind(TObjectType Kind)
{
    m_kind = Kind;
    btnKinds[std::size_t(int(Kind) - 1)]->setChecked(true);
    pnHeader->setText(browserHeader(Kind));
    cbObjectSet->clear();
    fillChoice();
    ChooseSet(m_basisSet ? m_basisSet->ObjectSet(Kind) : nullptr);
}

// Setting the same basis set again returns early and so keeps a set the user picked by hand.
// Without a basis set the first listed set of the current kind is chosen; an empty list leaves
// things as they are.
void TFrameObjectSet::SetBasisSet(TBasisSet *BasisSet)
{
    if (BasisSet == m_basisSet)
        return;
    m_basisSet = BasisSet;
    if (BasisSet)
        ShowKind(m_kind);
    else if (cbObjectSet->Items().Count() > 0)
        ChooseSet(dynamic_cast<TObjectBaseSet *>(cbObjectSet->Items().GetObject(0)));
}

// Selects Set by pointer. A null set, or one not in the drop-down, clears the choice and empties
// the visible page.
void TFrameObjectSet::ChooseSet(TObjectBaseSet *Set)
{
    int index = -1;
    for (int i = 0, n = cbObjectSet->Items().Count(); i < n && Set; ++i)
        if (cbObjectSet->Items().GetObject(i) == Set)
            index = i;
    if (index < 0) {
        cbObjectSet->setText(QString());
        cbObjectSet->UpdateItemIndexFromText();
        setChanged();
        return;
    }
    // When the index already stands, setChanged is called directly so that the page is still
    // refreshed, for instance after a refill; otherwise the refresh is left to the drop-down's
    // OnChange.
    if (index == cbObjectSet->GetItemIndex())
        setChanged();
    else
        cbObjectSet->SetItemIndex(index);
}

void TFrameObjectSet::setChanged()
{
    TObjectBaseSet *set = ChosenSet();
    // Kept per kind in slot kind - 1, so floor (2) uses slot 1; an empty choice leaves the stored
    // position alone.
    if (set)
        m_positions[std::size_t(int(m_kind) - 1)] = cbObjectSet->GetItemIndex();
    edtObjectSetName->setText(set ? set->GetText() : QString());
    RefreshActivePage();
}

// Without a chosen set the page gets a null list and is reloaded all the same, so that it drops
// its old rows.
void TFrameObjectSet::RefreshActivePage()
{
    TObjectBaseSet *set = ChosenSet();
    switch (pcObjects->currentIndex()) {
    case pgObjects:
        FrameObjMet->SetList(set ? set->GetObjectList() : nullptr);
        FrameObjMet->Reload();
        break;
    case pgMethods:
        FrameMethods->SetList(set ? set->GetMethodList() : nullptr);
        FrameMethods->Reload();
        break;
    case pgFreqProfiles:
        FrameFreqProfiles->SetList(set ? set->GetFreqProfileList() : nullptr);
        FrameFreqProfiles->Reload();
        break;
    case pgFreqTable:
    case pgTimeTable: {
        // The casts give both branches one type; two different derived pointer types have no
        // common type for the conditional operator.
        TFrameTable *table = pcObjects->currentIndex() == pgFreqTable ? static_cast<TFrameTable *>(FrameTableFreq)
                                                                      : static_cast<TFrameTable *>(FrameTableTime);
        table->SetList(set ? set->GetObjectList() : nullptr);
        // Must be set before Reload, which builds the rows.
        table->SetSortCode(m_sortCode);
        table->Reload();
        break;
    }
    default:
        break;
    }
}

} // namespace kv
