// The "Pgm. && Freq.", "Floor methods", "Parameters", "NIR / Calc." and "Windows" pages of the
// basis-model editor and its header floor field. Each field writes one input of the editor's
// calculation model as it changes (nothing while a model is shown) and is stored on OK.

#include "app/calc/UCalcElements.h"
#include "app/calc/UCalcModel.h"
#include "app/components/values/GridBox.h"
#include "app/components/values/NumEdit.h"
#include "app/masterdata/FraPgmCode.h"
#include "app/masterdata/FrmBasisModel.h"
#include "app/masterdata/FraServProfList.h"
#include "app/masterdata/FrmFreqList.h"
#include "app/masterdata/FrmServiceProfileSelection.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/StdFunctions.h"
#include "domain/core/PDInterface.h"
#include "domain/levels/FloorRelations.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjWorkTypeFreqs.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

// Moves values between three places: the widgets on the screen, the calculation model behind them,
// and the stored basis model. The build methods create the widgets and attach handlers, so they
// have to run before clearPages, showPages or a store method touches a field. An edit travels from
// a handler through write into the calculation model, while storePages and storeSwitches later
// read the widgets again and fill the basis model. Choosing a service profile or a floor object
// fans out: it refills the dependent boxes and then calls their handlers one by one. The programme
// parts of the three periods have their own copy in m_pgmValues, which the programme edits, the
// code frames and the store step share.
constexpr TPgmType kPgmTypes[3] = {TPgmType::ptP1, TPgmType::ptP2, TPgmType::ptP3};
// Runs parallel to kPgmTypes: index 0 is period 1 in both. pgmChanged picks one of the two tables
// by its Alternate flag, so both need the same period order.
constexpr TPgmType kAltTypes[3] = {TPgmType::ptAltP1, TPgmType::ptAltP2, TPgmType::ptAltP3};

// Window values beyond these are no valid entry; area and circumference follow length × width.
constexpr double kWindowMax = 100, kWindowAreaMax = 10000, kWindowCircumferenceMax = 400;
// Upper limit, inclusive, for the twenty parameter values and the persons value. An entry above it
// is not passed to the calculation model, which then keeps the last value it accepted.
constexpr double kParameterMax = 999999;

using TValueSetter = void (calc::TCalcModel::*)(double);
// Pastes the number into the setter's name: KV_P(7) becomes &calc::TCalcModel::SetParam7Value. The
// table is indexed from 0 and the setters are numbered from 1, so entry n belongs to the field
// P(n+1).
#define KV_P(N) &calc::TCalcModel::SetParam##N##Value
const TValueSetter kParamSetters[20] = {KV_P(1),  KV_P(2),  KV_P(3),  KV_P(4),  KV_P(5),  KV_P(6),  KV_P(7),
                                        KV_P(8),  KV_P(9),  KV_P(10), KV_P(11), KV_P(12), KV_P(13), KV_P(14),
                                        KV_P(15), KV_P(16), KV_P(17), KV_P(18), KV_P(19), KV_P(20)};
#undef KV_P
// Same scheme as KV_P for the window parameters, where the number stands at the end of the name:
// KV_W(3) becomes SetWPParameterValue3 and lands at index 2.
#define KV_W(N) &calc::TCalcModel::SetWPParameterValue##N
const TValueSetter kWPParamSetters[8] = {KV_W(1), KV_W(2), KV_W(3), KV_W(4), KV_W(5), KV_W(6), KV_W(7), KV_W(8)};
#undef KV_W

// The cast gives nullptr when the list is of another class. pgmChanged then finds no code, so a
// non-empty programme text turns red and no programme values are taken from it.
TProgramCodeList *programCodes()
{
    return dynamic_cast<TProgramCodeList *>(TPDList::GetInstance()->GetProgramCodeList());
}

// The value of a number edit, or nothing when it lies outside 0 … Max.
std::optional<double> valid(const components::TZVRNumEdit *Edit, double Max)
{
    const double v = Edit->GetValue();
    // Both limits count as valid: with Max = 100, the entries 0 and 100 pass, while -0.01 and
    // 100.01 give nothing. Callers skip the write on nothing instead of clamping the entry.
    if (v < 0 || v > Max)
        return std::nullopt;
    return v;
}

// Creates a widget as a child of Parent, so Qt deletes it together with the page. The object name
// makes it possible to find the widget by name with findChild.
template <typename T> T *named(QWidget *Parent, const QString &Name)
{
    auto *w = new T(Parent);
    w->setObjectName(Name);
    return w;
}

// Number field with two decimals. The range is not set here; the change handlers check it through
// valid.
components::TZVRNumEdit *numberEdit(QWidget *Parent, const QString &Name)
{
    auto *e = named<components::TZVRNumEdit>(Parent, Name);
    e->SetDecimals(2);
    return e;
}

// Read-only companion of a grid box: the user types an ID in the box and this field shows the name
// that belongs to it.
QLineEdit *nameField(QWidget *Parent, const QString &Name)
{
    auto *e = named<QLineEdit>(Parent, Name);
    e->setReadOnly(true);
    return e;
}

// Box for typing or choosing an ID of at most 12 characters. It has no rows yet: fillPageBoxes or
// fillFloorMethods supplies them later, and a handler is attached by the page that creates it.
components::TGridBox *gridBox(QWidget *Parent, const QString &Name)
{
    auto *box = named<components::TGridBox>(Parent, Name);
    box->setMaxLength(12);
    return box;
}

// Free-text box with suggestions. NoInsert keeps Enter from adding the typed text to the list, so
// the rows stay those that refill put there. The length limit sits on the inner line edit.
QComboBox *textBox(QWidget *Parent, const QString &Name, int MaxLength = 30)
{
    auto *box = named<QComboBox>(Parent, Name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setMaxLength(MaxLength);
    return box;
}

// Refills an editable text box with Values, sorted, keeping its text.
void refill(QComboBox *Box, QStringList Values)
{
    // The text is saved first because clearing the box and adding rows both change what it shows.
    // It goes back in at the end, also when it is not among the new values.
    const QString text = Box->currentText();
    Values.removeAll(QString());
    Values.removeDuplicates();
    Values.sort();
    // Without the block, clear() and setEditText() would emit editTextChanged, and the connected
    // handler would write an empty text and then the old one into the calculation model.
    const QSignalBlocker block(Box);
    Box->clear();
    Box->addItems(Values);
    Box->setEditText(text);
}

// The name a box's text gives: its chosen object's, the missing text for an unmatched ID, nothing
// for an empty box.
QString linkedName(components::TGridBox *Box)
{
    if (Box->text().isEmpty())
        return QString();
    // The selected object decides, not the text alone: a typed ID without a matching row has no
    // object here and gives the missing text. Callers therefore run UpdateItemIndexFromText after
    // they set a text from code.
    auto *object = dynamic_cast<TBaseObject *>(Box->GetSelectedObject());
    return object ? object->GetText() : TBasisModelForm::MissingObjectText();
}

// The object of List with exactly that ID; none for an empty ID or a list that cannot be read.
TBaseObject *findByID(TBaseList *List, const QString &UserID)
{
    if (!List || UserID.isEmpty())
        return nullptr;
    try {
        TBaseObject *object = List->GetItemByID(UserID);
        // The ID is compared again after the lookup, so an object the list returns for a text that
        // is not exactly equal is dropped.
        return object && object->GetUserID() == UserID ? object : nullptr;
    } catch (const std::exception &) {
        return nullptr;
    }
}

// The floor object's methods that are no base methods, as rows of ID and name.
void fillFloorMethods(components::TGridBox &Box, TFloorObject *Floor)
{
    // Emptying comes first, so without a floor object the box ends up with no rows rather than
    // with those of the previous floor.
    Box.Items().Clear();
    TObjectMethodList *methods = Floor ? Floor->GetObjectMethodList() : nullptr;
    for (int i = 0; methods && i < methods->GetCount(); ++i) {
        TObjectMethod *om = methods->GetItems(i);
        TMethod *method = om ? om->GetMethod() : nullptr;
        // Base methods are left out of the choice. The row carries the method itself beside its
        // text, which is how the box can give back an object for a chosen row.
        if (method && !method->IsBaseMethod())
            Box.Items().AddObject(TStdFunctions::GetIDNameText(method), method);
    }
}

} // namespace

// The index in this array ties the page together: cbFreqID, edFreqName and the caption and prefix
// arrays in buildPgmFreqPage use the same order. A new or moved kind has to be changed in all of
// them, and in the row number that PlaceWindowFrequency uses.
const std::array<TObjectType, 7> TBasisModelForm::FreqKinds{TObjectType::otFloor,    TObjectType::otInventory,
                                                            TObjectType::otWall,     TObjectType::otCeiling,
                                                            TObjectType::otSuppTime, TObjectType::otWindow,
                                                            TObjectType::otOutdoor};

// Takes 24 consecutive enum values starting at mftNormalMet1P1, so the enum order has to match the
// slot numbers of buildFloorMethodsPage. Slot 9, for example, is the value nine places after the
// first and belongs to period 2, thorough method 2.
const std::array<TModelFloorType, 24> TBasisModelForm::FloorMethodKinds = [] {
    std::array<TModelFloorType, 24> kinds{};
    for (int i = 0; i < 24; ++i)
        kinds[std::size_t(i)] = EnumValue<TModelFloorType>(Ord(TModelFloorType::mftNormalMet1P1) + i);
    return kinds;
}();

// Gives nullptr without a basis set, which fillPageBoxes passes on as the list to fill from.
TBaseList *TBasisModelForm::qualityProfiles() const { return m_basisSet ? m_basisSet->GetQualityProfileList() : nullptr; }

// The cast to the base list lets findByID and fillPageBoxes treat hygiene profiles like the other
// lists. Without a basis set the result is nullptr, and findByID then finds nothing.
TBaseList *TBasisModelForm::nirProfiles() const
{
    return m_basisSet ? static_cast<TBaseList *>(m_basisSet->GetNIRHygieneProfileList()) : nullptr;
}

// --- Building ----------------------------------------------------------------------------------

void TBasisModelForm::buildPgmFreqPage()
{
    // The page widget has to exist already and carry a QVBoxLayout, because the layout is cast
    // without a check. The other build methods rely on the same.
    QWidget *page = m_pages[pgPgmFreq];
    auto *grid = new QGridLayout;
    static_cast<QVBoxLayout *>(page->layout())->addLayout(grid);
    cbServProf = gridBox(page, QStringLiteral("cbServProf"));
    edServProfText = nameField(page, QStringLiteral("edServProfText"));
    grid->addWidget(new QLabel(ResourceString("Service Profile"), page), 0, 0);
    grid->addWidget(cbServProf, 0, 1);
    grid->addWidget(edServProfText, 0, 2);
    // The handler fills the frequencies, programmes and quality profile from the chosen profile.
    // The event filter on the next line brings double clicks and F3 to pickerEvent.
    cbServProf->OnChange = [this] { serviceProfileChanged(); };
    cbServProf->installEventFilter(this);

    grid->addWidget(new QLabel(ResourceString("Frequency Profile Connections"), page), 1, 0, 1, 3);
    const char *captions[] = {"Floor_x", KV_TR_NOOP("Inventory"), KV_TR_NOOP("Wall"), KV_TR_NOOP("Ceiling"),
                              KV_TR_NOOP("Suppl. time"), KV_TR_NOOP("Window"), KV_TR_NOOP("Outdoor")};
    // Parts of the object names, in FreqKinds order: index 0 gives cbFloID and BM_Flo_Name, index
    // 5 gives cbWinID and BM_Win_Name.
    const char *prefixes[] = {"Flo", "Inv", "Wal", "Cei", "Sup", "Win", "Out"};
    for (std::size_t k = 0; k < FreqKinds.size(); ++k) {
        // The window box sits in its own panel, which moves between this page and "Windows".
        QWidget *parent = page;
        // Box, name and caption of the window kind are children of the panel rather than of the
        // page, so moving the panel takes all three along.
        if (FreqKinds[k] == TObjectType::otWindow) {
            pnWinFreq = new QWidget(page);
            pnWinFreq->setObjectName(QStringLiteral("pnWinFreq"));
            new QHBoxLayout(pnWinFreq);
            pnWinFreq->layout()->setContentsMargins(0, 0, 0, 0);
            parent = pnWinFreq;
        }
        cbFreqID[k] = gridBox(parent, QStringLiteral("cb%1ID").arg(QLatin1String(prefixes[k])));
        edFreqName[k] = nameField(parent, QStringLiteral("BM_%1_Name").arg(QLatin1String(prefixes[k])));
        auto *label = new QLabel(ResourceString(captions[k]), parent);
        if (parent == pnWinFreq) {
            lbWinFreq = label;
            for (QWidget *w : {static_cast<QWidget *>(label), static_cast<QWidget *>(cbFreqID[k]), static_cast<QWidget *>(edFreqName[k])})
                pnWinFreq->layout()->addWidget(w);
            // The grid is remembered because PlaceWindowFrequency puts the panel back into it. The
            // window kind has index 5, so its row is 2 + 5 = 7, the same row that method names
            // directly.
            m_pgmFreqGrid = grid;
            grid->addWidget(pnWinFreq, 2 + int(k), 0, 1, 3);
        } else {
            grid->addWidget(label, 2 + int(k), 0);
            grid->addWidget(cbFreqID[k], 2 + int(k), 1);
            grid->addWidget(edFreqName[k], 2 + int(k), 2);
        }
        // The index is captured by value, since the loop variable is gone when the handler runs.
        // One handler serves all seven boxes and finds its kind through FreqKinds.
        cbFreqID[k]->OnChange = [this, k] { freqChanged(k); };
        cbFreqID[k]->installEventFilter(this);
    }
    cbQualProfile = gridBox(page, QStringLiteral("cbQualProfile"));
    eQualityProfile_TXT = nameField(page, QStringLiteral("eQualityProfile_TXT"));
    cbQualProfile->setToolTip(ResourceString("Quality Profile Connection"));
    grid->addWidget(new QLabel(ResourceString("Quality Profile"), page), 9, 0);
    grid->addWidget(cbQualProfile, 9, 1);
    grid->addWidget(eQualityProfile_TXT, 9, 2);
    // A quality profile has no calculation input here: a change updates the name field, and the
    // choice itself is read from the box on OK.
    cbQualProfile->OnChange = [this] { eQualityProfile_TXT->setText(linkedName(cbQualProfile)); };

    for (int p = 0; p < 3; ++p) {
        auto *pgm = new QLineEdit(page);
        pgm->setObjectName(QStringLiteral("BM_ProgPeriod%1").arg(p + 1));
        auto *alt = new QLineEdit(page);
        alt->setObjectName(QStringLiteral("BM_AltProgPeriod%1").arg(p + 1));
        for (QLineEdit *e : {pgm, alt}) {
            e->setMaxLength(3);
            // Typing "a1" sets the text to "A1", which fires textChanged a second time; that inner
            // call finds nothing left to change and the recursion ends. The handler is connected
            // before pgmChanged, which reads the edit's current text, so the lookup sees capitals.
            connect(e, &QLineEdit::textChanged, this, [e] {
                if (e->text() != e->text().toUpper())
                    e->setText(e->text().toUpper());
            });
        }
        BM_ProgPeriod[std::size_t(p)] = pgm;
        BM_AltProgPeriod[std::size_t(p)] = alt;
        grid->addWidget(periodLabel(p, page), 10, 1 + p);
        grid->addWidget(pgm, 11, 1 + p);
        grid->addWidget(alt, 12, 1 + p);
        // The same method serves both edits of a period. The flag picks the code table, and for
        // the main programme it also lets the found code fill the period's day and thorough
        // values.
        connect(pgm, &QLineEdit::textChanged, this, [this, p] { pgmChanged(p, false); });
        connect(alt, &QLineEdit::textChanged, this, [this, p] { pgmChanged(p, true); });
    }
    for (int p = 0; p < 3; ++p) {
        auto *frame = new TFrPgmCode(page);
        frame->setObjectName(QStringLiteral("FrPgmCode%1").arg(p + 1));
        FrPgmCode[std::size_t(p)] = frame;
        grid->addWidget(frame, 13, 1 + p);
        // A change made in the frame replaces all three values of the period at once, so they can
        // differ from what the programme code itself defines. During loading it is ignored,
        // because the values then come from the stored model.
        frame->OnChange = [this, p, frame] {
            if (!m_loading)
                setProgramValues(p, {frame->GetDays(), frame->GetFloorThorough(), frame->GetInventoryThorough()});
        };
    }
    grid->addWidget(new QLabel(ResourceString("Pgm."), page), 11, 0);
    grid->addWidget(new QLabel(ResourceString("Alt.:"), page), 12, 0);
    grid->setRowStretch(14, 1);
}

// Besides creating the caption, it notes the label with its zero-based period, so the captions of
// several pages can be renamed together. Period 0 starts out as "Period 1".
QLabel *TBasisModelForm::periodLabel(int Period, QWidget *Parent)
{
    auto *label = new QLabel(ResourceString("Period %1").arg(Period + 1), Parent);
    m_periodLabels.emplace_back(label, Period);
    return label;
}

// There is one panel for two pages, so it is moved rather than duplicated, and the text and choice
// in its box move with it. On other pages the panel stays where it was. The page is taken from
// currentPage and not from the tab index, because a page can sit on another tab.
void TBasisModelForm::PlaceWindowFrequency()
{
    const TPage page = currentPage();
    if (page == pgWindows) {
        lbWinFreq->setText(ResourceString("Freq. profile"));
        static_cast<QVBoxLayout *>(m_pages[pgWindows]->layout())->insertWidget(0, pnWinFreq);
    } else if (page == pgPgmFreq) {
        lbWinFreq->setText(ResourceString("Window"));
        m_pgmFreqGrid->addWidget(pnWinFreq, 7, 0, 1, 3);
    }
    // Qt hides a widget when its parent changes, so the panel has to be shown again after the
    // move.
    pnWinFreq->show();
}

void TBasisModelForm::buildFloorMethodsPage()
{
    QWidget *page = m_pages[pgFloorMethods];
    auto *grid = new QGridLayout;
    static_cast<QVBoxLayout *>(page->layout())->addLayout(grid);
    const char *columns[] = {KV_TR_NOOP("Normal Method"), KV_TR_NOOP("Thorough Method"), KV_TR_NOOP("Trim Method")};
    const char *names[] = {"cbNormalMethod", "cbThoroughMethod", "cbTrimMethod"};
    for (int c = 0; c < 3; ++c)
        grid->addWidget(new QLabel(ResourceString(columns[c]), page), 0, 1 + 2 * c, 1, 2);
    for (int p = 0; p < 3; ++p) {
        grid->addWidget(periodLabel(p, page), 1 + p, 0);
        for (int c = 0; c < 3; ++c)
            for (int m = 0; m < 2; ++m) {
                // Slots run by period, then method kind, then first or second method. Period 2 (p
                // = 1), thorough (c = 1), second method (m = 1) gives 1 * 6 + 1 * 2 + 1 = 9. The
                // three periods fill slots 0 to 17, and FloorMethodKinds relies on exactly this
                // order.
                const std::size_t slot = std::size_t(p * 6 + c * 2 + m);
                cbFloorMethod[slot] = gridBox(page, QStringLiteral("%1%2P%3").arg(QLatin1String(names[c])).arg(m + 1).arg(p + 1));
                grid->addWidget(cbFloorMethod[slot], 1 + p, 1 + 2 * c + m);
            }
    }
    grid->addWidget(new QLabel(ResourceString("Other Methods"), page), 4, 0, 1, 3);
    const char *others[] = {KV_TR_NOOP("Periodic 1"), KV_TR_NOOP("Periodic 2"), KV_TR_NOOP("Spring cleaning")};
    const char *otherNames[] = {"cbPeriodic1Method", "cbPeriodic2Method", "cbSpringMethod"};
    for (int o = 0; o < 3; ++o) {
        grid->addWidget(new QLabel(ResourceString(others[o]), page), 5 + o, 0);
        for (int m = 0; m < 2; ++m) {
            // Continues after the 18 period slots: the second spring cleaning method has o = 2 and
            // m = 1, so its slot is 18 + 4 + 1 = 23, the last one.
            const std::size_t slot = std::size_t(18 + o * 2 + m);
            cbFloorMethod[slot] = gridBox(page, QStringLiteral("%1%2").arg(QLatin1String(otherNames[o])).arg(m + 1));
            grid->addWidget(cbFloorMethod[slot], 5 + o, 1 + m);
        }
    }
    // Handlers are attached in one loop after both groups of boxes exist, so the slot number is
    // the one key a handler needs to find its method kind.
    for (std::size_t s = 0; s < cbFloorMethod.size(); ++s)
        cbFloorMethod[s]->OnChange = [this, s] { floorMethodChanged(s); };
    grid->setRowStretch(8, 1);
}

void TBasisModelForm::buildParametersPage()
{
    QWidget *page = m_pages[pgParameters];
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    layout->addWidget(new QLabel(ResourceString("Parameter texts and standard values"), page));
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    for (int n = 0; n < 20; ++n) {
        auto *text = textBox(page, QStringLiteral("cbParameterText%1").arg(n + 1));
        auto *value = numberEdit(page, QStringLiteral("BM_P%1StdValue").arg(n + 1));
        cbParameterText[std::size_t(n)] = text;
        BM_PStdValue[std::size_t(n)] = value;
        // Two blocks of ten rows with three grid columns per block. For n = 12, the field P13, the
        // row is 12 % 10 = 2 and the first column is 12 / 10 * 3 = 3, with integer division.
        const int row = n % 10, col = n / 10 * 3;
        grid->addWidget(new QLabel(QStringLiteral("P%1:").arg(n + 1), page), row, col);
        grid->addWidget(text, row, col + 1);
        grid->addWidget(value, row, col + 2);
        // The filter leads to refillOnEnter, which loads the suggestions when the box is entered
        // rather than when the page is built.
        text->installEventFilter(this);
        connect(text, &QComboBox::editTextChanged, this,
                [this, n](const QString &Text) { write([&](calc::TCalcModel &M) { M.SetParamText(n + 1, Text); }); });
        connect(value, &QLineEdit::textChanged, this, [this, n, value] {
            // An entry outside the range stops here and leaves the calculation model on its
            // previous value. The setter is called through the member-pointer table, with n = 0
            // reaching SetParam1Value.
            if (const auto v = valid(value, kParameterMax))
                write([&](calc::TCalcModel &M) { (M.*kParamSetters[n])(*v); });
        });
    }
    // Kept for the persons parameter, not shown.
    BM_PersonsStdValue = numberEdit(page, QStringLiteral("BM_PersonsStdValue"));
    BM_PersonsStdValue->setToolTip(ResourceString("Persons (ex. students, workplaces)"));
    BM_PersonsStdValue->hide();
    // Although hidden, the edit is a full part of the data path: showPages fills it, this handler
    // passes it on to the calculation model, and storePages reads it back.
    connect(BM_PersonsStdValue, &QLineEdit::textChanged, this, [this] {
        if (const auto v = valid(BM_PersonsStdValue, kParameterMax))
            write([&](calc::TCalcModel &M) { M.SetParamPersonsValue(*v); });
    });
    layout->addStretch(1);
}

void TBasisModelForm::buildNIRCalcPage()
{
    QWidget *page = m_pages[pgNIRCalc];
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    auto *calcGroup = new QGroupBox(ResourceString("Calculation"), page);
    auto *calcLayout = new QVBoxLayout(calcGroup);
    calcLayout->addWidget(new QLabel(ResourceString("Operations with daily frequencies, will be executed in these periods"), calcGroup));
    // Setters in period order, so the loop below can connect three check boxes with one lambda.
    // The lambda copies its setter out of this local array.
    const std::array<void (calc::TCalcModel::*)(bool), 3> daily{&calc::TCalcModel::SetInclDailyFreqsP1,
                                                               &calc::TCalcModel::SetInclDailyFreqsP2,
                                                               &calc::TCalcModel::SetInclDailyFreqsP3};
    for (std::size_t p = 0; p < 3; ++p) {
        auto *box = new QCheckBox(ResourceString("Period %1").arg(p + 1), calcGroup);
        box->setObjectName(QStringLiteral("cboxInclDailyFreqInPeriod%1").arg(p + 1));
        cboxInclDailyFreqInPeriod[p] = box;
        calcLayout->addWidget(box);
        connect(box, &QCheckBox::toggled, this,
                [this, set = daily[p]](bool On) { write([&](calc::TCalcModel &M) { (M.*set)(On); }); });
    }
    calcLayout->addWidget(new QLabel(ResourceString("Which timedata should be included in the calculated time for the basismodel"), calcGroup));
    // Box is a reference to the window's own pointer member, so the loop can create the check box
    // and assign the member in one place. The table itself lives just for this call.
    struct TSwitch {
        QCheckBox *&Box;
        const char *Name, *Caption, *Hint;
        void (calc::TCalcModel::*Set)(bool);
    };
    const TSwitch switches[] = {
        {cbCalcAreaBasedTime, "cbCalcAreaBasedTime", KV_TR_NOOP("Include area-based timedata"),
         KV_TR_NOOP("Include area-based timedata in calculation of basismodels total time."), &calc::TCalcModel::SetCalcAreaBasedTime},
        {cbCalcObjectBasedTime, "cbCalcObjectBasedTime", KV_TR_NOOP("Include object-based timedata"),
         KV_TR_NOOP("Include object-based timedata in calculation of basismodels total time."), &calc::TCalcModel::SetCalcObjectBasedTime},
        {cbCalcSimpleBasedTime, "cbCalcSimpleBasedTime", KV_TR_NOOP("Include simple time-based data"),
         KV_TR_NOOP("Include simple time-based data in calculation of basismodels total time."), &calc::TCalcModel::SetCalcSimpleBasedTime},
        {cbCalcObjectsAreaBased, "cbCalcObjectsAreaBased", KV_TR_NOOP("Calculate objects as area-based time"),
         KV_TR_NOOP("Calculate all elements (inventory, wall etc.) as area-based elements (bigger area = more time)"),
         &calc::TCalcModel::SetCalcObjectsAreaBased},
        {cbCalcTrimBasedTime, "cbCalcTrimBasedTime", KV_TR_NOOP("Include trim-based timedata"),
         KV_TR_NOOP("Include trim-based data in calculation of basismodels total time."), &calc::TCalcModel::SetCalcTrimBasedTime}};
    for (const TSwitch &s : switches) {
        s.Box = new QCheckBox(ResourceString(s.Caption), calcGroup);
        s.Box->setObjectName(QLatin1String(s.Name));
        s.Box->setToolTip(ResourceString(s.Hint));
        calcLayout->addWidget(s.Box);
        // The setter is captured by value because the table is gone when the box is toggled. The
        // markers are recoloured outside write, so they follow the switches also while a model is
        // being shown.
        connect(s.Box, &QCheckBox::toggled, this, [this, set = s.Set](bool On) {
            write([&](calc::TCalcModel &M) { (M.*set)(On); });
            recolourMarkers();
        });
    }
    // The trim switch is hidden and takes its state from the calculation model, which therefore
    // has to exist before this page is built. showPages, clearPages and storeSwitches leave this
    // box alone.
    cbCalcTrimBasedTime->setChecked(m_model->GetCalcTrimBasedTime());
    cbCalcTrimBasedTime->hide();
    layout->addWidget(calcGroup);

    auto *nirGroup = new QGroupBox(ResourceString("NIR Hygiene Profiles and Room Status Info"), page);
    auto *grid = new QGridLayout(nirGroup);
    grid->addWidget(new QLabel(ResourceString("NIR Hygiene Profiles"), nirGroup), 0, 1);
    grid->addWidget(new QLabel(ResourceString("NIR Room Status Information"), nirGroup), 0, 3);
    const char *captions[] = {KV_TR_NOOP("Primary"), KV_TR_NOOP("Secondary"), KV_TR_NOOP("Tertiary")};
    for (std::size_t n = 0; n < 3; ++n) {
        // The English captions double as parts of the object names, giving cbNIRPrimary,
        // edNIRPrimaryText and cbNIRPrimaryInfo; only the visible label is translated.
        cbNIR[n] = gridBox(nirGroup, QStringLiteral("cbNIR%1").arg(QLatin1String(captions[n])));
        edNIRText[n] = nameField(nirGroup, QStringLiteral("edNIR%1Text").arg(QLatin1String(captions[n])));
        cbNIRInfo[n] = textBox(nirGroup, QStringLiteral("cbNIR%1Info").arg(QLatin1String(captions[n])));
        cbNIRInfo[n]->installEventFilter(this);
        grid->addWidget(new QLabel(ResourceString(captions[n]), nirGroup), 1 + int(n), 0);
        grid->addWidget(cbNIR[n], 1 + int(n), 1);
        grid->addWidget(edNIRText[n], 1 + int(n), 2);
        grid->addWidget(cbNIRInfo[n], 1 + int(n), 3);
        // The profile is looked up by the typed ID rather than taken from the selected row.
        // storeSwitches uses the same lookup, so the name shown here belongs to the profile that
        // OK stores. An empty box gives an empty name, an unknown ID the "none existing" text.
        cbNIR[n]->OnChange = [this, n] {
            TBaseObject *profile = findByID(nirProfiles(), cbNIR[n]->text());
            edNIRText[n]->setText(cbNIR[n]->text().isEmpty() ? QString() : profile ? profile->GetText() : ResourceString("<< None existing >>"));
        };
    }
    layout->addWidget(nirGroup);
    layout->addStretch(1);
}

void TBasisModelForm::buildWindowsPage()
{
    QWidget *page = m_pages[pgWindows];
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    layout->addWidget(new QLabel(ResourceString("Window cleaning related data and parameters"), page));
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    // One row of the table describes one field: the member to assign, its texts, its upper limit
    // and its setter. A null setter marks a field that does not write to the model directly.
    struct TField {
        components::TZVRNumEdit *&Edit;
        const char *Name, *Caption, *Unit;
        double Max;
        void (calc::TCalcModel::*Set)(double);
    };
    // Length and width have no setter because they act through windowSizeChanged. The limits fit
    // together: 100 × 100 gives the area limit 10000, and 2 * 100 + 2 * 100 gives the
    // circumference limit 400, so two valid sides cannot produce values out of range.
    const TField fields[] = {
        {fnWindowsAmount, "fnWindowsAmount", KV_TR_NOOP("No. of windows"), KV_TR_NOOP("pcs."), kWindowMax, &calc::TCalcModel::SetWPAmount},
        {fnWindowsLength, "fnWindowsLength", KV_TR_NOOP("Length"), KV_TR_NOOP("m"), kWindowMax, nullptr},
        {fnWindowsWidth, "fnWindowsWidth", KV_TR_NOOP("Width"), KV_TR_NOOP("m"), kWindowMax, nullptr},
        {fnWindowsArea, "fnWindowsArea", KV_TR_NOOP("Area"), KV_TR_NOOP("m²"), kWindowAreaMax, &calc::TCalcModel::SetWPArea},
        {fnWindowsCircumference, "fnWindowsCircumference", KV_TR_NOOP("Circumference"), KV_TR_NOOP("m"), kWindowCircumferenceMax,
         &calc::TCalcModel::SetWPCircumference},
        {fnWindowPanesNormal, "fnWindowPanesNormal", KV_TR_NOOP("Normal panes"), KV_TR_NOOP("pcs."), kWindowMax, &calc::TCalcModel::SetWPNormalPanes},
        {fnWindowPanesSmall, "fnWindowPanesSmall", KV_TR_NOOP("Small panes"), KV_TR_NOOP("pcs."), kWindowMax, &calc::TCalcModel::SetWPSmallPanes},
        {fnWindowPanesLarge, "fnWindowPanesLarge", KV_TR_NOOP("Large panes"), KV_TR_NOOP("pcs."), kWindowMax, &calc::TCalcModel::SetWPLargePanes}};
    int row = 1;
    for (const TField &f : fields) {
        f.Edit = numberEdit(page, QLatin1String(f.Name));
        grid->addWidget(new QLabel(ResourceString(f.Caption), page), row, 0);
        grid->addWidget(f.Edit, row, 1);
        grid->addWidget(new QLabel(ResourceString(f.Unit), page), row, 2);
        ++row;
        components::TZVRNumEdit *edit = f.Edit;
        // The edit, limit and setter are copied into the lambda, since the table ends with this
        // method. The yearly table is refilled after a valid entry because its times and costs
        // come from the recalculated model.
        if (f.Set)
            connect(edit, &QLineEdit::textChanged, this, [this, edit, max = f.Max, set = f.Set] {
                if (const auto v = valid(edit, max)) {
                    write([&](calc::TCalcModel &M) { (M.*set)(*v); });
                    FillWindowFrequencies();
                }
            });
        else
            connect(edit, &QLineEdit::textChanged, this, &TBasisModelForm::windowSizeChanged);
    }
    // The window frequency box sits first here or on "Pgm. && Freq." (see pageChanged).
    auto *tabs = new QTabWidget(page);
    auto *params = new QWidget(tabs);
    auto *paramGrid = new QGridLayout(params);
    for (int n = 0; n < 8; ++n) {
        auto *text = textBox(params, QStringLiteral("cbWCParameterText%1").arg(n + 1));
        auto *value = numberEdit(params, QStringLiteral("fnWCParameterValue%1").arg(n + 1));
        cbWCParameterText[std::size_t(n)] = text;
        fnWCParameterValue[std::size_t(n)] = value;
        text->installEventFilter(this);
        paramGrid->addWidget(new QLabel(QStringLiteral("W%1:").arg(n + 1), params), n, 0);
        paramGrid->addWidget(text, n, 1);
        paramGrid->addWidget(value, n, 2);
        connect(text, &QComboBox::editTextChanged, this,
                [this, n](const QString &Text) { write([&](calc::TCalcModel &M) { M.SetWPParameterText(n + 1, Text); }); });
        // The eight window parameters share the limit of 100 with the window sizes. As with the
        // other number fields, an entry out of range leaves both the model and the result table
        // unchanged.
        connect(value, &QLineEdit::textChanged, this, [this, n, value] {
            if (const auto v = valid(value, kWindowMax)) {
                write([&](calc::TCalcModel &M) { (M.*kWPParamSetters[n])(*v); });
                FillWindowFrequencies();
            }
        });
    }
    tabs->addTab(params, ResourceString("Parameters"));
    tgWPResults = new QTreeWidget(tabs);
    tgWPResults->setObjectName(QStringLiteral("tgWPResults"));
    // The table is a flat list, so the space for expand arrows is dropped. Extended selection over
    // whole rows lets the user mark several frequencies together.
    tgWPResults->setRootIsDecorated(false);
    tgWPResults->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tgWPResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    tgWPResults->setHeaderLabels({ResourceString("Freq"), ResourceString("Time/round"), ResourceString("Time/year"), ResourceString("Cost/round"), ResourceString("Cost/year")});
    tgWPResults->setColumnWidth(0, 40);
    for (int c = 1; c < 5; ++c)
        tgWPResults->setColumnWidth(c, 70);
    tabs->addTab(tgWPResults, ResourceString("WP Frequencies"));
    layout->addWidget(tabs, 1);
}

// --- Pickers ---------------------------------------------------------------------------------

int TBasisModelForm::runPicker(QDialog &Picker) { return RunPicker ? RunPicker(Picker) : Picker.exec(); }

void TBasisModelForm::PickServiceProfile()
{
    // The picker lives on the stack and goes at the end of the method, so its choice is read
    // before that. Cancel, or OK without a chosen profile, leaves the box as it was.
    TServiceProfileSelectionForm picker(this);
    picker.FrServProfList->SetBasisSet(m_basisSet);
    if (runPicker(picker) == QDialog::Accepted)
        if (TServiceProfile *profile = picker.GetSelectedProfile())
            cbServProf->setText(profile->GetUserID());
}

void TBasisModelForm::PickFreqProfile(std::size_t Kind)
{
    // The list of profiles depends on the kind: Kind = 2 means walls and opens the wall profiles.
    // Without a basis set or an object set the picker gets no list.
    TObjectBaseSet *set = m_basisSet ? m_basisSet->ObjectSet(FreqKinds[Kind]) : nullptr;
    TFormFreqList picker(this);
    picker.SetProfileList(set ? set->GetFreqProfileList() : nullptr);
    picker.SetSelectionMode();
    // Starts the picker on the profile the box holds now. The cast gives nullptr when the box is
    // empty or its ID matches no row, and then there is nothing to preselect.
    picker.SelectProfile(dynamic_cast<TFreqProfile *>(cbFreqID[Kind]->GetSelectedObject()));
    if (runPicker(picker) == QDialog::Accepted)
        if (TFreqProfile *profile = picker.GetSelectedProfile())
            cbFreqID[Kind]->setText(profile->GetUserID());
}

// A double click, or F3, in the service-profile or a frequency box opens its picker.
bool TBasisModelForm::pickerEvent(QObject *Watched, QEvent *Event)
{
    // F3 counts on release, not on press. The key is read after the event type is checked, because
    // the cast to QKeyEvent is valid for key events alone.
    const bool open = Event->type() == QEvent::MouseButtonDblClick
                      || (Event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_F3);
    if (!open)
        return false;
    // The result says whether a picker was opened, so true means the event is used up, also when
    // the user cancelled. Other watched widgets fall through to false.
    if (Watched == cbServProf) {
        PickServiceProfile();
        return true;
    }
    for (std::size_t k = 0; k < cbFreqID.size(); ++k)
        if (Watched == cbFreqID[k]) {
            PickFreqProfile(k);
            return true;
        }
    return false;
}

// --- Boxes and names ---------------------------------------------------------------------------

void TBasisModelForm::fillPageBoxes()
{
    const auto fill = [](components::TGridBox *Box, TBaseList *List) {
        // A box whose list is open is skipped: replacing the rows at that moment would take them
        // away under the user's choice.
        if (!Box->DroppedDown()) {
            try {
                TStdFunctions::FillGridBox(*Box, List);
            } catch (const std::exception &) {
                // A list that cannot be read (no such tables) offers nothing; typed IDs stay.
                Box->Items().Clear();
            }
            // New rows make the old row index meaningless, so the selection is found again from
            // the text. A typed ID that now has a row gets its object this way.
            Box->UpdateItemIndexFromText();
        }
    };
    fill(cbServProf, m_basisSet ? m_basisSet->GetServiceProfileList() : nullptr);
    // A frequency box offers the profiles of its own object kind, so seven different lists are
    // read here. A kind without an object set ends up with no list.
    for (std::size_t k = 0; k < FreqKinds.size(); ++k) {
        TObjectBaseSet *set = m_basisSet ? m_basisSet->ObjectSet(FreqKinds[k]) : nullptr;
        fill(cbFreqID[k], set ? set->GetFreqProfileList() : nullptr);
    }
    fill(cbQualProfile, qualityProfiles());
    TObjectBaseSet *floors = m_basisSet ? m_basisSet->GetFloObjectSet() : nullptr;
    fill(cbFloor, floors ? floors->GetObjectList() : nullptr);
    for (std::size_t n = 0; n < cbNIR.size(); ++n)
        fill(cbNIR[n], nirProfiles());
}

// Brings the name fields in line with the boxes after their texts were set from code. It reads the
// selected objects, so the row indexes have to be up to date. The hygiene profile names are not
// included; their own handlers set them.
void TBasisModelForm::refreshNames()
{
    edServProfText->setText(linkedName(cbServProf));
    for (std::size_t k = 0; k < cbFreqID.size(); ++k) {
        edFreqName[k]->setText(linkedName(cbFreqID[k]));
        edFreqName[k]->setToolTip(edFreqName[k]->text());
    }
    eQualityProfile_TXT->setText(linkedName(cbQualProfile));
    eFloor_TXT->setText(linkedName(cbFloor));
}

// --- Service profile, frequencies, programmes ----------------------------------------------------

void TBasisModelForm::serviceProfileChanged()
{
    // The profile is applied by user input and not during loading, since a stored model can have
    // frequencies and programmes that differ from its profile. An ID that matches no profile
    // counts as none and empties the dependent fields.
    if (!m_loading)
        ApplyServiceProfile(cbServProf->text().isEmpty() ? nullptr
                                                         : dynamic_cast<TServiceProfile *>(cbServProf->GetSelectedObject()));
    edServProfText->setText(linkedName(cbServProf));
}

void TBasisModelForm::ApplyServiceProfile(TServiceProfile *Profile)
{
    // The boxes are filled first so that the IDs set below can find their rows. Without rows,
    // freqChanged would see no object and pass no profile to the calculation model.
    fillPageBoxes();
    TProgramInfo *program = Profile ? Profile->GetProgramInfo() : nullptr;
    for (std::size_t k = 0; k < FreqKinds.size(); ++k) {
        cbFreqID[k]->setText(Profile ? Profile->FreqProfileID(FreqKinds[k]) : QString());
        cbFreqID[k]->UpdateItemIndexFromText();
        // Called directly, so the name and the calculation input are renewed for all seven kinds,
        // also when the text of a box stays the same.
        freqChanged(k);
    }
    const QString pgm[] = {program ? program->GetPgmP1() : QString(), program ? program->GetPgmP2() : QString(),
                           program ? program->GetPgmP3() : QString()};
    const QString alt[] = {program ? program->GetAltPgmP1() : QString(), program ? program->GetAltPgmP2() : QString(),
                           program ? program->GetAltPgmP3() : QString()};
    const TPeriodType periods[] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
    for (int p = 0; p < 3; ++p) {
        // The text goes in before the values: it fires pgmChanged, which fills in the values of
        // the code itself. The next statement then replaces them by the profile's own values,
        // which may differ. In the other order the profile's values would be lost.
        BM_ProgPeriod[std::size_t(p)]->setText(pgm[p]);
        setProgramValues(p, program ? std::array<std::int8_t, 3>{program->GetDays(periods[p]), program->GetThoFlo(periods[p]),
                                                                  program->GetThoInv(periods[p])}
                                    : std::array<std::int8_t, 3>{-1, -1, -1});
        BM_AltProgPeriod[std::size_t(p)]->setText(alt[p]);
    }
    // An unknown or missing profile leaves the box and its name field empty. The quality profile
    // needs no call into the calculation model.
    cbQualProfile->setText(Profile ? Profile->QualityProfileID() : QString());
    cbQualProfile->UpdateItemIndexFromText();
    eQualityProfile_TXT->setText(linkedName(cbQualProfile));
}

void TBasisModelForm::freqChanged(std::size_t Kind)
{
    edFreqName[Kind]->setText(linkedName(cbFreqID[Kind]));
    edFreqName[Kind]->setToolTip(edFreqName[Kind]->text());
    // A typed ID without a matching row gives nullptr, so the calculation runs without a frequency
    // profile while the box keeps the text. storePages can still keep that ID as a reference.
    auto *profile = dynamic_cast<TFreqProfile *>(cbFreqID[Kind]->GetSelectedObject());
    write([&](calc::TCalcModel &M) {
        switch (FreqKinds[Kind]) {
        case TObjectType::otFloor: M.SetFloFreqID(profile); break;
        case TObjectType::otInventory: M.SetInvFreqID(profile); break;
        case TObjectType::otWall: M.SetWalFreqID(profile); break;
        case TObjectType::otCeiling: M.SetCeiFreqID(profile); break;
        case TObjectType::otSuppTime: M.SetSupFreqID(profile); break;
        case TObjectType::otWindow: M.SetWinFreqID(profile); break;
        // Outdoor is the one kind left after the six cases above. A kind added to FreqKinds needs
        // its own case, or it would overwrite the outdoor frequency.
        default: M.SetOutFreqID(profile);
        }
    });
}

void TBasisModelForm::pgmChanged(int Period, bool Alternate)
{
    QLineEdit *edit = (Alternate ? BM_AltProgPeriod : BM_ProgPeriod)[std::size_t(Period)];
    TProgramCodeList *codes = programCodes();
    const TPgmType type = (Alternate ? kAltTypes : kPgmTypes)[Period];
    // The code is searched within the type of this period and row, so a text that is valid for one
    // period can be unknown in another.
    TProgramCode *code = codes && !edit->text().isEmpty() ? codes->FindPgmCode(edit->text(), type) : nullptr;
    QPalette palette = edit->palette();
    // Red marks a text that names no programme code. An empty text is allowed and gets the
    // application's normal text colour back.
    palette.setColor(QPalette::Text, code || edit->text().isEmpty() ? QPalette().color(QPalette::Text) : QColor(Qt::red));
    edit->setPalette(palette);
    // A found main programme brings its own days and thorough values. An alternative programme
    // changes nothing but the colour, and an empty or unknown text leaves the previous values in
    // place.
    if (!Alternate && code && !m_loading)
        setProgramValues(Period, {std::int8_t(code->GetDays()), std::int8_t(code->GetFloorThorough()), std::int8_t(code->GetInventoryThorough())});
}

void TBasisModelForm::setProgramValues(int Period, const std::array<std::int8_t, 3> &Values)
{
    // The remembered values and the frame change also during loading; just the write into the
    // calculation model below is held back then. storePages takes the values from here.
    m_pgmValues[std::size_t(Period)] = Values;
    showProgramValues(Period);
    using TSetter = void (calc::TCalcModel::*)(std::int8_t);
    // Indexed by period, then by part in the order of Values. Period = 1 and part = 2 reach
    // SetP2ThoInv, the thorough inventory value of the second period.
    static constexpr TSetter setters[3][3] = {
        {&calc::TCalcModel::SetP1Days, &calc::TCalcModel::SetP1ThoFlo, &calc::TCalcModel::SetP1ThoInv},
        {&calc::TCalcModel::SetP2Days, &calc::TCalcModel::SetP2ThoFlo, &calc::TCalcModel::SetP2ThoInv},
        {&calc::TCalcModel::SetP3Days, &calc::TCalcModel::SetP3ThoFlo, &calc::TCalcModel::SetP3ThoInv}};
    write([&](calc::TCalcModel &M) {
        for (int part = 0; part < 3; ++part)
            (M.*setters[Period][part])(Values[std::size_t(part)]);
    });
}

void TBasisModelForm::showProgramValues(int Period)
{
    // The check allows calls before the frame of this period exists; the values then stay in
    // m_pgmValues until they are shown.
    if (TFrPgmCode *frame = FrPgmCode[std::size_t(Period)]) {
        const auto &v = m_pgmValues[std::size_t(Period)];
        frame->SetCodes(v[0], v[1], v[2]);
    }
}

void TBasisModelForm::closeEmptyPeriods()
{
    TPeriodProfile *profile = m_basisSet ? m_basisSet->GetPeriodProfile() : nullptr;
    for (int p = 0; p < 3; ++p) {
        // A period counts as closed when the period profile gives it 0 days. Without a period
        // profile all three periods stay open.
        const bool open = !profile || int(profile->GetPeriodDaysN(p + 1)) != 0;
        if (!open) {
            BM_ProgPeriod[std::size_t(p)]->clear();
            BM_AltProgPeriod[std::size_t(p)]->clear();
            // Clearing the edits is not enough, because pgmChanged keeps the old values when the
            // text is empty. The values are therefore reset to -1 here. This touches the
            // remembered copy and not the calculation model.
            m_pgmValues[std::size_t(p)] = {-1, -1, -1};
        }
        // The frame marks a days code above the period's days; without a profile a month's fit.
        if (TFrPgmCode *frame = FrPgmCode[std::size_t(p)]) {
            // The days are limited to 0 … 253 before they are narrowed to eight bits: 365 days
            // arrive as 253 instead of wrapping round to 109.
            frame->SetPeriodDays(profile ? std::uint8_t(std::clamp(int(profile->GetPeriodDaysN(p + 1)), 0, 253)) : 31);
            showProgramValues(p);
            frame->setEnabled(open);
        }
        BM_ProgPeriod[std::size_t(p)]->setEnabled(open);
        BM_AltProgPeriod[std::size_t(p)]->setEnabled(open);
    }
}

// --- Floor ------------------------------------------------------------------------------------

void TBasisModelForm::floorChanged()
{
    // The name is set before the loading check, so it follows the box also when nothing may be
    // written.
    eFloor_TXT->setText(linkedName(cbFloor));
    if (m_loading)
        return;
    auto *floor = dynamic_cast<TFloorObject *>(cbFloor->GetSelectedObject());
    // Automatic recalculation is switched off while the floor and its 24 methods are exchanged, so
    // the model's setters do not each react to a half-changed floor. It has to be switched on
    // again at the end, or later edits would no longer recalculate.
    m_model->SetCalcOnChange(false);
    m_model->SetFloor(floor);
    // With an empty text or an ID that matches no floor object, the method boxes are emptied and
    // their rows leave the calculation model.
    ShowFloorDefaults(cbFloor->text().isEmpty() ? nullptr : floor);
    m_model->SetCalcOnChange(true);
}

void TBasisModelForm::ShowFloorDefaults(TFloorObject *Floor)
{
    if (!Floor) {
        // Empties the method slots and tells the calculation model about each. The floor box
        // itself is left alone, so an unknown ID the user typed stays visible.
        for (std::size_t s = 0; s < cbFloorMethod.size(); ++s) {
            cbFloorMethod[s]->Clear();
            floorMethodChanged(s);
        }
        return;
    }
    {
        // The flag covers the floor box alone, so setting it from code cannot start floorChanged's
        // writing part again. It ends with this block, because the method slots below have to
        // reach the calculation model.
        TLoading loading(*this);
        cbFloor->SelectObject(Floor);
        cbFloor->setText(Floor->GetUserID());
        cbFloor->UpdateItemIndexFromText();
    }
    eFloor_TXT->setText(Floor->GetText());
    for (std::size_t s = 0; s < cbFloorMethod.size(); ++s) {
        components::TGridBox *box = cbFloorMethod[s];
        box->Clear();
        fillFloorMethods(*box, Floor);
        // The slot's default method comes from the floor object; a floor without one for this kind
        // leaves the slot empty. The box is refilled before the text is set, so that the row can
        // be found.
        TObjectMethod *method = Floor->GetMethodByType(FloorMethodKinds[s]);
        box->setText(method ? method->GetUserID() : QString());
        box->UpdateItemIndexFromText();
        // Passes the default on to the calculation model, which is the difference from
        // ShowFloorMethods, where the texts come out of that model.
        floorMethodChanged(s);
    }
}

void TBasisModelForm::ShowFloorMethods(TFloorObject *Floor)
{
    // Nothing may be written back here, since the values shown are already those of the
    // calculation model. The flag holds until the method returns, also on the early return.
    TLoading loading(*this);
    if (!Floor) {
        cbFloor->setText(QString());
        eFloor_TXT->clear();
        for (components::TGridBox *box : cbFloorMethod)
            box->Clear();
        return;
    }
    cbFloor->setText(Floor->GetUserID());
    cbFloor->UpdateItemIndexFromText();
    eFloor_TXT->setText(Floor->GetText());
    for (std::size_t s = 0; s < cbFloorMethod.size(); ++s) {
        components::TGridBox *box = cbFloorMethod[s];
        box->Clear();
        fillFloorMethods(*box, Floor);
        // The text is the method ID the calculation model has for this slot, which may differ from
        // the floor object's default. The rows still offer all the floor's own methods.
        box->setText(m_model->GetElements().GetModelFloorIDText(FloorMethodKinds[s]));
        box->UpdateItemIndexFromText();
    }
}

void TBasisModelForm::floorMethodChanged(std::size_t Slot)
{
    const QString text = cbFloorMethod[Slot]->text();
    write([&](calc::TCalcModel &M) {
        calc::TCalcElements &rows = M.GetElements();
        const TModelFloorType kind = FloorMethodKinds[Slot];
        // An unchanged ID ends here, which saves the row exchange and the recalculation, for
        // example when an emptied slot was empty before.
        if (!rows.ModelFloorIDChanged(kind, text))
            return;
        // The old row goes before the new one is added, so the slot does not hold two methods at
        // once. An empty text stops after the deletion, which is how a method is removed.
        rows.DeleteModelFloorRow(kind);
        if (!text.isEmpty())
            rows.AddFloorMethod(kind, text, M.OwnRowKind());
        M.Recalculate(false);
    });
}

// --- Windows -----------------------------------------------------------------------------------

void TBasisModelForm::windowSizeChanged()
{
    // Both sides have to be valid before anything is derived. A length of 1.5 and a width of 2
    // give an area of 3 and a circumference of 2 * 1.5 + 2 * 2 = 7. If one side is out of range,
    // area and circumference keep their values.
    const auto length = valid(fnWindowsLength, kWindowMax), width = valid(fnWindowsWidth, kWindowMax);
    if (!length || !width)
        return;
    // The computed values reach the model through the edits' own handlers.
    fnWindowsArea->SetValue(*length * *width);
    fnWindowsCircumference->SetValue(2 * *length + 2 * *width);
    // Area and circumference are read back from the edits, so the calculation model gets what the
    // fields hold. During loading the fields still change but this write is skipped.
    write([&](calc::TCalcModel &M) {
        M.SetWPArea(fnWindowsArea->GetValue());
        M.SetWPCircumference(fnWindowsCircumference->GetValue());
    });
    FillWindowFrequencies();
}

void TBasisModelForm::FillWindowFrequencies()
{
    // Without the result table there is nothing to fill, so a handler may call this before the
    // table exists.
    if (!tgWPResults)
        return;
    tgWPResults->clear();
    TDMTimeFormats *formats = DMTimeFormats();
    // Without the time-formats module the numbers are shown plainly with two decimals, so the
    // table works in both cases. The cost formatter below follows the same pattern.
    const auto time = [&](double V) {
        return formats ? formats->FormatTime(2, TPeriodType::ptPeriod1, V) : QString::number(V, 'f', 2);
    };
    const auto cost = [&](double V) {
        return formats ? formats->FormatCost(2, TPeriodType::ptPeriod1, V) : QString::number(V, 'f', 2);
    };
    double totalTime = 0, totalCost = 0;
    // The model hands over a new list that this block owns, so the values are copied into texts
    // before it goes. A missing list leaves the totals at 0.
    if (std::unique_ptr<TObjWorkTypeFreqList> list = m_model->GetObjWorkTypeFreqList())
        for (int i = 0; i < list->Count(); ++i) {
            const TObjWorkTypeFreq *f = list->GetItems(i);
            // Keeps window rows without a frequency period type and, of those, the ones of period
            // 1. The other rows are skipped and do not enter the totals.
            if (f->ObjectType != TObjectType::otWindow || f->FreqPeriodType != TFreqPeriodType::fptNoPeriodType
                || f->PeriodType != TPeriodType::ptPeriod1)
                continue;
            // The sums are yearly and are divided by the number of rounds: a yearly time of 120
            // with 12 rounds shows 10 per round. A count of 0 shows 0 instead of dividing by it.
            // The tree owns the new row.
            const double count = f->MultiplyDivide;
            new QTreeWidgetItem(tgWPResults, {QString::number(f->MultiplyDivide), time(count ? f->TimeSum / count : 0),
                                              time(f->TimeSum), cost(count ? f->CostSum / count : 0), cost(f->CostSum)});
            totalTime += f->TimeSum;
            totalCost += f->CostSum;
        }
    // The total row is added also when no frequency was found and then shows zeros. Its per-round
    // columns stay empty, since just the yearly values are summed.
    new QTreeWidgetItem(tgWPResults, {ResourceString("Total"), QString(), time(totalTime), QString(), cost(totalCost)});
}

// --- Clearing, showing, storing ----------------------------------------------------------------

void TBasisModelForm::clearPages()
{
    {
        // With the flag set, the many changes below do not reach the calculation model one by one.
        // The inner block ends before the service profile is cleared, which needs the flag back in
        // its earlier state.
        TLoading loading(*this);
        cbFloor->Clear();
        eFloor_TXT->clear();
        for (components::TGridBox *box : cbFloorMethod)
            box->Clear();
        for (std::size_t n = 0; n < 20; ++n) {
            cbParameterText[n]->setEditText(QString());
            BM_PStdValue[n]->SetValue(0);
        }
        BM_PersonsStdValue->SetValue(0);
        for (std::size_t n = 0; n < 8; ++n) {
            cbWCParameterText[n]->setEditText(QString());
            fnWCParameterValue[n]->SetValue(0);
        }
        for (components::TZVRNumEdit *e : {fnWindowsAmount, fnWindowsLength, fnWindowsWidth, fnWindowsArea, fnWindowsCircumference,
                                           fnWindowPanesNormal, fnWindowPanesSmall, fnWindowPanesLarge})
            e->SetValue(0);
        // The start values of a new model: daily frequencies count in all three periods, area,
        // object and simple times are included, and objects are not calculated by area.
        for (QCheckBox *box : cboxInclDailyFreqInPeriod)
            box->setChecked(true);
        cbCalcAreaBasedTime->setChecked(true);
        cbCalcObjectBasedTime->setChecked(true);
        cbCalcSimpleBasedTime->setChecked(true);
        cbCalcObjectsAreaBased->setChecked(false);
        for (std::size_t n = 0; n < 3; ++n) {
            cbNIR[n]->setText(QString());
            cbNIRInfo[n]->setEditText(QString());
        }
    }
    // The handlers are called directly so that the name fields beside the hygiene boxes are
    // emptied too.
    for (components::TGridBox *box : cbNIR)
        if (box->OnChange)
            box->OnChange();
    // Clearing the service profile is left to its handler: with no profile it empties the
    // frequencies, the programmes and the quality profile as well. If the caller has the loading
    // flag set, that part is skipped and just the profile's name is cleared.
    cbServProf->setText(QString());
    serviceProfileChanged();
}

void TBasisModelForm::showPages(TBasisModel *Model)
{
    // Has to come before the texts are set, because UpdateItemIndexFromText looks for the rows.
    // The caller is expected to hold the loading flag, or the texts set below would be treated as
    // edits.
    fillPageBoxes();
    TServiceInfo *service = Model->GetServiceInfo();
    TServiceProfile *profile = service ? service->GetServiceProfile() : nullptr;
    cbServProf->setText(profile ? profile->GetUserID() : QString());
    cbServProf->UpdateItemIndexFromText();
    TProgramInfo *program = Model->GetProgramInfo();
    const TPeriodType periods[] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
    const QString pgm[] = {program ? program->GetPgmP1() : QString(), program ? program->GetPgmP2() : QString(),
                           program ? program->GetPgmP3() : QString()};
    const QString alt[] = {program ? program->GetAltPgmP1() : QString(), program ? program->GetAltPgmP2() : QString(),
                           program ? program->GetAltPgmP3() : QString()};
    for (int p = 0; p < 3; ++p) {
        BM_ProgPeriod[std::size_t(p)]->setText(pgm[p]);
        BM_AltProgPeriod[std::size_t(p)]->setText(alt[p]);
        // The stored values are taken instead of those the code defines, since they may have been
        // changed in the frame. They are set after the text, so they have the last word. Without a
        // programme record all three are -1.
        m_pgmValues[std::size_t(p)] = program ? std::array<std::int8_t, 3>{program->GetDays(periods[p]), program->GetThoFlo(periods[p]),
                                                                             program->GetThoInv(periods[p])}
                                              : std::array<std::int8_t, 3>{-1, -1, -1};
        showProgramValues(int(p));
    }
    for (std::size_t k = 0; k < FreqKinds.size(); ++k) {
        // The frequencies come from the model's service record and not from its service profile,
        // so choices that differ from the profile are shown as stored.
        cbFreqID[k]->setText(service ? service->FreqProfileID(FreqKinds[k]) : QString());
        cbFreqID[k]->UpdateItemIndexFromText();
    }
    cbQualProfile->setText(service ? service->QualityProfileID() : QString());
    cbQualProfile->UpdateItemIndexFromText();
    TFloorRelation *floorRelation = Model->GetFloorRelation();
    TBaseObject *floorObject = floorRelation ? floorRelation->GetRelation() : nullptr;
    // The relation may lead to an object that is no floor object. Then there are no methods to
    // offer, but its ID is still put into the box, so the reference stays visible.
    if (auto *floor = dynamic_cast<TFloorObject *>(floorObject))
        ShowFloorMethods(floor);
    else {
        ShowFloorMethods(nullptr);
        if (floorObject)
            cbFloor->setText(floorObject->GetUserID());
    }
    // Runs after the profile, frequency, quality and floor boxes have their texts, because the
    // names are derived from them.
    refreshNames();

    TParameterTextInfo *texts = Model->GetParameterTextInfo();
    TParameterInfo *values = Model->GetParameterInfo();
    for (int n = 0; n < 20; ++n) {
        // A missing record is shown as an empty text or 0. Parameters are numbered from 1 in the
        // records and from 0 in the field arrays.
        cbParameterText[std::size_t(n)]->setEditText(texts ? texts->GetParameterText(n + 1) : QString());
        BM_PStdValue[std::size_t(n)]->SetValue(values ? values->GetParameterValue(n + 1) : 0);
    }
    BM_PersonsStdValue->SetValue(values ? values->GetParameterValuePersons() : 0);
    TWPParameterTextInfo *wpTexts = Model->GetWPParameterTextInfo();
    TWPParameterInfo *wp = Model->GetWPParameterInfo();
    for (int n = 0; n < 8; ++n) {
        cbWCParameterText[std::size_t(n)]->setEditText(wpTexts ? wpTexts->GetParameterText(n + 1) : QString());
        fnWCParameterValue[std::size_t(n)]->SetValue(wp ? wp->GetParameterValue(n + 1) : 0);
    }
    fnWindowsAmount->SetValue(wp ? wp->GetAmount() : 0);
    // Length and width are set before area and circumference. Their handler recalculates both also
    // during loading, and the stored values set afterwards replace the result. In the other order,
    // an area entered by hand would be lost: 1 × 2 with a stored area of 2.5 would show 2.
    fnWindowsLength->SetValue(wp ? wp->GetLength() : 0);
    fnWindowsWidth->SetValue(wp ? wp->GetWidth() : 0);
    fnWindowsArea->SetValue(wp ? wp->GetArea() : 0);
    fnWindowsCircumference->SetValue(wp ? wp->GetCircumference() : 0);
    fnWindowPanesNormal->SetValue(wp ? wp->GetNormalPanes() : 0);
    fnWindowPanesSmall->SetValue(wp ? wp->GetSmallPanes() : 0);
    fnWindowPanesLarge->SetValue(wp ? wp->GetLargePanes() : 0);
    cboxInclDailyFreqInPeriod[0]->setChecked(Model->GetIDFIP1());
    cboxInclDailyFreqInPeriod[1]->setChecked(Model->GetIDFIP2());
    cboxInclDailyFreqInPeriod[2]->setChecked(Model->GetIDFIP3());
    cbCalcObjectBasedTime->setChecked(Model->GetCOBT());
    cbCalcAreaBasedTime->setChecked(Model->GetCABT());
    cbCalcSimpleBasedTime->setChecked(Model->GetCSBT());
    cbCalcObjectsAreaBased->setChecked(Model->GetCOAB());
    const QString infos[] = {Model->GetNIRInfoTextPrimary(), Model->GetNIRInfoTextSecondary(), Model->GetNIRInfoTextTertiary()};
    for (int n = 0; n < 3; ++n) {
        cbNIRInfo[std::size_t(n)]->setEditText(infos[n]);
        TNIRHygieneProfile *nir = Model->GetNIRProfile(n);
        cbNIR[std::size_t(n)]->setText(nir ? static_cast<TBaseObject *>(nir)->GetUserID() : QString());
        cbNIR[std::size_t(n)]->UpdateItemIndexFromText();
        // Called directly to set the name field beside the box, which refreshNames does not cover.
        cbNIR[std::size_t(n)]->OnChange();
    }
    // Comes last because it clears programmes that were just filled in. A period with 0 days thus
    // shows nothing, and OK then stores empty codes and -1 values for it.
    closeEmptyPeriods();
}

void TBasisModelForm::storePages(TBasisModel *Model)
{
    // Each setter asks the model for its record again: the first write may replace the shared
    // empty record by the model's own.
    const auto service = [Model] { return Model->GetServiceInfo(); };
    if (service()) {
        // A matching row gives the profile object itself, which is set directly. Otherwise the
        // typed ID decides what is stored.
        if (auto *profile = dynamic_cast<TServiceProfile *>(cbServProf->GetSelectedObject()))
            service()->SetServiceProfile(profile);
        else {
            // A typed ID that names no profile stays a reference by that ID.
            TStdFunctions::TGridBoxObject made = TStdFunctions::GetOrCreateGridBoxObject(*cbServProf, TServiceProfile::StaticClassInfo());
            // The direct link is removed before the reference by ID is loaded, so the old profile
            // does not remain when the box is empty. The created object is moved into the
            // reference, which then owns it.
            service()->SetServiceProfile(nullptr);
            if (made.Created)
                service()->LoadServiceProfile(TRefValue(std::move(made.Created)));
        }
        for (std::size_t k = 0; k < FreqKinds.size(); ++k) {
            TStdFunctions::TGridBoxObject freq = TStdFunctions::GetOrCreateGridBoxObject(*cbFreqID[k], FreqProfileClassOf(FreqKinds[k]));
            // The object is set first and a newly created one is handed over afterwards, because
            // the move empties freq.Created. The class passed in fits the object kind, which is
            // what makes the cast to a frequency profile valid.
            service()->SetFreqProfile(FreqKinds[k], static_cast<TFreqProfile *>(freq.Object));
            if (freq.Created)
                service()->LoadFreqProfile(FreqKinds[k], TRefValue(std::move(freq.Created)));
        }
        // Unlike the profiles above, the quality profile is stored from the selected row alone; a
        // typed ID without a row stores none.
        service()->SetQualityProfile(dynamic_cast<TQualityProfile *>(cbQualProfile->GetSelectedObject()));
    }
    const auto program = [Model] { return Model->GetProgramInfo(); };
    if (program()) {
        program()->SetPgmP1(BM_ProgPeriod[0]->text());
        program()->SetPgmP2(BM_ProgPeriod[1]->text());
        program()->SetPgmP3(BM_ProgPeriod[2]->text());
        program()->SetAltPgmP1(BM_AltProgPeriod[0]->text());
        program()->SetAltPgmP2(BM_AltProgPeriod[1]->text());
        program()->SetAltPgmP3(BM_AltProgPeriod[2]->text());
        // The values come from m_pgmValues and not from the code texts, so changes made in the
        // code frames are kept; -1 stands for an empty part. They are written after the texts. The
        // alternative programmes have a text and no values of their own.
        for (int p = 0; p < 3; ++p) {
            const TPgmType type = kPgmTypes[p];
            program()->GetPgmCode(type)->SetDays(m_pgmValues[std::size_t(p)][0]);
            program()->GetPgmCode(type)->SetThoFlo(m_pgmValues[std::size_t(p)][1]);
            program()->GetPgmCode(type)->SetThoInv(m_pgmValues[std::size_t(p)][2]);
        }
    }
    if (Model->GetParameterTextInfo())
        for (int n = 0; n < 20; ++n)
            Model->GetParameterTextInfo()->SetParameterText(n + 1, cbParameterText[std::size_t(n)]->currentText());
    if (Model->GetParameterInfo()) {
        // The record is requested anew for each value, for the reason given at the start of the
        // method: a pointer kept from before the first write could still lead to the shared empty
        // record.
        for (int n = 0; n < 20; ++n)
            Model->GetParameterInfo()->SetParameterValue(n + 1, BM_PStdValue[std::size_t(n)]->GetValue());
        Model->GetParameterInfo()->SetParameterValuePersons(BM_PersonsStdValue->GetValue());
    }
}

void TBasisModelForm::storeSwitches(TBasisModel *Model)
{
    // Covers what storePages leaves out: the window data, the calculation switches and the hygiene
    // profiles. Text n of the screen goes to number n + 1 in the record.
    if (Model->GetWPParameterTextInfo())
        for (int n = 0; n < 8; ++n)
            Model->GetWPParameterTextInfo()->SetParameterText(n + 1, cbWCParameterText[std::size_t(n)]->currentText());
    const auto wp = [Model] { return Model->GetWPParameterInfo(); };
    if (wp()) {
        for (int n = 0; n < 8; ++n)
            wp()->SetParameterValue(n + 1, fnWCParameterValue[std::size_t(n)]->GetValue());
        wp()->SetAmount(fnWindowsAmount->GetValue());
        wp()->SetLength(fnWindowsLength->GetValue());
        wp()->SetWidth(fnWindowsWidth->GetValue());
        // Area and circumference are stored as they stand in the fields and are not derived again
        // from length and width, so values entered by hand survive.
        wp()->SetArea(fnWindowsArea->GetValue());
        wp()->SetCircumference(fnWindowsCircumference->GetValue());
        wp()->SetNormalPanes(fnWindowPanesNormal->GetValue());
        wp()->SetSmallPanes(fnWindowPanesSmall->GetValue());
        wp()->SetLargePanes(fnWindowPanesLarge->GetValue());
    }
    Model->SetIDFIP1(cboxInclDailyFreqInPeriod[0]->isChecked());
    Model->SetIDFIP2(cboxInclDailyFreqInPeriod[1]->isChecked());
    Model->SetIDFIP3(cboxInclDailyFreqInPeriod[2]->isChecked());
    Model->SetCOBT(cbCalcObjectBasedTime->isChecked());
    Model->SetCABT(cbCalcAreaBasedTime->isChecked());
    Model->SetCSBT(cbCalcSimpleBasedTime->isChecked());
    Model->SetCOAB(cbCalcObjectsAreaBased->isChecked());
    Model->SetNIRInfoTextPrimary(cbNIRInfo[0]->currentText());
    Model->SetNIRInfoTextSecondary(cbNIRInfo[1]->currentText());
    Model->SetNIRInfoTextTertiary(cbNIRInfo[2]->currentText());
    // Looks the profile up by the typed text, with the same exact match that sets the name field.
    // An empty or unknown ID stores no profile for this place.
    for (int n = 0; n < 3; ++n)
        Model->SetNIRProfile(n, dynamic_cast<TNIRHygieneProfile *>(findByID(nirProfiles(), cbNIR[std::size_t(n)]->text())));
}

// Entering a text box refills it with the stored texts of its kind.
bool TBasisModelForm::refillOnEnter(QObject *Watched)
{
    // The watched object may be another kind of widget, such as a grid box with a picker; those
    // are answered with false and left alone.
    auto *box = qobject_cast<QComboBox *>(Watched);
    if (!box)
        return false;
    QStringList values;
    // Membership in one of the three arrays decides which stored texts are offered. A combo box
    // outside them, such as the level type, is not refilled.
    if (std::find(cbParameterText.begin(), cbParameterText.end(), box) != cbParameterText.end())
        TStdFunctions::GetParamTextValues(values);
    else if (std::find(cbWCParameterText.begin(), cbWCParameterText.end(), box) != cbWCParameterText.end())
        TStdFunctions::GetWPParamTextValues(values);
    else if (std::find(cbNIRInfo.begin(), cbNIRInfo.end(), box) != cbNIRInfo.end())
        TStdFunctions::GetNIRInfoTextValues(values);
    else
        return false;
    // Replaces the suggestions and keeps the text in the box, so entering a field changes nothing
    // in the calculation model.
    refill(box, values);
    return true;
}

} // namespace kv
