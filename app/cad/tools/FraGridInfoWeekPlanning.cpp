/*
 * Adds a row with an information button and two rotation buttons to the base information frame,
 * and carries out the rotation. A click passes the keys held at that moment to Rotate, which asks
 * the Marked callback for the levels, picks one of eight shift methods and applies it to the
 * active plan of each unlocked level. The Refresh callback then runs, and an open room information
 * window recalculates its sums. The level list is filled and emptied within one call, so it holds
 * no level pointers between clicks.
 */
#include "app/cad/tools/FraGridInfoWeekPlanning.h"

#include "app/cad/engine/CADTextValues.h"
#include "app/cad/engine/DrawingHost.h"
#include "app/cad/info/CADInfoForm.h"
#include "app/shell/bases/UserRights.h"
#include "domain/levels/Levels.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/CleaningDays.h"
#include "platform/rtl/Translate.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QToolButton>

namespace kv {

namespace {

// Whole sentences per direction, so that a translation need not glue the direction in.
QString shiftHint(bool Left)
{
    return Left ? ResourceString("Rotate the work left.\r\n\r\nCombined with:\r\n[Shift] for rotation of inventory\r\n[Ctrl]   for rotation of floor\r\n\r\n[Ctrl] + [Shift]  for rotation of both floor and inventory")
                : ResourceString("Rotate the work right.\r\n\r\nCombined with:\r\n[Shift] for rotation of inventory\r\n[Ctrl]   for rotation of floor\r\n\r\n[Ctrl] + [Shift]  for rotation of both floor and inventory");
}

// Null when the port holds no window or one of another class, so both callers test the result.
TCAD_InfoForm *roomInfoWindow() { return dynamic_cast<TCAD_InfoForm *>(CAD_RoomInfoPort()); }

} // namespace

TFrameGridInfoWeekPlanning::TFrameGridInfoWeekPlanning(QWidget *Parent, std::function<void()> Refresh, TMarkedLevels Marked)
    : TFrameGridInfo(Parent), m_refresh(std::move(Refresh)), m_marked(std::move(Marked))
{
    setObjectName(QStringLiteral("FrameGridInfoWeekPlanning"));
    auto *row = new QHBoxLayout;
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(ResourceString("Room Info Window"));
    btShiftLeft = new QToolButton(this);
    btShiftLeft->setObjectName(QStringLiteral("btShiftLeft"));
    btShiftLeft->setText(QStringLiteral("<"));
    btShiftLeft->setToolTip(shiftHint(true));
    btShiftRight = new QToolButton(this);
    btShiftRight->setObjectName(QStringLiteral("btShiftRight"));
    btShiftRight->setText(QStringLiteral(">"));
    btShiftRight->setToolTip(shiftHint(false));
    row->addWidget(SpeedButton1);
    row->addStretch(1);
    row->addWidget(btShiftLeft);
    row->addWidget(btShiftRight);
    // The row joins the base frame's own layout; if that were not a box layout, the buttons would
    // exist without being laid out.
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->addLayout(row);
    connect(btShiftLeft, &QToolButton::clicked, this, [this] { Rotate(false, QGuiApplication::keyboardModifiers()); });
    connect(btShiftRight, &QToolButton::clicked, this, [this] { Rotate(true, QGuiApplication::keyboardModifiers()); });
    connect(SpeedButton1, &QToolButton::clicked, this, [] {
        if (TCAD_InfoForm *info = roomInfoWindow()) {
            info->setEnabled(true);
            info->show();
        }
    });
}

TFrameGridInfoWeekPlanning::~TFrameGridInfoWeekPlanning()
{
    m_refresh = nullptr;
    m_marked = nullptr;
}

void TFrameGridInfoWeekPlanning::Rotate(bool Right, Qt::KeyboardModifiers Keys)
{
    m_levels.clear();
    if (m_marked)
        m_marked(m_levels);
    const bool shift = Keys & Qt::ShiftModifier, ctrl = Keys & Qt::ControlModifier;
    using TShift = void (TCleaningDays::*)(TPeriodType, int);
    // One method is chosen for the whole call, so the levels all shift the same way: Ctrl with
    // Right true gives ShiftRightThoFlo. The case of both keys is tested first, or the Shift
    // branch would take it.
    TShift step;
    if (shift && ctrl)
        step = Right ? &TCleaningDays::ShiftRightTho : &TCleaningDays::ShiftLeftTho;
    else if (shift)
        step = Right ? &TCleaningDays::ShiftRightThoInv : &TCleaningDays::ShiftLeftThoInv;
    else if (ctrl)
        step = Right ? &TCleaningDays::ShiftRightThoFlo : &TCleaningDays::ShiftLeftThoFlo;
    else
        step = Right ? &TCleaningDays::ShiftRight : &TCleaningDays::ShiftLeft;
    const TPeriodType period = CAD_ShownDrawingPeriod();
    // The buttons may have been drawn before the right changed: asked again at each click.
    if (TUserRights::MayWrite(TRightArea::raWorkPlanning))
        for (TLevel *level : m_levels) {
            // A level locked itself or through a parent is skipped while the others still rotate.
            // Levels without an active plan or cleaning days are passed over as well.
            if (!level || level->LockStateSelfOrParent())
                continue;
            TPlan *plan = level->GetActivePlan();
            if (TCleaningDays *days = plan ? plan->GetCleaningDays() : nullptr)
                (days->*step)(period, 1);
        }
    m_levels.clear();
    // Runs even when the right was missing or no level could be shifted.
    if (m_refresh)
        m_refresh();
    if (TCAD_InfoForm *info = roomInfoWindow(); info && info->isEnabled() && info->isVisible())
        info->RefreshWeekPlanningSums();
}

} // namespace kv
