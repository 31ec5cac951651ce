/*
 * Shows the factors that enter the calculation of one element row: work speed, supplements,
 * departments, level, room group, area and periods. The constructor creates the number displays
 * through addDisplay(), which files each one in m_displays under its object name, and Refresh()
 * later finds them again by composing the same names. The names are therefore the link between the
 * two halves, and a change to a key or pattern has to be made in both. SetElementIndex() picks the
 * row and refreshes; Refresh() reads the values from m_model and does nothing without one.
 */
#include "app/recalc/FrameFactorInfo.h"

#include "app/calc/UCalcElements.h"
#include "app/calc/UCalcModel.h"
#include "app/components/values/ShowTime.h"
#include "app/shell/StdFunctions.h"
#include "platform/rtl/Translate.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace kv {

namespace {
constexpr int FactorDecimals = 4, PercentDecimals = 2;
// The period rows: their code, the names of their displays and their captions.
struct TPeriodRow {
    // Goes to CalcPeriodOccurrences() as the period type. A trim row repeats the code of its
    // period, since one call yields the values of both.
    int Code;
    // Middle part of the display names: "P1" gives vfEndCalcP1Factor, vfFreqP1Factor and vfP1Sum.
    // A trim row's key has to be its period's key plus "t", because Refresh() builds it that way.
    const char *Key;
    const char *Caption;
    // Marks a row whose frequency and sum displays are filled together with the period above it.
    bool Trim;
};
// The order counts twice: it is the order on the screen, and Refresh() numbers the end calculation
// factors 1 to 9 by position. Moving or inserting a row shifts those numbers for the rows after
// it.
constexpr TPeriodRow PeriodRows[] = {{1, "P1", KV_TR_NOOP("Period 1"), false},    {1, "P1t", KV_TR_NOOP("Trim_x"), true},
                                     {3, "P2", KV_TR_NOOP("Period 2"), false},    {3, "P2t", KV_TR_NOOP("Trim_x"), true},
                                     {5, "P3", KV_TR_NOOP("Period 3"), false},    {5, "P3t", KV_TR_NOOP("Trim_x"), true},
                                     {7, "Pc1", KV_TR_NOOP("Periodic 1"), false}, {8, "Pc2", KV_TR_NOOP("Periodic 2"), false},
                                     {9, "Sp", KV_TR_NOOP("Spring"), false}};
} // namespace

TFrameFactorInfo::TFrameFactorInfo(QWidget *Parent) : TFrameBase(Parent)
{
    setObjectName(QStringLiteral("FrameFactorInfo"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(ResourceString("Factor infomation"), this);
    title->setObjectName(QStringLiteral("pnTitle"));
    layout->addWidget(title);

    auto *g1 = new QGroupBox(ResourceString("Standard informations"), this);
    g1->setObjectName(QStringLiteral("GroupBox1"));
    auto *l1 = new QGridLayout(g1);
    m_objectType = new QLabel(g1);
    m_objectType->setObjectName(QStringLiteral("lbObjectType"));
    m_workType = new QLabel(g1);
    m_workType->setObjectName(QStringLiteral("lbWorkType"));
    l1->addWidget(m_objectType, 0, 0);
    l1->addWidget(m_workType, 0, 1);
    l1->addWidget(new QLabel(ResourceString("Workspeed "), g1), 1, 0);
    l1->addWidget(addDisplay(g1, QStringLiteral("vfWorkspeedFactor"), FactorDecimals), 1, 1);
    l1->addWidget(addDisplay(g1, QStringLiteral("vfWorkspeedValue"), 0), 1, 2);
    l1->addWidget(new QLabel(QStringLiteral("%"), g1), 1, 3);
    l1->addWidget(new QLabel(ResourceString("Pers. %-supp."), g1), 2, 0);
    l1->addWidget(addDisplay(g1, QStringLiteral("vfPersSuppFactor"), FactorDecimals), 2, 1);
    l1->addWidget(addDisplay(g1, QStringLiteral("vfPersSuppValue"), PercentDecimals), 2, 2);
    l1->addWidget(new QLabel(QStringLiteral("%"), g1), 2, 3);
    l1->addWidget(new QLabel(ResourceString("Taken from the customers settings (worktype)."), g1), 3, 0, 1, 4);
    layout->addWidget(g1);

    auto *g2 = new QGroupBox(ResourceString("Department factors"), this);
    g2->setObjectName(QStringLiteral("GroupBox2"));
    auto *l2 = new QGridLayout(g2);
    for (int d = 0; d < 10; ++d) {
        const QChar letter(QLatin1Char(char('A' + d)));
        // Ten departments fill two blocks of five rows, each block three columns wide. Department
        // H has d = 7, so it goes to row 2 and starts at column 3.
        const int row = d % 5, col = (d / 5) * 3;
        l2->addWidget(new QLabel(ResourceString("Dep. %1").arg(letter), g2), row, col);
        auto *factor = addDisplay(g2, QStringLiteral("vfDep%1Factor").arg(letter), FactorDecimals);
        factor->setToolTip(ResourceString("Department factor"));
        auto *value = addDisplay(g2, QStringLiteral("vfDep%1Value").arg(letter), PercentDecimals);
        value->setToolTip(ResourceString("Department procentage"));
        l2->addWidget(factor, row, col + 1);
        l2->addWidget(value, row, col + 2);
    }
    layout->addWidget(g2);

    auto *g3 = new QGroupBox(ResourceString("Other connection factors"), this);
    g3->setObjectName(QStringLiteral("GroupBox3"));
    auto *l3 = new QGridLayout(g3);
    int r = 0;
    // The first pair is spelled out so that the list's type can be deduced; the others follow it.
    // The captions are only marked for translation here and are translated by ResourceString()
    // inside the loop.
    for (auto [caption, key] : {std::pair{KV_TR_NOOP("Level factor"), "Level"}, {KV_TR_NOOP("Room group factor"), "RoomGrp"},
                                {KV_TR_NOOP("Areabased factor"), "AreaBased"}}) {
        l3->addWidget(new QLabel(ResourceString(caption), g3), r, 0);
        l3->addWidget(addDisplay(g3, QStringLiteral("vf%1Factor").arg(QLatin1String(key)), FactorDecimals), r, 1);
        l3->addWidget(addDisplay(g3, QStringLiteral("vf%1Value").arg(QLatin1String(key)), PercentDecimals), r, 2);
        // The row number moves on in the last call for the row, after the other cells have used
        // it.
        l3->addWidget(new QLabel(QStringLiteral("%"), g3), r++, 3);
    }
    layout->addWidget(g3);

    auto *g4 = new QGroupBox(ResourceString("Period connected factors"), this);
    g4->setObjectName(QStringLiteral("GroupBox4"));
    auto *l4 = new QGridLayout(g4);
    l4->addWidget(new QLabel(ResourceString("Endcalculation factor"), g4), 0, 1);
    l4->addWidget(new QLabel(ResourceString("Freq./pgm.code factor"), g4), 0, 2);
    l4->addWidget(new QLabel(ResourceString("Calculation factor"), g4), 0, 3);
    // Starts at 1 because row 0 holds the column headings.
    r = 1;
    for (const TPeriodRow &p : PeriodRows) {
        const QString key = QLatin1String(p.Key);
        l4->addWidget(new QLabel(ResourceString(p.Caption), g4), r, 0);
        l4->addWidget(addDisplay(g4, QStringLiteral("vfEndCalc%1Factor").arg(key), FactorDecimals), r, 1);
        l4->addWidget(addDisplay(g4, QStringLiteral("vfFreq%1Factor").arg(key), FactorDecimals), r, 2);
        l4->addWidget(addDisplay(g4, QStringLiteral("vf%1Sum").arg(key), FactorDecimals), r++, 3);
    }
    layout->addWidget(g4);
}

// Parent owns the display; the map keeps a plain pointer for the lookup. Names have to be unique,
// since a second display with the same name would replace the first in the map and leave it
// without updates.
components::TZVRShowTime *TFrameFactorInfo::addDisplay(QWidget *Parent, const QString &Name, int Decimals)
{
    auto *display = new components::TZVRShowTime(Parent);
    display->setObjectName(Name);
    display->SetShowAs(TShowAs::saCMin);
    display->SetCminText(QString());
    display->SetCminDecimals(Decimals);
    display->SetShownNullChar(QLatin1Char('-'));
    display->SetShowNullChar(true);
    display->SetValue(0);
    display->Refresh();
    m_displays[Name] = display;
    return display;
}

// Gives null for an unknown name. show() checks for that, while the direct uses in Refresh() count
// on the constructor having made the display.
components::TZVRShowTime *TFrameFactorInfo::Display(const QString &Name) const
{
    const auto it = m_displays.find(Name);
    return it == m_displays.end() ? nullptr : it->second;
}

QString TFrameFactorInfo::ObjectTypeText() const { return m_objectType->text(); }
QString TFrameFactorInfo::WorkTypeText() const { return m_workType->text(); }

void TFrameFactorInfo::show(const char *Name, double Value)
{
    if (components::TZVRShowTime *display = Display(QLatin1String(Name)))
        display->SetValue(Value);
}

void TFrameFactorInfo::SetElementIndex(int Index)
{
    // The same index again does nothing, so when the model's values change under an unchanged row,
    // Refresh() has to be called directly.
    if (Index == m_elementIndex)
        return;
    m_elementIndex = Index;
    Refresh();
}

// Returns true only when the displays were filled. Without a model, for an index without an
// element and for header or space rows it returns false before touching anything, so the earlier
// texts and numbers stay on show.
bool TFrameFactorInfo::Refresh()
{
    if (!m_model)
        return false;
    const calc::TCalcElements &rows = m_model->GetElements();
    const calc::TCalcElement *e = rows.GetElement(m_elementIndex);
    if (!e || e->ItemType == TItemType::itHeader || e->ItemType == TItemType::itSpace)
        return false;
    const TObjectType o = e->ObjectType;
    const TWorkType w = e->WorkType;
    const TParameterType a = rows.GetParameterA(m_elementIndex);
    const TParameterType b = rows.GetParameterB(m_elementIndex);
    const bool locked = rows.GetLockedAmountFactor(m_elementIndex);
    std::int32_t count = 0;
    TFreqPeriodType kind = TFreqPeriodType::fptNoPeriodType;
    e->GetFreqValues(count, kind);

    m_objectType->setText(TSFObjFuncs::GetObjectTypeName(Ord(o)));
    m_workType->setText(TSFObjFuncs::GetWorkTypeName(Ord(w)));
    const double speed = m_model->GetWorkSpeed(w);
    // The model gives the speed as a percentage, so 110 is shown as the factor 1.1 and as 110 %.
    show("vfWorkspeedFactor", speed / 100);
    show("vfWorkspeedValue", speed);
    const double supp = m_model->GetPersSupp(w);
    // A supplement is a percentage on top of the full amount: 5 becomes (5 + 100) / 100 = 1.05.
    show("vfPersSuppFactor", (supp + 100) / 100);
    show("vfPersSuppValue", supp);
    const double group = m_model->GetRoomGrpSuppFactor(o, w);
    show("vfRoomGrpFactor", group);
    // Here the model gives the factor, and the percentage is its distance from 1: a factor of 1.2
    // is shown as 20 %, and 0.9 as -10 %.
    show("vfRoomGrpValue", (group - 1) * 100);
    const double level = m_model->GetFactor(o);
    show("vfLevelFactor", level / 100);
    show("vfLevelValue", level);
    const double area = m_model->GetObjectsAreaFactor(a, locked);
    show("vfAreaBasedFactor", area);
    // Unlike the room group, the area is shown as a share of the whole, so a factor of 0.8 reads
    // 80 % and not -20 %.
    show("vfAreaBasedValue", area * 100);
    for (int d = 1; d <= 10; ++d) {
        // The model counts departments from 1 and the names from A, so 1 is A and 10 is J, the
        // same letters the constructor gave out.
        const QChar letter(QLatin1Char(char('A' + d - 1)));
        Display(QStringLiteral("vfDep%1Factor").arg(letter))->SetValue(m_model->GetDepartmentSuppFactor(d, o));
        Display(QStringLiteral("vfDep%1Value").arg(letter))->SetValue(m_model->GetDepartmentSupp(d, o));
    }
    // Counts through all nine rows, trim rows included, so P1 asks for type 1, its trim row for 2,
    // P2 for 3 and Sp for 9. The Code field would not do here, because a trim row carries its
    // period's code.
    int code = 1;
    for (const TPeriodRow &p : PeriodRows)
        Display(QStringLiteral("vfEndCalc%1Factor").arg(QLatin1String(p.Key)))
            ->SetValue(m_model->GetEndCalcFactor(EnumValue<TPeriodType>(code++)));
    for (const TPeriodRow &p : PeriodRows) {
        if (p.Trim)
            continue; // filled with its period
        // Filled by the call below and declared inside the loop, so each period starts from zero
        // and cannot show values left by the one before.
        double extra = 0, raw = 0, rawExtra = 0;
        const double occurrences =
            m_model->CalcPeriodOccurrences(kind, EnumValue<TPeriodType>(p.Code), double(count), o, w, a, b, locked,
                                           e->ModelFloorType, extra, raw, rawExtra);
        const QString key = QLatin1String(p.Key);
        Display(QStringLiteral("vf%1Sum").arg(key))->SetValue(occurrences);
        Display(QStringLiteral("vfFreq%1Factor").arg(key))->SetValue(raw);
        // Only these three codes have a trim row. For P2 the names become vfP2tSum and
        // vfFreqP2tFactor; for the other keys no display with the added "t" exists, and the lookup
        // would give null.
        if (p.Code == 1 || p.Code == 3 || p.Code == 5) {
            Display(QStringLiteral("vf%1tSum").arg(key))->SetValue(extra);
            Display(QStringLiteral("vfFreq%1tFactor").arg(key))->SetValue(rawExtra);
        }
    }
    return true;
}

} // namespace kv
