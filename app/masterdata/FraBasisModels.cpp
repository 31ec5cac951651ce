/*
 * Lists the basis models of one basis set with their relations, times and room usage, and runs the
 * commands that create, edit and batch-change them. FillList fixes the area unit and opens the
 * usage collection, then rows go through AddListItem into setRow, which also refreshes single rows
 * after a change. The editor commands keep one form open over several models and store into a
 * model only after the dialog is accepted and the right to write is confirmed. Batch commands work
 * on a snapshot of the selected rows. The chart mode and the customer decide which columns are
 * visible and what the usage figures refer to.
 */
#include "app/masterdata/FraBasisModels.h"

#include "app/calc/UCalcModel.h"
#include "app/masterdata/FrmBasisModel.h"
#include "app/masterdata/FrmBasisModels.h"
#include "app/masterdata/FrmRecalcBasisModels.h"
#include "app/masterdata/FrmReplace.h"
#include "app/masterdata/UsageColumns.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/bases/SummaryChart.h"
#include "domain/core/LookupScope.h"
#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/planning/TimeCosts.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

namespace kv {

namespace {

// Header texts in column order: the position in this array is the column index, so a new caption
// has to go in at the same place as its column constant.
constexpr const char *kCaptions[] = {KV_TR_NOOP("ID"), KV_TR_NOOP("Name"), KV_TR_NOOP("Type"), KV_TR_NOOP("Area"),
                                     KV_TR_NOOP("Pgm P1"), KV_TR_NOOP("Pgm P2"), KV_TR_NOOP("Pgm P3"), KV_TR_NOOP("Room Grp."),
                                     KV_TR_NOOP("Serv.profile"), KV_TR_NOOP("Qual.profile"), KV_TR_NOOP("Hygienic RT"),
                                     KV_TR_NOOP("NIR (1)"), KV_TR_NOOP("NIR (2)"), KV_TR_NOOP("NIR (3)"), KV_TR_NOOP("T.P1"),
                                     KV_TR_NOOP("T.P1t"), KV_TR_NOOP("T.P2"), KV_TR_NOOP("T.P2t"), KV_TR_NOOP("T.P3"),
                                     KV_TR_NOOP("T.P3t"), KV_TR_NOOP("Total Rooms"), KV_TR_NOOP("Total Area"),
                                     KV_TR_NOOP("Active Rooms"), KV_TR_NOOP("Active Area"), KV_TR_NOOP("Inactive Rooms"),
                                     KV_TR_NOOP("Inactive Area")};
// Checks the number of captions only. Two captions in swapped places still compile and end up over
// the wrong columns.
static_assert(std::size(kCaptions) == TFrameBasisModels::ColumnCount);

// Runs parallel to the six time columns that start at colTP1. Index 2, for example, is ptPeriod2
// and fills colTP1 + 2, the column headed "T.P2".
constexpr TPeriodType kSumPeriods[] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod1Trim, TPeriodType::ptPeriod2,
                                       TPeriodType::ptPeriod2Trim, TPeriodType::ptPeriod3, TPeriodType::ptPeriod3Trim};

// A missing relation gives an empty text, so callers can pass a null pointer straight through and
// the cell stays blank.
QString idOf(const TBaseObject *Obj) { return Obj ? Obj->GetUserID() : QString(); }

// Without an active user or without settings the answer is false, and NewItem then stops after one
// model.
bool autoCreate()
{
    const TUser *user = TUserList::GetActiveUser();
    return user && user->GetSettings() && user->GetSettings()->GetAutoCreate();
}

// The confirmation of one of several models: Yes, No, Cancel, Yes to All.
TModalResult askEach(const QString &Text)
{
    return MessageDlg(Text, TMsgDlgType::mtConfirmation,
                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbYesToAll});
}

const QString kCRLF = QStringLiteral("\r\n");

} // namespace

// Commands are built first, then hung into the two popup menus. updateActions comes last because
// it touches the actions and submenus created above it.
TFrameBasisModels::TFrameBasisModels(QWidget *Parent) : TFrameStdList(QStringLiteral("FrameBasisModels"), Parent)
{
    setObjectName(QStringLiteral("FrameBasisModels"));
    obGen->SetPDClassName(QStringLiteral("TBasisModel"));
    lvList->setColumnCount(ColumnCount);
    QStringList captions;
    for (const char *c : kCaptions)
        captions << ResourceString(c);
    lvList->setHeaderLabels(captions);
    // The batch commands depend on several rows being selectable at once.
    lvList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetHideHeader(true);
    SetWriteArea(TRightArea::raModelData);
    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete});
    // The chart's copy carries a drawing beside the picture.
    ChartSumming->SetCopiesDrawing(true);
    // The editor, picker, replace and recalculation dialogs are run through this member, so how a
    // dialog is run can be exchanged in one place. A replacement has to return a QDialog result
    // code, because callers compare it with QDialog::Accepted.
    RunModal = [](QDialog &Dialog) { return Dialog.exec(); };

    // The frame is the parent of each action and so owns it. The object name is the untranslated
    // handle, while the caption goes through the resource texts.
    const auto action = [this](const char *Name, const char *Caption) {
        auto *a = new QAction(ResourceString(Caption), this);
        a->setObjectName(QLatin1String(Name));
        return a;
    };
    acRecalculate = action("acRecalculate", KV_TR_NOOP("Recalculate"));
    acCopyObjectDetails = action("acCopyObjectDetails", KV_TR_NOOP("Copy Object Details From Another Basismodel"));
    acRemoveDuplicates = action("acRemoveDuplicates", KV_TR_NOOP("Remove Object Duplicates From Selected BasisModel(s)"));
    acReplace = action("acReplace", KV_TR_NOOP("Replace Object(s) Type Relation(s)"));
    acReadToFile = action("acReadToFile", KV_TR_NOOP("Read To File"));
    acConvertFromFile = action("acConvertFromFile", KV_TR_NOOP("Convert From File"));
    connect(acRecalculate, &QAction::triggered, this, &TFrameBasisModels::Recalculate);
    connect(acCopyObjectDetails, &QAction::triggered, this, &TFrameBasisModels::CopyObjectDetails);
    connect(acRemoveDuplicates, &QAction::triggered, this, &TFrameBasisModels::RemoveObjectDuplicates);
    connect(acReplace, &QAction::triggered, this, &TFrameBasisModels::ReplaceObjectReferences);
    const auto menu = [this](const char *Name, const char *Caption) {
        auto *m = new QMenu(ResourceString(Caption), this);
        m->setObjectName(QLatin1String(Name));
        return m;
    };
    miSetHygienicRoomType = menu("miSetHygienicRoomType", KV_TR_NOOP("Set Hygienic Room Type For Selected Basismodel(s)"));
    miSetRoomGroup = menu("miSetRoomGroup", KV_TR_NOOP("Set Room Group For Selected Basismodel(s)"));
    miSetNIRProfile[0] = menu("miSetNIRPrimary", KV_TR_NOOP("Set NIR (Primary) Profile For Selected Basismodel(s)"));
    miSetNIRProfile[1] = menu("miSetNIRSecondary", KV_TR_NOOP("Set NIR (Secondary) Profile For Selected Basismodel(s)"));
    miSetNIRProfile[2] = menu("miSetNIRTertiary", KV_TR_NOOP("Set NIR (Tertiary) Profile For Selected Basismodel(s)"));
    miSetAdditionalRequirement =
        menu("miSetAdditionalRequirement", KV_TR_NOOP("Set Additional Requirements Connection For Selected Basismodel(s)"));

    pmStd->addSeparator();
    pmStd->addAction(acRecalculate);
    pmStd->addSeparator();
    pmStd->addMenu(miSetHygienicRoomType);
    pmStd->addMenu(miSetRoomGroup);
    pmStd->addSeparator();
    for (QMenu *m : miSetNIRProfile)
        pmStd->addMenu(m);
    pmStd->addSeparator();
    pmStd->addAction(acCopyObjectDetails);
    // The submenus are filled just before they are shown, because their entries hold pointers to
    // the objects listed at that moment. Enabling is renewed at the same time, so a changed right
    // to write is seen even if the selection stayed the same.
    connect(pmStd, &QMenu::aboutToShow, this, [this] {
        rebuildAssignMenus();
        updateActions();
    });

    pmDeveloper = menu("pmDeveloper", KV_TR_NOOP("Dev. options"));
    pmDeveloper->addAction(acRemoveDuplicates);
    pmDeveloper->addMenu(miSetAdditionalRequirement);
    pmDeveloper->addSeparator();
    pmDeveloper->addAction(acReplace);
    pmDeveloper->addSeparator();
    pmDeveloper->addAction(acReadToFile);
    pmDeveloper->addAction(acConvertFromFile);
    connect(pmDeveloper, &QMenu::aboutToShow, this, [this] {
        rebuildDeveloperMenu();
        updateActions();
    });
    // Beside the button panel, not inside it: the panel is only as tall as its buttons.
    btnDevOptions = new QToolButton(pnBack);
    btnDevOptions->setObjectName(QStringLiteral("btnDevOptions"));
    btnDevOptions->setText(ResourceString("Dev. options"));
    btnDevOptions->setToolTip(ResourceString("Developer related options"));
    connect(btnDevOptions, &QToolButton::clicked, this, [this] { pmDeveloper->popup(QCursor::pos()); });
    // The panel changes size with its set of buttons and moves when the frame is resized.
    pnButtons->installEventFilter(this);
    // Gives the button its first position. Later moves come from eventFilter.
    placeDevOptions();
    connect(lvList, &QTreeWidget::itemSelectionChanged, this, &TFrameBasisModels::updateActions);
    applyColumnWidths();
    updateActions();
}

// The event is only observed. It goes on to the base class in either case, so the panel still
// handles its own resize and move.
bool TFrameBasisModels::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == pnButtons && (Event->type() == QEvent::Resize || Event->type() == QEvent::Move))
        placeDevOptions();
    return TFrameStdList::eventFilter(Watched, Event);
}

// Both coordinates are relative to pnBack, the button's parent. With the panel at x 10, y 400 and
// height 30, and btnNew at x 4 inside it, the button lands at 14, 437.
void TFrameBasisModels::placeDevOptions()
{
    // 7 pixels below the button panel, in line with its buttons.
    btnDevOptions->move(pnButtons->x() + btnNew->x(), pnButtons->y() + pnButtons->height() + 7);
}

// The basis set is not stored but derived from the owner of the current list, so the two cannot
// drift apart. The result is null without a list or when the owner is of another type, and callers
// have to allow for that.
TBasisSet *TFrameBasisModels::GetBasisSet() const
{
    return GetList() ? dynamic_cast<TBasisSet *>(GetList()->GetOwner()) : nullptr;
}

// The list is set first so that a reload started by SetCustomer already reads the new one.
void TFrameBasisModels::SetBasisSetAndCustomer(TBasisSet *BasisSet, TCustomer *Customer)
{
    SetList(BasisSet ? BasisSet->GetBasisModelList() : nullptr);
    // Has to be compared before SetCustomer overwrites m_customer. SetCustomer returns early for
    // the same customer, so the reload for a new list is then done here, and a changed customer
    // does not cause a second one.
    const bool changed = Customer != m_customer;
    SetCustomer(Customer);
    if (!changed)
        Reload();
}

// Setting the same customer again costs nothing. For another customer the chart is emptied first,
// since its slices belong to the previous one, and the rows are reloaded only if a list with an
// owner is there to read.
void TFrameBasisModels::SetCustomer(TCustomer *Customer)
{
    if (Customer == m_customer)
        return;
    ChartSumming->Clear();
    m_customer = Customer;
    if (GetList() && GetList()->GetOwner())
        Reload();
}

void TFrameBasisModels::updateActions()
{
    const bool selected = GetSelectedCount() > 0;
    // Every command here writes: without the right it is off.
    const bool writes = selected && MayWrite();
    for (QAction *a : {acRecalculate, acCopyObjectDetails, acRemoveDuplicates})
        a->setEnabled(writes);
    for (QMenu *m : {miSetHygienicRoomType, miSetRoomGroup, miSetAdditionalRequirement})
        m->setEnabled(writes);
    for (QMenu *m : miSetNIRProfile)
        m->setEnabled(writes);
    // Replacing works on the whole list, so it needs a list but no selection.
    acReplace->setEnabled(MayWrite() && GetList());
    acReadToFile->setEnabled(false);
    acConvertFromFile->setEnabled(false);
}

// Refills the six assign submenus from the current basis set and the global hygienic room types.
// Without a basis set the room group and NIR submenus are left empty.
void TFrameBasisModels::rebuildAssignMenus()
{
    // The list is passed as a function so that fetching it happens inside the try block, where a
    // failure empties this one menu and leaves the others to be filled. A null list simply gives
    // no entries.
    const auto fill = [](QMenu *Menu, const std::function<TBaseList *()> &ListOf,
                         const std::function<void(TBaseObject *)> &Assign) {
        // Clearing also deletes the actions the menu created itself, and with them the connections
        // that hold pointers to the previous objects.
        Menu->clear();
        try {
            TBaseList *List = ListOf();
            for (int i = 0; List && i < List->GetCount(); ++i) {
                TBaseObject *object = List->GetItem(i);
                QAction *a = Menu->addAction(object->GetUserID() + QStringLiteral(": ") + object->GetText());
                a->setData(i);
                // Assign and the object pointer are captured by value, because the parameters and
                // locals of this function are gone when the entry is clicked.
                QObject::connect(a, &QAction::triggered, Menu, [Assign, object] { Assign(object); });
            }
        } catch (const std::exception &) {
            // A list that cannot be read offers nothing to assign.
            Menu->clear();
        }
    };
    TBasisSet *set = GetBasisSet();
    // The static_cast in each handler is unchecked and relies on the list holding objects of
    // exactly that kind. List and cast have to be changed together.
    fill(miSetHygienicRoomType, [] { return TPDList::GetInstance()->GetList(TGlobalListKind::glHygienicRoomType); },
         [this](TBaseObject *O) { AssignHygienicRoomType(static_cast<THygienicRoomType *>(O)); });
    fill(miSetRoomGroup, [set]() -> TBaseList * { return set ? set->GetRoomGrpList() : nullptr; },
         [this](TBaseObject *O) { AssignRoomGroup(static_cast<TRoomGrp *>(O)); });
    // rank is captured by value, so each submenu keeps its own number: 0 primary, 1 secondary, 2
    // tertiary.
    for (int rank = 0; rank < 3; ++rank)
        fill(miSetNIRProfile[std::size_t(rank)], [set]() -> TBaseList * { return set ? set->GetNIRHygieneProfileList() : nullptr; },
             [this, rank](TBaseObject *O) { AssignNIRProfile(rank, static_cast<TNIRHygieneProfile *>(O)); });
}

void TFrameBasisModels::rebuildDeveloperMenu()
{
    miSetAdditionalRequirement->clear();
    TBasisSet *set = GetBasisSet();
    // What a basis model's connection to an additional requirement should be is not settled:
    // the entries are offered and change nothing.
    try {
        TBaseList *list = set ? set->GetAdditionalRequirementList() : nullptr;
        for (int i = 0; list && i < list->GetCount(); ++i)
            miSetAdditionalRequirement->addAction(list->GetItem(i)->GetUserID() + QStringLiteral(": ") + list->GetItem(i)->GetText())
                ->setData(i);
    } catch (const std::exception &) {
        miSetAdditionalRequirement->clear();
    }
}

// --- rows --------------------------------------------------------------------------------------

QString TFrameBasisModels::GetCalcMarkers(TBasisModel &Model)
{
    // Markers are joined with a slash, which the first one already contains. A model with COAB set
    // and a non-zero simple calculation value gives "m/SF/" followed by the simple calculation
    // character.
    QStringList markers;
    if (Model.GetCOAB())
        markers << QStringLiteral("m/SF");
    // Stops at the first non-zero value. A null Info ends the loop at once and counts as having no
    // values.
    const auto hasValues = [](const kv::TAltCalcInfo *Info) {
        for (int v = 0; Info && v < kv::TAltCalcInfo::ValueCount; ++v)
            if (Info->GetValue(kv::TAltCalcInfo::TValue(v)) != 0)
                return true;
        return false;
    };
    // The flag alone is not enough: an area calculation whose values are all zero gets no marker.
    // The simple calculation below follows the same rule, whereas COAB above depends on its flag
    // only.
    if (Model.GetCABT() && hasValues(Model.GetAreaCalcInfo()))
        markers << ResourceString("_Char_Calculation_Area");
    if (Model.GetCSBT() && hasValues(Model.GetSimpleCalcInfo()))
        markers << ResourceString("_Char_Calculation_Simple");
    return markers.join(QLatin1Char('/'));
}

// Named levels put the markers in brackets after the level text, as in "Building (m/SF)". A
// country shows the bare markers "m/SF", and the remaining levels, rooms among them, show "(m/SF)"
// or nothing when there are no markers.
QString TFrameBasisModels::GetTypeText(TBasisModel &Model)
{
    const QString markers = GetCalcMarkers(Model);
    const auto with = [&](const QString &Type) {
        return markers.isEmpty() ? Type : Type + QStringLiteral(" (") + markers + QLatin1Char(')');
    };
    switch (Model.GetLevelType()) {
    case TLevelType::ltCustomer:
        return with(ResourceString("Customer"));
    case TLevelType::ltBuilding:
        return with(ResourceString("Building"));
    case TLevelType::ltFloor:
        return with(ResourceString("Floor_x"));
    case TLevelType::ltCountry:
        return markers;
    default:
        return markers.isEmpty() ? QString() : QLatin1Char('(') + markers + QLatin1Char(')');
    }
}

// Each level owns a pair of numbers, the even one for a model without a comment and the odd one
// for a model with a comment. A floor with a comment gives 2 + 1 = 3. Other levels give -1,
// meaning no image. setRow relies on this even and odd split.
int TFrameBasisModels::GetImageIndex(TBasisModel &Model)
{
    int base = -1;
    switch (Model.GetLevelType()) {
    case TLevelType::ltRoom: base = 0; break;
    case TLevelType::ltFloor: base = 2; break;
    case TLevelType::ltBuilding: base = 4; break;
    case TLevelType::ltCustomer: base = 6; break;
    default: return -1;
    }
    return base + (Model.GetComment().isEmpty() ? 0 : 1);
}

void TFrameBasisModels::FillList()
{
    const TDMTimeFormats *formats = DMTimeFormats();
    // Kept in a member so that rows refreshed later use the same unit as the header written on the
    // next line. Without time formats both fall back to square metres.
    m_areaUnit = formats ? formats->AreaEditAs.GetEnterAs() : TEnterAs::eaM2;
    lvList->headerItem()->setText(colArea, ResourceString("Area (%1)").arg(formats ? formats->GetAreaUnitText() : QStringLiteral("m²")));
    // The usage columns of all rows come from one walk over the customer's rooms.
    TLookupScope scope;
    m_usage.BeginFill();
    // Ends the collection even if filling throws. It is declared after the lookup scope and
    // therefore runs before that scope closes.
    const auto done = OnScopeExit([this] { m_usage.EndFill(); });
    TFrameStdList::FillList();
}

// Returns null, and adds no row, for objects that are not basis models and for models outside the
// level filter. ltNone switches the filter off.
QTreeWidgetItem *TFrameBasisModels::AddListItem(TBaseObject *Obj)
{
    auto *model = dynamic_cast<TBasisModel *>(Obj);
    if (!model || (m_levelTypeFilter != TLevelType::ltNone && model->GetLevelType() != m_levelTypeFilter))
        return nullptr;
    QTreeWidgetItem *item = TFrameStdList::AddListItem(Obj);
    setRow(item, *model);
    // A slice needs a customer whose rooms can be counted, so without one the rows appear but the
    // chart gets nothing.
    if (GetShowChart() && m_customer)
        AddUsageSlice(*this, *model, m_usage.Of(m_customer, *model));
    return item;
}

// A model without a row, for example one held back by the level filter, is passed over here. The
// null check on FindItem matters because batch and editor commands call this for whatever model
// they changed.
void TFrameBasisModels::UpdateListItem(TBaseObject *Obj)
{
    TFrameStdList::UpdateListItem(Obj);
    if (QTreeWidgetItem *item = FindItem(Obj))
        if (auto *model = dynamic_cast<TBasisModel *>(Obj))
            setRow(item, *model);
}

// Fills the columns this frame adds to the base row. The loops add an offset to the first column
// of a group, so the columns of a group must stay next to each other and in period or rank order.
void TFrameBasisModels::setRow(QTreeWidgetItem *Item, TBasisModel &Model)
{
    const TDMTimeFormats *formats = DMTimeFormats();
    Item->setText(colType, GetTypeText(Model));
    Item->setText(colArea, QString::number(TDMTimeFormats::AreaToUnit(m_areaUnit, Model.GetArea()), 'f', 2));
    TProgramInfo *program = Model.GetProgramInfo();
    const TPeriodType periods[] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
    for (int p = 0; p < 3; ++p)
        Item->setText(colPgmP1 + p, program ? program->GetProgramCode(periods[p]) : QString());
    // Service and quality profile are both reached through the service info, so without one both
    // cells are blank.
    TServiceInfo *service = Model.GetServiceInfo();
    Item->setText(colRoomGrp, idOf(Model.GetRoomGrp()));
    Item->setText(colServProfile, service ? idOf(service->GetServiceProfile()) : QString());
    Item->setText(colQualProfile, service ? idOf(service->GetQualityProfile()) : QString());
    Item->setText(colHygienicRT, idOf(Model.GetHygienicRoomType()));
    for (int n = 0; n < 3; ++n)
        Item->setText(colNIR1 + n, idOf(Model.GetNIRProfile(n)));
    TBasisModelSumList *sums = Model.GetSumList();
    for (int s = 0; s < 6; ++s) {
        // A model without sums shows zero times instead of leaving text from an earlier state in
        // the cells.
        const double time = sums ? sums->GetTime(TObjectType::otAllObjects, TWorkType::wtAllTypes, kSumPeriods[s]) : 0.0;
        Item->setText(colTP1 + s, formats ? formats->FormatTime(7, kSumPeriods[s], time) : QString::number(time, 'f', 2));
    }
    // The usage figures are only asked for while their columns are visible.
    if (GetShowChart())
        ShowUsageColumns(*Item, colTotalRooms, m_usage.Of(m_customer, Model));
    const int image = GetImageIndex(Model);
    Item->setData(0, ImageRole, image);
    // The negative case has to be tested first: -1 % 2 is -1 in C++, which counts as true and
    // would give a row without an image the icon meant for models with a comment.
    Item->setIcon(0, image < 0 ? QIcon()
                               : QApplication::style()->standardIcon(image % 2 ? QStyle::SP_FileDialogDetailedView
                                                                               : QStyle::SP_FileIcon));
}

// The base class has to take the new value first, because applyColumnWidths reads it back through
// GetShowChart.
void TFrameBasisModels::SetShowChart(bool Value)
{
    TFrameStdList::SetShowChart(Value);
    applyColumnWidths();
}

void TFrameBasisModels::applyColumnWidths()
{
    // The modes swap two column groups: colArea to colTP3t in the list, colTotalRooms to
    // colInactiveArea beside the chart. In the closing loop a column is hidden when both sides are
    // equal. With the chart on, colArea gives true == true and disappears, while colTotalRooms
    // gives true == false and stays. Columns before colArea are not touched by that loop.
    const bool chart = GetShowChart();
    const auto widths = [this](int From, int To, int Width) {
        for (int c = From; c <= To; ++c)
            lvList->setColumnWidth(c, Width);
    };
    lvList->setColumnWidth(colID, 75);
    lvList->setColumnWidth(colName, 175);
    if (chart) {
        widths(colArea, colTP3t, 0);
        widths(colTotalRooms, colInactiveArea, 80);
    } else {
        widths(colArea, colArea, 80);
        widths(colPgmP1, colPgmP3, 50);
        widths(colRoomGrp, colHygienicRT, 75);
        widths(colNIR1, colTP3t, 50);
        widths(colTotalRooms, colInactiveArea, 0);
    }
    // Columns of width 0 take no room at all.
    for (int c = colArea; c < ColumnCount; ++c)
        lvList->setColumnHidden(c, chart == (c <= colTP3t));
}

// --- editing ---------------------------------------------------------------------------------------

std::unique_ptr<TBasisModelForm> TFrameBasisModels::newEditor(TFormMode Mode)
{
    // Both adding and editing get their form here, so OnEditorCreated sees each one before a model
    // is loaded into it. The caller owns the form.
    auto editor = std::make_unique<TBasisModelForm>(this, GetBasisSet(), Mode);
    if (OnEditorCreated)
        OnEditorCreated(*editor);
    return editor;
}

// With automatic creation on, the same form is cleared and offered again after each stored model.
// The loop ends on cancel, when the right to write is gone, when no object could be added, or
// after one model if automatic creation is off.
void TFrameBasisModels::NewItem()
{
    TBaseList *list = GetList();
    if (!list || !MayWrite())
        return;
    std::unique_ptr<TBasisModelForm> editor = newEditor(TFormMode::fmAdd);
    for (;;) {
        editor->ClearFields();
        editor->CalcModel().SetCalcOnChange(true);
        // The right is asked for again because it may have changed while the dialog was open. The
        // object is created only after this point, so a cancelled dialog leaves no empty model in
        // the list.
        if (RunModal(*editor) != QDialog::Accepted || !MayWrite())
            return;
        auto *model = static_cast<TBasisModel *>(PD->AddNewObject(*list));
        if (!model)
            return;
        editor->StoreBasisModel(model);
        calc::TCalcModel &calc = editor->CalcModel();
        // The new model gets its identity only when it is added, so the calculation's owner is set
        // here, before its elements are stored.
        calc.GetOwnerDBs().SetOwnerID(TDBType::dbBasisModel, model->GetOID());
        calc.StoreElementsInBasisModel(*model);
        calc.StoreSumsInBasisModel(model);
        MarkAdded();
        // Adding the object may already have produced a row. Looking first avoids showing the
        // model twice.
        if (!FindItem(model))
            AddListItem(model);
        else
            UpdateListItem(model);
        SelectObject(model);
        model->Update();
        if (!autoCreate())
            return;
    }
}

void TFrameBasisModels::EditItem()
{
    // The current row can differ from the selected one in an extended selection, so it is used
    // only if it is selected itself. Otherwise the row of the selected object is taken.
    QTreeWidgetItem *row = lvList->currentItem();
    if (!row || !row->isSelected())
        row = FindItem(GetSelectedItem());
    if (!row)
        return;
    TBusyCursor busy;
    std::unique_ptr<TBasisModelForm> editor = newEditor(TFormMode::fmUpdate);
    EditBasisModel(*editor, row, 0);
}

void TFrameBasisModels::EditSelectedAreaSimpleCalc()
{
    QTreeWidgetItem *row = FindItem(GetSelectedItem());
    if (!row)
        return;
    TBusyCursor busy;
    std::unique_ptr<TBasisModelForm> editor = newEditor(TFormMode::fmUpdate);
    // Works like EditItem but opens the form on the simple area calculation page.
    EditBasisModel(*editor, row, TBasisModelForm::pgAreaSimple);
}

// Edits one model after another in the same form. After an accepted dialog, NavigateRequest 1
// leads to the row below and 2 to the row above, and other values end the loop. Cancel ends it too
// and leaves the model shown last unstored. Page 0 means that no page is selected explicitly.
void TFrameBasisModels::EditBasisModel(TBasisModelForm &Editor, QTreeWidgetItem *Row, int Page)
{
    while (Row) {
        auto *model = dynamic_cast<TBasisModel *>(ObjectOf(Row));
        if (!model)
            return;
        calc::TCalcModel &calc = Editor.CalcModel();
        // The calculation still holds the previous model when the user has moved on, so it is
        // emptied and given its basis set again before each load.
        calc.Clear();
        calc.SetBasisSet(GetBasisSet());
        // Recalculation on change stays off while the fields are being filled, otherwise
        // half-loaded values would be calculated. It is switched on again once the loading block
        // has closed.
        calc.SetCalcOnChange(false);
        {
            TBasisModelForm::TLoading loading(Editor);
            Editor.ClearFields();
            calc.SetCalcOnChange(false);
            calc.AssignRelation(*model);
            calc.LoadElementsFromBasisModel(model);
            Editor.ShowBasisModel(model);
        }
        calc.SetCalcOnChange(true);
        if (Page != 0)
            Editor.SelectPage(Page);
        if (RunModal(Editor) != QDialog::Accepted || !MayWrite())
            return;
        Editor.StoreBasisModel(model);
        calc.StoreElementsInBasisModel(*model);
        calc.StoreSumsInBasisModel(model);
        MarkEdited();
        UpdateListItem(model);
        // Taken after the row was refreshed, so the neighbour is counted from the place the row
        // has now.
        const int index = lvList->indexOfTopLevelItem(Row);
        QTreeWidgetItem *next = nullptr;
        // At either end there is no neighbour. With five rows and index 4, 4 + 1 < 5 is false,
        // next stays null and the loop ends after storing.
        if (Editor.NavigateRequest == 1 && index + 1 < lvList->topLevelItemCount())
            next = lvList->topLevelItem(index + 1);
        else if (Editor.NavigateRequest == 2 && index > 0)
            next = lvList->topLevelItem(index - 1);
        Row = next;
        // The requested page applies to the first model only. Later ones leave the form on the
        // page the user has reached.
        Page = 0;
        if (Row) {
            // Several rows may have been selected before. Clearing them leaves just the row being
            // edited marked.
            lvList->clearSelection();
            lvList->setCurrentItem(Row);
            Row->setSelected(true);
        }
    }
}

// --- batch commands --------------------------------------------------------------------------------

std::vector<TBasisModel *> TFrameBasisModels::selectedModels() const
{
    // Collects in the order of the rows, not the order of clicking. The copy keeps the batch loops
    // independent of selection changes made while they run.
    std::vector<TBasisModel *> models;
    for (int i = 0; i < lvList->topLevelItemCount(); ++i)
        if (lvList->topLevelItem(i)->isSelected())
            if (auto *model = dynamic_cast<TBasisModel *>(ObjectOf(lvList->topLevelItem(i))))
                models.push_back(model);
    return models;
}

// A single model is changed without a question, several are confirmed one by one, and an empty
// selection does nothing. With three models, Yes at "1/3" and Yes to All at "2/3" change the third
// without asking. No skips one model. Cancel stops the run, but models changed before it keep
// their new value.
void TFrameBasisModels::assignToSelected(const QString &Lead, const QString &Rank, const QString &Label,
                                         TBaseObject *Chosen, const std::function<void(TBasisModel &)> &Assign)
{
    if (!MayWrite())
        return;
    const std::vector<TBasisModel *> models = selectedModels();
    if (models.size() == 1) {
        Assign(*models.front());
        UpdateListItem(models.front());
        return;
    }
    lvList->setUpdatesEnabled(false);
    // Restores painting on every way out, including the return after Cancel. Without it the list
    // would stay frozen.
    const auto repaint = qScopeGuard([this] { lvList->setUpdatesEnabled(true); });
    bool all = false;
    const int n = int(models.size());
    for (int k = 0; k < n; ++k) {
        TBasisModel *model = models[std::size_t(k)];
        if (!all) {
            QString text = Lead + kCRLF + kCRLF + QString::number(k + 1) + QLatin1Char('/') + QString::number(n) + kCRLF;
            // Only the NIR commands pass a rank text, so the line is left out for the others.
            if (!Rank.isEmpty())
                text += Rank + kCRLF;
            text += Label + QStringLiteral("  ") + idOf(Chosen) + QLatin1Char(' ') + (Chosen ? Chosen->GetText() : QString()) + kCRLF;
            text += ResourceString("To Basismodel:") + QStringLiteral("  ") + model->GetUserID() + QStringLiteral("  ") + model->GetText() + kCRLF;
            const TModalResult answer = askEach(text);
            if (answer == TModalResult::mrCancel)
                return;
            if (answer == TModalResult::mrNo)
                continue;
            all = answer == TModalResult::mrYesToAll;
        }
        Assign(*model);
        UpdateListItem(model);
    }
}

void TFrameBasisModels::AssignRoomGroup(TRoomGrp *Group)
{
    assignToSelected(ResourceString("More than one basismodel are selected as reciever of selected room group."), QString(),
                     ResourceString("Assign Room Group:"), Group, [Group](TBasisModel &M) { M.SetRoomGrp(Group); });
}

void TFrameBasisModels::AssignHygienicRoomType(THygienicRoomType *Type)
{
    assignToSelected(ResourceString("More than one basismodel are selected as reciever of selected hygienic roomtype."), QString(),
                     ResourceString("Assign Hygienic Roomtype:"), Type, [Type](TBasisModel &M) { M.SetHygienicRoomType(Type); });
}

void TFrameBasisModels::AssignNIRProfile(int Rank, TNIRHygieneProfile *Profile)
{
    // Rank is the index into the texts below as well as the model's profile slot, so values
    // outside 0 to 2 are turned away before either is used.
    if (Rank < 0 || Rank > 2)
        return;
    const char *ranks[] = {KV_TR_NOOP("NIR Profile (Primary)"), KV_TR_NOOP("NIR Profile (Secondary)"), KV_TR_NOOP("NIR Profile (Tertiary)")};
    assignToSelected(ResourceString("More than one basismodel are selected as reciever of selected nir profile."), ResourceString(ranks[Rank]),
                     ResourceString("Assign NIR Profile:"), Profile, [Rank, Profile](TBasisModel &M) { M.SetNIRProfile(Rank, Profile); });
}

// The selected rows are the targets and the source is picked in a second window. Unlike the assign
// commands, this one asks for confirmation even for a single target.
void TFrameBasisModels::CopyObjectDetails()
{
    const std::vector<TBasisModel *> targets = selectedModels();
    if (targets.empty() || !MayWrite())
        return;
    TFormBasisModels picker(this);
    picker.SetSelectionMode();
    picker.SetHeaderText(ResourceString("Copy Object Details From This Basismodel"));
    picker.SetLevelTypeFilter(TLevelType::ltRoom);
    // The picker offers the list the first target belongs to. The static_cast relies on that owner
    // being a basis model list.
    picker.SetBasisModelList(static_cast<TBasisModelList *>(targets.front()->GetOwnerList()));
    if (RunModal(picker) != QDialog::Accepted)
        return;
    TBasisModel *source = picker.GetSelectedBasisModel();
    // The picker can be accepted without a model being chosen, and then there is nothing to copy
    // from.
    if (!source)
        return;
    bool all = false;
    const int n = int(targets.size());
    for (int k = 0; k < n; ++k) {
        TBasisModel *target = targets[std::size_t(k)];
        if (!all) {
            const QString text = ResourceString("Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).") + kCRLF
                                 + kCRLF + QString::number(k + 1) + QLatin1Char('/') + QString::number(n) + kCRLF
                                 + ResourceString("From Basismodel:") + QStringLiteral("  ") + source->GetUserID() + QLatin1Char(' ')
                                 + source->GetText() + kCRLF + ResourceString("To Basismodel:") + QStringLiteral("  ")
                                 + target->GetUserID() + QLatin1Char(' ') + target->GetText() + kCRLF;
            const TModalResult answer = askEach(text);
            if (answer == TModalResult::mrCancel)
                return;
            if (answer == TModalResult::mrNo)
                continue;
            all = answer == TModalResult::mrYesToAll;
        }
        target->CopyObjectRelationLists(source, TObjectTypes{TObjectType::otAllObjects});
        UpdateListItem(target);
    }
}

// Runs over the selection without asking, each model being handled on its own.
void TFrameBasisModels::RemoveObjectDuplicates()
{
    if (!MayWrite())
        return;
    for (TBasisModel *model : selectedModels())
        model->RemoveDuplicatedObjects(TObjectTypes{TObjectType::otAllObjects});
}

void TFrameBasisModels::ReplaceObjectReferences()
{
    if (!MayWrite())
        return;
    TFormReplace window(this);
    // The cast gives null when there is no list or when it is of another type, and the window
    // receives that null.
    window.SetBasisModelList(dynamic_cast<TBasisModelList *>(GetList()));
    RunModal(window);
}

void TFrameBasisModels::Recalculate()
{
    if (!MayWrite() || GetSelectedCount() == 0)
        return;
    TFrRecalcBasisModels window(this, lvList, GetBasisSet());
    RunModal(window);
    // The window's own flag decides, not the dialog result, so the rows are also read again when
    // models were recalculated and the window was then closed by cancelling.
    if (window.GetRecalculated())
        Reload();
}

} // namespace kv
