/*
 * Finds domain objects by user ID for the specific filters and runs the windows that choose such
 * objects. LookUpSpecific and RunSpecificPicker switch over the same kinds: the first searches the
 * list of the kind, the second puts a list into a window, runs it modally and reads the selected
 * rows. The windows are locals of their case, so the result holds pointers to domain objects and
 * nothing that belongs to the window. The small window classes at the end wrap one list frame each
 * and are set to picker mode before they are filled.
 */
#include "app/cad/tools/SpecificPickers.h"

#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/CADTextValues.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/masterdata/FraBasisModels.h"
#include "app/masterdata/FraQualityProfiles.h"
#include "app/masterdata/FraRoomGrpList.h"
#include "app/masterdata/FraServProfList.h"
#include "app/masterdata/FrmBasisModels.h"
#include "app/masterdata/FrmServiceProfileSelection.h"
#include "app/planning/FraWorkPlans.h"
#include "app/planning/FrmPersonnel.h"
#include "app/planning/FrmWorkPlans.h"
#include "app/properties/elements/FraObjects.h"
#include "app/shell/bases/FormSelect.h"
#include "app/shell/bases/FrameStdList.h"
#include "app/shell/mainwindow/MainForm.h"
#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/RoomGrps.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/Translate.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

// A picker's list frame: choosing only, so New and Edit have nothing to open.
class TPickerFrame : public TFrameStdList {
public:
    TPickerFrame(const QString &Name, const QString &ClassName, QWidget *Parent) : TFrameStdList(Name, Parent)
    {
        obGen->SetPDClassName(ClassName);
    }
    void EditItem() override {}
    void NewItem() override {}
};

void placeFrame(QDialog &Dialog, QWidget *Frame)
{
    // Built on the dialog, the layout belongs to it, and the frame is the dialog's child; both go
    // when the dialog goes.
    auto *layout = new QVBoxLayout(&Dialog);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Frame);
    Dialog.resize(420, 360);
}

// A missing list, an unknown ID and an object of another class all end as nullptr, so callers can
// pass a list getter's result without testing it.
template <class T> T *findIn(TBaseList *List, const QString &ID)
{
    return List ? dynamic_cast<T *>(List->GetItemByID(ID)) : nullptr;
}

// Follows customer, basis set and floor object set down to the list and gives nullptr at the first
// missing link. The lookup and the picker both use it, so they work on the same floor types.
TBaseList *floorObjects(TCustomer &Customer)
{
    TBasisSet *set = Customer.GetBasisSet();
    TObjectBaseSet *floors = set ? set->GetFloObjectSet() : nullptr;
    return floors ? static_cast<TBaseList *>(floors->GetObjectList()) : nullptr;
}

// The main window's current customer decides the plan type when there is one; the customer passed
// in is only the fallback. The two can differ.
TPlanType shownPlanType(TCustomer &Customer)
{
    TMainForm *form = MainForm();
    TCustomer *current = form ? form->GetCurrentCustomer() : nullptr;
    return (current ? current : &Customer)->GetActivePlanType();
}

// Runs Dialog; on OK the objects Read gives.
template <class D, class R> std::optional<std::vector<TBaseObject *>> runModal(D &Dialog, R Read)
{
    // Read runs only after OK and while the dialog still exists, because the callers' lambdas
    // refer to their local form. Nothing means cancelled; OK with no row selected gives an empty
    // vector instead.
    if (Dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Read();
}

} // namespace

QStringList SplitSpecificText(const QString &Text)
{
    QStringList entries;
    QString rest = Text;
    // For "A1;B2;" the first pass takes A1 and leaves "B2;", the second takes B2 and leaves an
    // empty rest, which ends the loop without a further entry. Blanks are kept: "A1; B2" gives "
    // B2" as its second entry.
    while (!rest.isEmpty()) {
        const int semicolon = rest.indexOf(u';');
        if (semicolon < 0) {
            entries << rest;
            break;
        }
        entries << rest.left(semicolon);
        rest.remove(0, semicolon + 1);
    }
    return entries;
}

// Each kind has its own list and search. DepartmentType counts for departments alone, and a kind
// without a case gives nullptr.
TBaseObject *LookUpSpecific(TCustomer &Customer, TSpecificListType Kind, int DepartmentType, const QString &ID)
{
    using K = TSpecificListType;
    TBasisSet *set = Customer.GetBasisSet();
    switch (Kind) {
    case K::sltWorkPlan:
        // The search takes the plan type and the shown drawing period besides the ID, so the same
        // ID can give another result once the drawing shows another period.
        return Customer.GetWorkPlanList() ? Customer.GetWorkPlanList()->FindWorkPlan(ID, shownPlanType(Customer), CAD_ShownDrawingPeriod()) : nullptr;
    case K::sltDepartment: {
        // A number outside the enum is turned away before it is converted, so no invalid
        // department type reaches the customer.
        if (!InEnumRange<TDepartmentType>(DepartmentType))
            return nullptr;
        TDepartmentList *list = Customer.DepartmentList(EnumValue<TDepartmentType>(DepartmentType));
        return list ? list->GetDepartment(ID) : nullptr;
    }
    case K::sltInspector:
    case K::sltAssistant:
    case K::sltSupervisor:
        // The three roles share one personnel list; the role itself does not narrow the search.
        return Customer.GetPersonnelList() ? Customer.GetPersonnelList()->FindPerson(ID, -1) : nullptr;
    case K::sltServiceProfile:
        return set ? findIn<TServiceProfile>(static_cast<TBaseList *>(set->GetServiceProfileList()), ID) : nullptr;
    case K::sltQualityProfile:
        return set ? findIn<TQualityProfile>(static_cast<TBaseList *>(set->GetQualityProfileList()), ID) : nullptr;
    case K::sltRoomGroup:
        return set ? findIn<TRoomGrp>(static_cast<TBaseList *>(set->GetRoomGrpList()), ID) : nullptr;
    case K::sltBasisModel:
        return set ? findIn<TBasisModel>(static_cast<TBaseList *>(set->GetBasisModelList()), ID) : nullptr;
    case K::sltFloorType:
        return findIn<TFloorObject>(floorObjects(Customer), ID);
    case K::sltHygienicRoomType:
        // This list is global, so the result depends neither on the customer nor on the basis set.
        return findIn<TBaseObject>(TPDList::GetInstance()->GetHygienicRoomTypeList(), ID);
    case K::sltTeam:
        return Customer.GetTeamList() ? Customer.GetTeamList()->GetItemByID(ID) : nullptr;
    case K::sltNIRHygieneProfile:
        return set ? findIn<TNIRHygieneProfile>(static_cast<TBaseList *>(set->GetNIRHygieneProfileList()), ID) : nullptr;
    default:
        return nullptr;
    }
}

std::vector<TBaseObject *> SelectedObjects(const TFrameStdList &Frame)
{
    std::vector<TBaseObject *> objects;
    // Rows that carry no object are passed over, so the result can be shorter than the selection.
    for (const QTreeWidgetItem *item : Frame.lvList->selectedItems())
        if (TBaseObject *object = TFrameStdList::ObjectOf(item))
            objects.push_back(object);
    return objects;
}

// The cases follow one pattern: create the window, switch it to selection, give it its list, run
// it and read its rows. No customer, an invalid department type, a missing floor list, an
// unsupported kind and a cancelled window all give nothing, so the caller cannot tell them apart.
// An accepted window without a selection gives an empty vector.
std::optional<std::vector<TBaseObject *>> RunSpecificPicker(QWidget *Owner, TGridManager &Manager, TSpecificListType Kind,
                                                             int DepartmentType)
{
    using K = TSpecificListType;
    TCustomer *customer = Manager.GetCustomer();
    if (!customer)
        return std::nullopt;
    TBasisSet *set = customer->GetBasisSet();
    switch (Kind) {
    case K::sltWorkPlan: {
        TFormWorkPlans form(Owner);
        form.SetSelectionMode();
        // Period and active plan type restrict the choice just as they enter the search in
        // LookUpSpecific, so that the ID of a chosen plan can be found again.
        form.SetFilterByPeriodType(true);
        form.SetOnlyActivePlanType(true);
        form.SetPeriodType(CAD_ShownDrawingPeriod());
        form.SetWorkPlanList(customer->GetWorkPlanList());
        return runModal(form, [&] { return SelectedObjects(*form.FrameWorkPlans); });
    }
    case K::sltDepartment: {
        if (!InEnumRange<TDepartmentType>(DepartmentType))
            return std::nullopt;
        TFormDepartments form(Owner);
        // This call switches the frame to picker mode and sets its heading; SetDepartmentList then
        // loads the rows and settles the button text.
        form.SetDepartmentType(DepartmentType);
        form.SetDepartmentList(static_cast<TBaseList *>(customer->DepartmentList(EnumValue<TDepartmentType>(DepartmentType))));
        return runModal(form, [&] { return SelectedObjects(*form.Frame); });
    }
    case K::sltInspector:
    case K::sltAssistant:
    case K::sltSupervisor: {
        TFormPersons form(Owner);
        form.SetSelectionMode();
        form.SetPersonList(static_cast<TBaseList *>(customer->GetPersonnelList()));
        // Only the heading tells the three roles apart; the persons offered are the same.
        form.SetHeader(Kind == K::sltInspector   ? ResourceString("Select Inspector(s)")
                       : Kind == K::sltAssistant ? ResourceString("Select Assistant(s)")
                                                 : ResourceString("Select Supervisor(s)"));
        return runModal(form, [&] { return SelectedObjects(*form.FramePersons); });
    }
    case K::sltServiceProfile: {
        TServiceProfileSelectionForm form(Owner);
        form.SetMultiSelection();
        form.FrServProfList->pnHeader->setText(ResourceString("Select Service Profile(s)"));
        // Qt hides a visible window when its flags change, so this has to happen before exec shows
        // it.
        form.setWindowFlag(Qt::WindowMaximizeButtonHint, true);
        form.setSizeGripEnabled(true);
        form.FrServProfList->SetBasisSet(set);
        return runModal(form, [&] { return SelectedObjects(*form.FrServProfList); });
    }
    case K::sltQualityProfile: {
        TFormQualityProfiles form(Owner);
        form.SetSelectionMode();
        form.Frame->SetBasisSetAndCustomer(set, customer);
        return runModal(form, [&] { return SelectedObjects(*form.Frame); });
    }
    case K::sltRoomGroup: {
        TFormRoomGroups form(Owner);
        form.SetSelectionMode();
        form.Frame->SetCustomer(customer);
        form.Frame->SetBasisSet(set);
        return runModal(form, [&] { return SelectedObjects(*form.Frame); });
    }
    case K::sltBasisModel: {
        TFormBasisModels form(Owner);
        form.SetSelectionMode(true);
        // Only basis models of the room level are to be offered here.
        form.SetLevelTypeFilter(TLevelType::ltRoom);
        form.SetBasisModelList(set ? set->GetBasisModelList() : nullptr);
        return runModal(form, [&] { return SelectedObjects(*form.FrameBasisModels); });
    }
    case K::sltFloorType: {
        TBaseList *floors = floorObjects(*customer);
        // Without a floor list no window opens, and the caller gets the same answer as after
        // Cancel.
        if (!floors)
            return std::nullopt;
        TFormObjectList form(Owner);
        form.FrameObjects->SetupAsPicker(true);
        form.FrameObjects->pnHeader->setText(ResourceString("Select Floor Type(s)"));
        form.SetObjectList(floors);
        return runModal(form, [&] { return SelectedObjects(*form.FrameObjects); });
    }
    case K::sltHygienicRoomType: {
        TFormHygienicRoomTypes form(Owner);
        form.SetSelectionMode();
        form.Frame->SetList(TPDList::GetInstance()->GetHygienicRoomTypeList());
        // SetList alone is followed by an explicit reload here, as in
        // TFormDepartments::SetDepartmentList.
        form.Frame->Reload();
        return runModal(form, [&] { return SelectedObjects(*form.Frame); });
    }
    case K::sltTeam: {
        TFormTeams form(Owner);
        form.Frame->SetupAsPicker(true);
        form.Frame->pnHeader->setText(ResourceString("Select Team(s)"));
        TMainForm *main = MainForm();
        // The customer teams come from the main window's current customer; with none, the window
        // lists the global teams alone.
        TCustomer *current = main ? main->GetCurrentCustomer() : nullptr;
        form.SetTeamLists(TPDList::GetInstance()->GetTeamList(), current ? current->GetTeamList() : nullptr);
        return runModal(form, [&] { return SelectedObjects(*form.Frame); });
    }
    case K::sltNIRHygieneProfile: {
        // This kind uses a general selection window instead of a list frame. Each row is added
        // with its profile pointer, which the window's own SelectedObjects gives back.
        picklist::TFormSelect form(Owner);
        form.SetHeaderText(ResourceString("Select NIR Hygine Profile(s)"));
        form.SetCriteriaText(ResourceString("NIR Hygiene Profiles"));
        form.HideAddAndDelete();
        form.SetMultiSelect(true);
        // Without a basis set or profile list the loop is skipped and the window opens empty.
        if (TBaseList *profiles = set ? static_cast<TBaseList *>(set->GetNIRHygieneProfileList()) : nullptr)
            for (int i = 0; i < profiles->GetCount(); ++i)
                if (TBaseObject *profile = profiles->GetItem(i))
                    form.AddItem(profile->GetUserID(), profile->GetText(), profile);
        return runModal(form, [&] { return form.SelectedObjects(); });
    }
    default:
        return std::nullopt;
    }
}

// --- Departments ---------------------------------------------------------------------------------

TFormDepartments::TFormDepartments(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormDepartments"), Owner)
{
    setWindowTitle(ResourceString("Departments"));
    Frame = new TPickerFrame(QStringLiteral("FrameDepartments"), QStringLiteral("TDepartment"), this);
    Frame->SetButtons({TFrameStdList::TStdButton::sbNew, TFrameStdList::TStdButton::sbEdit, TFrameStdList::TStdButton::sbDelete,
                       TFrameStdList::TStdButton::sbClose});
    placeFrame(*this, Frame);
    // Each change of the selection renames the button at once, so its text matches what OK would
    // return.
    connect(Frame->lvList, &QTreeWidget::itemSelectionChanged, this, &TFormDepartments::UpdateSelectButton);
}

void TFormDepartments::SetDepartmentType(int DepartmentType)
{
    m_type = DepartmentType;
    Frame->SetupAsPicker(true);
    // Type 1 gives A, type 3 gives C and type 10 gives J. The clamp affects only the letter: 12 is
    // shown as J, while m_type keeps 12.
    const QChar letter = QChar(u'A' + std::clamp(DepartmentType, 1, 10) - 1);
    Frame->pnHeader->setText(ResourceString("Select Department(s), Type %1").arg(letter));
    UpdateSelectButton();
}

void TFormDepartments::SetDepartmentList(TBaseList *List)
{
    Frame->SetList(List);
    Frame->Reload();
    // Reloading replaces the rows and with them the selection, so the button text is worked out
    // again.
    UpdateSelectButton();
}

void TFormDepartments::UpdateSelectButton()
{
    // "None" announces that accepting now chooses no department, which the picker returns as an
    // empty vector.
    Frame->btnSelection->setText(Frame->GetSelectedCount() > 0 ? ResourceString("Select") : ResourceString("None"));
}

void TFormDepartments::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    // Set after the base class has handled the event, so this text is the one that stays.
    UpdateSelectButton();
}

void TFormDepartments::changeEvent(QEvent *Event)
{
    TDialogMainBase::changeEvent(Event);
    // Qt sends this event on gaining and on losing activation; the second test keeps only the
    // gain.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow())
        UpdateSelectButton();
}

// --- Quality profiles, room groups, hygienic room types --------------------------------------------

TFormQualityProfiles::TFormQualityProfiles(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormQualityProfiles"), Owner)
{
    setWindowTitle(ResourceString("Quality Profiles"));
    Frame = new TFrameQualityProfileList(this);
    placeFrame(*this, Frame);
}

void TFormQualityProfiles::SetSelectionMode()
{
    Frame->SetupAsPicker(true);
    // Set after the switch to picker mode, so this heading stays whatever the switch does to it.
    Frame->pnHeader->setText(ResourceString("Select Quality Profile(s)"));
}

TFormRoomGroups::TFormRoomGroups(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormRoomGroups"), Owner)
{
    setWindowTitle(ResourceString("Room Groups"));
    Frame = new TFrameRoomGrpList(this);
    placeFrame(*this, Frame);
}

void TFormRoomGroups::SetSelectionMode()
{
    // Must run before the window is shown; RunSpecificPicker calls it before it hands over
    // customer and basis set.
    Frame->SetupAsPicker(true);
    Frame->pnHeader->setText(ResourceString("Select Room Group(s)"));
}

TFormHygienicRoomTypes::TFormHygienicRoomTypes(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormHygienicRoomTypes"), Owner)
{
    setWindowTitle(ResourceString("Hygienic Room Types"));
    // A plain picker frame, whose New and Edit do nothing. The window has no list setter: the
    // caller fills Frame directly and reloads it.
    Frame = new TPickerFrame(QStringLiteral("FrameHygienicRoomTypes"), QStringLiteral("THygienicRoomType"), this);
    placeFrame(*this, Frame);
}

void TFormHygienicRoomTypes::SetSelectionMode()
{
    Frame->SetupAsPicker(true);
    Frame->pnHeader->setText(ResourceString("Select Hygienic Room Type(s)"));
}

// --- Teams ---------------------------------------------------------------------------------------

TFormTeams::TFormTeams(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormTeams"), Owner)
{
    setWindowTitle(ResourceString("FormTeams"));
    Frame = new TPickerFrame(QStringLiteral("FrameTeams"), QStringLiteral("TTeam"), this);
    Frame->pnHeader->setText(ResourceString("Teams"));
    placeFrame(*this, Frame);
}

void TFormTeams::AddTeam(TTeam *Team)
{
    // Null is ignored, so SetTeamLists can pass on the result of a failed cast.
    if (Team)
        Frame->AddListItem(Team);
}

void TFormTeams::SetTeamLists(TBaseList *Global, TTeamList *Customer)
{
    // The rows are added by hand because they come from two lists; without clearing, a second call
    // would show each team twice.
    Frame->lvList->clear();
    if (Global)
        for (int i = 0; i < Global->GetCount(); ++i) {
            auto *team = dynamic_cast<TTeam *>(Global->GetItem(i));
            // A customer team hides the global team with its user ID. With global T1 and T2 and
            // customer T2 and T3, the window shows the global T1, then the customer's T2 and T3.
            if (team && !(Customer && Customer->FindTeam(team->GetUserID(), -1)))
                AddTeam(team);
        }
    if (Customer)
        for (int i = 0; i < Customer->GetCount(); ++i)
            AddTeam(dynamic_cast<TTeam *>(Customer->GetItem(i)));
}

} // namespace kv
