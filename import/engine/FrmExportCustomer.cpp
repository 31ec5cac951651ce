/*
 * Lets the user choose which parts of a customer and which related master data are exported.
 * Related objects that must be in the work list themselves are put there by AddDependencies(), in
 * front of the customer; the rest is let through or dropped by class in FilterObject(). Some boxes
 * depend on others: the basis set box enables its seven detail boxes, and work plans enable
 * assigned work. These links follow the toggled signals and are applied once more after the stored
 * settings are read.
 */
#include "import/engine/FrmExportCustomer.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/levels/Customers.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ObjectSet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace kv {

namespace {
// A click on the group's frame ticks all its boxes, or unticks them when all are ticked.
class TGroupToggle : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // The second press of a quick double click arrives as MouseButtonDblClick, so both types
        // are handled and each press toggles.
        if (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick) {
            // The cast holds because the filter is installed on the group boxes only.
            auto *group = static_cast<QWidget *>(Watched);
            const QList<QCheckBox *> boxes = group->findChildren<QCheckBox *>();
            // With three of four boxes ticked this ends up false and all four get ticked; the next
            // click finds all ticked and clears them.
            bool all = true;
            for (QCheckBox *box : boxes)
                all = all && box->isChecked();
            for (QCheckBox *box : boxes)
                box->setChecked(!all);
            return true;
        }
        return false;
    }
};

bool Stored(const TBaseObject *Object)
{
    // Null and objects with an OID below 1 count as not stored, so callers can pass a getter's
    // result without testing it first.
    return Object && Object->GetOID() >= 1;
}
} // namespace

TFormExportCustomer::TFormExportCustomer(QWidget *Owner)
    : TFormExport(QStringLiteral("FormExportCustomer"), QStringLiteral("Export Customer"),
                  QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora\\ExportFiles\\Customers"), Owner)
{
    auto *columns = new QHBoxLayout;
    // One filter object serves both groups and belongs to the dialog.
    auto *toggle = new TGroupToggle(this);
    auto group = [&](const QString &Caption) {
        auto *box = new QGroupBox(Caption, OptionsPanel());
        box->installEventFilter(toggle);
        columns->addWidget(box, 1);
        auto *layout = new QVBoxLayout(box);
        return std::pair{box, layout};
    };
    auto [data, dataLayout] = group(QStringLiteral("Customer Data"));
    cbLevels = AddCheckBox(data, dataLayout, "cbLevels", QStringLiteral("Customer, Buildings, Floors, Spaces"));
    cbExternalDrawings = AddCheckBox(data, dataLayout, "cbExternalDrawings", QStringLiteral("External Drawings and Graphics Relations"));
    cbDepartments = AddCheckBox(data, dataLayout, "cbDepartments", QStringLiteral("Departments"));
    cbWorkPlans = AddCheckBox(data, dataLayout, "cbWorkPlans", QStringLiteral("Work plans"));
    cbAssignedWork = AddCheckBox(data, dataLayout, "cbAssignedWork", QStringLiteral("Assigned work"));
    cbPersonnel = AddCheckBox(data, dataLayout, "cbPersonnel", QStringLiteral("Personnel"));
    cbEndCalculationInfo = AddCheckBox(data, dataLayout, "cbEndCalculationInfo", QStringLiteral("Endcalulation Factors (If Any)"));
    cbSamplingScheme = AddCheckBox(data, dataLayout, "cbSamplingScheme", QStringLiteral("Inspection Related Data"));
    cbSheets = AddCheckBox(data, dataLayout, "cbSheets", QStringLiteral("Economics Related Data (Sheets etc.)"));
    cbGrids = AddCheckBox(data, dataLayout, "cbGrids", QStringLiteral("Patterns"));
    dataLayout->addStretch(1);
    auto [related, relatedLayout] = group(QStringLiteral("Selected Customer(s) Related Data"));
    cbBasisSet = AddCheckBox(related, relatedLayout, "cbBasisSet", QStringLiteral("Basis set"));
    cbBasisModels = AddCheckBox(related, relatedLayout, "cbBasisModels", QStringLiteral("Basis Models"));
    cbServiceProfiles = AddCheckBox(related, relatedLayout, "cbServiceProfiles", QStringLiteral("Service Profiles"));
    cbRoomGroups = AddCheckBox(related, relatedLayout, "cbRoomGroups", QStringLiteral("Room Groups"));
    cbQualityProfiles = AddCheckBox(related, relatedLayout, "cbQualityProfiles", QStringLiteral("Quality Profiles"));
    cbAddReqs = AddCheckBox(related, relatedLayout, "cbAddReqs", QStringLiteral("Additional Requirements"));
    cbNIRObjects = AddCheckBox(related, relatedLayout, "cbNIRObjects", QStringLiteral("NIR Profiles, Inpurities && Risc Points"));
    cbObjectSet = AddCheckBox(related, relatedLayout, "cbObjectSet", QStringLiteral("Object sets  (Objects / methods / freqs.)"));
    cbCalendarProfile = AddCheckBox(related, relatedLayout, "cbCalendarProfile", QStringLiteral("Calendar profile"));
    cbPeriodProfile = AddCheckBox(related, relatedLayout, "cbPeriodProfile", QStringLiteral("Period profile"));
    cbPgmCodeDef = AddCheckBox(related, relatedLayout, "cbPgmCodeDef", QStringLiteral("Pgm.code definitions"));
    cbInstructionDefs = AddCheckBox(related, relatedLayout, "cbInstructionDefs", QStringLiteral("Instruction definitions"));
    relatedLayout->addStretch(1);
    OptionsLayout()->addLayout(columns, 1);

    // toggled and not clicked, so the dependent boxes also follow changes made by "Select all",
    // "Select none" or a click on the group.
    connect(cbBasisSet, &QCheckBox::toggled, this, &TFormExportCustomer::basisSetClicked);
    connect(cbWorkPlans, &QCheckBox::toggled, this, [this](bool On) { cbAssignedWork->setEnabled(On); });
    resize(640, 560);
}

void TFormExportCustomer::ReadFormSettings(TRegistry &Registry)
{
    TFormExport::ReadFormSettings(Registry);
    // toggled fires only when a box really changes, so the dependent boxes are brought into line
    // here whatever the settings held.
    basisSetClicked();
    cbAssignedWork->setEnabled(cbWorkPlans->isChecked());
}

void TFormExportCustomer::basisSetClicked()
{
    const bool on = cbBasisSet->isChecked();
    // Only greys the boxes; their ticks stay and are back in use when the basis set is ticked
    // again.
    for (QCheckBox *box : {cbObjectSet, cbBasisModels, cbServiceProfiles, cbQualityProfiles, cbRoomGroups, cbAddReqs, cbNIRObjects})
        box->setEnabled(on);
}

bool TFormExportCustomer::on(QCheckBox *Box) const
{
    // Reads the tick, not the enabled state. A greyed box can still be ticked, which is why
    // FilterObject() asks for cbWorkPlans as well as cbAssignedWork before it lets a TLevelSum
    // through.
    return Box->isChecked();
}

void TFormExportCustomer::FilterObject(TObject *Obj, bool &Include)
{
    // The first matching branch decides. The TLevel branch leaves out TCustomer and TRoom, so
    // cbLevels has no say over them. Object sets, profiles for calendar and period, program codes
    // and instructions have no branch; their boxes act in AddDependencies().
    if (IsOfClass(Obj, "TDepartment"))
        Include = on(cbDepartments);
    else if (IsOfClass(Obj, "TCustomerPlan"))
        Include = on(cbEndCalculationInfo);
    else if (IsOfClass(Obj, "TGrid"))
        Include = on(cbGrids);
    else if (IsOfClass(Obj, "TWorkPlan"))
        Include = on(cbWorkPlans);
    else if (auto *sum = dynamic_cast<TLevelSum *>(Obj))
        Include = on(cbAssignedWork) && on(cbWorkPlans) && sum->GetWorkPlan();
    else if (IsOfClass(Obj, "TExternalDrawing") || IsOfClass(Obj, "TLevelGraphics"))
        Include = on(cbExternalDrawings);
    else if (IsOfClass(Obj, "TLevel") && !IsOfClass(Obj, "TCustomer") && !IsOfClass(Obj, "TRoom"))
        Include = on(cbLevels);
    else if (IsOfClass(Obj, "TPersonnel"))
        Include = on(cbPersonnel);
    else if (IsOfClass(Obj, "TSheet") || IsOfClass(Obj, "TMasterSheet"))
        Include = on(cbSheets);
    else if (IsOfClass(Obj, "TBasisSet"))
        Include = on(cbBasisSet);
    else if (IsOfClass(Obj, "TBasisModel"))
        Include = on(cbBasisModels);
    else if (IsOfClass(Obj, "TServiceProfile"))
        Include = on(cbServiceProfiles);
    else if (IsOfClass(Obj, "TQualityProfile"))
        Include = on(cbQualityProfiles);
    else if (IsOfClass(Obj, "TRoomGrp"))
        Include = on(cbRoomGroups);
    else if (IsOfClass(Obj, "TAdditionalRequirement"))
        Include = on(cbAddReqs);
    else if (IsOfClass(Obj, "TNIRHygieneProfile") || IsOfClass(Obj, "TNIRImpurity") || IsOfClass(Obj, "TNIRRiscPoint"))
        Include = on(cbNIRObjects);
    else if (IsOfClass(Obj, "TSamplingScheme"))
        Include = on(cbSamplingScheme);
    // Must follow the choice above: the base drops everything after Stop and counts what is still
    // included.
    TFormExport::FilterObject(Obj, Include);
}

void TFormExportCustomer::AddDependencies(TObject *Obj, std::vector<TObject *> &Work)
{
    auto *customer = dynamic_cast<TCustomer *>(Obj);
    if (!customer)
        return;
    // Each object goes to the very front, so the order in the file is the reverse of the calls.
    // Calendar C, period P, basis set B and floor set F for customer K give F, B, P, C, K, with
    // everything related ahead of the customer.
    const auto add = [&Work](TBaseObject *Object) {
        if (Stored(Object))
            Work.insert(Work.begin(), Object);
    };
    if (on(cbCalendarProfile))
        add(customer->GetCalendarProfile());
    if (on(cbPeriodProfile))
        add(customer->GetPeriodProfile());
    TBasisSet *basisSet = customer->GetBasisSet();
    // This test lets an OID of 0 pass while add() needs at least 1, so a basis set with OID 0 is
    // left out itself but its stored object sets still go in.
    if (on(cbBasisSet) && basisSet && basisSet->GetOID() >= 0) {
        add(basisSet);
        if (on(cbObjectSet))
            for (TObjectType type : {TObjectType::otFloor, TObjectType::otInventory, TObjectType::otCeiling, TObjectType::otWall,
                                     TObjectType::otWindow, TObjectType::otSuppTime, TObjectType::otOutdoor})
                add(basisSet->ObjectSet(type));
    }
    const auto addAll = [&add](TBaseList *List) {
        // A null list ends the loop at once. Items come out in reverse, as each one is put in
        // front of the one before.
        for (int i = 0; List && i < List->GetCount(); ++i)
            add(List->GetItem(i));
    };
    // The whole list is taken, not just the codes this customer uses. With several customers it is
    // inserted again for each, and WorkList() keeps the first copy of every object.
    if (on(cbPgmCodeDef))
        addAll(PD()->GetProgramCodeList());
    // Added last, so the instructions stand ahead of everything else added for this customer.
    if (on(cbInstructionDefs))
        addAll(PD()->GetInstructionList());
}

} // namespace kv
