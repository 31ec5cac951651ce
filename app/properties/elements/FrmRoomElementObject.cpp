/*
 * Lays out the editor for one object row and connects its inputs to m_data. Input handlers store
 * the new value in the model, let it recompute where needed, and call showData, which writes the
 * model's state back to the widgets. InitNewObject prepares the dialog for a row: it initialises
 * the model and then fills the lists that depend on it. The object can be typed, taken from the
 * drop-down or chosen in a modal picker, and these routes meet in the model's SetID. The m_showing
 * flag stops a refresh from starting another one.
 */
#include "app/properties/elements/FrmRoomElementObject.h"

#include "app/calc/UCalcElements.h"
#include "app/components/values/GridBox.h"
#include "app/components/values/ZVRComboBox.h"
#include "app/properties/elements/FraObjects.h"
#include "app/shell/StdFunctions.h"
#include "domain/timestandards/Objects.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace kv::elements {

TFrRoomElementObject::TFrRoomElementObject(QWidget *Owner, calc::TCalcModel &Model, calc::TCalcElements &Elements,
                                           int Mode, bool Editable)
    : TRoomElementEditor(QStringLiteral("FrRoomElementObject"), Owner, Editable, 537, 355),
      m_data(Model, Elements, Mode, Editable)
{
    setWindowTitle(ResourceString("Object"));
    QWidget *body = buildBody(490);
    QGridLayout *grid = m_grid;
    int row = 0;
    // The lambda does the translation, so callers pass the untranslated text. A text without
    // characters is not looked up and gives a blank label, which the time rows below use.
    const auto label = [this](const char *Text, int Row, int Col = 0) {
        return addLabel(*Text ? ResourceString(Text) : QString(), Row, Col);
    };
    pnHeader = new QLabel(body);
    pnHeader->setObjectName(QStringLiteral("pnHeader"));
    grid->addWidget(pnHeader, row++, 0, 1, 4);

    label(KV_TR_NOOP("ID"), row);
    BMO_ID = new components::TGridBox(body);
    BMO_ID->setObjectName(QStringLiteral("BMO_ID"));
    BMO_ID->SetDropDownCols(2);
    grid->addWidget(BMO_ID, row, 1);
    btnPick = new QToolButton(body);
    btnPick->setObjectName(QStringLiteral("btnPick"));
    btnPick->setText(QStringLiteral("..."));
    grid->addWidget(btnPick, row, 2);
    BMO_Name = new QLabel(body);
    BMO_Name->setObjectName(QStringLiteral("BMO_Name"));
    grid->addWidget(BMO_Name, row++, 3);

    label(KV_TR_NOOP("Amount"), row);
    BMO_Amount = new QDoubleSpinBox(body);
    BMO_Amount->setObjectName(QStringLiteral("BMO_Amount"));
    BMO_Amount->setDecimals(4);
    // Qt's default range of 0 to 99.99 would clamp larger amounts, and negative amounts could not
    // be entered at all.
    BMO_Amount->setRange(-1e9, 1e9);
    grid->addWidget(BMO_Amount, row, 1);
    BMO_Unit = new QLabel(body);
    BMO_Unit->setObjectName(QStringLiteral("BMO_Unit"));
    grid->addWidget(BMO_Unit, row++, 2);

    label(KV_TR_NOOP("Parameter 1"), row);
    BMO_cbParameters = new QComboBox(body);
    BMO_cbParameters->setObjectName(QStringLiteral("BMO_cbParameters"));
    grid->addWidget(BMO_cbParameters, row, 1);
    label(KV_TR_NOOP("Parameter 2"), row, 2);
    BMO_cbParameters2 = new QComboBox(body);
    BMO_cbParameters2->setObjectName(QStringLiteral("BMO_cbParameters2"));
    grid->addWidget(BMO_cbParameters2, row++, 3);

    label(KV_TR_NOOP("Rounding"), row);
    cbRounding = new QComboBox(body);
    cbRounding->setObjectName(QStringLiteral("cbRounding"));
    grid->addWidget(cbRounding, row, 1);
    cbCalcM2Based = new QCheckBox(ResourceString("Calculate object as area-based"), body);
    cbCalcM2Based->setObjectName(QStringLiteral("cbCalcM2Based"));
    grid->addWidget(cbCalcM2Based, row++, 2, 1, 2);

    label(KV_TR_NOOP("Calculation"), row);
    BMO_XAmount = new QLabel(body);
    BMO_XAmount->setObjectName(QStringLiteral("BMO_XAmount"));
    grid->addWidget(BMO_XAmount, row++, 1, 1, 3);

    label(KV_TR_NOOP("Global Frequency"), row);
    BMO_GlobalFreq = ReadOnlyEdit(body, QStringLiteral("BMO_GlobalFreq"));
    grid->addWidget(BMO_GlobalFreq, row, 1);
    BMO_GlobalFreqPeriodDefinition = ReadOnlyEdit(body, QStringLiteral("BMO_GlobalFreqPeriodDefinition"));
    grid->addWidget(BMO_GlobalFreqPeriodDefinition, row++, 2, 1, 2);

    label(KV_TR_NOOP("Local Frequency"), row);
    BMO_LocalFreq = new QLineEdit(body);
    BMO_LocalFreq->setObjectName(QStringLiteral("BMO_LocalFreq"));
    grid->addWidget(BMO_LocalFreq, row, 1);
    BMO_cboxPeriodDefinition = new QComboBox(body);
    BMO_cboxPeriodDefinition->setObjectName(QStringLiteral("BMO_cboxPeriodDefinition"));
    grid->addWidget(BMO_cboxPeriodDefinition, row, 2);
    BMO_chkboxUseLocalFreq = new QCheckBox(ResourceString("Use local"), body);
    BMO_chkboxUseLocalFreq->setObjectName(QStringLiteral("BMO_chkboxUseLocalFreq"));
    grid->addWidget(BMO_chkboxUseLocalFreq, row++, 3);

    lbPlanType = label(KV_TR_NOOP("Plantype Assignment"), row);
    cbPlanType = new components::TZVRComboBox(body);
    cbPlanType->setObjectName(QStringLiteral("cbPlanType"));
    grid->addWidget(cbPlanType, row, 1);
    label(KV_TR_NOOP("Include methods (on create)"), row, 2);
    BMO_cbInclMethods = new components::TZVRComboBox(body);
    BMO_cbInclMethods->setObjectName(QStringLiteral("BMO_cbInclMethods"));
    grid->addWidget(BMO_cbInclMethods, row++, 3);

    // The details: the base method's shared values; a click on one offers the global change.
    for (int i = 0; i < 5; ++i) {
        label(i == 0 ? KV_TR_NOOP("Time") : "", row);
        BMO_Times[std::size_t(i)] = ReadOnlyEdit(body, QStringLiteral("BMO_Time%1").arg(i + 1));
        grid->addWidget(BMO_Times[std::size_t(i)], row, 1);
        if (i == 0)
            label(KV_TR_NOOP("cmin."), row, 2);
        ++row;
    }
    label(KV_TR_NOOP("Cost"), row);
    BMO_Cost = ReadOnlyEdit(body, QStringLiteral("BMO_Cost"));
    grid->addWidget(BMO_Cost, row, 1);
    label(KV_TR_NOOP("Work Type"), row, 2);
    BMO_WorkType = ReadOnlyEdit(body, QStringLiteral("BMO_WorkType"));
    grid->addWidget(BMO_WorkType, row++, 3);
    label(KV_TR_NOOP("Comment"), row);
    BMO_Memo = new QPlainTextEdit(body);
    BMO_Memo->setObjectName(QStringLiteral("BMO_Memo"));
    BMO_Memo->setReadOnly(true);
    BMO_Memo->setMaximumHeight(48);
    grid->addWidget(BMO_Memo, row++, 1, 1, 3);
    // The formula lies below both heights; its content still travels with the row.
    label(KV_TR_NOOP("Formula"), row);
    EditFormulaDefined = new QLineEdit(body);
    EditFormulaDefined->setObjectName(QStringLiteral("EditFormulaDefined"));
    grid->addWidget(EditFormulaDefined, row, 1);
    EditFormulaReduced = ReadOnlyEdit(body, QStringLiteral("EditFormulaReduced"));
    grid->addWidget(EditFormulaReduced, row, 2);
    EditFormulaResult = ReadOnlyEdit(body, QStringLiteral("EditFormulaResult"));
    grid->addWidget(EditFormulaResult, row++, 3);

    // These two lists are filled before their signals are connected further down, so the selection
    // that comes with filling cannot reach the model as if the user had made it.
    FillChoices(*cbRounding, RoundingChoices());
    FillChoices(*BMO_cbInclMethods, IncludeMethodChoices());
    cbCalcM2Based->setVisible(m_data.ShowsAreaBasedSwitch());

    // The list is built from the pointers as they are now, so the call has to follow the creation
    // of each widget named in it.
    bindRow(m_data,
            {BMO_GlobalFreq, BMO_GlobalFreqPeriodDefinition, BMO_LocalFreq, BMO_cboxPeriodDefinition,
             BMO_chkboxUseLocalFreq, cbPlanType, lbPlanType, BMO_Times, BMO_Cost, BMO_WorkType, BMO_Memo},
            {BMO_WorkType});
    // The filter catches the double click and F3 on the ID field, which have no signal connected
    // here.
    BMO_ID->installEventFilter(this);

    BMO_ID->OnChange = [this] { BMO_IDChange(); };
    connect(BMO_ID, &QLineEdit::textEdited, this, [this] { BMO_IDChange(); });
    connect(btnPick, &QToolButton::clicked, this, &TFrRoomElementObject::BMO_IDDblClick);
    // The amount is stored before BMO_cbParametersChange tests m_showing, so a value set by code
    // would reach the model too. That is why showData blocks this spin box's signals while it sets
    // the value.
    connect(BMO_Amount, &QDoubleSpinBox::valueChanged, this, [this](double V) {
        m_data.Amount = V;
        BMO_cbParametersChange();
    });
    // One handler serves the three boxes and reads them all, whichever one changed. The model
    // receives positions in the lists, with -1 for a box without a choice.
    for (QComboBox *box : {BMO_cbParameters, BMO_cbParameters2, cbRounding})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            m_data.Parameter1 = BMO_cbParameters->currentIndex();
            m_data.Parameter2 = BMO_cbParameters2->currentIndex();
            m_data.Rounding = cbRounding->currentIndex();
            BMO_cbParametersChange();
        });
    connect(cbCalcM2Based, &QCheckBox::toggled, this, [this](bool On) { m_data.CalcAreaBased = On; });
    connect(BMO_cbInclMethods, &QComboBox::currentIndexChanged, this, [this](int I) { m_data.IncludeMethods = I; });
    // Unlike textEdited, textChanged also reports text set by code. The nested showData call then
    // ends at the m_showing test.
    connect(EditFormulaDefined, &QLineEdit::textChanged, this, [this](const QString &Text) {
        m_data.SetFormula(Text);
        showData();
    });
}

// The model goes first, because the header, the drop-down entries and both parameter lists are
// read from it afterwards. showData comes last, since it can only select parameters that are
// already in their boxes.
void TFrRoomElementObject::InitNewObject(bool IncludeMethods)
{
    m_data.InitNewObject(IncludeMethods);
    pnHeader->setText(calc::TCalcElements::GetObjectTypeHeader(m_data.ObjectType));
    BMO_ID->Clear();
    // Without a picker list the drop-down stays empty. Each entry carries its object, which
    // BMO_IDDblClick uses later to preselect the same object in the picker.
    if (TBaseList *list = m_data.PickerList()) {
        TStringList items;
        TStdFunctions::FillStrings(items, list, true);
        for (int i = 0; i < items.Count(); ++i)
            BMO_ID->Items().AddObject(items.Strings(i), items.Objects(i));
    }
    FillChoices(*BMO_cbParameters, m_data.Parameters1);
    FillChoices(*BMO_cbParameters2, m_data.Parameters2);
    resetRow();
    BMO_cbInclMethods->SetDefaultItem(m_data.IncludeMethods);
    showData();
}

void TFrRoomElementObject::showData()
{
    // A widget changed below can call a handler that leads back here. The nested call returns at
    // once and leaves the flag for the outer call to clear.
    if (m_showing)
        return;
    m_showing = true;
    const TRoomElementObjectModel &d = m_data;
    SetEditText(*BMO_ID, d.ID);
    BMO_ID->setEnabled(d.IDEnabled());
    BMO_Name->setText(d.Item.Name);
    BMO_Unit->setText(d.Item.UnitText);
    // The spin box rounds to four decimals, so an amount of 1.23456 is shown as 1.2346. With the
    // signals blocked, the rounded value does not go back into the model. An equal value is not
    // set again, which leaves the text alone while the user is typing.
    if (BMO_Amount->value() != d.Amount) {
        const QSignalBlocker block(BMO_Amount);
        BMO_Amount->setValue(d.Amount);
    }
    SelectIndex(*BMO_cbParameters, d.Parameter1);
    SelectIndex(*BMO_cbParameters2, d.Parameter2);
    SelectIndex(*cbRounding, d.Rounding);
    {
        // The blocker keeps toggled quiet, so that handler runs for the user's changes and not for
        // a refresh.
        const QSignalBlocker block(cbCalcM2Based);
        cbCalcM2Based->setChecked(d.CalcAreaBased);
    }
    BMO_XAmount->setText(d.Preview);
    // The value, its period and the switch form one setting, so they are enabled or disabled
    // together.
    for (QWidget *w : {static_cast<QWidget *>(BMO_LocalFreq), static_cast<QWidget *>(BMO_cboxPeriodDefinition),
                       static_cast<QWidget *>(BMO_chkboxUseLocalFreq)})
        w->setEnabled(d.LocalFrequencyEnabled());
    SelectIndex(*BMO_cbInclMethods, d.IncludeMethods);
    BMO_cbInclMethods->setEnabled(d.IncludeMethodsUsable());
    SetEditText(*EditFormulaDefined, d.Formula);
    SetEditText(*EditFormulaReduced, d.FormulaReduced);
    SetEditText(*EditFormulaResult, d.FormulaResult);
    showRow();
    m_showing = false;
}

// The model decides where editing starts; a focus value without a case of its own goes to the ID
// field.
QWidget *TFrRoomElementObject::initialFocus() const
{
    switch (m_data.InitialFocus()) {
    case TObjectFocus::foAmount: return BMO_Amount;
    case TObjectFocus::foParameter1: return BMO_cbParameters;
    case TObjectFocus::foLocalFreq: return BMO_LocalFreq;
    default: return BMO_ID;
    }
}

// Runs for each edit of the ID, so the model also sees partly typed IDs. The refresh then updates
// the name, unit and other fields that depend on the object.
void TFrRoomElementObject::BMO_IDChange()
{
    if (m_showing)
        return;
    m_data.SetID(BMO_ID->text());
    showData();
}

// Also runs for the button beside the field and for F3. Without a picker list no window opens, but
// the current ID is still set again below.
void TFrRoomElementObject::BMO_IDDblClick()
{
    TBaseList *list = m_data.PickerList();
    if (list) {
        TFormObjectList picker(this);
        picker.SetupAsPicker();
        picker.SetObjectList(list);
        // The cast gives null when the selected entry's object is not a TBaseObject or there is
        // none.
        picker.SelectObject(dynamic_cast<TBaseObject *>(BMO_ID->GetSelectedObject()));
        // Cancelling, or accepting without a selection, keeps the old ID.
        if (RunModal(picker) == QDialog::Accepted)
            if (const TCustomObject *chosen = picker.GetSelectedObject())
                m_data.ID = chosen->GetUserID();
    }
    // Storing the chosen ID above does not load the object; SetID is called for that. It runs
    // after a cancel as well, with the unchanged ID.
    m_data.SetID(m_data.ID);
    showData();
}

// Serves the amount and the rounding as well as the parameters, since the preview is updated for
// each of them. The callers store their values first, because UpdatePreview takes no arguments.
void TFrRoomElementObject::BMO_cbParametersChange()
{
    if (m_showing)
        return;
    m_data.UpdatePreview();
    showData();
}

bool TFrRoomElementObject::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == BMO_ID) {
        if (Event->type() == QEvent::MouseButtonDblClick) {
            BMO_IDDblClick();
            // Returning true ends the event here, so the line edit does not carry out its own
            // double click, which would select a word.
            return true;
        }
        // Acting on the release opens the picker once per key stroke, after the press has been
        // handled.
        if (Event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_F3) {
            BMO_IDDblClick();
            return true;
        }
    }
    return TRoomElementDialog::eventFilter(Watched, Event);
}

} // namespace kv::elements
