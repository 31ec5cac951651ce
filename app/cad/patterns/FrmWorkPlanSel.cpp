/*
 * Builds a dialog for choosing basis or trim work, one or more of eight trim rounds, and the marks
 * of an embedded work-type grid. The basis and trim buttons share an exclusive button group, while
 * the round buttons are kept to a single choice by hand, because the plus button may lift that
 * limit. Each round button carries a tag property that remembers its state from multi-select mode,
 * separately from whether it is pressed now. Setters put state into the buttons and getters read
 * it straight back from them, so the buttons are the only store of the choice.
 */
#include "app/cad/patterns/FrmWorkPlanSel.h"

#include "app/cad/patterns/FraWorkPlanMarks.h"
#include "domain/levels/Customers.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "app/cad/patterns/OptionDialogParts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

namespace {

QToolButton *speedButton(const QString &Caption, const QString &Hint, QWidget *Parent)
{
    auto *button = new QToolButton(Parent);
    button->setText(Caption);
    button->setToolTip(Hint);
    button->setCheckable(true);
    // Captions of three or more characters get at least 64 pixels; the round numbers and the plus
    // sign get 24.
    button->setMinimumWidth(Caption.size() > 2 ? 64 : 24);
    return button;
}

} // namespace

TFormWorkPlanSel::TFormWorkPlanSel(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormWorkPlanSel"), Owner)
{
    setWindowTitle(ResourceString("Selected Worktype and Cleaning Round"));
    auto *main = new QVBoxLayout(this);
    patterns::AddHeader(this, main, ResourceString("Worktype Filter Selection"));
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(ResourceString("Periode"), this), 0, 0);
    lbPeriodType = new QLabel(this);
    lbPeriodType->setObjectName(QStringLiteral("lbPeriodType"));
    grid->addWidget(lbPeriodType, 0, 1);
    grid->addWidget(new QLabel(ResourceString("Object"), this), 1, 0);
    grid->addWidget(new QLabel(ResourceString("Cleaning Round"), this), 2, 0);
    auto *basisRow = new QHBoxLayout;
    sbBasis = speedButton(ResourceString("Basis"), ResourceString("Basis work"), this);
    sbTrim = speedButton(ResourceString("Trim"), ResourceString("Trim work"), this);
    sbBasisAndTrim = speedButton(ResourceString("Basis/Trim"), ResourceString("Both basis and trim work"), this);
    // The ids equal the TBasisTrimType values, which lets GetBasisTrim cast the checked id. A
    // button group is exclusive by default, so pressing one of the three releases the others.
    m_basisGroup = new QButtonGroup(this);
    m_basisGroup->addButton(sbBasis, 1);
    m_basisGroup->addButton(sbTrim, 2);
    m_basisGroup->addButton(sbBasisAndTrim, 3);
    sbBasis->setChecked(true);
    basisRow->addWidget(new QLabel(ResourceString("WorkType"), this));
    basisRow->addWidget(sbBasis);
    basisRow->addWidget(sbTrim);
    basisRow->addWidget(sbBasisAndTrim);
    basisRow->addWidget(new QLabel(QStringLiteral("/"), this));
    basisRow->addWidget(new QLabel(ResourceString("Trim Round"), this));
    // These buttons join no button group: sbTrimRound1Click and spMultiSelectClick enforce the
    // single choice, so that several can stay down in multi-select mode.
    for (int n = 0; n < 8; ++n) {
        QToolButton *button = speedButton(QString::number(n + 1), ResourceString("Trim work"), this);
        button->setObjectName(QStringLiteral("sbTrimRound%1").arg(n + 1));
        button->setProperty("tag", 0);
        sbTrimRounds[std::size_t(n)] = button;
        basisRow->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, button] { sbTrimRound1Click(button); });
    }
    sbTrimRounds[0]->setChecked(true);
    spMultiSelect = speedButton(QStringLiteral("+"), QString(), this);
    spMultiSelect->setObjectName(QStringLiteral("spMultiSelect"));
    // A tool button emits clicked for the left mouse button only, so a right press has to be
    // caught by the event filter.
    spMultiSelect->installEventFilter(this);
    basisRow->addWidget(spMultiSelect);
    basisRow->addStretch();
    connect(spMultiSelect, &QToolButton::clicked, this, [this] { spMultiSelectClick(); });
    grid->addLayout(basisRow, 2, 1);
    main->addLayout(grid);
    FrameWorkPlanMark = new TFrameWorkPlanMark(this);
    main->addWidget(FrameWorkPlanMark, 1);
    const patterns::TOptionButtons buttons = patterns::AddOptionButtons(this, main, true);
    btnOk = buttons.Ok;
    btnCancel = buttons.Cancel;
    btnHelp = buttons.Help;
    // FormCreate
    FrameWorkPlanMark->SetUpCells();
}

TFormWorkPlanSel::~TFormWorkPlanSel() = default;

// A name from the customer's period profile wins. The captions below serve when there is no
// customer, no profile or an empty name, so SetCustomer has to come first for the customer's names
// to show. A period without a caption here, such as 2, leaves the label empty.
void TFormWorkPlanSel::SetPeriodType(TPeriodType PeriodType)
{
    QString name;
    if (m_customer)
        if (TPeriodProfile *profile = m_customer->GetPeriodProfile())
            name = profile->GetName(PeriodType);
    if (name.isEmpty()) {
        switch (int(PeriodType)) {
        case 1: name = ResourceString("Period 1"); break;
        case 3: name = ResourceString("Period 2"); break;
        case 5: name = ResourceString("Period 3"); break;
        case 7: name = ResourceString("Periodic 1"); break;
        case 8: name = ResourceString("Periodic 2"); break;
        case 9: name = ResourceString("Spring cleaning"); break;
        default: break;
        }
    }
    lbPeriodType->setText(name);
    // Periodic and spring work is basis work only.
    const bool basisOnly = int(PeriodType) >= 7 && int(PeriodType) <= 9;
    // Basis is pressed before the three buttons are disabled, and a disabled button stays checked,
    // so GetBasisTrim keeps answering basis. A later period outside 7 to 9 enables them again but
    // does not bring back the earlier choice.
    if (basisOnly)
        sbBasis->setChecked(true);
    for (QToolButton *b : {sbBasis, sbTrim, sbBasisAndTrim})
        b->setEnabled(!basisOnly);
}

// Values other than trim and both, btNone included, end up on Basis, so one of the three is down
// afterwards.
void TFormWorkPlanSel::SetBasisTrim(TBasisTrimType Value)
{
    if (Value == TBasisTrimType::btTrim)
        sbTrim->setChecked(true);
    else if (Value == TBasisTrimType::btBasisAndTrim)
        sbBasisAndTrim->setChecked(true);
    else
        sbBasis->setChecked(true);
}

TBasisTrimType TFormWorkPlanSel::GetBasisTrim() const
{
    const int id = m_basisGroup->checkedId();
    // checkedId is -1 when nothing is pressed, which the range check turns into btNone.
    return id >= 1 && id <= 3 ? TBasisTrimType(id) : TBasisTrimType::btNone;
}

TTrimRoundTypes TFormWorkPlanSel::GetTrimRounds() const
{
    TTrimRoundTypes rounds;
    // Index n stands for round n + 1, because value 0 of the enum has no button.
    for (int n = 0; n < 8; ++n)
        if (sbTrimRounds[std::size_t(n)]->isChecked())
            rounds.Include(TTrimRoundType(n + 1));
    return rounds;
}

bool TFormWorkPlanSel::multiSelect() const { return spMultiSelect->isChecked(); }

void TFormWorkPlanSel::SetTrimRounds(TTrimRoundTypes Rounds)
{
    int count = 0;
    for (int n = 0; n <= 8; ++n)
        if (Rounds.Contains(TTrimRoundType(n)))
            ++count;
    // Several rounds need multi-select mode, but a single one does not switch it off. For rounds 2
    // and 5 the count is 2, the plus button goes down, and indexes 1 and 4 end up pressed with tag
    // 1.
    if (count > 1) {
        spMultiSelect->setChecked(true);
        // setChecked emits no clicked signal, so the handler is called by hand. It may press
        // rounds from old tags; the loop below then sets all eight buttons and their tags afresh.
        spMultiSelectClick();
    }
    for (int n = 0; n < 8; ++n) {
        QToolButton *button = sbTrimRounds[std::size_t(n)];
        button->setChecked(Rounds.Contains(TTrimRoundType(n + 1)));
        button->setProperty("tag", button->isChecked() ? 1 : 0);
    }
}

// Entering multi-select mode presses the tagged rounds again, beside the one that is down. Leaving
// it keeps the lowest pressed round and does not touch the tags. With 2, 4 and 7 pressed and
// tagged, leaving keeps 2, and entering again brings back 4 and 7.
void TFormWorkPlanSel::spMultiSelectClick()
{
    if (multiSelect()) {
        // Each round on its own: any number may be down.
        for (QToolButton *button : sbTrimRounds)
            if (button->property("tag").toInt() == 1)
                button->setChecked(true);
    } else {
        QToolButton *keep = nullptr;
        for (QToolButton *button : sbTrimRounds)
            if (button->isChecked() && !keep)
                keep = button;
        for (QToolButton *button : sbTrimRounds)
            button->setChecked(button == keep);
        if (!keep)
            sbTrimRounds[0]->setChecked(true);
    }
}

// The button has already toggled when clicked arrives, so isChecked gives its new state. In
// multi-select mode that state is only recorded in the tag, and even the last round may be
// released.
void TFormWorkPlanSel::sbTrimRound1Click(QToolButton *Button)
{
    if (multiSelect()) {
        Button->setProperty("tag", Button->isChecked() ? 1 : 0);
        return;
    }
    // One round at a time; releasing the last one falls back to round 1.
    if (Button->isChecked())
        for (QToolButton *other : sbTrimRounds)
            if (other != Button)
                other->setChecked(false);
    if (GetTrimRounds().Count() == 0)
        sbTrimRounds[0]->setChecked(true);
}

// A right press switches between all rounds and round 1 alone, and only in multi-select mode. With
// three rounds down the first press gives all eight, the next one only round 1.
void TFormWorkPlanSel::spMultiSelectMouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton || !multiSelect())
        return;
    if (GetTrimRounds().Count() == 8) {
        TTrimRoundTypes first;
        first.Include(TTrimRoundType::trTrimRound1);
        SetTrimRounds(first);
        // One round keeps the multi-select mode: the others may be pressed again.
    } else {
        TTrimRoundTypes all;
        for (int n = 1; n <= 8; ++n)
            all.Include(TTrimRoundType(n));
        SetTrimRounds(all);
    }
}

bool TFormWorkPlanSel::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == spMultiSelect && Event->type() == QEvent::MouseButtonPress)
        spMultiSelectMouseDown(static_cast<QMouseEvent *>(Event)->button());
    // The press is only observed here; whether it travels on to the button is left to the base
    // class.
    return TDialogMainBase::eventFilter(Watched, Event);
}

} // namespace kv
