/*
 * Shows and stores the five times, the cost and the work type of an object method, and for floor
 * objects also the furnish levels behind each time. m_table holds those levels between ShowMethod
 * and StoreMethod, while the edits show the standard time, level 5, of each row. An entered time
 * flows from the edit into its row through timeEntered; the dialog's result flows back from the
 * table into the edits. SetObjectKind and SetFurnish must run before ShowMethod, because the
 * work-type mapping and the loading of the table depend on them.
 */
#include "app/masterdata/MethodTimes.h"

#include "app/components/values/NumEdit.h"
#include "app/masterdata/FrmEditObjMethTime.h"
#include "app/shell/StdFunctions.h"
#include "domain/timestandards/Methods.h"
#include "platform/rtl/Translate.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace kv {

TMethodTimes::TMethodTimes(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("pnTimes"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int t = 1; t <= 5; ++t) {
        auto *e = new components::TZVRNumEdit(this);
        e->setObjectName(QStringLiteral("edTime%1").arg(t));
        e->SetEnterAs(TEnterAs::eaCmin);
        e->SetDecimals(0);
        e->SetMaxValue(99999999);
        e->installEventFilter(this);
        // t is captured by value and counts from 1, while edTime and m_table count from 0;
        // timeEntered does the conversion.
        e->OnNewValueEntered = [this, t] { timeEntered(t); };
        grid->addWidget(new QLabel(ResourceString("Time %1").arg(t), this), 0, t - 1);
        grid->addWidget(e, 1, t - 1);
        edTime[std::size_t(t - 1)] = e;
    }
    edCost = new components::TZVRNumEdit(this);
    edCost->setObjectName(QStringLiteral("edCost"));
    edCost->SetDecimals(5);
    grid->addWidget(new QLabel(ResourceString("Cost"), this), 2, 0);
    grid->addWidget(edCost, 3, 0);
    cbWorkType = new QComboBox(this);
    cbWorkType->setObjectName(QStringLiteral("cbWorkType"));
    grid->addWidget(new QLabel(ResourceString("Work type"), this), 2, 1);
    grid->addWidget(cbWorkType, 3, 1, 1, 2);
    btnFurnish = new QPushButton(ResourceString("Furnish level time"), this);
    btnFurnish->setObjectName(QStringLiteral("btnFurnish"));
    btnFurnish->setEnabled(false);
    // Taking the focus would send FocusOut to the edit, and eventFilter would then set
    // m_focusedSet to 0 and disable the button before the click arrived.
    btnFurnish->setFocusPolicy(Qt::NoFocus); // the time edit keeps the focus while it is pressed
    btnFurnish->hide();
    grid->addWidget(btnFurnish, 3, 3, 1, 2);
    // m_focusedSet is read at the moment of the click, so the button acts on the time edit that
    // has the focus then.
    connect(btnFurnish, &QPushButton::clicked, this, [this] { EditFurnishLevels(m_focusedSet); });
    RunModal = [](QDialog &Dialog) { return Dialog.exec(); };
}

void TMethodTimes::SetObjectKind(int ObjectType)
{
    // Kept because GetWorkType and SetWorkType need the kind to translate between box index and
    // work type; the same index can mean different types for different kinds.
    m_objectType = ObjectType;
    QStringList names;
    TSFObjFuncs::FillWorkTypeNames(names, ObjectType);
    cbWorkType->clear();
    cbWorkType->addItems(names);
    const int standard = TSFObjFuncs::GetDefaultWorkTypeIndex(ObjectType);
    // The default entry is set in bold, but only if the index lies within the filled list.
    if (standard < cbWorkType->count()) {
        QFont bold = cbWorkType->font();
        bold.setBold(true);
        cbWorkType->setItemData(standard, bold, Qt::FontRole);
    }
    cbWorkType->setCurrentIndex(standard);
}

void TMethodTimes::SetFurnish(bool Floor, const TObjectBaseSet *Set)
{
    m_floor = Floor;
    // Kept as a plain number, so a later change of the set's factor reaches this widget only
    // through another SetFurnish call.
    m_factor = TimeDiffFactorOf(Set);
    btnFurnish->setVisible(Floor);
}

void TMethodTimes::SetUnitType(int UnitType)
{
    // Unit type 1 switches the edits to square metres; every other value switches them to length
    // units.
    for (components::TZVRNumEdit *e : edTime) {
        e->SetM2Enabled(UnitType == 1);
        e->SetUseLengthUnits(UnitType != 1);
    }
}

TWorkType TMethodTimes::GetWorkType() const
{
    return TWorkType(TSFObjFuncs::WorkTypeFromBoxIndex(m_objectType, cbWorkType->currentIndex()));
}

void TMethodTimes::SetWorkType(TWorkType Value)
{
    cbWorkType->setCurrentIndex(TSFObjFuncs::BoxIndexFromWorkType(m_objectType, int(Value)));
}

void TMethodTimes::ShowMethod(TObjectMethod *Method)
{
    // A null method leaves the edits and the table showing the previous one.
    if (!Method)
        return;
    const double times[] = {Method->GetTime1(), Method->GetTime2(), Method->GetTime3(), Method->GetTime4(),
                            Method->GetTime5()};
    for (std::size_t t = 0; t < 5; ++t)
        edTime[t]->SetValueCmin(times[t]);
    edCost->SetValue(Method->GetCost());
    SetWorkType(Method->GetWorkType());
    // For other kinds m_table is not loaded, so its contents have no meaning for the method shown.
    if (m_floor)
        m_table = LoadFurnishTable(*Method);
}

void TMethodTimes::StoreMethod(TObjectMethod &Method) const
{
    Method.SetTime1(edTime[0]->GetValueCmin());
    Method.SetTime2(edTime[1]->GetValueCmin());
    Method.SetTime3(edTime[2]->GetValueCmin());
    Method.SetTime4(edTime[3]->GetValueCmin());
    Method.SetTime5(edTime[4]->GetValueCmin());
    Method.SetCost(edCost->GetValue());
    Method.SetWorkType(GetWorkType());
    // After the standard times, which the automated levels follow.
    if (m_floor)
        StoreFurnishTable(m_table, Method);
}

void TMethodTimes::timeEntered(int TimeSet)
{
    TFurnishRow &row = m_table[std::size_t(TimeSet - 1)];
    // Index 4 is level 5, the standard time. It must be updated before the recomputation, which
    // derives the automated levels from it. With a factor of 10 and a new standard time of 100, an
    // automated level 7 becomes 120 and an automated level 3 becomes 80; levels that are not
    // automated keep their times.
    row[4].Time = edTime[std::size_t(TimeSet - 1)]->GetValueCmin();
    if (m_floor)
        RecomputeFurnishRow(row, m_factor);
}

void TMethodTimes::EditFurnishLevels(int TimeSet)
{
    // The button passes m_focusedSet, which is 0 while no time edit has the focus, so the range
    // test also covers that case before the index is formed.
    if (!m_floor || TimeSet < 1 || TimeSet > 5)
        return;
    // The dialog starts from the row in the table, and only an accepted dialog replaces that row.
    TFormEditObjMethTime dialog(this, m_factor, m_table[std::size_t(TimeSet - 1)]);
    if (RunModal(dialog) == QDialog::Accepted)
        m_table[std::size_t(TimeSet - 1)] = dialog.GetRow();
    // Cancel too: the edits show the rows' standard times.
    for (std::size_t t = 0; t < 5; ++t)
        edTime[t]->SetValueCmin(m_table[t][4].Time);
}

bool TMethodTimes::eventFilter(QObject *Watched, QEvent *Event)
{
    int set = 0;
    for (int t = 0; t < 5; ++t)
        if (Watched == edTime[std::size_t(t)])
            set = t + 1;
    // set stays 0 for an object that is not one of the five time edits, and its events go straight
    // to the base class.
    if (set) {
        switch (Event->type()) {
        case QEvent::FocusIn:
            // Recorded on focus and cleared on FocusOut, so the button is enabled only while a set
            // is known and the object is a floor.
            m_focusedSet = set;
            btnFurnish->setEnabled(m_floor);
            break;
        case QEvent::FocusOut:
            m_focusedSet = 0;
            btnFurnish->setEnabled(false);
            break;
        case QEvent::MouseButtonDblClick:
            // For floors the double click is consumed here and the dialog starts from the event
            // loop; other kinds keep the edit's normal double click.
            if (m_floor) {
                // After the edit's own handling of the click.
                QTimer::singleShot(0, this, [this, set] { EditFurnishLevels(set); });
                return true;
            }
            break;
        case QEvent::KeyRelease:
            // Reacts to the release of F3, and here the dialog runs directly within the filter.
            if (static_cast<QKeyEvent *>(Event)->key() == Qt::Key_F3 && m_floor) {
                EditFurnishLevels(set);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

} // namespace kv
