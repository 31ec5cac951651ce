/*
 * Shows a level's inspector and the work plans of its sums, and writes a changed inspector back
 * through the edit protocol. Fill works under busy reason 3, which keeps the box's change handler
 * from recording an edit. The box's list is rebuilt on focus or a mouse press, and the grid is
 * filled only while the update box is checked. A user's choice is recorded first and reaches a
 * level when the host replays it.
 */
#include "app/properties/PersonnelPage.h"

#include "app/components/values/GridBox.h"
#include "app/shell/StdFunctions.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/TimeCosts.h"
#include "domain/levels/WorkPlans.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace kv {

using components::TGridBox;

namespace {

QString quoted(const QString &Text) { return QLatin1Char('"') + Text + QLatin1Char('"'); }

// "Initials","Name" (with Suffix inside the closing quote).
QString personItem(TPersonnel &Person, const QString &Suffix)
{
    Person.Init();
    // Initials AB, name Ann and suffix " [+]" give "AB","Ann [+]", so the suffix stays part of the
    // second field.
    return quoted(Person.GetInits()) + QLatin1Char(',') + quoted(Person.GetText() + Suffix);
}

} // namespace

TPersonnelPage::TPersonnelPage(IPageHost &Host, QWidget &Panel, std::function<TBaseList *()> GlobalPersonnel)
    : TPagePresenter(Host, Panel), m_globalPersonnel(std::move(GlobalPersonnel))
{
    Make<QLabel>("lblInspector", 4, 32, 110, 18)->setText(ResourceString("Inspector"));
    gbInspector = Make<TGridBox>("gbInspector", 116, 30, 400, 22);
    Make<QLabel>("pnWorkplanConnections", 4, 120, 550, 18)->setText(ResourceString("Workplan connections"));
    tgWorkplanConnections = Make<QTreeWidget>("tgWorkplanConnections", 4, 140, 550, 200);
    tgWorkplanConnections->setRootIsDecorated(false);
    tgWorkplanConnections->setHeaderLabels({ResourceString("ID"), ResourceString("Name"), ResourceString("PT"), ResourceString("Period"),
                                            ResourceString("Time/day"), ResourceString("Note")});
    const int widths[] = {40, 100, 30, 60, 70, 60};
    for (int c = 0; c < 6; ++c)
        tgWorkplanConnections->setColumnWidth(c, widths[c]);
    cbUpdateWorkPlanConnections = Make<QCheckBox>("cbUpdateWorkPlanConnections", 4, 344, 100, 20);
    cbUpdateWorkPlanConnections->setText(ResourceString("Update"));

    // The box passes itself as Sender; in a replay the change list stands there instead, which is
    // how the host tells the two apart.
    gbInspector->OnChange = [this] { gbInspectorChange(gbInspector); };
    gbInspector->installEventFilter(this);
    connect(cbUpdateWorkPlanConnections, &QCheckBox::clicked, this, [this] { cbUpdateWorkPlanConnectionsClick(); });
}

void TPersonnelPage::gbInspectorChange(QObject *Sender)
{
    // A user's change ends here once it is recorded. The lambda lets the change list call this
    // same handler again for the replay, and only then is the level written.
    if (Note(Sender, true, [this](QObject *S) { gbInspectorChange(S); }) != TStep::Replay)
        return;
    // An empty text gives the level no inspector, whatever the box still holds as its selection.
    auto *person = gbInspector->text().isEmpty() ? nullptr : dynamic_cast<TBaseObject *>(gbInspector->GetSelectedObject());
    m_host.ReplayLevel()->SetInspector(person);
}

void TPersonnelPage::gbInspectorEnter()
{
    // Clearing the list and resetting the text must not count as edits, so reason 3 is held until
    // the method returns.
    TBusy busy(m_host, 3);
    // Kept aside before the list is cleared and put back at the end, so that entering the box does
    // not lose what it shows.
    const QString text = gbInspector->text();
    gbInspector->Items().Clear();
    TCustomer *customer = m_host.CurrentCustomer();
    TPersonnelList *own = customer ? customer->GetPersonnelList() : nullptr;
    for (int i = 0; own && i < own->GetCount(); ++i)
        if (TPersonnel *person = own->GetItems(i))
            gbInspector->Items().AddObject(personItem(*person, QString()), person);
    // Both the function and the list it returns may be missing; then only the customer's persons
    // are listed.
    if (TBaseList *global = m_globalPersonnel ? m_globalPersonnel() : nullptr)
        for (int i = 0; i < global->GetCount(); ++i) {
            auto *person = dynamic_cast<TPersonnel *>(global->GetItem(i));
            if (!person)
                continue;
            person->Init();
            // Duplicates are judged by initials, not by object: a global person AB is left out
            // when the customer's list finds an AB of its own.
            if (own && own->FindPerson(person->GetInits(), -1))
                continue;
            gbInspector->Items().AddObject(personItem(*person, QStringLiteral(" [+]")), person);
        }
    gbInspector->setText(text);
}

void TPersonnelPage::cbUpdateWorkPlanConnectionsClick()
{
    // Unchecking passes no level, which empties the grid.
    FillLevelTimeGrid(cbUpdateWorkPlanConnections->isChecked() ? m_host.CurrentLevel() : nullptr);
}

void TPersonnelPage::FillLevelTimeGrid(TLevel *Level)
{
    tgWorkplanConnections->clear();
    if (!Level)
        return;
    TLevelSumList *sums = Level->GetSumList();
    // Up to 9 × 11 × 7 = 693 combinations are tried. The period is the outermost loop, so a plan
    // met in periods 2 and 5 is listed with period 2.
    for (int pt = 1; pt <= 9 && sums; ++pt)
        for (int wt = 1; wt <= 11; ++wt)
            for (int ot = 1; ot <= 7; ++ot) {
                TCustomer *customer = m_host.CurrentCustomer();
                if (!customer)
                    return;
                if (!TSFObjFuncs::ObjectTypeHasWorkType(ot, wt))
                    continue;
                const TPlanType plan = customer->GetActivePlanType();
                auto *sum = dynamic_cast<TLevelSum *>(
                    sums->GetSum(EnumValue<TObjectType>(ot), EnumValue<TWorkType>(wt), EnumValue<TPeriodType>(pt), plan));
                TWorkPlan *workPlan = sum ? sum->GetWorkPlan() : nullptr;
                // A sum without a plan, or with one whose OID is -1, adds no row.
                if (!workPlan || workPlan->GetOID() == -1)
                    continue;
                bool listed = false;
                // The plan's pointer, kept in column 0, identifies its row: two plans of the same
                // name get a row each, one plan shared by several sums gets one.
                for (int r = 0; r < tgWorkplanConnections->topLevelItemCount() && !listed; ++r)
                    listed = tgWorkplanConnections->topLevelItem(r)->data(0, Qt::UserRole).value<void *>() == workPlan;
                if (listed)
                    continue;
                // Making the item with the tree as its parent appends the row and gives it to the
                // tree.
                auto *row = new QTreeWidgetItem(tgWorkplanConnections,
                                                {workPlan->GetUserID(), workPlan->GetText(), QString::number(int(plan)),
                                                 TStdFunctions::GetPeriodTypeName(customer, EnumValue<TPeriodType>(pt), false, false, false),
                                                 QStringLiteral("0"), QString()});
                row->setData(0, Qt::UserRole, QVariant::fromValue<void *>(workPlan));
                for (int c = 0; c < 3; ++c)
                    row->setTextAlignment(c, Qt::AlignCenter);
                row->setTextAlignment(3, Qt::AlignCenter);
                row->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
            }
}

void TPersonnelPage::Fill(TLevel *Level)
{
    TBusy busy(m_host, 3);
    TBaseObject *inspector = Level ? Level->GetInspector() : nullptr;
    gbInspector->Clear();
    // Only the inspector's own row is added here; the full list follows when the box is entered.
    if (auto *person = dynamic_cast<TPersonnel *>(inspector))
        gbInspector->SetItemIndex(gbInspector->Items().AddObject(personItem(*person, QString()), person));
    // Set after the selection, so that the box ends up with the user ID as its text.
    gbInspector->setText(inspector ? inspector->GetUserID() : QString());
    FillLevelTimeGrid(cbUpdateWorkPlanConnections->isChecked() ? Level : nullptr);
}

bool TPersonnelPage::eventFilter(QObject *Watched, QEvent *Event)
{
    // The filter runs before the box handles the event, so the list is fresh by then; returning
    // false lets the box go on with it.
    if (Watched == gbInspector && (Event->type() == QEvent::FocusIn || Event->type() == QEvent::MouseButtonPress))
        gbInspectorEnter();
    return false;
}

} // namespace kv
