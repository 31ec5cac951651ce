/*
 * Builds the two pages of the dialog and keeps their controls in step. For the five inserting
 * rules the text of the offset edit is what counts: offset() reads it, and setOffset,
 * RefreshPreview and PointAt bring the spin box, the preview and the pointer in line with it.
 * SetValues and GetValues carry plain values in and out without touching a sheet; OK calls Store,
 * then closes. Rule changes redraw the preview, so the table must exist before any of their
 * handlers runs.
 */
#include "app/sheets/SheetSettings.h"

#include "app/shell/bases/UpperCaseValidator.h"
#include "app/sheets/DialogParts.h"
#include "platform/rtl/Translate.h"
#include "utilities/FnpNumericEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kv::sheets {

namespace {

// Indexed by TRule, so the order must match that enum. The texts stay untranslated here and pass
// through ResourceString where they are shown or compared.
const char *const kRuleNames[] = {KV_TR_NOOP("Value"), KV_TR_NOOP("User index"), KV_TR_NOOP("Name"), KV_TR_NOOP("Amount"),
                                  KV_TR_NOOP("Result")};

QLabel *caption(QWidget *Parent, const char *Text, QWidget *Buddy)
{
    auto *label = new QLabel(ResourceString(Text), Parent);
    label->setBuddy(Buddy);
    return label;
}

} // namespace

TFormSheetSettings::TFormSheetSettings(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormSheetSettings"), Owner)
{
    setWindowTitle(ResourceString("Settings"));
    auto *layout = new QVBoxLayout(this);
    pcPages = new QTabWidget(this);
    layout->addWidget(pcPages);

    auto *general = new QWidget(pcPages);
    general->setObjectName(QStringLiteral("tsGeneral"));
    auto *g = new QGridLayout(general);
    edtID = new QLineEdit(general);
    edtID->setObjectName(QStringLiteral("edtID"));
    // The length limit holds for setText as well as for typing, so SetValues also shows at most 12
    // characters here and 50 in the name.
    edtID->setMaxLength(12);
    edtID->setValidator(new TUpperCaseValidator(edtID));
    edtName = new QLineEdit(general);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(50);
    meComment = new QPlainTextEdit(general);
    meComment->setObjectName(QStringLiteral("meComment"));
    cbAutoCreate = new QCheckBox(ResourceString("Auto create"), general);
    cbAutoCreate->setObjectName(QStringLiteral("cbAutoCreate"));
    g->addWidget(caption(general, KV_TR_NOOP("ID"), edtID), 0, 0);
    g->addWidget(edtID, 0, 1);
    g->addWidget(caption(general, KV_TR_NOOP("Name"), edtName), 1, 0);
    g->addWidget(edtName, 1, 1);
    g->addWidget(caption(general, KV_TR_NOOP("Comment"), meComment), 2, 0);
    g->addWidget(meComment, 2, 1);
    g->addWidget(cbAutoCreate, 3, 1);
    pcPages->addTab(general, ResourceString("General"));

    auto *rules = new QWidget(pcPages);
    rules->setObjectName(QStringLiteral("tsInsertingRules"));
    auto *r = new QGridLayout(rules);
    for (int rule = 0; rule < 5; ++rule) {
        imPointer[rule] = new QLabel(QStringLiteral("\u25b6"), rules);
        imPointer[rule]->setObjectName(QStringLiteral("imPointer%1").arg(rule));
        cbActive[rule] = new QCheckBox(ResourceString("Active"), rules);
        cbActive[rule]->setObjectName(QStringLiteral("cbActive%1").arg(rule));
        edtOffset[rule] = new TFnpNumericEdit(rules);
        edtOffset[rule]->setObjectName(QStringLiteral("edtOffset%1").arg(rule));
        edtOffset[rule]->SetDecimals(0);
        edtOffset[rule]->SetMaxValue(10);
        udOffset[rule] = new QSpinBox(rules);
        udOffset[rule]->setObjectName(QStringLiteral("udOffset%1").arg(rule));
        udOffset[rule]->setRange(0, 10);
        udOffset[rule]->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        udOffset[rule]->setFixedWidth(40);
        r->addWidget(imPointer[rule], rule, 0);
        r->addWidget(caption(rules, kRuleNames[rule], edtOffset[rule]), rule, 1);
        r->addWidget(edtOffset[rule], rule, 2);
        r->addWidget(udOffset[rule], rule, 3);
        r->addWidget(cbActive[rule], rule, 4);
        // setChecked does not emit clicked, so boxes ticked in code never reenter activeClicked.
        connect(cbActive[rule], &QCheckBox::clicked, this, [this, rule] { activeClicked(rule); });
        // The typed text goes through offset() first, so both controls are set to a whole number
        // from 0 to 10.
        connect(edtOffset[rule], &QLineEdit::editingFinished, this, [this, rule] {
            setOffset(rule, offset(rule));
            PointAt(TRule(rule));
        });
        // Connected after setRange but before sgPreview is made: until the table exists, nothing
        // may change a spin value, because this handler draws into it.
        connect(udOffset[rule], &QSpinBox::valueChanged, this, [this, rule](int Value) {
            edtOffset[rule]->SetValue(Value);
            RefreshPreview();
            PointAt(TRule(rule));
        });
    }
    // "Value" is always on.
    cbActive[rlValue]->setChecked(true);
    // Disabled too, so the user cannot clear it; SetValues keeps it on whatever its values say.
    cbActive[rlValue]->setEnabled(false);

    // Row 0 is a thin strip that cannot be selected, row 1 shows the rule names. The ten columns
    // stand for offsets 0 to 9; offset 10 is allowed but has no column.
    sgPreview = new QTableWidget(2, 10, rules);
    sgPreview->setObjectName(QStringLiteral("sgPreview"));
    sgPreview->horizontalHeader()->hide();
    sgPreview->verticalHeader()->hide();
    sgPreview->setRowHeight(0, 7);
    sgPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgPreview->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = 0; c < 10; ++c) {
        sgPreview->setColumnWidth(c, 70);
        auto *thin = new QTableWidgetItem;
        thin->setFlags(Qt::NoItemFlags);
        sgPreview->setItem(0, c, thin);
    }
    // Ten columns of 70 pixels may need the horizontal scroll bar, so its height is added to the
    // two rows and would otherwise cover the names.
    sgPreview->setFixedHeight(7 + sgPreview->rowHeight(1) + 4 + sgPreview->horizontalScrollBar()->sizeHint().height());
    connect(sgPreview, &QTableWidget::cellClicked, this, [this](int Row, int Col) {
        if (Row != 1)
            return;
        // The cells hold translated names, so the same translation finds the rule again. An empty
        // cell matches none and leaves the pointer where it is.
        const QTableWidgetItem *cell = sgPreview->item(1, Col);
        for (int rule = 0; cell && rule < 5; ++rule)
            if (cell->text() == ResourceString(kRuleNames[rule]))
                PointAt(TRule(rule));
    });
    r->addWidget(sgPreview, 5, 0, 1, 5);
    pcPages->addTab(rules, ResourceString("Inserting rules"));

    QHBoxLayout *buttons = internal::OkCancelRow(this, KV_TR_NOOP("Save object"), btnOK, btnCancel);
    layout->addLayout(buttons);
    // Store comes first, so the sheet already has the new values when the dialog reports
    // acceptance.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        Store();
        accept();
    });
    setFixedSize(sizeHint().expandedTo(QSize(760, 360)));
    // Value alone is ticked at this point, so the other four offsets become disabled. The pointer
    // ends on Result until SetValues moves it to Value.
    for (int rule = 0; rule < 5; ++rule)
        activeClicked(rule);
}

int TFormSheetSettings::offset(int Rule) const
{
    // Empty or non-numeric text counts as 0, and numbers are held to the range: "12" gives 10,
    // "-3" gives 0.
    bool ok = false;
    const int value = edtOffset[Rule]->text().trimmed().toInt(&ok);
    return ok ? std::clamp(value, 0, 10) : 0;
}

void TFormSheetSettings::setOffset(int Rule, int Value)
{
    udOffset[Rule]->setValue(Value); // also shows it in the edit and rebuilds the preview
    // The spin box signals only a changed value. With the spin box at 0 and the edit left empty,
    // offset() gives 0, no signal comes, and this line is what puts the 0 back into the edit.
    edtOffset[Rule]->SetValue(Value);
    RefreshPreview();
}

void TFormSheetSettings::activeClicked(int Rule)
{
    // Amount and Result go together when one is ticked; unticking one leaves the other.
    if (cbActive[Rule]->isChecked()) {
        // This coupling applies to clicks only; SetValues shows Amount and Result just as they
        // were stored.
        if (Rule == rlAmount)
            cbActive[rlResult]->setChecked(true);
        if (Rule == rlResult)
            cbActive[rlAmount]->setChecked(true);
    }
    // All five are updated, since the tick above may have switched on a second rule.
    for (int rule = 0; rule < 5; ++rule) {
        edtOffset[rule]->setEnabled(cbActive[rule]->isChecked());
        udOffset[rule]->setEnabled(cbActive[rule]->isChecked());
    }
    RefreshPreview();
    PointAt(TRule(Rule));
}

void TFormSheetSettings::RefreshPreview()
{
    // New items clear the old names; the table owns them and deletes those they replace, so no
    // item pointer may be kept across this call.
    for (int c = 0; c < 10; ++c)
        sgPreview->setItem(1, c, new QTableWidgetItem);
    for (int rule = 0; rule < 5; ++rule)
        if (cbActive[rule]->isChecked()) {
            // Rules are written in TRule order, so at a shared offset the later name stays: Amount
            // and Result both at 2 show "Result".
            const int col = offset(rule);
            if (col < 10)
                sgPreview->item(1, col)->setText(ResourceString(kRuleNames[rule]));
        }
}

void TFormSheetSettings::PointAt(TRule Rule)
{
    m_pointer = Rule;
    for (int rule = 0; rule < 5; ++rule)
        imPointer[rule]->setVisible(rule == Rule);
    // Offset 10 lies past the last column, so the selection stops at column 9.
    const int col = std::min(offset(Rule), 9);
    sgPreview->setCurrentCell(1, col);
}

void TFormSheetSettings::SetValues(const TSheetSettingsValues &Values)
{
    edtID->setText(Values.ID);
    edtName->setText(Values.Name);
    meComment->setPlainText(Values.Comment);
    // The enabled state doubles as the SystemSheet value that GetValues reads back.
    cbAutoCreate->setEnabled(Values.SystemSheet);
    cbAutoCreate->setChecked(Values.SystemSheet && Values.AutoCreate);
    for (int rule = 0; rule < 5; ++rule) {
        const bool on = rule == rlValue || Values.Use[rule];
        cbActive[rule]->setChecked(on);
        edtOffset[rule]->setEnabled(on);
        udOffset[rule]->setEnabled(on);
        // A changed offset moves the pointer through the spin box's handler, so PointAt(rlValue)
        // has to come after this loop.
        setOffset(rule, std::clamp(Values.Offset[rule], 0, 10));
    }
    RefreshPreview();
    PointAt(rlValue);
}

TSheetSettingsValues TFormSheetSettings::GetValues() const
{
    TSheetSettingsValues v;
    v.ID = edtID->text();
    v.Name = edtName->text();
    v.Comment = meComment->toPlainText();
    // isEnabled is also false while a parent widget is disabled, so the page must stay enabled for
    // this to be right.
    v.SystemSheet = cbAutoCreate->isEnabled();
    v.AutoCreate = cbAutoCreate->isChecked();
    for (int rule = 0; rule < 5; ++rule) {
        v.Use[rule] = cbActive[rule]->isChecked();
        // Offsets of inactive rules are returned too, so switching a rule off does not lose its
        // column.
        v.Offset[rule] = offset(rule);
    }
    return v;
}

} // namespace kv::sheets
