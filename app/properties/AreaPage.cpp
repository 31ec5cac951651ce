/*
 * Keeps the measures of a level consistent while they are edited and carries them to the level.
 * The change handlers ask Note what a change means: Ignore ends an area or length handler, Replay
 * writes the control's value into the replay level, and UserChange adjusts the dependent controls.
 * Busy flag 3 marks a filling, and flag 4 stops a handler's own adjustments from setting off
 * further ones. Display units come from the shared time-format module, whose change hooks the page
 * chains in the constructor and puts back in the destructor.
 */
#include "app/properties/AreaPage.h"

#include "app/components/values/NumEdit.h"
#include "app/properties/AreaPreview.h"
#include "app/properties/MultiSelection.h"
#include "app/shell/DMTimeFormats.h"
#include "domain/levels/Levels.h"
#include "utilities/FnpNumericEdit.h"
#include "platform/rtl/Translate.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

namespace kv {

using components::TZVRNumEdit;

namespace {
// A value with the default float format, a blank and "m" (the hints of the measures).
QString metresHint(double Value) { return QString::number(Value, 'g', 15) + QStringLiteral(" m"); }

// Common setup of area edits (eaM2) and length edits (eaMeters): two decimals and a range of 0 to
// 1000000. The constructor may later link the edit to the user's unit, so code here reads values
// through GetValueM2 or GetValueMeter and not from the text.
void setUpMeasure(TZVRNumEdit &Edit, TEnterAs Unit, bool ReadOnly)
{
    Edit.SetUseTimeUnits(false);
    Edit.SetM2Enabled(true);
    Edit.SetUseLengthUnits(true);
    Edit.SetUnitDecimals(Unit, 2);
    Edit.SetEnterAs(Unit);
    Edit.SetMinValue(0);
    Edit.SetMaxValue(1000000.0);
    Edit.setReadOnly(ReadOnly);
}

void setUpFnp(TFnpNumericEdit &Edit, bool ReadOnly)
{
    Edit.SetDecimals(2);
    Edit.SetMinValue(0);
    Edit.SetMaxValue(1000000.0);
    Edit.setReadOnly(ReadOnly);
    // Hidden, but not idle: the handlers calculate with the values of the gross and difference
    // edits.
    Edit.hide();
}
} // namespace

TAreaPage::TAreaPage(IPageHost &Host, QWidget &Panel) : TPagePresenter(Host, Panel)
{
    // Two pages share this place: index 0 holds the areas and index 1 the lengths.
    // sbAreaOrLengthsClick relies on there being exactly two.
    nbAreaOrLengths = Make<QStackedWidget>("nbAreaOrLengths", 4, 140, 330, 84);
    auto *area = new QWidget(nbAreaOrLengths);
    area->setObjectName(QStringLiteral("Area"));
    auto *lengths = new QWidget(nbAreaOrLengths);
    lengths->setObjectName(QStringLiteral("WallHeightPerimeter"));
    nbAreaOrLengths->addWidget(area);
    nbAreaOrLengths->addWidget(lengths);

    lblArea = Make<QLabel>("lblArea", 4, 0, 120, 18, area);
    // Never shown by this code; it holds the unit text that RefreshAreaCaption puts into lblArea.
    // "m²" remains when there is no time-format module.
    lbAreaUnitType = Make<QLabel>("lbAreaUnitType", 0, 0, 0, 0, area);
    lbAreaUnitType->hide();
    lbAreaUnitType->setText(QStringLiteral("m²"));
    const auto measure = [this](const char *Name, int Left, int Top, QWidget *Parent, TEnterAs Unit, bool ReadOnly) {
        auto *edit = Make<TZVRNumEdit>(Name, Left, Top, 100, 22, Parent);
        setUpMeasure(*edit, Unit, ReadOnly);
        return edit;
    };
    const auto switchButton = [this](const char *Name, int Left, int Top, QWidget *Parent, const char *Caption) {
        auto *button = Make<QPushButton>(Name, Left, Top, 100, 18, Parent);
        button->setFlat(true);
        button->setText(ResourceString(Caption));
        return button;
    };
    neAreaNetto = measure("neAreaNetto", 4, 20, area, TEnterAs::eaM2, false);
    neAreaTotalNetto = measure("neAreaTotalNetto", 112, 20, area, TEnterAs::eaM2, true);
    neAreaTotalBrutto = measure("neAreaTotalBrutto", 112, 44, area, TEnterAs::eaM2, true);
    neAreaTotalBrutto->hide();
    pnAreaWork = switchButton("pnAreaWork", 220, 0, area, KV_TR_NOOP("Working"));
    // The working area and its average lie on the same spot, as do the two production edits below.
    // One of each pair is hidden, and pnAreaWorkClick swaps them.
    neAreaWork = measure("neAreaWork", 220, 20, area, TEnterAs::eaM2, true);
    neAreaWorkAvg = measure("neAreaWorkAvg", 220, 20, area, TEnterAs::eaM2, true);
    neAreaWorkAvg->hide();
    pnAreaProd = switchButton("pnAreaProd", 220, 42, area, KV_TR_NOOP("Product."));
    neAreaProd = measure("neAreaProd", 220, 60, area, TEnterAs::eaM2, true);
    neAreaProdAvg = measure("neAreaProdAvg", 220, 60, area, TEnterAs::eaM2, true);
    neAreaProdAvg->hide();
    neAreaWork->raise();
    neAreaProd->raise();
    neAreaNettox = Make<TFnpNumericEdit>("neAreaNettox", 4, 44, 100, 22, area);
    neAreaBrutto = Make<TFnpNumericEdit>("neAreaBrutto", 4, 44, 100, 22, area);
    neAreaDiff = Make<TFnpNumericEdit>("neAreaDiff", 4, 66, 100, 22, area);
    setUpFnp(*neAreaNettox, false);
    setUpFnp(*neAreaBrutto, false);
    setUpFnp(*neAreaDiff, true);

    pnCircumferenceAndHeight = switchButton("pnCircumferenceAndHeight", 4, 0, lengths, KV_TR_NOOP("Circumf."));
    neCircumference = measure("neCircumference", 4, 20, lengths, TEnterAs::eaMeters, false);
    neHeight = measure("neHeight", 4, 20, lengths, TEnterAs::eaMeters, false);
    neHeight->hide();
    auto *lengthC = Make<QLabel>("lblLengthC", 108, 22, 30, 18, lengths);
    lengthC->setText(QStringLiteral("m"));
    auto *lengthH = Make<QLabel>("lblLengthH", 108, 22, 30, 18, lengths);
    lengthH->setText(QStringLiteral("m"));
    lengthH->hide();
    auto *wallLabel = Make<QLabel>("lblAreaWall", 150, 0, 100, 18, lengths);
    wallLabel->setText(ResourceString("Wall"));
    neAreaWall = measure("neAreaWall", 150, 20, lengths, TEnterAs::eaM2, true);

    // The furnish level moves between the pages; its first place is the key information page.
    seFurnishLevel = Make<QSpinBox>("seFurnishLevel", 270, 232, 40, 22);
    seFurnishLevel->setRange(1, 9);
    // Set before valueChanged is connected, so the default of 5 does not reach the change handler.
    seFurnishLevel->setValue(5);

    neAreaNetto->OnValidChange = [this] { neAreaNettoxValidChange(neAreaNetto); };
    connect(neAreaNettox, &TFnpNumericEdit::OnValidChange, this, [this] { neAreaNettoxValidChange(neAreaNettox); });
    connect(neAreaBrutto, &TFnpNumericEdit::OnValidChange, this, [this] { neAreaBruttoValidChange(neAreaBrutto); });
    neCircumference->OnValidChange = [this] { neCircumferenceValidChange(neCircumference); };
    neHeight->OnValidChange = [this] { neHeightValidChange(neHeight); };
    connect(seFurnishLevel, &QSpinBox::valueChanged, this, [this] { seFurnishLevelChange(seFurnishLevel); });
    connect(pnAreaWork, &QPushButton::clicked, this, [this] { pnAreaWorkClick(); });
    // Both buttons call the same handler, so working and production areas switch between value and
    // average together.
    connect(pnAreaProd, &QPushButton::clicked, this, [this] { pnAreaWorkClick(); });
    connect(pnCircumferenceAndHeight, &QPushButton::clicked, this, [this] { pnCircumferenceAndHeightClick(); });
    // The filter sees the keys of these edits before they do: it drops a minus in the area edits
    // and starts an edit from the length edits.
    for (QWidget *edit : std::initializer_list<QWidget *>{neAreaNetto, neAreaNettox, neAreaBrutto, neCircumference, neHeight})
        edit->installEventFilter(this);
    // The set lets eventFilter tell these labels from the filtered edits, so that only a click on
    // a label changes the unit.
    for (QLabel *label : {lblArea, lengthC, lengthH}) {
        label->installEventFilter(this);
        m_unitLabels.insert(label);
    }
    // Areas and lengths are entered and shown in the user's units; the level keeps m² and m.
    if (TDMTimeFormats *formats = DMTimeFormats()) {
        for (TZVRNumEdit *edit : {neAreaNetto, neAreaTotalNetto, neAreaTotalBrutto, neAreaWall, neAreaWork, neAreaWorkAvg, neAreaProd,
                                  neAreaProdAvg})
            edit->SetZVRNumEditAs(&formats->AreaEditAs);
        for (TZVRNumEdit *edit : {neCircumference, neHeight})
            edit->SetZVRNumEditAs(&formats->LengthEditAs);
        // Kept for the destructor, and called first by the chained hooks so that earlier listeners
        // still hear of a unit change.
        m_savedAreaUnitChange = formats->AreaEditAs.OnEnterAsChange;
        m_savedLengthUnitChange = formats->LengthEditAs.OnEnterAsChange;
        const auto chain = [this](const std::function<void()> &Saved) {
            // Saved is captured by value, so the hook keeps its own copy. It also holds this, so
            // it must not stay in the module after the page is gone.
            return [this, Saved] {
                if (Saved)
                    Saved();
                RefreshUnitTexts();
            };
        };
        formats->AreaEditAs.OnEnterAsChange = chain(m_savedAreaUnitChange);
        formats->LengthEditAs.OnEnterAsChange = chain(m_savedLengthUnitChange);
        m_unitsLinked = true;
    }
    // The hooks run only on a later change of unit, so the first texts have to be set here.
    RefreshUnitTexts();
}

TAreaPage::~TAreaPage()
{
    TDMTimeFormats *formats = DMTimeFormats();
    if (!m_unitsLinked || !formats)
        return;
    // Puts back the hooks as they were at construction. Anything chained on top of them afterwards
    // is dropped too, so pages that chain these hooks have to go in reverse order of their making.
    formats->AreaEditAs.OnEnterAsChange = m_savedAreaUnitChange;
    formats->LengthEditAs.OnEnterAsChange = m_savedLengthUnitChange;
}

void TAreaPage::RefreshUnitTexts()
{
    TDMTimeFormats *formats = DMTimeFormats();
    if (formats) {
        lbAreaUnitType->setText(formats->GetAreaUnitText());
        // The two length labels have no members and are found by the object names given in the
        // constructor.
        for (const char *name : {"lblLengthC", "lblLengthH"})
            if (auto *label = m_panel.findChild<QLabel *>(QString::fromLatin1(name)))
                label->setText(formats->GetLengthUnitText());
    }
    // Comes last because the caption is built from the text of lbAreaUnitType.
    RefreshAreaCaption();
}

double TAreaPage::netValue(QObject *Control) const
{
    // Two edits can report a net area. Any control other than neAreaNettox is answered with the
    // square metres of neAreaNetto, whatever unit that one displays.
    return Control == neAreaNettox ? neAreaNettox->Value() : neAreaNetto->GetValueM2();
}

void TAreaPage::setNet(double Value) { neAreaNetto->SetValue(Value); }

// Flag 4 is not tested, so an adjustment made inside a handler still counts as part of the user's
// change.
bool TAreaPage::userEdit() const { return !m_host.IsBusy(0) && !m_host.IsBusy(3) && !m_host.ReplayControl(); }

void TAreaPage::neAreaNettoxValidChange(QObject *Sender)
{
    // Recording previews at once: the preview must already know that the area is the user's.
    if (userEdit())
        AreaEdited = true;
    // Note is given this same handler as a callback.
    switch (Note(Sender, true, [this](QObject *S) { neAreaNettoxValidChange(S); })) {
    case TStep::Ignore:
        return;
    case TStep::Replay:
        // Reads the control being replayed, not Sender, and writes square metres whatever the
        // display unit.
        m_net.Write(*m_host.ReplayLevel(), netValue(m_host.ReplayControl()));
        break;
    case TStep::UserChange:
        if (!m_host.IsBusy(4)) {
            // With net 80, gross 100 and difference 20, typing net 120 raises the gross area to
            // 120. Flag 4 keeps the gross handler from answering with a net area of 120 - 20 = 100
            // over the typed value.
            TBusy busy(m_host, 4);
            const double net = netValue(Sender);
            // A net area below the gross area leaves the gross area alone, and the difference
            // takes up the change: net 70 with gross 100 gives 30.
            if (neAreaBrutto->Value() < net)
                neAreaBrutto->SetValue(net);
            RefreshAreaTotals();
        }
        break;
    }
    RefreshAreaDifference();
    neAreaNetto->setToolTip(metresHint(neAreaNetto->GetValueM2()));
}

void TAreaPage::neAreaBruttoValidChange(QObject *Sender)
{
    if (userEdit())
        AreaEdited = true;
    switch (Note(Sender, true, [this](QObject *S) { neAreaBruttoValidChange(S); })) {
    case TStep::Ignore:
        return;
    case TStep::Replay:
        m_gross.Write(*m_host.ReplayLevel(), neAreaBrutto->Value());
        break;
    case TStep::UserChange:
        // An empty edit is not a zero: while either one has no text, nothing is derived from it.
        if (!m_host.IsBusy(4) && !neAreaNetto->text().isEmpty() && !neAreaBrutto->text().isEmpty()) {
            TBusy busy(m_host, 4);
            const double gross = neAreaBrutto->Value();
            if (gross < neAreaNetto->GetValueM2())
                setNet(gross);
            // Caps the difference so that the net area cannot fall below zero. From gross 25 and
            // net 5, typing gross 15 cuts the difference from 20 to 15 and leaves net 0.
            if (gross < neAreaDiff->Value())
                neAreaDiff->SetValue(gross);
            // Holds the difference and moves the net area: from gross 100 and net 80, typing gross
            // 150 gives 150 - 20 = 130.
            setNet(gross - neAreaDiff->Value());
            RefreshAreaTotals();
        }
        break;
    }
    RefreshAreaDifference();
    neAreaBrutto->setToolTip(metresHint(neAreaBrutto->Value()));
}

void TAreaPage::RefreshAreaDifference()
{
    // Remains 0 when either edit is empty or the gross text does not parse as a number.
    double difference = 0;
    if (!neAreaBrutto->text().isEmpty() && !neAreaNetto->text().isEmpty()) {
        bool grossOK = false;
        const double gross = neAreaBrutto->text().toDouble(&grossOK);
        if (grossOK)
            difference = gross - neAreaNetto->GetValueM2();
    }
    neAreaDiff->SetValue(difference);
}

void TAreaPage::RefreshAreaTotals()
{
    AreaEdited = true;
    // While a level is being added, the current level is not the one being entered, so none is
    // passed. Areas go in as square metres and lengths as metres.
    const TAreaPreviewTotals totals =
        AreaPreviewTotals(m_host.IsAddingLevel() ? nullptr : m_host.CurrentLevel(), neAreaNetto->GetValueM2(),
                          neAreaBrutto->Value(), neHeight->GetValueMeter(), neCircumference->GetValueMeter());
    // The total and wall edits have no change handler here, so setting them starts no further
    // calculation.
    neAreaTotalNetto->SetValue(totals.TotalNet);
    neAreaTotalBrutto->SetValue(totals.TotalGross);
    neAreaWall->SetValue(totals.Wall);
}

void TAreaPage::RefreshAreaCaption()
{
    // Gives "Area (m²)", for example. A translation has to keep the %1, or the unit is lost.
    lblArea->setText(ResourceString("Area (%1)").arg(lbAreaUnitType->text()));
}

// The shared body of the circumference and height handlers. Edited is the caller's flag for the
// preview, and Handler is the caller itself, so that Note can be given the right callback.
void TAreaPage::lengthChanged(TZVRNumEdit &Edit, const TLevelField &Field, bool &Edited, QObject *Sender,
                              void (TAreaPage::*Handler)(QObject *))
{
    // An emptied edit does not set the flag. Like the area flag, this one is set before Note is
    // called.
    if (userEdit() && !Edit.text().isEmpty())
        Edited = true;
    switch (Note(Sender, true, [this, Handler](QObject *S) { (this->*Handler)(S); })) {
    case TStep::Ignore:
        return;
    case TStep::Replay:
        Field.Write(*m_host.ReplayLevel(), Edit.GetValueMeter());
        break;
    case TStep::UserChange:
        if (!m_host.IsBusy(4)) {
            TBusy busy(m_host, 4);
            if (!Edit.text().isEmpty()) {
                // Sets the value again in metres. Flag 4 keeps a change reported by this call from
                // passing through the same step again.
                Edit.SetUnitValue(TEnterAs::eaMeters, Edit.GetValueMeter());
                Edited = true;
            }
        }
        break;
    }
    Edit.setToolTip(metresHint(Edit.GetValueMeter()));
}

void TAreaPage::neCircumferenceValidChange(QObject *Sender)
{
    lengthChanged(*neCircumference, m_circumference, CircumferenceEdited, Sender, &TAreaPage::neCircumferenceValidChange);
}

void TAreaPage::neHeightValidChange(QObject *Sender)
{
    lengthChanged(*neHeight, m_height, HeightEdited, Sender, &TAreaPage::neHeightValidChange);
}

void TAreaPage::seFurnishLevelChange(QObject *Sender)
{
    const TStep step = Note(Sender, true, [this](QObject *S) { seFurnishLevelChange(S); });
    if (step == TStep::Replay)
        m_furnishLevel.Write(*m_host.ReplayLevel(), seFurnishLevel->value());
    // A level set by the user replaces the marker of differing levels.
    if (step == TStep::UserChange && m_furnishLevelDiffers && seFurnishLevel->value() > 0)
        showFurnishLevelDiffers(false);
    // Runs for every step, Ignore included, so the hint also follows values that are not recorded.
    seFurnishLevel->setToolTip(m_host.FurnishLevelName(seFurnishLevel->value()));
}

void TAreaPage::pnAreaWorkClick()
{
    // isHidden tells whether the edit itself was hidden, even while its page is not on screen;
    // isVisible would be false there and break the switching.
    neAreaWork->setVisible(neAreaWork->isHidden());
    neAreaProd->setVisible(neAreaProd->isHidden());
    // Must follow the two lines above, because it reads their new state to show the average
    // exactly when the value is hidden.
    neAreaWorkAvg->setVisible(neAreaWork->isHidden());
    neAreaProdAvg->setVisible(neAreaProd->isHidden());
    pnAreaWork->setText(neAreaWork->isHidden() ? ResourceString("Work.Avg.") : ResourceString("Working"));
    pnAreaProd->setText(neAreaProd->isHidden() ? ResourceString("Prod.Avg.") : ResourceString("Product."));
}

void TAreaPage::pnCircumferenceAndHeightClick()
{
    const bool circumference = neCircumference->isHidden();
    neCircumference->setVisible(circumference);
    neHeight->setVisible(!circumference);
    // Both labels are made in the constructor under these names; a name changed there must be
    // changed here too.
    m_panel.findChild<QWidget *>(QStringLiteral("lblLengthC"))->setVisible(circumference);
    m_panel.findChild<QWidget *>(QStringLiteral("lblLengthH"))->setVisible(!circumference);
    pnCircumferenceAndHeight->setText(circumference ? ResourceString("Circumf.") : ResourceString("Height"));
}

void TAreaPage::sbAreaOrLengthsClick() { nbAreaOrLengths->setCurrentIndex(1 - nbAreaOrLengths->currentIndex()); }

void TAreaPage::Fill(TLevel *Level)
{
    TBusy busy(m_host, 3);
    // The flags stay false through the filling, because userEdit is false while flag 3 is set.
    AreaEdited = CircumferenceEdited = HeightEdited = false;
    neAreaNetto->SetValue(Level ? Level->GetAreaNetto() : 0);
    neAreaNettox->SetValue(Level ? Level->GetAreaNetto() : 0);
    neAreaBrutto->SetValue(Level ? Level->GetAreaBrutto() : 0);
    neAreaTotalNetto->SetValue(Level ? Level->GetAreaTotalNetto() : 0);
    neAreaTotalBrutto->SetValue(Level ? Level->GetAreaTotalBrutto() : 0);
    neCircumference->SetValue(Level ? Level->GetCircumference() : 0);
    neHeight->SetValue(Level ? Level->GetHeight() : 0);
    neAreaWall->SetValue(Level ? Level->GetWallSpace() : 0);
    // Needs both the net and the gross area in place. A handler that gets Ignore returns before
    // refreshing the difference, so it is done here.
    RefreshAreaDifference();
}

void TAreaPage::showFurnishLevelDiffers(bool On)
{
    // Set before the minimum changes: raising the minimum from 0 to 1 can change the value and
    // call seFurnishLevelChange, which must already find the marker off.
    m_furnishLevelDiffers = On;
    // The spin edit shows the marker as the special text of a minimum below the levels' range.
    seFurnishLevel->setMinimum(On ? 0 : 1);
    // A spin box shows this text in place of its minimum value, here 0; an empty text turns that
    // off.
    seFurnishLevel->setSpecialValueText(On ? kDifferingNumberText : QString());
    QFont font = seFurnishLevel->font();
    font.setItalic(On);
    seFurnishLevel->setFont(font);
}

void TAreaPage::FillFurnishLevel(TLevel *Level)
{
    TBusy busy(m_host, 3);
    // Restores the range of 1 to 9 before a value is set.
    showFurnishLevelDiffers(false);
    // A stored value outside the range is brought to its nearest end, so 0 shows as 1 and 12 as 9.
    seFurnishLevel->setValue(Level ? std::clamp<int>(Level->GetFurnishLevel(), 1, 9) : 5);
    seFurnishLevel->setToolTip(m_host.FurnishLevelName(seFurnishLevel->value()));
}

void TAreaPage::FillFurnishLevelMulti(const std::vector<TLevel *> &Levels)
{
    TBusy busy(m_host, 3);
    // CombineNumber folds the levels into acc one by one: 3 and 3 leave 3, while 3 and 5 leave
    // kDifferingNumber.
    double acc = kCombineNumberStart;
    for (TLevel *level : Levels)
        CombineNumber(acc, level->GetFurnishLevel());
    const bool differs = acc == kDifferingNumber;
    // Must come before setValue: with the minimum still at 1, the spin box would turn the marker's
    // 0 into 1.
    showFurnishLevelDiffers(differs);
    seFurnishLevel->setValue(differs ? 0 : std::clamp<int>(int(acc), 1, 9));
}

int TAreaPage::FurnishLevelForPreview(TLevel *Current) const
{
    // With the marker on, the spin box stands at 0, which is no furnish level.
    if (m_furnishLevelDiffers)
        return Current ? Current->GetFurnishLevel() : 5;
    return seFurnishLevel->value();
}

void TAreaPage::lblAreaClick()
{
    TDMTimeFormats *formats = DMTimeFormats();
    if (!formats)
        return;
    // The unit lives in the shared module, so the step affects all edits linked to it, not just
    // the one beside the clicked label.
    formats->AreaEditAs.NextEnterAs();
    // The lengths follow the area's system; square inches have no length of their own.
    switch (formats->AreaEditAs.GetEnterAs()) {
    case TEnterAs::eaM2: formats->LengthEditAs.SetEnterAs(TEnterAs::eaMeters); break;
    case TEnterAs::eaSqFt: formats->LengthEditAs.SetEnterAs(TEnterAs::eaFeet); break;
    case TEnterAs::eaSqYd: formats->LengthEditAs.SetEnterAs(TEnterAs::eaYards); break;
    default: break;
    }
}

bool TAreaPage::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton
        && m_unitLabels.contains(Watched)) {
        lblAreaClick();
        // The click is passed on, so the label still handles it itself.
        return false;
    }
    if (Event->type() != QEvent::KeyPress)
        return false;
    // Returning true below keeps the key from the edit; returning false lets the edit handle it as
    // usual.
    const auto *key = static_cast<QKeyEvent *>(Event);
    // No negative areas.
    if (key->text() == QLatin1String("-") && (Watched == neAreaNetto || Watched == neAreaNettox || Watched == neAreaBrutto))
        return true;
    // The lengths begin an edit on every key.
    if ((Watched == neCircumference || Watched == neHeight) && !key->text().isEmpty()) {
        // A text made of the one null character is not empty, so it gets this far and confirms the
        // edit instead of beginning one. Keys without text, such as the arrows, do neither.
        if (key->text() == QString(QChar(0)))
            m_host.ConfirmEdit();
        else
            m_host.BeginEdit();
    }
    return false;
}

} // namespace kv
