/*
 * Edits a private copy of one furnish row, m_row, which the widgets mirror. A typed time or a
 * clicked box changes m_row through EnterFurnishTime or ClickFurnishBox, and showRow then writes
 * the whole row back to the widgets. Rejecting the dialog does not undo m_row; a caller that
 * cancels simply does not take GetRow().
 */
#include "app/masterdata/FrmEditObjMethTime.h"

#include "app/components/values/NumEdit.h"
#include "platform/rtl/Translate.h"
#include "platform/rtl/ScopeGuard.h"
#include "app/shell/Messages.h"
#include "domain/vocabulary/StateEnums.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

TFormEditObjMethTime::TFormEditObjMethTime(QWidget *Owner, double TimeDiffFactor, const TFurnishRow &Row)
    : QDialog(Owner), m_factor(TimeDiffFactor), m_row(Row)
{
    setObjectName(QStringLiteral("FormEditObjMethTime"));
    setWindowTitle(ResourceString("Edit object method time"));
    auto *layout = new QVBoxLayout(this);
    auto *header = new QLabel(ResourceString("Furnish level time"), this);
    header->setObjectName(QStringLiteral("panelHeader"));
    header->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(header);
    auto *grid = new QGridLayout;
    auto *automated = new QLabel(ResourceString("Automated"), this);
    automated->setObjectName(QStringLiteral("pnAutomated"));
    grid->addWidget(automated, 0, 3);
    const char *captions[] = {KV_TR_NOOP("Light - 1"), "- 2", "- 3", "- 4", KV_TR_NOOP("Standard - 5"), "- 6", "- 7", "- 8",
                              KV_TR_NOOP("Full - 9")};
    // Level l sits in grid row l, below the heading in row 0, and at index l - 1 of the arrays:
    // level 5 is grid row 5 and m_times[4].
    for (int l = 1; l <= 9; ++l) {
        grid->addWidget(new QLabel(ResourceString(captions[l - 1]), this), l, 0);
        auto *e = new components::TZVRNumEdit(this);
        e->setObjectName(QStringLiteral("edtTime%1").arg(l));
        e->SetEnterAs(TEnterAs::eaCmin);
        e->SetDecimals(0);
        grid->addWidget(e, l, 1);
        grid->addWidget(new QLabel(ResourceString("Cmin."), this), l, 2);
        m_times[std::size_t(l - 1)] = e;
        e->OnNewValueEntered = [this, l, e] {
            // showRow sets the edits itself; without this test a value it displays could be taken
            // as an entry and start the calculation again.
            if (m_showing)
                return;
            EnterFurnishTime(m_row, m_factor, l, e->GetValueCmin());
            showRow();
        };
        // The standard level has no box, so m_boxes[4] stays nullptr and showRow has to test for
        // it.
        if (l == 5)
            continue;
        auto *box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("cbAuto%1").arg(l));
        grid->addWidget(box, l, 3);
        m_boxes[std::size_t(l - 1)] = box;
        // Calling setChecked in showRow does not emit clicked, so this handler needs no m_showing
        // test.
        connect(box, &QCheckBox::clicked, this, [this, l](bool Checked) {
            ClickFurnishBox(m_row, m_factor, l, Checked);
            showRow();
        });
    }
    layout->addLayout(grid);
    btnOK = new QPushButton(ResourceString("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(ResourceString("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = new QPushButton(ResourceString("Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, [] { TMessages::NotImplemented(); });

    // The boxes are checked against the recomputed row, and both steps come before it is first
    // shown.
    RecomputeFurnishRow(m_row, m_factor);
    CheckFurnishBoxes(m_row, m_factor);
    showRow();
}

void TFormEditObjMethTime::showRow()
{
    m_showing = true;
    const auto shown = OnScopeExit([this] { m_showing = false; });
    for (int l = 1; l <= 9; ++l) {
        const TFurnishLevel &entry = m_row[std::size_t(l - 1)];
        // An edit without the focus is rewritten each time, the focused one only when its value
        // differs from the row: with 12 typed and 12 stored the text stays, but if the row holds
        // 15 it changes to 15.
        components::TZVRNumEdit *e = m_times[std::size_t(l - 1)];
        // The edit being typed in keeps its text.
        if (!e->hasFocus() || e->GetValueCmin() != entry.Time)
            e->SetValueCmin(entry.Time);
        if (QCheckBox *box = m_boxes[std::size_t(l - 1)])
            box->setChecked(entry.Automated);
    }
}

} // namespace kv
