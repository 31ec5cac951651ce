// The naming pages of the customer options dialog: plan types (page 8), frequency texts (9),
// contact names (10), ISO-code names (11) and the pattern type headers (12).
#include "app/properties/customeroptions/FrmCustomerOptions.h"
#include "app/properties/customeroptions/FrmCustomerOptionsWidgets.h"

#include "domain/levels/Customers.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <vector>

namespace kv {

using customeroptions::FrequencyTextCount;
using customeroptions::HeaderCount;
using customeroptions::PatternTypeCount;
using customeroptions::TCustomerHeaders;
using customeroptions::detail::named;
using customeroptions::detail::setFill;

namespace {

// Builds, fills and reads back the five naming pages, with m_model holding the values between
// customer and controls. Each build method creates a page's controls and stores their pointers in
// the form's members, so it has to run before the show methods and readNamePages, which use those
// pointers unchecked. The show methods copy the model into the controls, and readNamePages copies
// the controls back. Name combos take their lists from the model through a TCustomer getter, and
// edits are reported to propertyOnChange. Two parts keep controls in step while the user works:
// the plan type colours follow the spin box, and a header's text follows its use-own box.
QColor paletteColor(QPalette::ColorRole Role) { return QApplication::palette().color(Role); }

using TGetter = QString (TCustomer::*)() const;

} // namespace

// --- Plan types ---------------------------------------------------------------------------------------------

QWidget *TCustomerOptionsNewForm::buildPlanTypesPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(ResourceString("Plan types"), page), 0, 0, 1, 2);
    grid->addWidget(new QLabel(ResourceString("Amount used"), page), 1, 0);
    seNoOfUsedPlanTypes = named(new QSpinBox(page), "seNoOfUsedPlanTypes");
    // A new spin box stands at 0, so this call moves it to 1 and emits valueChanged. The handler
    // is connected further down, after this, because it recolours name combos that do not exist
    // yet.
    seNoOfUsedPlanTypes->setRange(1, 5);
    seNoOfUsedPlanTypes->setToolTip(ResourceString("The amount of used plan types."));
    // Only the arrows change it.
    seNoOfUsedPlanTypes->findChild<QLineEdit *>()->setReadOnly(true);
    // Recolours the names at once, while the model's Amount stays as it was until readNamePages
    // runs.
    connect(seNoOfUsedPlanTypes, &QSpinBox::valueChanged, this, [this] {
        showPlanTypeColors();
        propertyOnChange(seNoOfUsedPlanTypes);
    });
    grid->addWidget(seNoOfUsedPlanTypes, 1, 1);
    grid->addWidget(new QLabel(ResourceString("Plan type names"), page), 2, 0, 1, 2);
    grid->addWidget(new QLabel(ResourceString("Names"), page), 3, 1);
    // Position in this table is the plan type number: entry k feeds the suggestions of combo k,
    // which showPlanTypes fills from Names[k].
    const TGetter names[5] = {&TCustomer::GetPlanTypeName0, &TCustomer::GetPlanTypeName1, &TCustomer::GetPlanTypeName2,
                              &TCustomer::GetPlanTypeName3, &TCustomer::GetPlanTypeName4};
    // Labels count from 0 and grid rows from 4, so plan type 0 is captioned "0." in row 4 and plan
    // type 4 is "4." in row 8. Row 9 below them takes the spare height.
    for (int k = 0; k < 5; ++k) {
        lbPlanType[size_t(k)] = new QLabel(QStringLiteral("%1.").arg(k), page);
        lbPlanType[size_t(k)]->setObjectName(QStringLiteral("lbPlanType%1").arg(k));
        // The lambda runs long after this method has returned, when the combo asks for its list,
        // so it captures a copy of the getter and not the local table.
        const TGetter getter = names[k];
        cbPlanTypeName[size_t(k)] = suggestingCombo(page, QStringLiteral("cbPlanTypeName%1").arg(k), 30,
                                                    [this, getter] { return m_model.Suggestions(getter); });
        cbPlanTypeName[size_t(k)]->setAutoFillBackground(true);
        cbPlanTypeName[size_t(k)]->setMinimumWidth(240);
        grid->addWidget(lbPlanType[size_t(k)], 4 + k, 0);
        grid->addWidget(cbPlanTypeName[size_t(k)], 4 + k, 1);
    }
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

// Works from the spin box and not from the model, so the shading is right while the user is still
// changing the amount. It changes colour alone: a combo outside the amount is not disabled here,
// and its text is still stored.
void TCustomerOptionsNewForm::showPlanTypeColors()
{
    // A temporary carrying just the amount lets NameInUse decide, so the rule for which names
    // count stays in the model's type.
    customeroptions::TCustomerPlanTypes shown;
    shown.Amount = seNoOfUsedPlanTypes->value();
    for (int k = 0; k < 5; ++k)
        setFill(cbPlanTypeName[size_t(k)], QPalette::Base,
                paletteColor(shown.NameInUse(k) ? QPalette::Base : QPalette::Button));
}

void TCustomerOptionsNewForm::showPlanTypes()
{
    const auto &p = m_model.PlanTypes;
    // The spin box clamps to 1-5: a stored 0 shows as 1 and a stored 7 as 5, while the model keeps
    // its own number.
    seNoOfUsedPlanTypes->setValue(p.Amount);
    for (int k = 0; k < 5; ++k) {
        cbPlanTypeName[size_t(k)]->setEditText(p.Names[size_t(k)]);
        // The active plan type's number stands out in the tooltip colour, and the other four get
        // the button colour.
        setFill(lbPlanType[size_t(k)], QPalette::Window,
                paletteColor(k == p.ActiveItem ? QPalette::ToolTipBase : QPalette::Button));
    }
    // Needed even after setValue, which emits nothing when the amount equals the one already
    // shown.
    showPlanTypeColors();
}

// --- Frequency texts --------------------------------------------------------------------------------------------

QWidget *TCustomerOptionsNewForm::buildFrequencyTextsPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    // Row order is the index order of the model's Short and Long arrays, so a row moved here would
    // show and store another frequency's texts. The macro just marks the captions; ResourceString
    // translates them when the labels are made.
    const char *const rows[FrequencyTextCount] = {KV_TR_NOOP("Daily"),   KV_TR_NOOP("Weekly"), KV_TR_NOOP("Every 14th day"),
                                                  KV_TR_NOOP("Monthly"), KV_TR_NOOP("Yearly"), KV_TR_NOOP("Trim"),
                                                  KV_TR_NOOP("Light"),   KV_TR_NOOP("Thorough_x")};
    // Untranslated prefixes for the object names, such as Daily_ShortID, in the same order as the
    // captions.
    const char *const names[FrequencyTextCount] = {"Daily", "Weekly", "E14Day", "Monthly", "Yearly", "Trim", "Light", "Thorough"};
    grid->addWidget(new QLabel(ResourceString("Character"), page), 0, 1);
    grid->addWidget(new QLabel(ResourceString("Short id"), page), 0, 2);
    grid->addWidget(new QLabel(ResourceString("Long id"), page), 0, 3);
    for (int i = 0; i < FrequencyTextCount; ++i) {
        const QString name = QLatin1String(names[i]);
        // The letter is display only: it is read-only, has no change connection and is not read
        // back by readNamePages.
        auto *letter = new QLineEdit(page);
        letter->setObjectName(name + QStringLiteral("_Char"));
        letter->setReadOnly(true);
        letter->setMaxLength(1);
        letter->setMaximumWidth(30);
        auto *shortID = new QLineEdit(page);
        shortID->setObjectName(name + QStringLiteral("_ShortID"));
        shortID->setMaxLength(12);
        auto *longID = new QLineEdit(page);
        longID->setObjectName(name + QStringLiteral("_LongID"));
        longID->setMaxLength(25);
        // Captures the pointer by value, so each edit reports itself after the loop variable is
        // gone.
        for (QLineEdit *e : {shortID, longID})
            connect(e, &QLineEdit::textChanged, this, [this, e] { propertyOnChange(e); });
        edFreqChar[size_t(i)] = letter;
        edFreqShortID[size_t(i)] = shortID;
        edFreqLongID[size_t(i)] = longID;
        grid->addWidget(new QLabel(ResourceString(rows[i]), page), 1 + i, 0);
        grid->addWidget(letter, 1 + i, 1);
        grid->addWidget(shortID, 1 + i, 2);
        grid->addWidget(longID, 1 + i, 3);
    }
    bGetUserFreqDef = named(new QPushButton(ResourceString("Get default texts"), page), "bGetUserFreqDef");
    bGetUserFreqDef->setToolTip(ResourceString("Get the default defined texts."));
    // Push buttons in a QDialog are auto-default, so without this Enter could press the button and
    // open its question.
    bGetUserFreqDef->setAutoDefault(false);
    connect(bGetUserFreqDef, &QPushButton::clicked, this, [this] { GetUserFreqDefClick(); });
    grid->addWidget(bGetUserFreqDef, 1 + FrequencyTextCount, 3);
    grid->setRowStretch(2 + FrequencyTextCount, 1);
    // Has to follow the loop, which creates the edits it writes to. The show method for this page
    // does not fill the letters.
    showFrequencyLetters();
    return page;
}

// The letters come from a static function and not from the loaded customer, so they do not change
// with the customer.
void TCustomerOptionsNewForm::showFrequencyLetters()
{
    const auto letters = customeroptions::TCustomerFrequencyTexts::UserLetters();
    for (int i = 0; i < FrequencyTextCount; ++i)
        edFreqChar[size_t(i)]->setText(letters[size_t(i)]);
}

// Setting a text cuts it at the edit's maximum length, 12 characters for short and 25 for long. A
// text that differs from the one shown also emits textChanged and so reaches propertyOnChange.
void TCustomerOptionsNewForm::showFrequencyTexts()
{
    const auto &t = m_model.FrequencyTexts;
    for (int i = 0; i < FrequencyTextCount; ++i) {
        edFreqShortID[size_t(i)]->setText(t.Short[size_t(i)]);
        edFreqLongID[size_t(i)]->setText(t.Long[size_t(i)]);
    }
}

// Asks first, because a yes refills both columns for every frequency and replaces whatever was
// typed there.
void TCustomerOptionsNewForm::GetUserFreqDefClick()
{
    const TModalResult answer = MessageDlgCaption(
        ResourceString("Loading users frequency texts..."),
        ResourceString("Do you want to load the settings for short and long frequency \r\ndescriptions from your standard settings?"),
        TMsgDlgType::mtConfirmation, TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo});
    // Any answer but yes leaves both the model and the edits untouched.
    if (answer != TModalResult::mrYes)
        return;
    // The model takes the texts first and the edits are refilled from it, so the next
    // readNamePages reads the same texts back.
    m_model.FrequencyTexts.TakeUserTexts();
    showFrequencyTexts();
}

// --- Contact and ISO-code names -------------------------------------------------------------------------------------

namespace {

// Describes one use-own page as data, so contact and ISO-code names share a single builder. Row
// and ComboName hold a %1 that the builder replaces with the number counted from 1.
struct TOwnNamesPage {
    // The captions as whole sentences, so that a translation can order its words freely.
    const char *Header, *Check, *Names, *Row, *CheckName, *ComboName;
    // Its size sets the number of combos on the page: five for contacts, six for ISO codes.
    std::vector<TGetter> Getters;
};
// Contact names as each customer answers them: one without own names offers the general ones.
const TOwnNamesPage ownNamesPages[2] = {
    {KV_TR_NOOP("Customer related contact names"), KV_TR_NOOP("Use the customer related contact names"),
     KV_TR_NOOP("Contact names"), KV_TR_NOOP("Contact %1"), "chkboxUseCustomerRelatedContactNames", "cbContact%1User",
     {&TCustomer::GetContactName1, &TCustomer::GetContactName2, &TCustomer::GetContactName3, &TCustomer::GetContactName4,
      &TCustomer::GetContactName5}},
    {KV_TR_NOOP("Customer related ISO-code names"), KV_TR_NOOP("Use the customer related ISO-code names"),
     KV_TR_NOOP("ISO-code names"), KV_TR_NOOP("ISO-code %1"), "chkboxUseCustomerRelatedISOcodeNames", "cbISOcode%1User",
     {&TCustomer::GetISOName1, &TCustomer::GetISOName2, &TCustomer::GetISOName3, &TCustomer::GetISOName4,
      &TCustomer::GetISOName5, &TCustomer::GetISOName6}},
};

} // namespace

// Kind indexes ownNamesPages unchecked, so it must be 0 or 1. Use is a reference to the form's
// member pointer, which is set here. Combos must have room for as many pointers as the page has
// getters.
QWidget *TCustomerOptionsNewForm::buildOwnNamesPage(int Kind, QCheckBox *&Use, QComboBox **Combos)
{
    const TOwnNamesPage &kind = ownNamesPages[Kind];
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(ResourceString(kind.Header), page), 0, 0, 1, 2);
    Use = named(new QCheckBox(ResourceString(kind.Check), page), kind.CheckName);
    QCheckBox *use = Use;
    connect(use, &QCheckBox::toggled, this, [this, use] { propertyOnChange(use); });
    grid->addWidget(use, 1, 0, 1, 2);
    grid->addWidget(new QLabel(ResourceString(kind.Names), page), 2, 1);
    const int count = int(kind.Getters.size());
    for (int n = 0; n < count; ++n) {
        const TGetter getter = kind.Getters[size_t(n)];
        // Index 0 becomes number 1: the first contact combo is named cbContact1User, sits in grid
        // row 3 and is captioned with 1.
        Combos[n] = suggestingCombo(page, QString::fromLatin1(kind.ComboName).arg(n + 1), 30,
                                    [this, getter] { return m_model.Suggestions(getter); });
        Combos[n]->setMinimumWidth(240);
        grid->addWidget(new QLabel(ResourceString(kind.Row).arg(n + 1), page), 3 + n, 0);
        grid->addWidget(Combos[n], 3 + n, 1);
    }
    grid->setRowStretch(3 + count, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

// cbContactUser has five places, matching the five contact getters; a sixth getter would write
// past its end.
QWidget *TCustomerOptionsNewForm::buildContactNamesPage()
{
    return buildOwnNamesPage(0, chkboxUseCustomerRelatedContactNames, cbContactUser.data());
}

// Same arrangement with six places for six getters.
QWidget *TCustomerOptionsNewForm::buildISONamesPage()
{
    return buildOwnNamesPage(1, chkboxUseCustomerRelatedISOcodeNames, cbISOcodeUser.data());
}

// The names are shown whether or not UseOwn is set, since the box neither disables nor clears the
// combos.
void TCustomerOptionsNewForm::showContactNames()
{
    const auto &c = m_model.ContactNames;
    chkboxUseCustomerRelatedContactNames->setChecked(c.UseOwn);
    for (size_t n = 0; n < c.Names.size(); ++n)
        cbContactUser[n]->setEditText(c.Names[n]);
}

void TCustomerOptionsNewForm::showISONames()
{
    const auto &c = m_model.ISONames;
    chkboxUseCustomerRelatedISOcodeNames->setChecked(c.UseOwn);
    for (size_t n = 0; n < c.Names.size(); ++n)
        cbISOcodeUser[n]->setEditText(c.Names[n]);
}

// --- Pattern type headers ----------------------------------------------------------------------------------------------

QWidget *TCustomerOptionsNewForm::buildHeadersPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(ResourceString("Which text will appear as header on drawing w/patterns"), page), 0, 0, 1, 4);
    grid->addWidget(new QLabel(ResourceString("[X] Use customer related header texts"), page), 1, 1, 1, 2);
    // Indexes 0-10 are the pattern types and 11-20 the departments A-J. Index 13, for example, is
    // 13 - 11 = 2, so its letter is C, its tag 3 and its grid row 15.
    for (int i = 0; i < HeaderCount; ++i) {
        const bool pattern = i < PatternTypeCount;
        const QString name = pattern ? QLatin1String(TCustomerHeaders::PatternRows()[size_t(i)].Name)
                                     : QStringLiteral("Department") + QChar(u'A' + (i - PatternTypeCount));
        // A pattern type has its standard header in this label and an unnamed box; a department
        // has its letter here and its standard header on the box.
        auto *label = new QLabel(pattern ? TCustomerHeaders::Standard(i) : QStringLiteral("%1:").arg(QChar(u'A' + (i - PatternTypeCount))), page);
        label->setObjectName(QStringLiteral("lb") + name);
        // Tags: the grid type for pattern types, the department type 1-10 for departments.
        const int tag = pattern ? Ord(TCustomerHeaders::PatternRows()[size_t(i)].GridType) : i - PatternTypeCount + 1;
        auto *own = new QCheckBox(pattern ? QString() : TCustomerHeaders::Standard(i), page);
        own->setObjectName(QStringLiteral("cbx") + name);
        own->setProperty("tag", tag);
        // Uses clicked and not toggled, so setChecked in showHeaders does not run the handler
        // before the row's text has been filled.
        connect(own, &QCheckBox::clicked, this, [this, i] { HeaderUseOwnClick(i); });
        cbxHeader[size_t(i)] = own;
        cbHeader[size_t(i)] = suggestingCombo(page, QStringLiteral("cb") + name, 50, [this, i] { return m_model.HeaderSuggestions(i); });
        cbHeader[size_t(i)]->setProperty("tag", tag);
        cbHeader[size_t(i)]->setMinimumWidth(240);
        const int row = 2 + i;
        grid->addWidget(label, row, 0);
        grid->addWidget(own, row, 1);
        grid->addWidget(cbHeader[size_t(i)], row, 2);
        // Rows without the Hide flag keep a nullptr in cbxHideSub, which is why showHeaders and
        // readNamePages test the pointer.
        if (pattern && TCustomerHeaders::PatternRows()[size_t(i)].Hide) {
            auto *hide = new QCheckBox(ResourceString("Hide subtype info, when printing floorplan"), page);
            hide->setObjectName(QStringLiteral("cbx") + name + QStringLiteral("HideSub"));
            hide->setProperty("tag", tag);
            connect(hide, &QCheckBox::toggled, this, [this, hide] { propertyOnChange(hide); });
            cbxHideSub[size_t(i)] = hide;
            grid->addWidget(hide, row, 3);
        }
    }
    grid->setRowStretch(2 + HeaderCount, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

// Brings a row's combo in line with its box. It serves user clicks and also showHeaders, which
// calls it for every row after loading.
void TCustomerOptionsNewForm::HeaderUseOwnClick(int Row)
{
    if (Row < 0 || Row >= HeaderCount)
        return;
    const auto &h = m_model.Headers;
    // Takes the state from the box and not from the model, whose UseOwn still has the old value
    // until readNamePages.
    const bool own = cbxHeader[size_t(Row)]->isChecked();
    QComboBox *box = cbHeader[size_t(Row)];
    box->setEnabled(own);
    // Off: the standard header shows, and the stored own one stays for when it is switched on again.
    const QString &stored = h.Own[size_t(Row)];
    // Switching on with nothing stored starts from the standard header, so the user has a text to
    // edit. Otherwise the text comes from the model's Own, not from what the combo showed before.
    box->setEditText(own && !stored.isEmpty() ? stored : TCustomerHeaders::Standard(Row));
    propertyOnChange(cbxHeader[size_t(Row)]);
}

// Fills boxes and texts first, then applies each box to its combo.
void TCustomerOptionsNewForm::showHeaders()
{
    const auto &h = m_model.Headers;
    for (int i = 0; i < HeaderCount; ++i) {
        cbxHeader[size_t(i)]->setChecked(h.UseOwn[size_t(i)]);
        cbHeader[size_t(i)]->setEditText(h.Shown(i));
        if (i < PatternTypeCount && cbxHideSub[size_t(i)])
            cbxHideSub[size_t(i)]->setChecked(h.Hide[size_t(i)]);
    }
    // setChecked emits no clicked signal, so the enabled state of the combos has to be set by
    // calling the handler for each row.
    for (int i = 0; i < HeaderCount; ++i)
        HeaderUseOwnClick(i);
}

// Copies all five pages into the model at once, so the pages must be built and filled beforehand;
// an unfilled page would put its blank controls over the stored values.
void TCustomerOptionsNewForm::readNamePages()
{
    // Compares against the clamped amount to tell a real change from the spin's own clamping. A
    // stored 0 shows as 1 and clamps to 1, so it stays 0; one step up gives 2, which differs and
    // is stored.
    auto &p = m_model.PlanTypes;
    // A stored amount outside the spin's range stays as it is until the arrows change it.
    if (seNoOfUsedPlanTypes->value() != std::clamp(p.Amount, 1, 5))
        p.Amount = seNoOfUsedPlanTypes->value();
    // Names beyond the amount in use are stored too, so lowering the amount does not lose them.
    for (int k = 0; k < 5; ++k)
        p.Names[size_t(k)] = cbPlanTypeName[size_t(k)]->currentText();
    auto &f = m_model.FrequencyTexts;
    for (int i = 0; i < FrequencyTextCount; ++i) {
        f.Short[size_t(i)] = edFreqShortID[size_t(i)]->text();
        f.Long[size_t(i)] = edFreqLongID[size_t(i)]->text();
    }
    auto &c = m_model.ContactNames;
    c.UseOwn = chkboxUseCustomerRelatedContactNames->isChecked();
    // The counts 5 here and 6 for the ISO codes must stay in step with the getters in
    // ownNamesPages.
    for (int n = 0; n < 5; ++n)
        c.Names[size_t(n)] = cbContactUser[size_t(n)]->currentText();
    auto &iso = m_model.ISONames;
    iso.UseOwn = chkboxUseCustomerRelatedISOcodeNames->isChecked();
    for (int n = 0; n < 6; ++n)
        iso.Names[size_t(n)] = cbISOcodeUser[size_t(n)]->currentText();
    auto &h = m_model.Headers;
    for (int i = 0; i < HeaderCount; ++i) {
        h.UseOwn[size_t(i)] = cbxHeader[size_t(i)]->isChecked();
        // With the box off the combo shows the standard header, and copying that would overwrite
        // the stored own text that HeaderUseOwnClick brings back.
        if (h.UseOwn[size_t(i)])
            h.Own[size_t(i)] = cbHeader[size_t(i)]->currentText();
        // A pattern type without a hide box is stored as not hidden, and departments have no such
        // flag.
        if (i < PatternTypeCount)
            h.Hide[size_t(i)] = cbxHideSub[size_t(i)] && cbxHideSub[size_t(i)]->isChecked();
    }
}

} // namespace kv
