#include "app/properties/elements/FrmRoomElementMethod.h"

#include "app/components/values/GridBox.h"
#include "app/components/values/ZVRComboBox.h"
#include "domain/timestandards/Methods.h"
#include "platform/rtl/SysUtils.h"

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

TFrRoomElementMethod::TFrRoomElementMethod(QWidget *Owner, calc::TCalcModel &Model, calc::TCalcElements &Elements,
                                           int Mode, bool Editable)
    : TRoomElementDialog(QStringLiteral("FrRoomElementMethod"), Owner, Editable, 407, 211),
      m_data(Model, Elements, Mode, Editable)
{
    setWindowTitle(QStringLiteral("Method"));
    auto *body = new QWidget(this);
    body->setGeometry(0, 0, 560, 370);
    auto *grid = new QGridLayout(body);
    int row = 0;
    auto label = [&](const QString &Text, int Row, int Col = 0) {
        auto *l = new QLabel(Text, body);
        grid->addWidget(l, Row, Col);
        return l;
    };
    label(QStringLiteral("ID"), row);
    BMO_ID = ReadOnlyEdit(body, QStringLiteral("BMO_ID"));
    BMO_Name = ReadOnlyEdit(body, QStringLiteral("BMO_Name"));
    grid->addWidget(BMO_ID, row, 1);
    grid->addWidget(BMO_Name, row++, 2, 1, 2);
    label(QStringLiteral("Method"), row);
    BMM_ID = new components::TGridBox(body);
    BMM_ID->setObjectName(QStringLiteral("BMM_ID"));
    BMM_ID->SetDropDownRows(15);
    BMM_ID->SetDropDownCols(2);
    BMM_Name = ReadOnlyEdit(body, QStringLiteral("BMM_Name"));
    grid->addWidget(BMM_ID, row, 1);
    grid->addWidget(BMM_Name, row++, 2, 1, 2);
    label(QStringLiteral("Global"), row);
    BMM_GlobalFreq = ReadOnlyEdit(body, QStringLiteral("BMM_GlobalFreq"));
    BMM_GlobalFreqPeriodDefinition = ReadOnlyEdit(body, QStringLiteral("BMM_GlobalFreqPeriodDefinition"));
    grid->addWidget(BMM_GlobalFreq, row, 1);
    grid->addWidget(BMM_GlobalFreqPeriodDefinition, row++, 2, 1, 2);
    label(QStringLiteral("Local Defined"), row);
    BMM_LocalFreq = new QLineEdit(body);
    BMM_LocalFreq->setObjectName(QStringLiteral("BMM_LocalFreq"));
    BMM_cboxPeriodDefinition = new QComboBox(body);
    BMM_cboxPeriodDefinition->setObjectName(QStringLiteral("BMM_cboxPeriodDefinition"));
    grid->addWidget(BMM_LocalFreq, row, 1);
    grid->addWidget(BMM_cboxPeriodDefinition, row++, 2, 1, 2);
    BMM_chkboxUseLocalFreq = new QCheckBox(QStringLiteral("Use local defined freq."), body);
    BMM_chkboxUseLocalFreq->setObjectName(QStringLiteral("BMM_chkboxUseLocalFreq"));
    grid->addWidget(BMM_chkboxUseLocalFreq, row++, 1, 1, 3);
    lbPlanType = label(QStringLiteral("Plantype"), row);
    cbPlanType = new components::TZVRComboBox(body);
    cbPlanType->setObjectName(QStringLiteral("cbPlanType"));
    grid->addWidget(cbPlanType, row++, 1);
    for (int i = 0; i < 5; ++i) {
        label(QStringLiteral("Time %1").arg(i + 1), row);
        BMM_Times[std::size_t(i)] = ReadOnlyEdit(body, QStringLiteral("BMM_Time%1").arg(i + 1));
        grid->addWidget(BMM_Times[std::size_t(i)], row, 1);
        label(QStringLiteral("cmin."), row++, 2);
    }
    label(QStringLiteral("Cost"), row);
    BMM_Cost = ReadOnlyEdit(body, QStringLiteral("BMM_Cost"));
    grid->addWidget(BMM_Cost, row, 1);
    label(QStringLiteral("Work Type"), row, 2);
    BMM_WorkType = ReadOnlyEdit(body, QStringLiteral("BMM_WorkType"));
    grid->addWidget(BMM_WorkType, row++, 3);
    label(QStringLiteral("Comment"), row);
    BMM_Memo = new QPlainTextEdit(body);
    BMM_Memo->setObjectName(QStringLiteral("BMM_Memo"));
    BMM_Memo->setReadOnly(true);
    BMM_Memo->setMaximumHeight(40);
    grid->addWidget(BMM_Memo, row++, 1, 1, 3);

    FillChoices(*cbPlanType, PlanTypeChoices());
    cbPlanType->setEnabled(m_data.PlanTypeEnabled());
    lbPlanType->setEnabled(m_data.PlanTypeEnabled());

    watchDetails({BMM_Times[0], BMM_Times[1], BMM_Times[2], BMM_Times[3], BMM_Times[4], BMM_Cost, BMM_GlobalFreq,
                  BMM_GlobalFreqPeriodDefinition, BMM_Memo->viewport()});
    watchLocalFrequency(BMM_LocalFreq, m_data.Local);
    BMM_ID->OnChange = [this] { BMM_IDChange(); };
    connect(BMM_ID, &QLineEdit::textEdited, this, [this] { BMM_IDChange(); });
    connect(BMM_chkboxUseLocalFreq, &QCheckBox::toggled, this, [this](bool On) { m_data.Local.UseLocal = On; });
    connect(BMM_cboxPeriodDefinition, &QComboBox::currentIndexChanged, this, [this](int I) { m_data.LocalPeriod = I; });
    connect(cbPlanType, &QComboBox::currentIndexChanged, this, [this](int I) { m_data.PlanType = I; });
    connect(bitbtnOK, &QPushButton::clicked, this, &TFrRoomElementMethod::bitbtnOKClick);
}

void TFrRoomElementMethod::ClearFields()
{
    m_data.ClearFields();
    FillChoices(*BMM_cboxPeriodDefinition, m_data.LocalPeriods);
    markTimes(BMM_Times, *BMM_Cost, m_data);
    showData();
}

void TFrRoomElementMethod::LoadOwnerObject(int Index)
{
    m_data.LoadOwnerObject(Index);
    BMM_ID->Clear();
    for (TObjectMethod *om : m_data.Methods) {
        const TMethod *method = om->GetMethod();
        BMM_ID->Items().AddObject(QStringLiteral("\"%1\",\"%2\"").arg(om->GetUserID(), method ? method->GetText() : QString()),
                                  om);
    }
    showData();
}

void TFrRoomElementMethod::LoadElement()
{
    m_data.LoadElement();
    showData();
}

void TFrRoomElementMethod::showData()
{
    if (m_showing)
        return;
    m_showing = true;
    const TRoomElementMethodModel &d = m_data;
    SetEditText(*BMO_ID, d.OwnerID.toUpper());
    SetEditText(*BMO_Name, d.OwnerName);
    SetEditText(*BMM_ID, d.MethodID);
    SetEditText(*BMM_Name, d.Item.Name);
    SetEditText(*BMM_GlobalFreq, d.Item.FreqText);
    BMM_GlobalFreq->setToolTip(d.GlobalFrequencyHint);
    SetEditText(*BMM_GlobalFreqPeriodDefinition, d.GlobalPeriodText);
    SetEditText(*BMM_LocalFreq, d.Local.Text);
    BMM_LocalFreq->setToolTip(d.Local.Hint);
    {
        const QSignalBlocker block(BMM_chkboxUseLocalFreq);
        BMM_chkboxUseLocalFreq->setChecked(d.Local.UseLocal);
    }
    SelectIndex(*BMM_cboxPeriodDefinition, d.LocalPeriod);
    SelectIndex(*cbPlanType, d.PlanType);
    for (int i = 0; i < 5; ++i)
        SetEditText(*BMM_Times[std::size_t(i)], FloatToStrF(d.ShownTimes[std::size_t(i)], TFloatFormat::ffFixed, 15, 0));
    SetEditText(*BMM_Cost, FloatToStrF(d.ShownCost, TFloatFormat::ffFixed, 15, 5));
    SetEditText(*BMM_WorkType, d.WorkTypeName);
    if (BMM_Memo->toPlainText() != d.Item.Comment)
        BMM_Memo->setPlainText(d.Item.Comment);
    bitbtnOK->setEnabled(d.OkEnabled());
    m_showing = false;
}

void TFrRoomElementMethod::FormActivate()
{
    m_data.FillFromLookup();
    showData();
    if (m_data.FocusOnLocalFrequency())
        BMM_LocalFreq->setFocus();
    else
        BMM_ID->setFocus();
}

void TFrRoomElementMethod::BMM_IDChange()
{
    if (m_showing)
        return;
    m_data.SetMethodID(BMM_ID->text());
    showData();
}

void TFrRoomElementMethod::BMM_LocalFreqKeyUp()
{
    QString text = BMM_LocalFreq->text();
    m_data.Local.Typed(text);
    showData();
}

void TFrRoomElementMethod::BMM_GlobalFreqClick()
{
    runGlobalChange(m_data);
    showData();
}

void TFrRoomElementMethod::bitbtnOKClick()
{
    if (m_data.Write())
        accept();
}

} // namespace kv::elements
