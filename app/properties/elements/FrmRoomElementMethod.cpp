/*
 * Lays out the fields of one method row and keeps them in step with m_data. A change of the method
 * ID goes to the model, and showData then writes the model's state back into the fields.
 * Frequency, plan type, times, cost, work type and comment are handed to the base class once
 * through bindRow and refreshed with showRow. The m_showing flag is set during a refresh, so that
 * changes caused by the refresh do not start another one.
 */
#include "app/properties/elements/FrmRoomElementMethod.h"

#include "app/components/values/GridBox.h"
#include "app/components/values/ZVRComboBox.h"
#include "domain/timestandards/Methods.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace kv::elements {

// The base class is constructed before m_data, so the model may be used in the constructor body
// but not in the arguments of the base class.
TFrRoomElementMethod::TFrRoomElementMethod(QWidget *Owner, calc::TCalcModel &Model, calc::TCalcElements &Elements,
                                           int Mode, bool Editable)
    : TRoomElementEditor(QStringLiteral("FrRoomElementMethod"), Owner, Editable, 407, 211),
      m_data(Model, Elements, Mode, Editable)
{
    setWindowTitle(ResourceString("Method"));
    QWidget *body = buildBody(370);
    QGridLayout *grid = m_grid;
    int row = 0;
    const auto label = [this](const QString &Text, int Row, int Col = 0) { return addLabel(Text, Row, Col); };
    label(ResourceString("ID"), row);
    BMO_ID = ReadOnlyEdit(body, QStringLiteral("BMO_ID"));
    BMO_Name = ReadOnlyEdit(body, QStringLiteral("BMO_Name"));
    grid->addWidget(BMO_ID, row, 1);
    grid->addWidget(BMO_Name, row++, 2, 1, 2);
    label(ResourceString("Method"), row);
    BMM_ID = new components::TGridBox(body);
    BMM_ID->setObjectName(QStringLiteral("BMM_ID"));
    BMM_ID->SetDropDownRows(15);
    BMM_ID->SetDropDownCols(2);
    BMM_Name = ReadOnlyEdit(body, QStringLiteral("BMM_Name"));
    grid->addWidget(BMM_ID, row, 1);
    grid->addWidget(BMM_Name, row++, 2, 1, 2);
    label(ResourceString("Global"), row);
    BMM_GlobalFreq = ReadOnlyEdit(body, QStringLiteral("BMM_GlobalFreq"));
    BMM_GlobalFreqPeriodDefinition = ReadOnlyEdit(body, QStringLiteral("BMM_GlobalFreqPeriodDefinition"));
    grid->addWidget(BMM_GlobalFreq, row, 1);
    grid->addWidget(BMM_GlobalFreqPeriodDefinition, row++, 2, 1, 2);
    label(ResourceString("Local Defined"), row);
    BMM_LocalFreq = new QLineEdit(body);
    BMM_LocalFreq->setObjectName(QStringLiteral("BMM_LocalFreq"));
    BMM_cboxPeriodDefinition = new QComboBox(body);
    BMM_cboxPeriodDefinition->setObjectName(QStringLiteral("BMM_cboxPeriodDefinition"));
    grid->addWidget(BMM_LocalFreq, row, 1);
    grid->addWidget(BMM_cboxPeriodDefinition, row++, 2, 1, 2);
    BMM_chkboxUseLocalFreq = new QCheckBox(ResourceString("Use local defined freq."), body);
    BMM_chkboxUseLocalFreq->setObjectName(QStringLiteral("BMM_chkboxUseLocalFreq"));
    grid->addWidget(BMM_chkboxUseLocalFreq, row++, 1, 1, 3);
    lbPlanType = label(ResourceString("Plantype"), row);
    cbPlanType = new components::TZVRComboBox(body);
    cbPlanType->setObjectName(QStringLiteral("cbPlanType"));
    grid->addWidget(cbPlanType, row++, 1);
    for (int i = 0; i < 5; ++i) {
        label(ResourceString("Time %1").arg(i + 1), row);
        BMM_Times[std::size_t(i)] = ReadOnlyEdit(body, QStringLiteral("BMM_Time%1").arg(i + 1));
        grid->addWidget(BMM_Times[std::size_t(i)], row, 1);
        label(ResourceString("cmin."), row++, 2);
    }
    label(ResourceString("Cost"), row);
    BMM_Cost = ReadOnlyEdit(body, QStringLiteral("BMM_Cost"));
    grid->addWidget(BMM_Cost, row, 1);
    label(ResourceString("Work Type"), row, 2);
    BMM_WorkType = ReadOnlyEdit(body, QStringLiteral("BMM_WorkType"));
    grid->addWidget(BMM_WorkType, row++, 3);
    label(ResourceString("Comment"), row);
    BMM_Memo = new QPlainTextEdit(body);
    BMM_Memo->setObjectName(QStringLiteral("BMM_Memo"));
    BMM_Memo->setReadOnly(true);
    BMM_Memo->setMaximumHeight(40);
    grid->addWidget(BMM_Memo, row++, 1, 1, 3);

    // The pointers are read at this moment, so the call has to stay below the creation of each
    // widget it names.
    bindRow(m_data,
            {BMM_GlobalFreq, BMM_GlobalFreqPeriodDefinition, BMM_LocalFreq, BMM_cboxPeriodDefinition,
             BMM_chkboxUseLocalFreq, cbPlanType, lbPlanType, BMM_Times, BMM_Cost, BMM_WorkType, BMM_Memo},
            {});
    BMM_ID->OnChange = [this] { BMM_IDChange(); };
    // Qt raises textEdited for typing but not for setText, so filling the field from code does not
    // count as user input. OnChange leads to the same handler.
    connect(BMM_ID, &QLineEdit::textEdited, this, [this] { BMM_IDChange(); });
}

// The model is cleared first, because showData copies whatever the model holds into the fields.
void TFrRoomElementMethod::ClearFields()
{
    m_data.ClearFields();
    resetRow();
    showData();
}

void TFrRoomElementMethod::LoadOwnerObject(int Index)
{
    // The model has to load first, since its Methods list fills the drop-down below. The old
    // entries are cleared so that a second call does not append to them.
    m_data.LoadOwnerObject(Index);
    BMM_ID->Clear();
    for (TObjectMethod *om : m_data.Methods) {
        const TMethod *method = om->GetMethod();
        // Each entry is a quoted, comma-separated pair for the two drop-down columns: ID M1 with
        // text Sweep becomes "M1","Sweep". An entry without a method gets an empty second column.
        // Passing both values to one arg call keeps a percent sign in the ID from being taken as a
        // place marker.
        BMM_ID->Items().AddObject(QStringLiteral("\"%1\",\"%2\"").arg(om->GetUserID(), method ? method->GetText() : QString()),
                                  om);
    }
    showData();
}

void TFrRoomElementMethod::showData()
{
    if (m_showing)
        return;
    m_showing = true;
    const TRoomElementMethodModel &d = m_data;
    // Upper case is for display only; the model keeps the owner ID as it is.
    SetEditText(*BMO_ID, d.OwnerID.toUpper());
    SetEditText(*BMO_Name, d.OwnerName);
    SetEditText(*BMM_ID, d.MethodID);
    SetEditText(*BMM_Name, d.Item.Name);
    showRow();
    m_showing = false;
}

QWidget *TFrRoomElementMethod::initialFocus() const
{
    return m_data.FocusOnLocalFrequency() ? static_cast<QWidget *>(BMM_LocalFreq) : BMM_ID;
}

void TFrRoomElementMethod::BMM_IDChange()
{
    // During showData the model is the source of the text, so a change reported then must not be
    // sent back to it.
    if (m_showing)
        return;
    m_data.SetMethodID(BMM_ID->text());
    showData();
}

} // namespace kv::elements
