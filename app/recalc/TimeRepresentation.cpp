#include "app/recalc/TimeRepresentation.h"

#include "app/shell/StdFunctions.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/TimeCosts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {
constexpr int kAllPeriodTypes = 30;
// The sheet's object columns in order.
constexpr TObjectType kColumns[] = {TObjectType::otFloor,  TObjectType::otInventory, TObjectType::otWall,    TObjectType::otCeiling,
                                    TObjectType::otWindow, TObjectType::otOutdoor,   TObjectType::otSuppTime};

// A stored work plan the sum is assigned to; nullptr for none or the placeholder.
TWorkPlan *carrier(TTimeCost *Sum)
{
    auto *sum = dynamic_cast<TLevelSum *>(Sum);
    TWorkPlan *plan = sum ? sum->GetWorkPlan() : nullptr;
    return plan && plan->GetOID() != -1 ? plan : nullptr;
}

bool validPair(TObjectType Object, TWorkType Work) { return TSFObjFuncs::ObjectTypeHasWorkType(int(Object), int(Work)); }
} // namespace

int RepresentationColumnOfObjectType(TObjectType Type, int Default)
{
    for (int c = 0; c < 7; ++c)
        if (kColumns[c] == Type)
            return c;
    return Default;
}

int RepresentationRowOfWorkType(TWorkType Type, int Default)
{
    const int w = int(Type);
    return w >= 1 && w <= 11 ? w - 1 : Default;
}

QColor RepresentationColour(int State)
{
    switch (State) {
    case 0: return QColor(0xFF, 0xFF, 0xC8); // light yellow
    case 1: return QColor(0xC8, 0xFF, 0xC8); // light green
    case 2: return QColor(0x00, 0xFF, 0x00); // lime
    default: return {};
    }
}

TRepresentationCell OwnRepresentationCell(TTimeCostPTList &Own, TObjectType Object, TWorkType Work, int PeriodItem, TPlanType Plan,
                                          const TPeriodNamer &Name)
{
    TRepresentationCell cell;
    if (PeriodItem > 0) {
        TTimeCost *sum = Own.GetSum(Object, Work, TPeriodType(PeriodItem), Plan);
        if (!sum)
            return cell;
        cell.Ticked = sum->GetTime() != 0;
        if (TWorkPlan *plan = carrier(sum)) {
            cell.State = 2;
            cell.Hint = plan->GetUserID() + QStringLiteral(": ") + plan->GetText();
        }
        return cell;
    }
    int withTime = 0, assignedWithTime = 0, assignedNoTime = 0;
    QStringList lines;
    for (int m = 1; m <= kAllPeriodTypes; ++m) {
        TTimeCost *sum = Own.GetSum(Object, Work, TPeriodType(m), Plan);
        if (!sum)
            continue;
        TWorkPlan *plan = carrier(sum);
        const QString line = plan ? plan->GetUserID() + QStringLiteral(": ") + plan->GetText() + QStringLiteral(" \t ")
                                        + (Name ? Name(TPeriodType(m)) : QString())
                                  : QString();
        if (sum->GetTime() != 0) {
            ++withTime;
            cell.Ticked = true;
            if (plan) {
                ++assignedWithTime;
                lines << line;
            }
        } else if (plan) {
            ++assignedNoTime;
            lines << line + QStringLiteral(" \t (No Time)");
        }
    }
    cell.Hint = lines.join(QStringLiteral("\r\n"));
    cell.State = assignedWithTime == 0 && assignedNoTime == 0 ? 0 : assignedWithTime == 0 ? 1 : withTime == assignedWithTime ? 2 : 1;
    return cell;
}

bool TotalRepresentationTicked(TTimeCostPTList &Total, TObjectType Object, TWorkType Work, int PeriodItem, TPlanType Plan)
{
    if (PeriodItem > 0)
        return Total.SumExists(Object, Work, TPeriodType(PeriodItem), Plan);
    for (int m = 1; m <= kAllPeriodTypes; ++m)
        if (Total.SumExists(Object, Work, TPeriodType(m), Plan))
            return true;
    return false;
}

std::optional<std::pair<TObjectType, TWorkType>> RepresentationCellAt(int X, int Y)
{
    const int column = X < RepresentationTitleWidth ? -1 : (X - RepresentationTitleWidth) / RepresentationColumnWidth;
    const int row = Y < RepresentationRowHeight ? -1 : (Y - RepresentationRowHeight) / RepresentationRowHeight;
    // The last column reaches one pixel further (285-316).
    const int lastColumnEnd = RepresentationTitleWidth + 7 * RepresentationColumnWidth;
    if (column < 0 || X > lastColumnEnd || row < 0 || row > 10)
        return std::nullopt;
    return std::pair{kColumns[std::min(column, 6)], TWorkType(row + 1)};
}

std::vector<TRepresentationRow> WorkPlanRepresentation(TLevel *Level, TPlanType Plan, TObjectType Object, TWorkType Work,
                                                       int PeriodType, const TPeriodNamer &Name)
{
    std::vector<TRepresentationRow> rows;
    if (!Level || !validPair(Object, Work))
        return rows;
    TTimeCostPTList &own = *Level->GetSumList();
    const auto add = [&](int P, bool AllTypes) {
        TTimeCost *sum = own.GetSum(Object, Work, TPeriodType(P), Plan);
        TWorkPlan *plan = sum ? carrier(sum) : nullptr;
        if (!plan)
            return;
        const QString note = AllTypes && sum->GetTime() == 0 ? QStringLiteral("(No Time)") : QString();
        rows.push_back({plan->GetUserID(), plan->GetText(), Name ? Name(TPeriodType(P)) : QString(), note});
    };
    if (PeriodType != 0)
        add(PeriodType, false);
    else
        for (int p = 1; p <= kAllPeriodTypes; ++p)
            add(p, true);
    return rows;
}

TFrWPRepresentationInfo::TFrWPRepresentationInfo(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("FrWPRepresentationInfo"));
    setWindowTitle(QStringLiteral("Information"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Periodtype"), QStringLiteral("Note")});
    for (const auto &[column, width] : {std::pair{0, 70}, std::pair{1, 160}, std::pair{2, 100}, std::pair{3, 100}})
        m_list->setColumnWidth(column, width);
    layout->addWidget(m_list);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    resize(460, 240);
}

void TFrWPRepresentationInfo::Fill(TLevel *Level, TPlanType Plan, TObjectType Object, TWorkType Work, int PeriodType)
{
    TCustomer *customer = Level ? Level->GetCustomerLevel() : nullptr;
    const TPeriodNamer name = [customer](TPeriodType P) { return TStdFunctions::GetPeriodTypeName(customer, P, false, false, false); };
    for (const TRepresentationRow &row : WorkPlanRepresentation(Level, Plan, Object, Work, PeriodType, name))
        new QTreeWidgetItem(m_list, {row.ID, row.Name, row.PeriodType, row.Note});
}

bool TFrWPRepresentationInfo::HasItems() const { return m_list->topLevelItemCount() > 0; }

} // namespace kv
