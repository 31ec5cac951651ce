/*
 * Builds a read-only header panel for a grid: the base frame shows ID and name, and the work-plan
 * variant fills the body with areas and times. ShowGridInfo is the entry point for data; it may
 * first recalculate the plan and then copies the plan's sums into the fields. The number and time
 * fields are tied to the formats shared through DMTimeFormats, and a click on the area-per-hour
 * caption steps the shared area unit.
 */
#include "app/planning/FrameGridInfo.h"

#include "app/calc/UCalcWorkPlan.h"
#include "app/components/values/NumEdit.h"
#include "app/components/values/ShowTime.h"
#include "app/shell/DMTimeFormats.h"
#include "domain/levels/Customers.h"
#include "domain/levels/WorkPlans.h"
#include "domain/timestandards/Grids.h"
#include "platform/rtl/Translate.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kv {

using components::TZVRNumEdit;
using components::TZVRShowTime;

namespace {

QLabel *valueLabel(QWidget *Parent, const QString &Name)
{
    auto *l = new QLabel(Parent);
    l->setObjectName(Name);
    return l;
}

// The palette colour shows only because autoFillBackground is on; a plain child widget would
// otherwise let its parent's background through.
QFrame *bar(QWidget *Parent)
{
    auto *b = new QFrame(Parent);
    b->setFixedHeight(3);
    b->setAutoFillBackground(true);
    QPalette pal = b->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    b->setPalette(pal);
    return b;
}

} // namespace

TFrameGridInfo::TFrameGridInfo(QWidget *Parent) : QFrame(Parent)
{
    setObjectName(QStringLiteral("FrameGridInfo"));
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(2, 2, 2, 2);
    main->setSpacing(2);
    pnHeader = new QLabel(ResourceString("Type"), this);
    pnHeader->setObjectName(QStringLiteral("pnHeader"));
    pnHeader->setFrameShape(QFrame::StyledPanel);
    main->addWidget(pnHeader);
    main->addWidget(bar(this));
    auto *ids = new QGridLayout;
    lbID = valueLabel(this, QStringLiteral("lbID"));
    lbName = valueLabel(this, QStringLiteral("lbName"));
    ids->addWidget(new QLabel(ResourceString("ID:"), this), 0, 0);
    ids->addWidget(lbID, 0, 1);
    ids->addWidget(new QLabel(ResourceString("Name:"), this), 1, 0);
    ids->addWidget(lbName, 1, 1);
    ids->setColumnStretch(1, 1);
    main->addLayout(ids);
    // Stays empty here; a derived frame puts its own layout on it, between the ID and name rows
    // and the closing bar.
    m_body = new QWidget(this);
    main->addWidget(m_body);
    main->addWidget(bar(this));
    main->addStretch(1);
}

void TFrameGridInfo::ShowGridInfo(TGrid *Grid, bool, bool)
{
    lbID->setText(Grid ? Grid->GetUserID() : QString());
    lbName->setText(Grid ? Grid->GetText() : QString());
}

TFrameGridInfoWorkPlan::TFrameGridInfoWorkPlan(QWidget *Parent) : TFrameGridInfo(Parent)
{
    setObjectName(QStringLiteral("FrameGridInfoWorkPlan"));
    auto *grid = new QGridLayout(Body());
    grid->setContentsMargins(0, 0, 0, 0);
    TDMTimeFormats *formats = DMTimeFormats();
    const auto area = [&](const QString &Name) {
        auto *e = new TZVRNumEdit(Body());
        e->setObjectName(Name);
        e->setReadOnly(true);
        // The field receives the address of the shared format, not a private one, so the format
        // object has to outlive the field. Without the formats module the field keeps its own
        // defaults.
        if (formats)
            e->SetZVRNumEditAs(&formats->AreaEditAs);
        return e;
    };
    const auto time = [&](const QString &Name) {
        auto *t = new TZVRShowTime(Body());
        t->setObjectName(Name);
        if (formats)
            t->SetZVRShowTimeAs(&formats->ShowTimeAsRoom);
        return t;
    };
    neArea = area(QStringLiteral("neArea"));
    neAreaPerHour = area(QStringLiteral("neAreaPerHour"));
    stTotal = time(QStringLiteral("stTotal"));
    stOwnTime = time(QStringLiteral("stOwnTime"));
    stAssignedTime = time(QStringLiteral("stAssignedTime"));
    stTotalAssignedTime = time(QStringLiteral("stTotalAssignedTime"));
    stTimeAvalible = time(QStringLiteral("stTimeAvalible"));
    lbArea = valueLabel(Body(), QStringLiteral("lbArea"));
    lbArea->setText(formats ? formats->GetAreaUnitText() : QStringLiteral("m²"));
    // Never shown: the label only holds the current unit text, from which showAreaPerHourCaption
    // builds the caption.
    lbArea->setVisible(false);
    lbAreaPerHourHeader = valueLabel(Body(), QStringLiteral("lbAreaPerHourHeader"));
    lbAreaPerHourHeader->setText(ResourceString("m²/hour:"));
    lbAreaPerHourHeader->installEventFilter(this);
    // The array order is the row order on screen. The caption takes row r and the value then takes
    // the same row before r is raised, so "Area:" lands in row 0 and "Free:" in row 6.
    const std::pair<QWidget *, QWidget *> rows[] = {
        {new QLabel(ResourceString("Area:"), Body()), neArea},
        {lbAreaPerHourHeader, neAreaPerHour},
        {new QLabel(ResourceString("Norm:"), Body()), stTotal},
        {new QLabel(ResourceString("Own:"), Body()), stOwnTime},
        {new QLabel(ResourceString("Assigned:"), Body()), stAssignedTime},
        {new QLabel(ResourceString("Total:"), Body()), stTotalAssignedTime},
        {new QLabel(ResourceString("Free:"), Body()), stTimeAvalible}};
    int r = 0;
    for (const auto &[caption, value] : rows) {
        grid->addWidget(caption, r, 0);
        grid->addWidget(value, r++, 1);
    }
    grid->setColumnStretch(1, 1);
}

// Joins the stored unit with the translated word for hour: with "m²" and "hour" the caption reads
// "m²/hour".
void TFrameGridInfoWorkPlan::showAreaPerHourCaption()
{
    lbAreaPerHourHeader->setText(lbArea->text() + QStringLiteral("/") + ResourceString("hour"));
}

void TFrameGridInfoWorkPlan::ShowGridInfo(TGrid *Grid, bool AssignMode, bool Remove)
{
    TFrameGridInfo::ShowGridInfo(Grid, AssignMode, Remove);
    showAreaPerHourCaption();
    auto *plan = Grid ? dynamic_cast<TWorkPlan *>(Grid->GridObjectRef()) : nullptr;
    // No grid, or a grid whose object is not a work plan, sets the numbers to zero so that those
    // of the plan shown before do not linger.
    if (!plan) {
        for (TZVRNumEdit *e : {neArea, neAreaPerHour})
            e->SetValue(0);
        for (TZVRShowTime *t : {stTotal, stOwnTime, stAssignedTime, stTotalAssignedTime, stTimeAvalible})
            t->SetValue(0);
        return;
    }
    // Recalculation runs only while assigning or removing, and only for a plan with space-related
    // objects; otherwise the stored sums are shown as they are. It has to come before the reads
    // below, which take their values from the plan.
    if ((AssignMode || Remove) && plan->AnySpaceRelatedObjects()) {
        // The header only shows: a failed recalculation leaves the stored sums in place.
        try {
            calc::TCalcWorkPlan model(dynamic_cast<TCustomer *>(plan->OwnerRef()));
            model.AssignWorkPlan(plan);
        } catch (...) {
        }
    }
    neArea->SetValue(plan->GetPlannedAreaOverall());
    neAreaPerHour->SetValue(plan->GetSquareMetersPerHour());
    stTotal->SetValue(plan->GetDispTimeOverall());
    stOwnTime->SetValue(plan->GetOwnTime());
    stAssignedTime->SetValue(plan->GetPlannedTime());
    stTotalAssignedTime->SetValue(plan->GetUsedTime());
    stTimeAvalible->SetValue(plan->GetFreeTime());
}

void TFrameGridInfoWorkPlan::lbAreaPerHourHeaderClick()
{
    // The unit is stepped before its text is read, so the caption names the new unit. Without the
    // formats module the unit stays as it was.
    if (TDMTimeFormats *formats = DMTimeFormats()) {
        formats->AreaEditAs.NextEnterAs();
        lbArea->setText(formats->GetAreaUnitText());
    }
    showAreaPerHourCaption();
}

bool TFrameGridInfoWorkPlan::eventFilter(QObject *Watched, QEvent *Event)
{
    // A QLabel has no click signal, so the mouse events are caught here. Qt delivers the second
    // press of a quick pair as a double click; accepting both types makes two fast clicks step the
    // unit twice. Returning true keeps the event from the label, and other events go on to the
    // base class.
    if (Watched == lbAreaPerHourHeader &&
        (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick)) {
        lbAreaPerHourHeaderClick();
        return true;
    }
    return TFrameGridInfo::eventFilter(Watched, Event);
}

} // namespace kv
