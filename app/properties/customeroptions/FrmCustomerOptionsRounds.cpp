// The rounds and trim pages of the customer options dialog: periodic rounds, frequency parting and
// common area (page 5), the trim rounds (page 6) and their marks on drawings (page 7).
#include "app/properties/customeroptions/FrmCustomerOptions.h"
#include "app/properties/customeroptions/FrmCustomerOptionsWidgets.h"

#include "app/components/grid/XLPaint.h"
#include "domain/levels/TrimRounds.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

using customeroptions::TCustomerRounds;
using customeroptions::TCustomerTrim;
using customeroptions::TrimRoundCount;
using customeroptions::detail::named;
using customeroptions::detail::setFill;
using customeroptions::detail::toggle;

namespace {

// Fill that marks a used trim round. SetTrimRoundUsed and the legend on the trim page share it, so
// the explanation on the page matches the marks.
const QColor moneyGreen(192, 220, 192);

// Gives a count as the edits show it, in the default locale with two decimals. It is also the
// yardstick for change: showPartings and readRoundCounts compare an edit's text with this string
// to tell whether the edit still shows the model's value, so display and comparison must keep
// using the same format.
QString roundsText(double Value) { return QLocale().toString(Value, 'f', 2); }

// The stored colour of a QColor: red in the low byte.
std::int32_t toStoredColor(const QColor &Color) { return Color.red() | (Color.green() << 8) | (Color.blue() << 16); }

// The trim period type of round index I ((period - 1) * 8 + round - 1).
TPeriodType trimType(int I) { return detail::TrimPeriodType(TPeriodType(Ord(TPeriodType::ptPeriod1) + 2 * (I / 8)), I % 8 + 1); }

// Both colours are looked up in the application palette at each call, so a repaint picks up the
// palette in force at that moment.
QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }
QColor windowColor() { return QApplication::palette().color(QPalette::Base); }

} // namespace

// --- Calculation - Other ---------------------------------------------------------------------------------

QWidget *TCustomerOptionsNewForm::buildRoundsPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    // These captions label both the counts and the frequency partings below. Index r means the
    // same round in the captions, the edit arrays and m_model.Rounds, so the order here must
    // follow the model's.
    const char *const captions[3] = {KV_TR_NOOP("Periodic Cleaning 1"), KV_TR_NOOP("Periodic Cleaning 2"), KV_TR_NOOP("Spring Cleaning")};
    const char *const roundNames[3] = {"fnePeriodicClean1PerYear", "fnePeriodicClean2PerYear", "fneSpringCleanPerYear"};
    const char *const splitNames[3] = {"edFreqSplitPeriodic1", "edFreqSplitPeriodic2", "edFreqSplitSpring"};
    grid->addWidget(new QLabel(ResourceString("Periodic and spring cleaning rounds per year"), page), 0, 0, 1, 3);
    for (int r = 0; r < 3; ++r) {
        QLineEdit *rounds = named(new QLineEdit(page), roundNames[r]);
        // The validator also governs when RoundsLeft runs: Qt holds back editingFinished while the
        // text is not acceptable. An emptied edit therefore does not reach RoundsLeft when it is
        // left.
        auto *validator = new QDoubleValidator(0, 1e6, 2, rounds);
        validator->setNotation(QDoubleValidator::StandardNotation);
        rounds->setValidator(validator);
        fneRoundsPerYear[size_t(r)] = rounds;
        grid->addWidget(new QLabel(ResourceString(captions[r]), page), 1 + r, 0);
        grid->addWidget(rounds, 1 + r, 1);
        grid->addWidget(new QLabel(ResourceString("per year"), page), 1 + r, 2);
        // textChanged also fires for setText from code, so propertyOnChange is reached when
        // showPartings rewrites a count as well as when the user types.
        connect(rounds, &QLineEdit::textChanged, this, [this, rounds] { propertyOnChange(rounds); });
        connect(rounds, &QLineEdit::editingFinished, this, [this, r] { RoundsLeft(r); });
    }
    btTrimRounds = named(new QPushButton(ResourceString("Trim rounds"), page), "btTrimRounds");
    // Without this, Enter pressed in one of the edits could press the button, as push buttons in a
    // dialog are auto-default.
    btTrimRounds->setAutoDefault(false);
    connect(btTrimRounds, &QPushButton::clicked, this, [this] { TrimRoundsClick(); });
    grid->addWidget(btTrimRounds, 4, 1);

    grid->addWidget(new QLabel(ResourceString("Frequency parting"), page), 5, 0);
    grid->addWidget(new QLabel(ResourceString("From frekvens:"), page), 5, 1);
    for (int r = 0; r < 3; ++r) {
        QLineEdit *split = named(new QLineEdit(page), splitNames[r]);
        edFreqSplit[size_t(r)] = split;
        grid->addWidget(new QLabel(ResourceString(captions[r]), page), 6 + r, 0);
        grid->addWidget(split, 6 + r, 1);
        // Typed letters show in lower case; the rules apply when the edit is left, so that a
        // half-typed count does not overwrite the other partings.
        connect(split, &QLineEdit::textEdited, this, [this, split](const QString &Text) {
            // setText puts the cursor at the end, so the position is saved and restored to let the
            // user go on typing in the middle of the text. It does not emit textEdited, so this
            // handler does not call itself again.
            if (Text != Text.toLower()) {
                const int cursor = split->cursorPosition();
                split->setText(Text.toLower());
                split->setCursorPosition(cursor);
            }
            propertyOnChange(split);
        });
        // No round index is passed, because applyPartings compares all the parting edits with the
        // model and finds the changed ones itself.
        connect(split, &QLineEdit::editingFinished, this, [this] { applyPartings(); });
    }

    grid->addWidget(new QLabel(ResourceString("Common area calculation"), page), 9, 0);
    // The model stores the item indexes of these two combo boxes (CommonAreaItem and
    // CommonAreaOnItem), so reordering the items would change the meaning of stored values.
    cbCalculateCommonArea = named(new QComboBox(page), "cbCalculateCommonArea");
    cbCalculateCommonArea->addItems({ResourceString("not calculated"), ResourceString("calculated during ...")});
    cbCommonAreaCalculatedOn = named(new QComboBox(page), "cbCommonAreaCalculatedOn");
    cbCommonAreaCalculatedOn->addItems({ResourceString("The Customer"), ResourceString("The Buildings"), ResourceString("The Floors")});
    grid->addWidget(new QLabel(ResourceString("Calculation of common area are ..."), page), 10, 0);
    grid->addWidget(cbCalculateCommonArea, 10, 1);
    grid->addWidget(new QLabel(ResourceString("Common area is calculated on:"), page), 11, 0);
    grid->addWidget(cbCommonAreaCalculatedOn, 11, 1);
    // currentIndexChanged follows changes from code as well as from the user, which keeps the
    // second box enabled only for item 1, "calculated during ...". The connection is made after
    // the items are added, so the first selection of item 0 does not pass through it; showRounds
    // sets the starting state.
    connect(cbCalculateCommonArea, &QComboBox::currentIndexChanged, this,
            [this](int Item) { cbCommonAreaCalculatedOn->setEnabled(Item == 1); });
    // activated fires only for a choice by the user, so filling the page in showRounds does not
    // report a change through these two boxes.
    connect(cbCalculateCommonArea, &QComboBox::activated, this, [this] { propertyOnChange(cbCalculateCommonArea); });
    connect(cbCommonAreaCalculatedOn, &QComboBox::activated, this, [this] { propertyOnChange(cbCommonAreaCalculatedOn); });
    grid->setRowStretch(12, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

// Fills page 5 from the model. The enabled state is set explicitly at the end because
// currentIndexChanged stays silent when the index is already the wanted one; the model's
// CommonAreaOnEnabled has the last word.
void TCustomerOptionsNewForm::showRounds()
{
    showPartings();
    cbCalculateCommonArea->setCurrentIndex(m_model.Rounds.CommonAreaItem);
    cbCommonAreaCalculatedOn->setCurrentIndex(m_model.Rounds.CommonAreaOnItem);
    cbCommonAreaCalculatedOn->setEnabled(m_model.Rounds.CommonAreaOnEnabled());
}

// Brings the counts and partings on screen in line with the model after a rule has run. An edit is
// written only when its text differs, so an unchanged one keeps its cursor and sends no
// textChanged. Partings are compared and shown in lower case, whatever case the model holds.
void TCustomerOptionsNewForm::showPartings()
{
    for (int r = 0; r < TCustomerRounds::RoundCount; ++r) {
        const QString parting = m_model.Rounds.Partings[size_t(r)].Text.toLower();
        if (edFreqSplit[size_t(r)]->text() != parting)
            edFreqSplit[size_t(r)]->setText(parting);
        const QString rounds = roundsText(m_model.Rounds.Rounds[size_t(r)]);
        if (fneRoundsPerYear[size_t(r)]->text() != rounds)
            fneRoundsPerYear[size_t(r)]->setText(rounds);
    }
}

// Takes over edited partings, either when a parting edit is left or from readRoundPages. The final
// showPartings displays whatever the rules made of the input, including changes to rounds the user
// did not touch.
void TCustomerOptionsNewForm::applyPartings()
{
    // The rules compare with the rounds as shown.
    readRoundCounts();
    // The comparison uses the lower-case form the edit was given, so a parting held in upper case
    // does not count as edited merely because of its case.
    for (int r = 0; r < TCustomerRounds::RoundCount; ++r)
        if (edFreqSplit[size_t(r)]->text() != m_model.Rounds.Partings[size_t(r)].Text.toLower())
            m_model.Rounds.ChangeParting(r, edFreqSplit[size_t(r)]->text());
    showPartings();
}

// Runs when a count edit is left with acceptable text. All counts are read first, so RaiseRounds
// works on what is on screen. The refresh also normalises the text: with a point as decimal sign,
// a typed "3" that the rule leaves at 3 comes back as "3.00".
void TCustomerOptionsNewForm::RoundsLeft(int Round)
{
    readRoundCounts();
    m_model.Rounds.RaiseRounds(Round);
    showPartings();
}

// Despite its name, this acts on the periodic rounds of page 5 and leaves the trim rounds of page
// 6 alone. RoundsToMinimum works on the counts in the model, and showPartings then overwrites the
// edits that differ from the result.
void TCustomerOptionsNewForm::TrimRoundsClick()
{
    m_model.Rounds.RoundsToMinimum();
    showPartings();
}

// --- Trim --------------------------------------------------------------------------------------------------

QWidget *TCustomerOptionsNewForm::buildTrimPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    pcTrim = named(new QTabWidget(page), "pcTrim");
    pmTrimRounds = named(new QMenu(page), "pmTrimRounds");
    // One menu serves the number labels of all three tabs. It needs no record of the label that
    // was clicked, because only the current tab's labels are visible. Tab indexes start at 0 and
    // periods at 1, hence the + 1.
    connect(pmTrimRounds->addAction(ResourceString("Select all")), &QAction::triggered, this,
            [this] { TrimPeriodClick(pcTrim->currentIndex() + 1, true); });
    connect(pmTrimRounds->addAction(ResourceString("Unselect all")), &QAction::triggered, this,
            [this] { TrimPeriodClick(pcTrim->currentIndex() + 1, false); });
    for (int p = 1; p <= 3; ++p) {
        auto *tab = new QWidget(pcTrim);
        tab->setObjectName(QStringLiteral("tsTrimP%1").arg(p));
        tsTrimP[size_t(p - 1)] = tab;
        auto *grid = new QGridLayout(tab);
        lbTrimT2[size_t(p - 1)] = new QLabel(ResourceString("Round no. and name for period %1 ()").arg(p), tab);
        lbTrimT2[size_t(p - 1)]->setObjectName(QStringLiteral("lbTrimP%1T2").arg(p));
        grid->addWidget(lbTrimT2[size_t(p - 1)], 0, 0, 1, 2);
        for (int r = 1; r <= 8; ++r) {
            // The index runs through all periods in one sequence, eight rounds to a period: period
            // 2, round 3 gives (2 - 1) * 8 + 3 - 1 = 10. The labels, the name boxes and the
            // model's Used and Names arrays share it.
            const int i = TCustomerTrim::Index(p, r);
            auto *number = new QLabel(QStringLiteral("%1.").arg(r), tab);
            number->setObjectName(QStringLiteral("stTrimUsedP%1R%2").arg(p).arg(r));
            number->setAlignment(Qt::AlignCenter);
            number->setMinimumWidth(28);
            number->setContextMenuPolicy(Qt::CustomContextMenu);
            // A QLabel has no clicked signal, so the form watches the label's events itself.
            number->installEventFilter(this);
            connect(number, &QWidget::customContextMenuRequested, this,
                    [this, number](const QPoint &At) { pmTrimRounds->popup(number->mapToGlobal(At)); });
            stTrimUsed[size_t(i)] = number;
            auto *name = new QComboBox(tab);
            name->setObjectName(QStringLiteral("cbTrimNameP%1R%2").arg(p).arg(r));
            // The box must be editable before lineEdit() is used below, since a combo box that is
            // not editable has no line edit and returns null. NoInsert keeps typed names out of
            // the drop-down list.
            name->setEditable(true);
            name->setInsertPolicy(QComboBox::NoInsert);
            name->lineEdit()->setMaxLength(30);
            name->setAutoFillBackground(true);
            // This fires for each change of the text, including the setEditText calls in showTrim.
            connect(name, &QComboBox::editTextChanged, this, [this, name] { propertyOnChange(name); });
            cbTrimName[size_t(i)] = name;
            grid->addWidget(number, r, 0);
            grid->addWidget(name, r, 1);
        }
        auto *buttons = new QHBoxLayout;
        auto *all = new QPushButton(ResourceString("All"), tab);
        auto *none = new QPushButton(ResourceString("None"), tab);
        all->setObjectName(QStringLiteral("btTrimAllP%1").arg(p));
        none->setObjectName(QStringLiteral("btTrimNoneP%1").arg(p));
        for (QPushButton *b : {all, none})
            b->setAutoDefault(false);
        connect(all, &QPushButton::clicked, this, [this, p] { TrimPeriodClick(p, true); });
        connect(none, &QPushButton::clicked, this, [this, p] { TrimPeriodClick(p, false); });
        buttons->addWidget(all);
        buttons->addWidget(none);
        buttons->addStretch(1);
        grid->addLayout(buttons, 9, 0, 1, 2);
        grid->setColumnStretch(1, 1);
        grid->setRowStretch(10, 1);
        pcTrim->addTab(tab, ResourceString("Period %1").arg(p));
    }
    layout->addWidget(pcTrim, 1);

    auto *bottom = new QHBoxLayout;
    auto *notUsed = new QVBoxLayout;
    notUsed->addWidget(new QLabel(ResourceString("Trim not used ?"), page));
    sbNoneTrimRounds = toggle(page, QStringLiteral("sbNoneTrimRounds"), ResourceString("Don't use any trim calculation on customer"));
    // The checked state is not left to the click: NoTrimClick clears the rounds, and
    // SetTrimRoundUsed then sets the button from the model.
    connect(sbNoneTrimRounds, &QToolButton::clicked, this, [this] { NoTrimClick(); });
    notUsed->addWidget(sbNoneTrimRounds);
    bottom->addLayout(notUsed);
    bottom->addStretch(1);
    auto *description = new QGridLayout;
    description->addWidget(new QLabel(ResourceString("Description:"), page), 0, 0, 1, 2);
    // Builds one row of the legend, a sample mark beside its explanation. The colour is applied
    // once, when the page is built.
    const auto sample = [page, description](int Row, const QColor &Color, const char *Text) {
        auto *mark = new QLabel(QStringLiteral("#."), page);
        mark->setAlignment(Qt::AlignCenter);
        mark->setMinimumWidth(28);
        setFill(mark, QPalette::Window, Color);
        description->addWidget(mark, Row, 0);
        description->addWidget(new QLabel(ResourceString(Text), page), Row, 1);
    };
    sample(1, moneyGreen, KV_TR_NOOP("Used trim round"));
    sample(2, buttonFace(), KV_TR_NOOP("Unused"));
    bottom->addLayout(description);
    layout->addLayout(bottom);
    return page;
}

// The one place in these pages that changes a used flag. It stores the flag, then recolours the
// number label and the name box, then updates the "don't use any" button. The flag must be stored
// before NoneUsed is asked, or the button would reflect the previous state. Clicks, whole periods
// and showTrim all go through here, which keeps model and screen together.
void TCustomerOptionsNewForm::SetTrimRoundUsed(bool Used, TPeriodType PeriodType)
{
    // A period type that is not a trim round is ignored without any change; otherwise TrimRoundOf
    // fills in the period and round.
    int period = 0, round = 0;
    if (!detail::TrimRoundOf(PeriodType, period, round))
        return;
    const int i = TCustomerTrim::Index(period, round);
    m_model.Trim.Used[size_t(i)] = Used;
    setFill(stTrimUsed[size_t(i)], QPalette::Window, Used ? moneyGreen : buttonFace());
    setFill(cbTrimName[size_t(i)], QPalette::Base, Used ? windowColor() : buttonFace());
    sbNoneTrimRounds->setChecked(m_model.Trim.NoneUsed());
}

// Switches one round between used and unused. The range is tested first, so that the label array
// is not read with a bad index. A disabled label is ignored, which is how the default customer's
// rounds stay unchanged. The index makes a round trip: 10 becomes the type for period 2, round 3,
// and SetTrimRoundUsed turns that back into 10.
void TCustomerOptionsNewForm::TrimRoundClick(int Index)
{
    if (Index < 0 || Index >= TrimRoundCount || !stTrimUsed[size_t(Index)]->isEnabled())
        return;
    SetTrimRoundUsed(!m_model.Trim.Used[size_t(Index)], trimType(Index));
    propertyOnChange(stTrimUsed[size_t(Index)]);
}

// Sets all eight rounds of one period, for the All and None buttons and the context menu. Period
// counts from 1, so a tab widget without a current tab (index -1, passed as 0) is turned away by
// the check. The change is reported once, for the tab, after all rounds are set.
void TCustomerOptionsNewForm::TrimPeriodClick(int Period, bool Used)
{
    if (Period < 1 || Period > 3)
        return;
    for (int r = 1; r <= 8; ++r)
        SetTrimRoundUsed(Used, trimType(TCustomerTrim::Index(Period, r)));
    propertyOnChange(tsTrimP[size_t(Period - 1)]);
}

// Marks every trim round unused. Clicking the button while it is already checked does not bring
// rounds back: the click may uncheck it, but the SetTrimRoundUsed calls check it again because
// NoneUsed then holds. The earlier selection is not remembered.
void TCustomerOptionsNewForm::NoTrimClick()
{
    for (int i = 0; i < TrimRoundCount; ++i)
        SetTrimRoundUsed(false, trimType(i));
    propertyOnChange(sbNoneTrimRounds);
}

// Fills page 6 from the model. Each used flag is passed back to SetTrimRoundUsed unchanged; the
// stored value stays the same and the call serves to colour the label and the name box.
void TCustomerOptionsNewForm::showTrim()
{
    const auto &trim = m_model.Trim;
    for (int i = 0; i < TrimRoundCount; ++i) {
        cbTrimName[size_t(i)]->setEditText(trim.Names[size_t(i)]);
        SetTrimRoundUsed(trim.Used[size_t(i)], trimType(i));
    }
    // The used rounds belong to each customer; the default customer's are not offered.
    const bool perCustomer = !m_model.DefaultMode();
    // TrimRoundClick tests this enabled state before it switches a round. The name boxes are not
    // touched here, so names stay editable for the default customer as well.
    for (QLabel *number : stTrimUsed)
        number->setEnabled(perCustomer);
    // The search goes down through all tabs, so it finds the All and None buttons of each period
    // without a separate list of them. A push button added to a tab later would be switched along
    // with them.
    for (QPushButton *b : pcTrim->findChildren<QPushButton *>())
        b->setEnabled(perCustomer);
    sbNoneTrimRounds->setEnabled(perCustomer);
}

// Puts the period names into the headings and tabs of the trim page, and does nothing while pcTrim
// is null. A tab is renamed only when a profile was found and the name is not empty; otherwise it
// keeps its present text.
void TCustomerOptionsNewForm::showTrimPeriodNames(const customeroptions::TCalculationData &Data)
{
    if (!pcTrim)
        return;
    for (int n = 0; n < 3; ++n) {
        const QString &name = Data.PeriodNames[size_t(n)];
        if (Data.PeriodProfileFound) {
            // The name is inserted last on purpose: a name that itself contains something like
            // "%1" is then not taken for a placeholder. Period 1 named "Winter" gives "period 1
            // (Winter)".
            lbTrimT2[size_t(n)]->setText(ResourceString("Round no. and name for period %1 (%2)").arg(n + 1).arg(name));
            if (!name.isEmpty())
                pcTrim->setTabText(n, name);
        } else
            lbTrimT2[size_t(n)]->setText(ResourceString("Round no. and name for period %1 (UNKNOWN)").arg(n + 1));
    }
}

// --- Trim - CAD graphics --------------------------------------------------------------------------------------

namespace {

// Maps a panel number to its colour field by reference, so that ColorClick can write through the
// result. The numbers follow the order of panelNames and pnTrimColor. Any number outside 0 to 2
// ends at the trim background, so callers must check the range themselves.
std::int32_t &colorOf(customeroptions::TCustomerTrimGraphics &G, int Panel)
{
    switch (Panel) {
    case 0: return G.BasicColorText;
    case 1: return G.BasicColorBackground;
    case 2: return G.TrimColorText;
    default: return G.TrimColorBackground;
    }
}

} // namespace

QWidget *TCustomerOptionsNewForm::buildTrimGraphicsPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    const char *const panelNames[4] = {"pnTrimBasicTextColor", "pnTrimBasicBackgroundColor", "pnTrimTrimTextColor",
                                       "pnTrimTrimBackgroundColor"};
    // Builds one colour row: caption, swatch and "..." button. panelNames can be captured by
    // reference because this lambda runs only while the page is being built; the click handler
    // outlives it and so holds Panel by value.
    const auto colorRow = [this, page, &panelNames](QGridLayout *Grid, int Row, int Panel, const char *Caption) {
        auto *caption = new QLabel(ResourceString(Caption), page);
        auto *panel = named(new QLabel(page), panelNames[Panel]);
        panel->setFixedSize(40, 18);
        panel->setFrameShape(QFrame::Box);
        auto *more = new QToolButton(page);
        more->setText(QStringLiteral("..."));
        more->setObjectName(QLatin1String(panelNames[Panel]) + QStringLiteral("Button"));
        pnTrimColor[size_t(Panel)] = panel;
        for (QWidget *w : {static_cast<QWidget *>(caption), static_cast<QWidget *>(panel)}) {
            // Labels send no click signal, so the form filters their events; this property lets
            // the filter tell which of the four colours a label belongs to.
            w->setProperty("colorPanel", Panel);
            w->installEventFilter(this);
        }
        connect(more, &QToolButton::clicked, this, [this, Panel] { ColorClick(Panel); });
        Grid->addWidget(caption, Row, 0);
        Grid->addWidget(panel, Row, 1);
        Grid->addWidget(more, Row, 2);
    };
    // clicked does not fire for setChecked, so selecting a button in showTrimGraphics reports no
    // change. The line edits made below behave differently, as their textChanged fires for setText
    // too.
    const auto radio = [this, page](const char *Name, const char *Caption) {
        auto *r = named(new QRadioButton(ResourceString(Caption), page), Name);
        connect(r, &QRadioButton::clicked, this, [this, r] { propertyOnChange(r); });
        return r;
    };
    // A MaxLength of 0 means no limit of our own; the edit then keeps Qt's default maximum.
    const auto edit = [this, page](const char *Name, int MaxLength) {
        auto *e = named(new QLineEdit(page), Name);
        if (MaxLength > 0)
            e->setMaxLength(MaxLength);
        connect(e, &QLineEdit::textChanged, this, [this, e] { propertyOnChange(e); });
        return e;
    };

    auto *basic = new QGroupBox(ResourceString("Basic round"), page);
    auto *basicGrid = new QGridLayout(basic);
    rbBasicRoundInfo0 = radio("rbBasicRoundInfo0", KV_TR_NOOP("Not shown"));
    rbBasicRoundInfo1 = radio("rbBasicRoundInfo1", KV_TR_NOOP("Shown as text"));
    // All radio buttons are created with the same parent, so each set gets its own group: a choice
    // under "Trim rounds" must not clear the one under "Basic round".
    auto *basicGroup = new QButtonGroup(basic);
    basicGroup->addButton(rbBasicRoundInfo0);
    basicGroup->addButton(rbBasicRoundInfo1);
    edBasicRoundText = edit("edBasicRoundText", 12);
    basicGrid->addWidget(rbBasicRoundInfo0, 0, 0);
    basicGrid->addWidget(rbBasicRoundInfo1, 1, 0);
    basicGrid->addWidget(edBasicRoundText, 1, 1, 1, 2);
    colorRow(basicGrid, 2, 0, KV_TR_NOOP("Text color"));
    colorRow(basicGrid, 3, 1, KV_TR_NOOP("Background color"));
    layout->addWidget(basic);

    auto *trim = new QGroupBox(ResourceString("Trim rounds"), page);
    auto *trimGrid = new QGridLayout(trim);
    rbTrimRoundInfo0 = radio("rbTrimRoundInfo0", KV_TR_NOOP("Not shown"));
    rbTrimRoundInfo1 = radio("rbTrimRoundInfo1", KV_TR_NOOP("Show trim text  (taken from customer settings)"));
    rbTrimRoundInfo2 = radio("rbTrimRoundInfo2", KV_TR_NOOP("Show trim round ID"));
    auto *trimGroup = new QButtonGroup(trim);
    for (QRadioButton *r : {rbTrimRoundInfo0, rbTrimRoundInfo1, rbTrimRoundInfo2})
        trimGroup->addButton(r);
    edTrimTextBeforeID = edit("edTrimTextBeforeID", 0);
    edTrimTextAfterID = edit("edTrimTextAfterID", 0);
    trimGrid->addWidget(rbTrimRoundInfo0, 0, 0, 1, 3);
    trimGrid->addWidget(rbTrimRoundInfo1, 1, 0, 1, 3);
    trimGrid->addWidget(rbTrimRoundInfo2, 2, 0, 1, 3);
    trimGrid->addWidget(new QLabel(ResourceString("Text before ID:"), trim), 3, 0);
    trimGrid->addWidget(edTrimTextBeforeID, 3, 1, 1, 2);
    trimGrid->addWidget(new QLabel(ResourceString("Text after ID:"), trim), 4, 0);
    trimGrid->addWidget(edTrimTextAfterID, 4, 1, 1, 2);
    colorRow(trimGrid, 5, 2, KV_TR_NOOP("Text color"));
    colorRow(trimGrid, 6, 3, KV_TR_NOOP("Background color"));
    layout->addWidget(trim);
    layout->addStretch(1);

    // ColorClick reaches the colour dialog only through this member, so another chooser can be put
    // in its place. A replacement must return an invalid colour on cancel, as getColor does.
    ChooseColor = [](QWidget *Parent, const QColor &Start) { return QColorDialog::getColor(Start, Parent); };
    return page;
}

// Paints the swatch only and leaves the model alone, so a new colour has to be stored separately,
// as ColorClick does.
void TCustomerOptionsNewForm::showColor(int Panel, std::int32_t Color)
{
    setFill(pnTrimColor[size_t(Panel)], QPalette::Window, ToQColor(Color, QApplication::palette()));
}

void TCustomerOptionsNewForm::showTrimGraphics()
{
    auto &g = m_model.TrimGraphics;
    (g.BasicItem == 1 ? rbBasicRoundInfo1 : rbBasicRoundInfo0)->setChecked(true);
    edBasicRoundText->setText(g.BasicText);
    QRadioButton *const trim[3] = {rbTrimRoundInfo0, rbTrimRoundInfo1, rbTrimRoundInfo2};
    // A stored value outside 0 to 2 is shown as "Not shown" instead of indexing past the array.
    // readRoundPages later writes back what is shown, so a stored 5 becomes 0.
    trim[g.TrimItem >= 0 && g.TrimItem <= 2 ? g.TrimItem : 0]->setChecked(true);
    edTrimTextBeforeID->setText(g.TextBefore);
    edTrimTextAfterID->setText(g.TextAfter);
    for (int p = 0; p < 4; ++p)
        showColor(p, colorOf(g, p));
}

// Lets the user choose one of the four colours. A cancelled dialog returns an invalid colour and
// leaves the stored one as it was; propertyOnChange is called in both cases.
void TCustomerOptionsNewForm::ColorClick(int Panel)
{
    if (Panel < 0 || Panel > 3)
        return;
    // A reference into the model, so the assignment below stores the choice at once. That is why
    // readRoundPages does not collect the colours.
    std::int32_t &color = colorOf(m_model.TrimGraphics, Panel);
    const QColor chosen = ChooseColor(this, ToQColor(color, QApplication::palette()));
    if (chosen.isValid()) {
        // Red 255, green 128, blue 0 is stored as 255 + 128 * 256 = 33023. Any alpha value is
        // dropped.
        color = toStoredColor(chosen);
        showColor(Panel, color);
    }
    propertyOnChange(pnTrimColor[size_t(Panel)]);
}

void TCustomerOptionsNewForm::readRoundCounts()
{
    auto &rounds = m_model.Rounds;
    for (int r = 0; r < TCustomerRounds::RoundCount; ++r) {
        // An edit that still shows the value held keeps its full precision.
        const QString text = fneRoundsPerYear[size_t(r)]->text();
        if (text != roundsText(rounds.Rounds[size_t(r)]))
            rounds.Rounds[size_t(r)] = QLocale().toDouble(text);
    }
}

// Collects what pages 5 to 7 still hold only in their widgets. applyPartings comes first because
// an edit that still has the focus has not yet sent editingFinished, so its text may not have
// reached the model. The used flags and colours are absent here since SetTrimRoundUsed and
// ColorClick store them as they change.
void TCustomerOptionsNewForm::readRoundPages()
{
    applyPartings();
    auto &rounds = m_model.Rounds;
    rounds.CommonAreaItem = cbCalculateCommonArea->currentIndex();
    rounds.CommonAreaOnItem = cbCommonAreaCalculatedOn->currentIndex();
    for (int i = 0; i < TrimRoundCount; ++i)
        m_model.Trim.Names[size_t(i)] = cbTrimName[size_t(i)]->currentText();
    auto &g = m_model.TrimGraphics;
    g.BasicItem = rbBasicRoundInfo1->isChecked() ? 1 : 0;
    g.BasicText = edBasicRoundText->text();
    // Item 0 is also the result when no button of the set is checked.
    g.TrimItem = rbTrimRoundInfo2->isChecked() ? 2 : rbTrimRoundInfo1->isChecked() ? 1 : 0;
    g.TextBefore = edTrimTextBeforeID->text();
    g.TextAfter = edTrimTextAfterID->text();
}

} // namespace kv
