/*
 * Builds the window data page and moves its values between a level, the edits and the preview
 * calculation. Fill loads a level's window information into the edits. An edit then runs its
 * handler, which asks Note for the step: a user change refreshes the frequency table, and a replay
 * writes the edit's value into the window information of the replay level. Length and width also
 * drive area and circumference, and the chosen window model can supply W1 to W8 and their texts.
 * FeedPreview hands the edits to the calculation whose results the table shows. Busy marks 3 and 4
 * keep values set by code from being handled like the user's own input.
 */
#include "app/properties/WindowCleaningPage.h"

#include "app/calc/UCalcRoom.h"
#include "app/components/values/GridBox.h"
#include "app/components/values/NumEdit.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/Messages.h"
#include "app/shell/StdFunctions.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ObjWorkTypeFreqs.h"
#include "domain/users/Users.h"
#include "platform/typinfo/TypInfo.h"
#include "utilities/FnpNumericEdit.h"
#include "platform/rtl/Translate.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace kv {

using components::TGridBox;
using components::TZVRNumEdit;

namespace {

// One upper bound for the counts, the measures and W1 to W8; the lower bound is 0 for all of them.
constexpr double kMaxValue = 1000000.0;

// The window information's published property of that name; the page names no field of its own.
const TPropInfo &wpProperty(const char *Name)
{
    // The name has to match a published, writable property of TWPParameterInfo exactly. Handlers
    // and Fill pass it as a plain string, so the compiler cannot catch a misspelling; the
    // assertion below does in debug builds.
    const TPropInfo *prop = TWPParameterInfo::StaticClassInfo().FindProperty(QString::fromLatin1(Name));
    Q_ASSERT(prop && !prop->ReadOnly());
    return *prop;
}

// An edit whose value cannot be read counts as 0, so a replay or a preview run goes on with a
// number instead of an exception.
double valueOf(const TFnpNumericEdit &Edit)
{
    try {
        return Edit.Value();
    } catch (const std::exception &) {
        return 0;
    }
}

// Gives the amount per round from a yearly sum: 120 over 12 rounds is 10. A frequency of 0 yields
// 0 rather than infinity.
double safeDivide(double A, double B) { return B == 0 ? 0 : A / B; }

// Kept untranslated here; the constructor passes it through ResourceString when it sets the
// tooltip of each mark.
const char *const kWarningHint = KV_TR_NOOP("Both window related parameters used in basismodel\r\nand window polish related basismodel.\r\n\r\n"
                                            "Please be aware that setting this parameter can will influence both calculations.");

} // namespace

// Creates the controls first and connects the handlers last, so setting decimals and limits here
// cannot reach a handler of this page. LevelModel is kept by reference and must outlive the page.
TWindowCleaningPage::TWindowCleaningPage(IPageHost &Host, QWidget &Panel, TGridBox &LevelModel)
    : TPagePresenter(Host, Panel), m_levelModel(LevelModel)
{
    PanelHeaderWindowCleaning = Make<QLabel>("PanelHeaderWindowCleaning", 4, 4, 550, 20);
    PanelHeaderWindowCleaning->setText(ResourceString("Window cleaning"));
    Make<QLabel>("lblWPBasisModel", 4, 32, 64, 18)->setText(ResourceString("WP model"));
    cbWPBasisModel = Make<TGridBox>("cbWPBasisModel", 70, 30, 108, 22);
    edWPBasisModelText = Make<QLineEdit>("edWPBasisModelText", 182, 30, 250, 22);
    edWPBasisModelText->setReadOnly(true);
    sbWPBasisModel = Make<QToolButton>("sbWPBasisModel", 436, 30, 20, 22);
    sbWPBasisModel->setText(QStringLiteral("..."));

    // One row for a whole number: caption, edit and unit. The edit's name also forms the label
    // names, so fnWindowsAmount gets lblfnWindowsAmount and lblUnitfnWindowsAmount.
    const auto count = [this](const char *Name, int Top, const char *Caption, const char *Unit) {
        Make<QLabel>((QByteArray("lbl") + Name).constData(), 4, Top + 2, 100, 18)->setText(ResourceString(Caption));
        auto *edit = Make<TFnpNumericEdit>(Name, 106, Top, 80, 22);
        edit->SetDecimals(0);
        edit->SetMinValue(0);
        edit->SetMaxValue(kMaxValue);
        Make<QLabel>((QByteArray("lblUnit") + Name).constData(), 190, Top + 2, 40, 18)->setText(ResourceString(Unit));
        return edit;
    };
    // One row for an area or a length, laid out like the count rows. Area picks the unit for
    // entry, the user's display format and the unit label together, so that the three agree.
    const auto measure = [this](const char *Name, int Top, const char *Caption, bool Area) {
        Make<QLabel>((QByteArray("lbl") + Name).constData(), 4, Top + 2, 100, 18)->setText(ResourceString(Caption));
        auto *edit = Make<TZVRNumEdit>(Name, 106, Top, 80, 22);
        edit->SetUseTimeUnits(false);
        edit->SetM2Enabled(true);
        edit->SetUseLengthUnits(true);
        // The base unit is set before the user's format, so the edit still has m² or m with two
        // decimals when no formats are available.
        const TEnterAs unit = Area ? TEnterAs::eaM2 : TEnterAs::eaMeters;
        edit->SetUnitDecimals(unit, 2);
        edit->SetEnterAs(unit);
        edit->SetMinValue(0);
        edit->SetMaxValue(kMaxValue);
        // Entered and shown in the user's units; the window information keeps m² and m.
        if (TDMTimeFormats *formats = DMTimeFormats())
            edit->SetZVRNumEditAs(Area ? &formats->AreaEditAs : &formats->LengthEditAs);
        auto *unitLabel = Make<QLabel>((QByteArray("lblUnit") + Name).constData(), 190, Top + 2, 40, 18);
        TDMTimeFormats *formats = DMTimeFormats();
        // Without the formats the label falls back to the same base units that the edit was given
        // above.
        unitLabel->setText(formats ? (Area ? formats->GetAreaUnitText() : formats->GetLengthUnitText())
                                   : (Area ? QStringLiteral("m²") : QStringLiteral("m")));
        return edit;
    };
    fnWindowsAmount = count("fnWindowsAmount", 92, KV_TR_NOOP("No. of windows"), KV_TR_NOOP("pcs."));
    fnWindowPanesNormal = count("fnWindowPanesNormal", 116, KV_TR_NOOP("Normal panes"), KV_TR_NOOP("pcs."));
    fnWindowPanesSmall = count("fnWindowPanesSmall", 140, KV_TR_NOOP("Small panes"), KV_TR_NOOP("pcs."));
    fnWindowPanesLarge = count("fnWindowPanesLarge", 164, KV_TR_NOOP("Large panes"), KV_TR_NOOP("pcs."));
    neWindowsArea = measure("neWindowsArea", 188, KV_TR_NOOP("Area"), true);
    neWindowsCircumference = measure("neWindowsCircumference", 212, KV_TR_NOOP("Circumference"), false);
    neWindowsLength = measure("neWindowsLength", 236, KV_TR_NOOP("Length"), false);
    neWindowsWidth = measure("neWindowsWidth", 260, KV_TR_NOOP("Width"), false);

    // The eight parameter rows sit beside the eight value rows: n = 0 is at 92 next to the number
    // of windows, n = 7 at 260 next to the width. Control names count from 1, the arrays from 0.
    for (int n = 0; n < ParameterCount; ++n) {
        const int top = 92 + n * 24;
        const QByteArray i = QByteArray::number(n + 1);
        Make<QLabel>(("lblWPParam" + i).constData(), 240, top + 2, 26, 18)->setText(QStringLiteral("W%1.").arg(n + 1));
        auto *value = Make<TFnpNumericEdit>(("fnWPParam" + i).constData(), 268, top, 70, 22);
        value->SetDecimals(2);
        value->SetMinValue(0);
        value->SetMaxValue(kMaxValue);
        fnWPParam[size_t(n)] = value;
        eWPParamTxt[size_t(n)] = Make<QLineEdit>(("eWPParam" + i + "Txt").constData(), 342, top, 196, 22);
        eWPParamTxt[size_t(n)]->setReadOnly(true);
        // The number is padded to two digits, so the first mark is named lbWPParamWarning01, while
        // its edit is plainly fnWPParam1.
        QLabel *warning = Make<QLabel>(QStringLiteral("lbWPParamWarning%1").arg(n + 1, 2, 10, QLatin1Char('0')).toLatin1().constData(),
                                       542, top + 2, 12, 18);
        warning->setText(QStringLiteral("!"));
        warning->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        warning->setToolTip(ResourceString(kWarningHint));
        // Hidden until RefreshWPParameterTexts finds a text for this parameter in both models.
        warning->hide();
        lbWPParamWarning[size_t(n)] = warning;
        // The sums of several selected levels take this place (the time and cost views fill them).
        Make<QLabel>(("pnWPSumW" + i).constData(), 268, top, 70, 22)->hide();
    }

    Make<QLabel>("lblWPResults", 4, 286, 300, 18)->setText(ResourceString("Windows frequency work"));
    tgWPResults = Make<QTreeWidget>("tgWPResults", 4, 304, 550, 84);
    tgWPResults->setRootIsDecorated(false);
    tgWPResults->setHeaderLabels({ResourceString("Freq"), ResourceString("Time/round"), ResourceString("Time/year"),
                                  ResourceString("Cost/round"), ResourceString("Cost/year")});
    tgWPResults->setColumnWidth(0, 60);
    for (int c = 1; c < 5; ++c)
        tgWPResults->setColumnWidth(c, 110);
    tgWPResults->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The edit is captured along with the handler because the handler expects its sender as an
    // argument.
    const auto onValid = [this](TFnpNumericEdit *Edit, THandler Handler) {
        connect(Edit, &TFnpNumericEdit::OnValidChange, this, [this, Edit, Handler] { (this->*Handler)(Edit); });
    };
    onValid(fnWindowsAmount, &TWindowCleaningPage::fnWindowsAmountValidChange);
    onValid(fnWindowPanesNormal, &TWindowCleaningPage::fnWindowPanesNormalValidChange);
    onValid(fnWindowPanesSmall, &TWindowCleaningPage::fnWindowPanesSmallValidChange);
    onValid(fnWindowPanesLarge, &TWindowCleaningPage::fnWindowPanesLargeValidChange);
    neWindowsArea->OnValidChange = [this] { neWindowsAreaValidChange(neWindowsArea); };
    neWindowsCircumference->OnValidChange = [this] { neWindowsCircumferenceValidChange(neWindowsCircumference); };
    neWindowsLength->OnValidChange = [this] { neWindowsLengthValidChange(neWindowsLength); };
    neWindowsWidth->OnValidChange = [this] { neWindowsWidthValidChange(neWindowsWidth); };
    // n is captured by value, so each connection keeps its own row; the handler takes the number
    // from 1 to 8.
    for (int n = 0; n < ParameterCount; ++n)
        connect(fnWPParam[size_t(n)], &TFnpNumericEdit::OnValidChange, this, [this, n] { fnWPParamValidChange(n + 1, fnWPParam[size_t(n)]); });
    cbWPBasisModel->OnChange = [this] { cbWPBasisModelChange(cbWPBasisModel); };
    // Focus and key presses of the box reach the page through eventFilter.
    cbWPBasisModel->installEventFilter(this);
    connect(sbWPBasisModel, &QToolButton::clicked, this, [this] { sbWPBasisModelClick(); });
}

// ---- values ---------------------------------------------------------------------------------------

void TWindowCleaningPage::valueChanged(QObject *Sender, const char *Property, const std::function<double()> &Value, THandler Handler)
{
    // The closure handed to Note calls the public handler again, not this function. A replay
    // therefore passes through the same Note call and arrives in the Replay branch below.
    switch (Note(Sender, true, [this, Handler](QObject *S) { (this->*Handler)(S); })) {
    case TStep::Ignore:
        return;
    case TStep::Replay:
        // Value() is called only here, so what gets written is what the edit holds at the time of
        // the replay, not a copy taken while typing. A level without window information is
        // skipped.
        if (TWPParameterInfo *info = m_host.ReplayLevel()->GetWPParameterInfo())
            wpProperty(Property).Set(*info, Value());
        return;
    case TStep::UserChange:
        // Nothing is written to the level on a user change; only the table of the preview's
        // results is rebuilt.
        FillWorkTypeFrequencyGrid();
        return;
    }
}

void TWindowCleaningPage::fnWindowsAmountValidChange(QObject *Sender)
{
    valueChanged(Sender, "Amount", [this] { return valueOf(*fnWindowsAmount); }, &TWindowCleaningPage::fnWindowsAmountValidChange);
}

void TWindowCleaningPage::fnWindowPanesNormalValidChange(QObject *Sender)
{
    valueChanged(Sender, "NormalPanes", [this] { return valueOf(*fnWindowPanesNormal); },
                 &TWindowCleaningPage::fnWindowPanesNormalValidChange);
}

void TWindowCleaningPage::fnWindowPanesSmallValidChange(QObject *Sender)
{
    valueChanged(Sender, "SmallPanes", [this] { return valueOf(*fnWindowPanesSmall); },
                 &TWindowCleaningPage::fnWindowPanesSmallValidChange);
}

void TWindowCleaningPage::fnWindowPanesLargeValidChange(QObject *Sender)
{
    valueChanged(Sender, "LargePanes", [this] { return valueOf(*fnWindowPanesLarge); },
                 &TWindowCleaningPage::fnWindowPanesLargeValidChange);
}

void TWindowCleaningPage::neWindowsAreaValidChange(QObject *Sender)
{
    // GetValueM2 returns square metres whichever unit the user sees, which is the unit the window
    // information keeps.
    valueChanged(Sender, "Area", [this] { return neWindowsArea->GetValueM2(); }, &TWindowCleaningPage::neWindowsAreaValidChange);
}

void TWindowCleaningPage::neWindowsCircumferenceValidChange(QObject *Sender)
{
    valueChanged(Sender, "Circumference", [this] { return neWindowsCircumference->GetValueMeter(); },
                 &TWindowCleaningPage::neWindowsCircumferenceValidChange);
}

// N runs from 1 to 8: N = 3 reads fnWPParam[2] and writes ParameterValue3. The protocol is spelled
// out here because THandler has no room for the extra number that valueChanged would have to pass
// on.
void TWindowCleaningPage::fnWPParamValidChange(int N, QObject *Sender)
{
    TFnpNumericEdit *edit = fnWPParam[size_t(N - 1)];
    switch (Note(Sender, true, [this, N](QObject *S) { fnWPParamValidChange(N, S); })) {
    case TStep::Ignore:
        return;
    case TStep::Replay:
        if (TWPParameterInfo *info = m_host.ReplayLevel()->GetWPParameterInfo())
            wpProperty(QByteArray("ParameterValue" + QByteArray::number(N)).constData()).Set(*info, valueOf(*edit));
        return;
    case TStep::UserChange:
        FillWorkTypeFrequencyGrid();
        return;
    }
}

void TWindowCleaningPage::neWindowsLengthValidChange(QObject *Sender)
{
    // Does not use valueChanged, because a user change of the length must also recompute area and
    // circumference. The replay writes the length alone; the two derived values have their own
    // handlers and replays.
    switch (Note(Sender, true, [this](QObject *S) { neWindowsLengthValidChange(S); })) {
    case TStep::Ignore:
        return;
    case TStep::Replay:
        if (TWPParameterInfo *info = m_host.ReplayLevel()->GetWPParameterInfo())
            wpProperty("Length").Set(*info, neWindowsLength->GetValueMeter());
        return;
    case TStep::UserChange:
        sizeChanged();
        return;
    }
}

void TWindowCleaningPage::neWindowsWidthValidChange(QObject *Sender)
{
    switch (Note(Sender, true, [this](QObject *S) { neWindowsWidthValidChange(S); })) {
    case TStep::Ignore:
        return;
    case TStep::Replay:
        if (TWPParameterInfo *info = m_host.ReplayLevel()->GetWPParameterInfo())
            wpProperty("Width").Set(*info, neWindowsWidth->GetValueMeter());
        return;
    case TStep::UserChange:
        // Width and length share this step, since either one changes both derived values.
        sizeChanged();
        return;
    }
}

// Derives area and circumference of a rectangle from the two sides: 2 m by 1.5 m gives 3 m² and 7
// m. An area or circumference typed earlier is replaced as soon as the user changes a side.
void TWindowCleaningPage::sizeChanged()
{
    // Stops a nested call while the derived values are being set. The test has to come before the
    // mark is taken below, otherwise the function would block itself.
    if (m_host.IsBusy(4))
        return;
    TBusy busy(m_host, 4);
    const double length = neWindowsLength->GetValueMeter();
    const double width = neWindowsWidth->GetValueMeter();
    // Set in the stored units without events; the handlers below record both as typed.
    neWindowsArea->SetUnitValue(TEnterAs::eaM2, length * width);
    // Both sides are read before anything is set, so the two derived values come from the same
    // pair.
    neWindowsCircumference->SetUnitValue(TEnterAs::eaMeters, 2 * length + 2 * width);
    FillWorkTypeFrequencyGrid();
    neWindowsAreaValidChange(neWindowsArea);
    neWindowsCircumferenceValidChange(neWindowsCircumference);
}

// ---- the WP model -------------------------------------------------------------------------------

TBaseObject *TWindowCleaningPage::chosenModel() const
{
    // An empty text means no model, even if the box still has a selected object. A selected object
    // that is not a TBaseObject also gives nullptr.
    return cbWPBasisModel->text().isEmpty() ? nullptr : dynamic_cast<TBaseObject *>(cbWPBasisModel->GetSelectedObject());
}

void TWindowCleaningPage::cbWPBasisModelEnter()
{
    // Both Tag values are set before any early return, so entering the box marks it and unmarks
    // the level's box even when the list is not refilled.
    m_levelModel.setProperty("Tag", 0);
    cbWPBasisModel->setProperty("Tag", 1);
    TCustomer *customer = m_host.CurrentCustomer();
    TBasisSet *set = customer ? m_host.CurrentBasisSet() : nullptr;
    // Without a customer or a basis set there is nothing to list, and a list that is already open
    // is left as it is.
    if (!set || cbWPBasisModel->DroppedDown())
        return;
    // While mark 3 is held, a change event from refilling the list neither applies model values
    // nor updates the edit buttons.
    TBusy busy(m_host, 3);
    TStdFunctions::FillBasisModelGridBox(*cbWPBasisModel, set->GetBasisModelList(), m_host.GetNewLevelType());
}

void TWindowCleaningPage::cbWPBasisModelExit() { cbWPBasisModel->setProperty("Tag", 0); }

bool TWindowCleaningPage::cbWPBasisModelKeyDown(int Key)
{
    // With the button disabled the key is reported as not taken, so the box handles it as usual.
    if ((Key != Qt::Key_F2 && Key != Qt::Key_Space) || !sbWPBasisModel->isEnabled())
        return false;
    // Goes through the button's clicked signal, so the key and the mouse run the same code.
    sbWPBasisModel->click();
    return true;
}

void TWindowCleaningPage::sbWPBasisModelClick()
{
    if (!PickModel)
        return;
    // The dialog starts from the model chosen in the box; only if there is none does it start from
    // the one stored in the current level.
    TBaseObject *current = chosenModel();
    if (!current)
        if (TLevel *level = m_host.CurrentLevel())
            current = level->GetWPBasisModel();
    // A null result leaves the box, the texts and the recorded changes untouched.
    if (TBaseObject *model = PickModel(current)) {
        // Choosing it as the user would: the box's change handler records it.
        Choose(*cbWPBasisModel, model);
        cbWPBasisModel->setText(model->GetUserID());
    }
}

// Runs for a choice by the user, for one made through the button and again on a replay. The
// model's values are applied before the change is noted.
void TWindowCleaningPage::cbWPBasisModelChange(QObject *Sender)
{
    TBaseObject *model = chosenModel();
    edWPBasisModelText->setText(model ? model->GetText() : QString());
    // Under mark 3 the box is being filled by code, and the parameter values must stay as they
    // were loaded.
    if (!m_host.IsBusy(3)) {
        ApplyWPModelValues(model);
        RefreshWPParameterTexts(model, m_levelModel.text().isEmpty() ? nullptr : dynamic_cast<TBaseObject *>(m_levelModel.GetSelectedObject()));
    }
    // Only a replay writes to a level. An empty box passes nullptr on as the new model.
    if (Note(Sender, true, [this](QObject *S) { cbWPBasisModelChange(S); }) == TStep::Replay)
        m_host.ReplayLevel()->SetNewWPBasisModel(model);
    if (!m_host.IsBusy(3))
        m_host.SetEditModeButtons();
}

void TWindowCleaningPage::ApplyWPModelValues(TBaseObject *Model)
{
    // Without a model, or with one that is not a TRelation, W1 to W8 keep what they show.
    auto *relation = dynamic_cast<TRelation *>(Model);
    if (!relation)
        return;
    TBusy busy(m_host, 3);
    // Both switches must be on; with either one off, choosing a model changes the texts but not
    // the values.
    const TTemporaryBehaviours &switches = TUserList::GetTemporaryBehaviours();
    if (!switches.SetDataOnLevelFromBasisModel || !switches.SetWindowParameterValues)
        return;
    // A relation without window information sets all eight values to 0 instead of leaving those of
    // the previous model.
    const TWPParameterInfo *info = relation->GetWPParameterInfo();
    for (int n = 1; n <= ParameterCount; ++n)
        fnWPParam[size_t(n - 1)]->SetValue(info ? info->GetParameterValue(n) : 0);
}

// Merges the two models' texts for each parameter. With "Doors" from the level model and "Frames"
// from the window model the field reads "Doors / Frames" and the mark appears; if only one has a
// text, that text stands alone without a mark.
void TWindowCleaningPage::RefreshWPParameterTexts(TBaseObject *WindowModel, TBaseObject *LevelModel)
{
    // Gives eight empty texts for no model, for one that is not a TRelation and for a relation
    // without text information.
    const auto texts = [](TBaseObject *Model) {
        std::array<QString, ParameterCount> t;
        auto *relation = dynamic_cast<TRelation *>(Model);
        if (!Model)
            return t;
        // A negative OID denotes the placeholder for "none", whose message fills all eight texts.
        // For the level model this case is removed below, so it can only show for the window
        // model.
        if (Model->GetOID() < 0) {
            t.fill(TMessages::GetNoObjectSetText());
            return t;
        }
        if (const TWPParameterTextInfo *info = relation ? relation->GetWPParameterTextInfo() : nullptr)
            for (int n = 1; n <= ParameterCount; ++n)
                t[size_t(n - 1)] = info->GetParameterText(n);
        return t;
    };
    // A level without a basis model holds the "none" placeholder: it shares no parameter with the
    // window model, so it adds neither a text nor a mark.
    if (LevelModel && LevelModel->GetOID() < 0)
        LevelModel = nullptr;
    std::array<QString, ParameterCount> shown = texts(WindowModel);
    const std::array<QString, ParameterCount> level = texts(LevelModel);
    for (size_t i = 0; i < size_t(ParameterCount); ++i) {
        if (LevelModel) {
            lbWPParamWarning[i]->setVisible(!shown[i].isEmpty() && !level[i].isEmpty());
            if (!shown[i].isEmpty() && !level[i].isEmpty())
                shown[i] = level[i] + QStringLiteral(" / ") + shown[i];
            else if (!level[i].isEmpty())
                shown[i] = level[i];
        } else {
            // Hidden explicitly, because the mark may still be showing from a previous pair of
            // models.
            lbWPParamWarning[i]->hide();
        }
        eWPParamTxt[i]->setText(shown[i]);
        // The tooltip repeats the text, since a merged one can be wider than the field.
        eWPParamTxt[i]->setToolTip(shown[i]);
    }
}

// ---- frequencies, filling, preview ---------------------------------------------------------------

void TWindowCleaningPage::FillWorkTypeFrequencyGrid()
{
    // Cleared before the preview is asked: without a preview or a list the table ends up with just
    // a total row of zeros.
    tgWPResults->clear();
    calc::TCalcRoom *preview = m_host.Preview();
    TDMTimeFormats *formats = DMTimeFormats();
    // Without the formats the figures appear as plain numbers with two decimals; cost does the
    // same.
    const auto time = [formats](TPeriodType Type, double V) {
        return formats ? formats->FormatTime(2, Type, V) : QString::number(V, 'f', 2);
    };
    const auto cost = [formats](TPeriodType Type, double V) {
        return formats ? formats->FormatCost(2, Type, V) : QString::number(V, 'f', 2);
    };
    double totalTime = 0, totalCost = 0;
    if (std::unique_ptr<TObjWorkTypeFreqList> list = preview ? preview->GetObjWorkTypeFreqList() : nullptr)
        for (int i = 0; i < list->Count(); ++i) {
            // The items are used only while the list lives, which is until the end of this if
            // statement; the rows keep formatted text, not pointers.
            const TObjWorkTypeFreq *f = list->GetItems(i);
            // Rows of other object types or periods, or with a frequency period type of their own,
            // are left out of both the table and the totals.
            if (f->ObjectType != TObjectType::otWindow || f->PeriodType != TPeriodType::ptPeriod1
                || f->FreqPeriodType != TFreqPeriodType::fptNoPeriodType)
                continue;
            // The tree owns the row from its construction. A TimeSum of 6 with a MultiplyDivide of
            // 12 shows 0.5 per round and 6 per year.
            auto *row = new QTreeWidgetItem(tgWPResults, {QString::number(f->MultiplyDivide),
                                                          time(f->PeriodType, safeDivide(f->TimeSum, f->MultiplyDivide)),
                                                          time(f->PeriodType, f->TimeSum),
                                                          cost(f->PeriodType, safeDivide(f->CostSum, f->MultiplyDivide)),
                                                          cost(f->PeriodType, f->CostSum)});
            for (int c = 0; c < 3; ++c)
                row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            totalTime += f->TimeSum;
            totalCost += f->CostSum;
        }
    // The per-round cells stay empty: rounds of different frequencies do not add up to a
    // meaningful figure, while the yearly sums do.
    new QTreeWidgetItem(tgWPResults, {ResourceString("Total"), QString(), time(TPeriodType::ptPeriod1, totalTime), QString(),
                                      cost(TPeriodType::ptPeriod1, totalCost)});
}

void TWindowCleaningPage::Fill(TLevel *Level)
{
    // Held until the end of the function, so that loading the edits and the model box is not
    // treated as input by the user.
    TBusy busy(m_host, 3);
    // Remembered even before the values are loaded; FeedPreview compares this level with the
    // current one to decide whether the edits may be used.
    m_filledFor->Hold(Level);
    const TWPParameterInfo *info = Level ? Level->GetWPParameterInfo() : nullptr;
    // Reads through the same published properties that a replay writes. Without window information
    // each value is 0, so nothing of the previous level remains.
    const auto value = [info](const char *Property) { return info ? wpProperty(Property).Get(*info).toDouble() : 0.0; };
    fnWindowsAmount->SetValue(value("Amount"));
    fnWindowPanesNormal->SetValue(value("NormalPanes"));
    fnWindowPanesSmall->SetValue(value("SmallPanes"));
    fnWindowPanesLarge->SetValue(value("LargePanes"));
    // Zero first, so that an emptied edit shows its value again even when that did not change.
    const auto measure = [](TZVRNumEdit &Edit, TEnterAs Unit, double Value) {
        Edit.SetValue(0);
        Edit.SetUnitValue(Unit, Value);
    };
    measure(*neWindowsArea, TEnterAs::eaM2, value("Area"));
    measure(*neWindowsCircumference, TEnterAs::eaMeters, value("Circumference"));
    measure(*neWindowsLength, TEnterAs::eaMeters, value("Length"));
    measure(*neWindowsWidth, TEnterAs::eaMeters, value("Width"));
    for (int n = 1; n <= ParameterCount; ++n)
        fnWPParam[size_t(n - 1)]->SetValue(info ? info->GetParameterValue(n) : 0);
    TBaseObject *model = Level ? Level->GetWPBasisModel() : nullptr;
    // The box gets only the level's own model as a single item; the full list is loaded when the
    // box receives the focus.
    cbWPBasisModel->Clear();
    if (model)
        cbWPBasisModel->SetItemIndex(cbWPBasisModel->Items().AddObject(model->GetUserID(), model));
    cbWPBasisModel->setText(model ? model->GetUserID() : QString());
    edWPBasisModelText->setText(model ? model->GetText() : QString());
    for (QLabel *warning : lbWPParamWarning)
        warning->hide();
    RefreshWPParameterTexts(model, Level ? Level->GetBasisModel() : nullptr);
    calc::TCalcRoom *preview = m_host.Preview();
    // The results are shown only if the preview was made for this very level. Otherwise the table
    // is emptied, total row included, rather than showing another level's figures.
    if (Level && preview && preview->GetLevel() == Level)
        FillWorkTypeFrequencyGrid();
    else
        tgWPResults->clear();
}

void TWindowCleaningPage::FeedPreview(calc::TCalcRoom &Preview) const
{
    // The edits may still belong to a level that is no longer current or has been freed; feeding
    // them would mix its window data into another level's calculation. While a level is being
    // added this comparison is skipped.
    TBaseObject *filled = m_filledFor->Object();
    if (!m_host.IsAddingLevel() && (!filled || filled != static_cast<TBaseObject *>(m_host.CurrentLevel())))
        return;
    using TSetter = void (calc::TCalcModel::*)(double);
    // The order is what ties an edit to its setter: entry n takes the value of W(n + 1), so the
    // table must stay in step with fnWPParam.
    static constexpr TSetter params[ParameterCount] = {
        &calc::TCalcModel::SetWPParameterValue1, &calc::TCalcModel::SetWPParameterValue2, &calc::TCalcModel::SetWPParameterValue3,
        &calc::TCalcModel::SetWPParameterValue4, &calc::TCalcModel::SetWPParameterValue5, &calc::TCalcModel::SetWPParameterValue6,
        &calc::TCalcModel::SetWPParameterValue7, &calc::TCalcModel::SetWPParameterValue8};
    for (int n = 0; n < ParameterCount; ++n)
        (Preview.*params[n])(valueOf(*fnWPParam[size_t(n)]));
    Preview.SetWPAmount(valueOf(*fnWindowsAmount));
    // Length and width are not passed on; the calculation receives only the area and
    // circumference, here in m² and m.
    Preview.SetWPArea(neWindowsArea->GetValueM2());
    Preview.SetWPCircumference(neWindowsCircumference->GetValueMeter());
    Preview.SetWPNormalPanes(valueOf(*fnWindowPanesNormal));
    Preview.SetWPSmallPanes(valueOf(*fnWindowPanesSmall));
    Preview.SetWPLargePanes(valueOf(*fnWindowPanesLarge));
}

bool TWindowCleaningPage::eventFilter(QObject *Watched, QEvent *Event)
{
    // Events of other objects pass through untouched.
    if (Watched != cbWPBasisModel)
        return false;
    // Focus events are only observed and still reach the box. A key press is swallowed when
    // cbWPBasisModelKeyDown took it, so a Space that opens the dialog is not typed into the box as
    // well.
    if (Event->type() == QEvent::FocusIn)
        cbWPBasisModelEnter();
    else if (Event->type() == QEvent::FocusOut)
        cbWPBasisModelExit();
    else if (Event->type() == QEvent::KeyPress)
        return cbWPBasisModelKeyDown(static_cast<QKeyEvent *>(Event)->key());
    return false;
}

} // namespace kv
