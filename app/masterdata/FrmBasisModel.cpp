/*
 * Runs the editing dialog for one basis model, with a header of fields above eight tabbed pages.
 * Edits go two ways: calculation inputs are passed at once through write into m_model, which calls
 * CalculationChanged to refresh sums, markers and the open detail frame, while plain texts stay in
 * their controls until StoreBasisModel copies them out. ShowBasisModel fills the form and
 * ClearFields empties it for a new model. At most one detail frame exists at a time; pageChanged
 * frees it and builds the next, and it points into m_model, so it has to be deleted before that.
 */
#include "app/masterdata/FrmBasisModel.h"

#include "app/calc/UAltCalcInfo.h"
#include "app/calc/UCalcModel.h"
#include "app/components/values/GridBox.h"
#include "app/components/values/NumEdit.h"
#include "app/components/values/ShowTime.h"
#include "app/masterdata/FraBasisModelSum.h"
#include "app/masterdata/DialogButtons.h"
#include "app/masterdata/FraTimeParamsBasisModel.h"
#include "app/masterdata/LinkRefEdit.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/PDInterface.h"
#include "domain/levels/FloorRelations.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/RoomGrps.h"
#include "persistence/collector/Collector.h"
#include "platform/rtl/Translate.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

namespace {

// Doubles inner quotes before wrapping the field, so a quote or comma inside a name doesn't end it
// early: 3" pipe becomes "3"" pipe".
QString quoted(const QString &Field) { return QLatin1Char('"') + QString(Field).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

// Builds one row of a grid box from its column texts. An empty first field still takes its place:
// an empty string and Level give "", "Level", which keeps the later columns aligned.
QString joined(std::initializer_list<QString> Fields)
{
    QStringList parts;
    for (const QString &f : Fields)
        parts << quoted(f);
    return parts.join(QStringLiteral(", "));
}

// Captions and kPageNames share one index with m_pages, so a new page must be entered at the same
// position in each. The doubled && shows as a single ampersand, since Qt takes a single one in a
// tab text as a shortcut mark.
constexpr const char *kPageCaptions[] = {KV_TR_NOOP("Pgm. && Freq."), KV_TR_NOOP("Floor methods"), KV_TR_NOOP("Parameters"),
                                         KV_TR_NOOP("NIR / Calc."), KV_TR_NOOP("Windows"), KV_TR_NOOP("Area-/Simple Calc."),
                                         KV_TR_NOOP("Details"), KV_TR_NOOP("Comment/Link")};
constexpr const char *kPageNames[] = {"tsPgmFreq", "tsFloorMethods", "tsParameters", "tsNIRCalc",
                                      "tsWindows", "tsAreaSimpleCalc", "tsDetails",  "tsCommentLink"};

// The sum of a period and its trim period: period 1 = period types 1 + 2, and so on.
constexpr std::array<std::pair<TPeriodType, TPeriodType>, 3> kSumPeriods{{
    {TPeriodType::ptPeriod1, TPeriodType::ptPeriod1Trim},
    {TPeriodType::ptPeriod2, TPeriodType::ptPeriod2Trim},
    {TPeriodType::ptPeriod3, TPeriodType::ptPeriod3Trim},
}};

} // namespace

QString TBasisModelForm::MissingObjectText() { return ResourceString("<< The object do not exists! >>"); }

TBasisModelForm::TBasisModelForm(QWidget *Owner, TBasisSet *BasisSet, TFormMode EditMode)
    : TDialogMainBase(QStringLiteral("BasisModelForm"), Owner), m_basisSet(BasisSet), m_editMode(EditMode),
      m_model(std::make_unique<calc::TCalcModel>())
{
    setWindowTitle(ResourceString("Basis Model"));
    // The layout has to exist before buildHeader runs, because that method fetches it through
    // layout() and appends the header to it. The tabs and the button row follow, which gives the
    // order from top to bottom.
    auto *main = new QVBoxLayout(this);
    buildHeader();
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        // Only the details and comment pages arrive finished with their own layout. The others
        // start as bare widgets and get an empty vertical layout below, which pageChanged relies
        // on when it adds a frame to the area and simple page.
        QWidget *page = i == pgDetails ? buildDetailsPage() : i == pgCommentLink ? buildCommentPage() : new QWidget(this);
        page->setObjectName(QLatin1String(kPageNames[i]));
        if (!page->layout())
            new QVBoxLayout(page);
        m_pages[i] = page;
        PageControl1->addTab(page, ResourceString(kPageCaptions[i]));
    }
    main->addWidget(PageControl1, 1);
    buildPgmFreqPage();
    buildFloorMethodsPage();
    buildParametersPage();
    buildNIRCalcPage();
    buildWindowsPage();

    auto *buttons = new QHBoxLayout;
    btnObjectDetails = new QPushButton(ResourceString("Object Details"), this);
    btnObjectDetails->setObjectName(QStringLiteral("btnObjectDetails"));
    btnObjectDetails->setShortcut(QKeySequence(Qt::Key_F12));
    btnTimeFormat = new QPushButton(QStringLiteral("50/0:30"), this);
    btnTimeFormat->setObjectName(QStringLiteral("btnTimeFormat"));
    btnTimeFormat->setToolTip(ResourceString("Change time format (settings can be changed in usersettings)"));
    btnOK = new QPushButton(ResourceString("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(ResourceString("Cancelx"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = new QPushButton(ResourceString("Help    "), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->hide();
    buttons->addWidget(btnObjectDetails);
    buttons->addWidget(btnTimeFormat);
    buttons->addStretch(1);
    for (QPushButton *b : {btnOK, btnCancel, btnHelp})
        buttons->addWidget(b);
    main->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (btnOK->isEnabled())
            accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnObjectDetails, &QPushButton::clicked, this, &TBasisModelForm::ObjectDetails);
    connect(btnTimeFormat, &QPushButton::clicked, this, [] {
        if (TDMTimeFormats *formats = DMTimeFormats())
            formats->ShowNextTimeFormat();
    });
    // Connected only after the tabs are added. Adding the first tab already makes it current, and
    // an earlier connection would run pageChanged before the buttons and the remaining pages
    // exist.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TBasisModelForm::pageChanged);
    // Where window cleaning comes first, its page leads and is the one the editor opens on; the
    // pages behind it keep their tabs.
    if (ICollector *collector = TCollectorFactory::Existing(); collector && collector->GetWindowCleaningFirstPriority()) {
        // From here on a tab's position may differ from its page number, so code that needs the
        // page must ask currentPage and not use the tab index. The page that was at position 0
        // moves to 1, which makes the next call a real page change.
        PageControl1->tabBar()->moveTab(pgWindows, 0);
        PageControl1->setCurrentIndex(0);
        PlaceWindowFrequency();
    }

    setUpModel();
    fillRoomGroups();
    fillHygienicRoomTypes();
    // Row 0 is the "no connection" row that both fill methods put first, so a fresh form starts
    // without a room group or hygienic room type.
    gbRoomGrp->SetItemIndex(0);
    gbHygienicRoomType->SetItemIndex(0);
    if (TDMTimeFormats *formats = DMTimeFormats()) {
        // The period menu of the time formats on the format button's right click.
        btnTimeFormat->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(btnTimeFormat, &QWidget::customContextMenuRequested, this, [this] {
            if (TDMTimeFormats *f = DMTimeFormats(); f && f->pmShowTimePeriod())
                f->pmShowTimePeriod()->popup(QCursor::pos());
        });
        // The handler already installed is kept and called first by TimeFormatChanged(true), so
        // other listeners go on hearing of format changes. As the destructor puts the kept handler
        // back, windows that chain themselves in this way have to be destroyed in the reverse
        // order of their creation.
        m_keptFormatHandler = formats->OnChange;
        m_formatChained = true;
        formats->OnChange = [this] { TimeFormatChanged(true); };
    }
    // Sets the first caption without calling the kept handler, since no format has changed.
    TimeFormatChanged(false);
}

// Undoes what ties outside objects to this window: the format handler, the detail frame and the
// model's callback.
TBasisModelForm::~TBasisModelForm()
{
    // The handler is put back only if the constructor replaced it; otherwise an empty one would
    // overwrite whatever is installed.
    if (m_formatChained)
        if (TDMTimeFormats *formats = DMTimeFormats())
            formats->OnChange = m_keptFormatHandler;
    // Has to happen here and not be left to Qt. Members such as m_model are destroyed before the
    // QWidget base deletes its child widgets, so a frame still alive then would hold a dangling
    // CalcModel pointer.
    freeDetail();
    // The model's handler refers to this window.
    m_model->SetOnCalculated({});
}

// Creates the header controls first and connects their signals at the end, so the starting values
// set here, such as furnish level 5, don't reach m_model through the handlers.
void TBasisModelForm::buildHeader()
{
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnHeader"));
    auto *grid = new QGridLayout(header);
    const auto label = [&](const char *Caption, int Row, int Col) { grid->addWidget(new QLabel(ResourceString(Caption), header), Row, Col); };
    const auto lineEdit = [&](const char *Name, int MaxLength) {
        auto *e = new QLineEdit(header);
        e->setObjectName(QLatin1String(Name));
        e->setMaxLength(MaxLength);
        return e;
    };
    BM_ID = lineEdit("BM_ID", 12);
    BM_Name = lineEdit("BM_Name", 50);
    BM_ShortName = lineEdit("BM_ShortName", 30);
    label(KV_TR_NOOP("ID"), 0, 0);
    grid->addWidget(BM_ID, 0, 1);
    label(KV_TR_NOOP("Name/Short"), 0, 2);
    grid->addWidget(BM_Name, 0, 3);
    grid->addWidget(BM_ShortName, 0, 4);
    BM_LevelType = new QComboBox(header);
    BM_LevelType->setObjectName(QStringLiteral("BM_LevelType"));
    for (const char *type : {KV_TR_NOOP("Room"), KV_TR_NOOP("Floor"), KV_TR_NOOP("Building"), KV_TR_NOOP("Customer")})
        BM_LevelType->addItem(ResourceString(type));
    label(KV_TR_NOOP("Level Type"), 0, 5);
    grid->addWidget(BM_LevelType, 0, 6);

    gbRoomGrp = new components::TGridBox(header);
    gbRoomGrp->setObjectName(QStringLiteral("gbRoomGrp"));
    gbHygienicRoomType = new components::TGridBox(header);
    gbHygienicRoomType->setObjectName(QStringLiteral("gbHygienicRoomType"));
    gbHygienicRoomType->SetDropDownCols(3);
    label(KV_TR_NOOP("Room Group"), 1, 0);
    grid->addWidget(gbRoomGrp, 1, 1);
    label(KV_TR_NOOP("Hygienic Roomtype"), 1, 2);
    grid->addWidget(gbHygienicRoomType, 1, 3);

    const auto number = [&](const char *Name, TEnterAs Unit) {
        auto *e = new components::TZVRNumEdit(header);
        e->setObjectName(QLatin1String(Name));
        e->SetEnterAs(Unit);
        e->SetDecimals(2);
        return e;
    };
    BM_Area = number("BM_Area", TEnterAs::eaM2);
    BM_Circumference = number("BM_Circumference", TEnterAs::eaMeters);
    BM_Height = number("BM_Height", TEnterAs::eaMeters);
    label(KV_TR_NOOP("Area"), 2, 0);
    grid->addWidget(BM_Area, 2, 1);
    label(KV_TR_NOOP("Circumference"), 2, 2);
    grid->addWidget(BM_Circumference, 2, 3);
    label(KV_TR_NOOP("Height"), 2, 4);
    grid->addWidget(BM_Height, 2, 5);
    cbFloor = new components::TGridBox(header);
    cbFloor->setObjectName(QStringLiteral("cbFloor"));
    cbFloor->setMaxLength(12);
    cbFloor->setToolTip(ResourceString("Floor connection"));
    cbFloor->OnChange = [this] { floorChanged(); };
    eFloor_TXT = lineEdit("eFloor_TXT", 100);
    eFloor_TXT->setReadOnly(true);
    label("Floor_x", 3, 0);
    grid->addWidget(cbFloor, 3, 1);
    grid->addWidget(eFloor_TXT, 3, 2, 1, 2);
    BM_FurnishLevel = new QSpinBox(header);
    BM_FurnishLevel->setObjectName(QStringLiteral("BM_FurnishLevel"));
    BM_FurnishLevel->setRange(1, 9);
    BM_FurnishLevel->setValue(5);
    // Stepped, never typed into.
    BM_FurnishLevel->findChild<QLineEdit *>()->setReadOnly(true);
    label(KV_TR_NOOP("F.L."), 3, 4);
    grid->addWidget(BM_FurnishLevel, 3, 5);

    pnAvgDailyTime = new QLabel(ResourceString("Average daily time"), header);
    pnAvgDailyTime->setObjectName(QStringLiteral("pnAvgDailyTime"));
    // The label works as a button: eventFilter takes its mouse presses and steps the time period
    // forwards or backwards.
    pnAvgDailyTime->installEventFilter(this);
    grid->addWidget(pnAvgDailyTime, 4, 0, 1, 2);
    for (int p = 0; p < 3; ++p) {
        // Numbered captions stand in until showEvent replaces them with the names from the basis
        // set's period profile; without a profile they stay.
        pnPeriodCaption[std::size_t(p)] = new QLabel(ResourceString("Period %1").arg(p + 1), header);
        grid->addWidget(pnPeriodCaption[std::size_t(p)], 4, 2 + p);
        auto *sum = new components::TZVRShowTime(header);
        sum->setObjectName(QStringLiteral("stSumP%1").arg(p + 1));
        // The display carries the plain period type of the pair, though CalculationChanged gives
        // it the sum of the plain and the trim period.
        sum->SetPeriodType(kSumPeriods[std::size_t(p)].first);
        sum->SetShownNullChar(QLatin1Char('-'));
        sum->SetShowNullChar(true);
        if (TDMTimeFormats *formats = DMTimeFormats())
            sum->SetZVRShowTimeAs(&formats->ShowTimeAsBM);
        stSum[std::size_t(p)] = sum;
        grid->addWidget(sum, 5, 2 + p);
    }
    // The order is shared with markerNames, pnMarker and the conditions in recolourMarkers:
    // area-based objects, object-based, area-based, simple. Moving one entry means moving it in
    // each of them.
    const std::pair<const char *, const char *> markers[] = {
        {KV_TR_NOOP("m²"), KV_TR_NOOP("Data is calculated as m²-based data.")},
        {"_Char_Calculation_Object", KV_TR_NOOP("Object-based data representation.")},
        {"_Char_Calculation_Area", KV_TR_NOOP("Area-based data representation.")},
        {"_Char_Calculation_Simple", KV_TR_NOOP("Simple-based data representation.")}};
    const char *markerNames[] = {"pnM2", "pnObject", "pnArea", "pnSimple"};
    for (int m = 0; m < 4; ++m) {
        auto *marker = new QLabel(ResourceString(markers[m].first), header);
        marker->setObjectName(QLatin1String(markerNames[m]));
        marker->setToolTip(ResourceString(markers[m].second));
        marker->setAutoFillBackground(true);
        pnMarker[std::size_t(m)] = marker;
        grid->addWidget(marker, 5, 5 + m);
    }
    static_cast<QVBoxLayout *>(layout())->addWidget(header);

    // Field → calculation model, one line per field.
    connect(BM_ID, &QLineEdit::textChanged, this, [this] {
        // setText moves the cursor to the end, so the position is saved and put back. Typing b
        // between A and C gives AbC with the cursor at 2; after the change to ABC it would stand
        // at 3. setText also triggers this handler again, and that inner run finds the text in
        // upper case and changes nothing, which ends the recursion.
        const int at = BM_ID->cursorPosition();
        if (BM_ID->text() != BM_ID->text().toUpper()) {
            BM_ID->setText(BM_ID->text().toUpper());
            BM_ID->setCursorPosition(at);
        }
        UpdateOKButton();
    });
    connect(BM_Name, &QLineEdit::textChanged, this, &TBasisModelForm::UpdateOKButton);
    connect(BM_Name, &QLineEdit::editingFinished, this, &TBasisModelForm::NameExit);
    // One field feeds two values of the calculation model, the net area and the net area of the
    // basis model, and both must be kept equal here.
    connect(BM_Area, &QLineEdit::textChanged, this, [this] {
        write([this](calc::TCalcModel &M) {
            M.SetAreaNetto(BM_Area->GetValueM2());
            M.SetAreaNettoBM(BM_Area->GetValueM2());
        });
    });
    connect(BM_Circumference, &QLineEdit::textChanged, this,
            [this] { write([this](calc::TCalcModel &M) { M.SetCircumference(BM_Circumference->GetValueMeter()); }); });
    connect(BM_Height, &QLineEdit::textChanged, this,
            [this] { write([this](calc::TCalcModel &M) { M.SetHeight(BM_Height->GetValueMeter()); }); });
    connect(BM_FurnishLevel, qOverload<int>(&QSpinBox::valueChanged), this, &TBasisModelForm::furnishLevelChanged);
    // The "no connection" row carries a null object, so choosing it clears the tooltip and sets a
    // null room group in the model.
    gbRoomGrp->OnChange = [this] {
        gbRoomGrp->setToolTip(gbRoomGrp->GetSelectedObject() ? gbRoomGrp->text() : QString());
        write([this](calc::TCalcModel &M) { M.SetRoomGrp(dynamic_cast<TRoomGrp *>(gbRoomGrp->GetSelectedObject())); });
    };
    // Only the tooltip follows the choice. The hygienic room type isn't passed to m_model;
    // StoreBasisModel reads it from the box.
    gbHygienicRoomType->OnChange = [this] {
        auto *type = dynamic_cast<TBaseObject *>(gbHygienicRoomType->GetSelectedObject());
        gbHygienicRoomType->setToolTip(type ? type->GetUserID() + QStringLiteral("  ") + type->GetText() : QString());
    };
}

// Builds the fixed part of the page: the bar with the kind buttons and the empty pnDetail. The
// frame inside pnDetail is created by pageChanged whenever the page or the kind changes.
QWidget *TBasisModelForm::buildDetailsPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *bar = new QHBoxLayout;
    // A button group is exclusive by default, so checking one kind releases the others and
    // detailKind finds a single checked button.
    auto *kinds = new QButtonGroup(page);
    const char *captions[] = {KV_TR_NOOP("Time"), KV_TR_NOOP("Costs"), KV_TR_NOOP("Key Figures"), KV_TR_NOOP("Area")};
    const char *names[] = {"sbTime", "sbCosts", "sbKeyFigures", "sbArea"};
    for (int k = 0; k < 4; ++k) {
        auto *b = new QToolButton(page);
        b->setObjectName(QLatin1String(names[k]));
        b->setText(ResourceString(captions[k]));
        b->setCheckable(true);
        kinds->addButton(b);
        bar->addWidget(b);
        sbDetail[std::size_t(k)] = b;
        connect(b, &QToolButton::clicked, this, &TBasisModelForm::pageChanged);
    }
    sbDetail[0]->setChecked(true);
    sbAreaView = new QToolButton(page);
    sbAreaView->setObjectName(QStringLiteral("sbAreaView"));
    sbAreaView->setText(ResourceString("Area view"));
    sbAreaView->hide();
    // The chosen view is remembered in m_areaView because the frame is deleted on each page
    // change; pageChanged hands the value to the next area frame.
    connect(sbAreaView, &QToolButton::clicked, this, [this] {
        if (auto *area = qobject_cast<TFrAreaDetailsBasisModel *>(m_detail.data())) {
            area->NextAreaView();
            m_areaView = area->GetAreaView();
        }
    });
    bar->addWidget(sbAreaView);
    cbWorkType = new QComboBox(page);
    cbWorkType->setObjectName(QStringLiteral("cbWorkType"));
    QStringList types;
    // The 0 selects the same list that WorkTypeFromBoxIndex is later asked about. Both calls must
    // use the same value, or a box row would map to another work type.
    TSFObjFuncs::FillWorkTypeNames(types, 0);
    cbWorkType->addItems(types);
    cbWorkType->setCurrentIndex(0);
    cbWorkType->installEventFilter(this);
    // activated fires on a choice by the user and not when code sets the index, so filling the box
    // doesn't start a refresh.
    connect(cbWorkType, qOverload<int>(&QComboBox::activated), this, &TBasisModelForm::CalculationChanged);
    bar->addWidget(cbWorkType);
    bar->addStretch();
    layout->addLayout(bar);
    pnDetail = new QWidget(page);
    pnDetail->setObjectName(QStringLiteral("pnDetail"));
    new QVBoxLayout(pnDetail);
    layout->addWidget(pnDetail, 1);
    return page;
}

QWidget *TBasisModelForm::buildCommentPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(ResourceString("Link References"), page));
    for (int r = 0; r < 3; ++r) {
        // Only the first link offers the right click that executes the file, so only its hint
        // mentions it. The line breaks are reduced to \n before the hint reaches the edit.
        const QString hint = r == 0 ? ResourceString("[Left click] to see file in file explorer.\r\n[Right click] to execute file.")
                                    : ResourceString("[Left click] to see file in file explorer.");
        auto *link = new TLinkRefEdit(QStringLiteral("R%1").arg(r + 1), QString(hint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), page);
        link->setObjectName(QStringLiteral("LinkRef%1").arg(r + 1));
        edLinkRef[std::size_t(r)] = link;
        layout->addWidget(link);
    }
    layout->addWidget(new QLabel(ResourceString("Comment"), page));
    meComment = new QPlainTextEdit(page);
    meComment->setObjectName(QStringLiteral("meComment"));
    meComment->installEventFilter(this);
    layout->addWidget(meComment, 1);
    return page;
}

// Returns the calculation model to an empty state bound to the basis set and hooks its callback to
// this window. The constructor and ClearFields both start from here.
void TBasisModelForm::setUpModel()
{
    m_model->Clear();
    m_model->SetBasisSet(m_basisSet);
    m_model->SetOnCalculated([this](calc::TCalcModel &) { CalculationChanged(); });
}

// The one gate between field handlers and the calculation model. While m_loading is set, values
// placed in the controls by code are not written back, which would otherwise start calculations on
// a half-filled form.
void TBasisModelForm::write(const std::function<void(calc::TCalcModel &)> &Write)
{
    if (!m_loading)
        Write(*m_model);
}

void TBasisModelForm::furnishLevelChanged()
{
    BM_FurnishLevel->setToolTip(ResourceString("F.L.") + QLatin1Char(' ') + QString::number(BM_FurnishLevel->value()));
    write([this](calc::TCalcModel &M) { M.SetFurnishLevel(std::int8_t(BM_FurnishLevel->value())); });
}

// The first row with a null object stands for "none" and is there even without a basis set or
// list, so index 0 can be selected in either case. The other rows carry the group itself, which
// ShowBasisModel uses to find the row again.
void TBasisModelForm::fillRoomGroups()
{
    gbRoomGrp->Items().Clear();
    gbRoomGrp->Items().AddObject(joined({QString(), ResourceString("<< No connection >>")}), nullptr);
    if (TBaseList *groups = m_basisSet ? m_basisSet->GetRoomGrpList() : nullptr)
        for (int i = 0; i < groups->GetCount(); ++i)
            gbRoomGrp->Items().AddObject(TStdFunctions::GetIDNameText(groups->GetItem(i)), groups->GetItem(i));
}

void TBasisModelForm::fillHygienicRoomTypes()
{
    gbHygienicRoomType->Items().Clear();
    // The row has three fields to match SetDropDownCols(3): ID, level and text. The "none" text
    // stands in the third, under the room type texts.
    gbHygienicRoomType->Items().AddObject(joined({QString(), ResourceString("Level"), ResourceString("<< No connection >>")}), nullptr);
    if (TBaseList *types = TPDList::GetInstance()->GetList(TGlobalListKind::glHygienicRoomType))
        for (int i = 0; i < types->GetCount(); ++i) {
            auto *type = static_cast<THygienicRoomType *>(types->GetItem(i));
            gbHygienicRoomType->Items().AddObject(
                joined({type->GetUserID(), QString::number(type->GetHygienicLevel()), type->GetText()}), type);
        }
}

// Compares the typed ID exactly, including case, with each model of the set. Without a basis set
// or list no ID counts as taken.
bool TBasisModelForm::idTaken() const
{
    TBasisModelList *models = m_basisSet ? m_basisSet->GetBasisModelList() : nullptr;
    for (int i = 0; models && i < models->GetCount(); ++i)
        if (models->GetItem(i)->GetUserID() == BM_ID->text())
            return true;
    return false;
}

// OK needs an ID, a name and the write right for model data. The check for a taken ID applies only
// when adding, because an existing model would find its own ID in the list and could never be
// saved. Paging with Page Up and Page Down depends on this state too.
void TBasisModelForm::UpdateOKButton()
{
    btnOK->setEnabled(!BM_ID->text().isEmpty() && !BM_Name->text().isEmpty()
                      && (m_editMode != TFormMode::fmAdd || !idTaken()) && TUserRights::MayWrite(TRightArea::raModelData));
}

// Offers the name as short name only if none was entered and the name has at most 20 characters: a
// name of 20 is copied, one of 21 leaves the field empty. A short name already typed is never
// overwritten.
void TBasisModelForm::NameExit()
{
    if (BM_ShortName->text().isEmpty() && BM_Name->text().size() <= 20)
        BM_ShortName->setText(BM_Name->text());
}

// Prepares the form for a new model. The calculation model is cleared first, and the switches are
// copied into it at the end, since Clear would wipe them if they were set before.
void TBasisModelForm::ClearFields()
{
    setUpModel();
    BM_ID->clear();
    BM_Name->clear();
    BM_ShortName->clear();
    BM_LevelType->setCurrentIndex(0);
    {
        TLoading loading(*this);
        BM_Area->SetValue(0);
        BM_Circumference->SetValue(0);
        BM_Height->SetValue(0);
    }
    fillHygienicRoomTypes();
    gbHygienicRoomType->SetItemIndex(0);
    clearPages();
    meComment->clear();
    for (TLinkRefEdit *link : edLinkRef)
        link->SetText(QString());
    // A new model includes object-based, area-based and simple time, not area-based objects.
    m_model->SetCalcObjectBasedTime(cbCalcObjectBasedTime->isChecked());
    m_model->SetCalcAreaBasedTime(cbCalcAreaBasedTime->isChecked());
    m_model->SetCalcSimpleBasedTime(cbCalcSimpleBasedTime->isChecked());
    m_model->SetCalcObjectsAreaBased(cbCalcObjectsAreaBased->isChecked());
    m_model->SetInclDailyFreqsP1(cboxInclDailyFreqInPeriod[0]->isChecked());
    m_model->SetInclDailyFreqsP2(cboxInclDailyFreqInPeriod[1]->isChecked());
    m_model->SetInclDailyFreqsP3(cboxInclDailyFreqInPeriod[2]->isChecked());
    // The furnish level and the room group are not reset here. The cleared model takes over what
    // the two controls show at this moment, so form and model agree again.
    m_model->SetFurnishLevel(std::int8_t(BM_FurnishLevel->value()));
    m_model->SetRoomGrp(dynamic_cast<TRoomGrp *>(gbRoomGrp->GetSelectedObject()));
}

// Fills the form from a stored model; a null pointer leaves the form as it is. Both lists are
// refilled first, so that the rows searched below match the current data.
void TBasisModelForm::ShowBasisModel(TBasisModel *Model)
{
    if (!Model)
        return;
    TLoading loading(*this);
    fillRoomGroups();
    fillHygienicRoomTypes();
    BM_ID->setText(Model->GetUserID());
    BM_Name->setText(Model->GetText());
    BM_ShortName->setText(Model->GetShortName());
    // LevelTypes has the order of the box rows, so the position found is the row to select. A type
    // that isn't in the list falls back to row 0, Room.
    const auto type = std::find(LevelTypes.begin(), LevelTypes.end(), Model->GetLevelType());
    BM_LevelType->setCurrentIndex(type == LevelTypes.end() ? 0 : int(type - LevelTypes.begin()));
    BM_Area->SetValue(Model->GetArea());
    BM_Circumference->SetValue(Model->GetCircumference());
    BM_Height->SetValue(Model->GetHeight());
    // Rows are matched by object pointer, not by ID. A model without a group has a null pointer,
    // which matches the null object of row 0 and so selects "no connection".
    for (int i = 0; i < gbRoomGrp->Items().Count(); ++i)
        if (gbRoomGrp->Items().GetObject(i) == Model->GetRoomGrp())
            gbRoomGrp->SetItemIndex(i);
    // Set directly, because the box's own handler goes through write and is held back during
    // loading.
    m_model->SetRoomGrp(Model->GetRoomGrp());
    for (int i = 0; i < gbHygienicRoomType->Items().Count(); ++i)
        if (gbHygienicRoomType->Items().GetObject(i) == Model->GetHygienicRoomType())
            gbHygienicRoomType->SetItemIndex(i);
    // Brings stored values into the range of the spin box: 0 is shown as 1, and 12 as 9.
    BM_FurnishLevel->setValue(std::clamp<int>(Model->GetFurnishLevel(), 1, 9));
    // The spin box sends no signal if the value stays the same, so the tooltip is refreshed by an
    // explicit call.
    furnishLevelChanged();
    showPages(Model);
    meComment->setPlainText(Model->GetComment());
    edLinkRef[0]->SetText(Model->GetLinkRef1());
    edLinkRef[1]->SetText(Model->GetLinkRef2());
    edLinkRef[2]->SetText(Model->GetLinkRef3());
}

// The reverse of ShowBasisModel. The room group and the area and simple calculation data come from
// m_model, the other header values from their controls.
void TBasisModelForm::StoreBasisModel(TBasisModel *Model)
{
    if (!Model)
        return;
    Model->SetUserID(BM_ID->text());
    Model->SetText(BM_Name->text());
    Model->SetShortName(BM_ShortName->text());
    // The box always names one of its four types; without a choice a model is a room.
    const int type = BM_LevelType->currentIndex();
    Model->SetLevelType(type >= 0 && type < int(LevelTypes.size()) ? LevelTypes[std::size_t(type)] : TLevelType::ltRoom);
    Model->SetRoomGrp(m_model->GetRoomGrp());
    Model->SetHygienicRoomType(dynamic_cast<THygienicRoomType *>(gbHygienicRoomType->GetSelectedObject()));
    Model->SetArea(BM_Area->GetValueM2());
    Model->SetCircumference(BM_Circumference->GetValueMeter());
    Model->SetHeight(BM_Height->GetValueMeter());
    storePages(Model);
    Model->SetFurnishLevel(std::int8_t(BM_FurnishLevel->value()));
    Model->SetComment(meComment->toPlainText());
    Model->SetLinkRef1(edLinkRef[0]->GetText());
    Model->SetLinkRef2(edLinkRef[1]->GetText());
    Model->SetLinkRef3(edLinkRef[2]->GetText());
    storeSwitches(Model);
    m_model->SaveAreaCalcInfo(*Model);
    m_model->SaveSimpleCalcInfo(*Model);
}

void TBasisModelForm::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    m_model->SetOnCalculated([this](calc::TCalcModel &) { CalculationChanged(); });
    // Clears the request of the previous paging, so closing the dialog normally isn't taken for
    // another step.
    NavigateRequest = 0;
    if (TPeriodProfile *profile = m_basisSet ? m_basisSet->GetPeriodProfile() : nullptr) {
        const QString names[] = {profile->GetPeriodName1(), profile->GetPeriodName2(), profile->GetPeriodName3()};
        for (std::size_t p = 0; p < 3; ++p) {
            pnPeriodCaption[p]->setText(names[p]);
            cboxInclDailyFreqInPeriod[p]->setText(names[p]);
        }
        for (const auto &[label, period] : m_periodLabels)
            label->setText(names[period]);
    }
    UpdateOKButton();
    CalculationChanged();
    // The ID can be typed only for a new model; for an existing one it is shown but locked.
    BM_ID->setEnabled(m_editMode == TFormMode::fmAdd);
    // FocusControl holds the field that was active when the user paged, so the next model opens on
    // the same field. Otherwise a new model starts at the ID and an existing one at the name, as
    // its ID is disabled.
    QWidget *focus = FocusControl ? FocusControl.data() : m_editMode == TFormMode::fmAdd ? BM_ID : BM_Name;
    focus->setFocus();
}

// The common refresh after any change of results: the detail frame, the three period sums, the
// window frequencies and the markers. It is called by the model itself, by the work type box, on
// showing and after the object details.
void TBasisModelForm::CalculationChanged()
{
    if (m_detail) {
        m_detail->CalcModel = m_model.get();
        // currentIndex is -1 for a box without a choice; max turns that into row 0.
        m_detail->SetWorkType(TWorkType(TSFObjFuncs::WorkTypeFromBoxIndex(0, std::max(0, cbWorkType->currentIndex()))));
    }
    // The sums take in all object types and work types, so the choice in the work type box changes
    // the detail frame but not the header.
    for (std::size_t p = 0; p < 3; ++p)
        stSum[p]->SetValue(m_model->GetPeriodTime(kSumPeriods[p].first, TObjectType::otAllObjects, TWorkType::wtAllTypes)
                           + m_model->GetPeriodTime(kSumPeriods[p].second, TObjectType::otAllObjects, TWorkType::wtAllTypes));
    FillWindowFrequencies();
    recolourMarkers();
}

void TBasisModelForm::recolourMarkers()
{
    // The first two markers follow their switch alone. The area and simple markers also need
    // values, so a switch that is on with nothing entered leaves them unmarked.
    const bool applies[] = {m_model->GetCalcObjectsAreaBased(), m_model->GetCalcObjectBasedTime(),
                            m_model->GetCalcAreaBasedTime() && m_model->GetAreaCalcInfo().HasValues(),
                            m_model->GetCalcSimpleBasedTime() && m_model->GetSimpleCalcInfo().HasValues()};
    for (std::size_t m = 0; m < pnMarker.size(); ++m) {
        QPalette palette = pnMarker[m]->palette();
        palette.setColor(QPalette::Window, applies[m] ? QPalette().color(QPalette::ToolTipBase)
                                                      : parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                                                       : QPalette().color(QPalette::Window));
        pnMarker[m]->setPalette(palette);
        // Keeps the state as a dynamic property as well, so it can be read without comparing
        // colours.
        pnMarker[m]->setProperty("applies", applies[m]);
    }
}

// WithSender is true when the time formats report a change, and then the kept handler runs before
// this window updates. Calls from this window pass false, so that handler isn't run for them.
void TBasisModelForm::TimeFormatChanged(bool WithSender)
{
    if (WithSender && m_keptFormatHandler)
        m_keptFormatHandler();
    TDMTimeFormats *formats = DMTimeFormats();
    if (!formats)
        return;
    pnAvgDailyTime->setText(formats->GetTimeCaption());
    if (auto *time = qobject_cast<TFrTimeDetailsBasisModel *>(m_detail.data()))
        time->RefreshView();
    else if (auto *cost = qobject_cast<TFrCostDetailsBasisModel *>(m_detail.data()))
        cost->UpdateCostFormat();
}

// Deleting a null pointer does nothing, so this may be called with no frame open. The area view
// button is hidden along with the frame, and pageChanged shows it again only for the area kind.
void TBasisModelForm::freeDetail()
{
    delete m_detail.data();
    m_detail = nullptr;
    sbAreaView->hide();
}

// The result is the button's position: 0 time, 1 costs, 2 key figures, 3 area. It is 0 if no
// button is checked.
int TBasisModelForm::detailKind() const
{
    for (std::size_t k = 0; k < sbDetail.size(); ++k)
        if (sbDetail[k]->isChecked())
            return int(k);
    return 0;
}

// TabIndex is the position in the tab bar, not a page number; values out of range are ignored.
// Choosing the current tab again sends no signal, so pageChanged is called directly to rebuild its
// contents.
void TBasisModelForm::SelectPage(int TabIndex)
{
    if (TabIndex < 0 || TabIndex >= PageControl1->count())
        return;
    if (PageControl1->currentIndex() == TabIndex)
        pageChanged();
    else
        PageControl1->setCurrentIndex(TabIndex);
}

// Looks up the shown widget in m_pages, which keeps its order when tabs move. With the windows
// page moved to the front, tab 0 still gives pgWindows.
TBasisModelForm::TPage TBasisModelForm::currentPage() const
{
    return TPage(std::find(m_pages.begin(), m_pages.end(), PageControl1->currentWidget()) - m_pages.begin());
}

// Frees the old frame, then creates the one the current page needs. The kind buttons also call
// this, so changing the kind on the details page rebuilds the frame in the same way.
void TBasisModelForm::pageChanged()
{
    freeDetail();
    const TPage page = currentPage();
    if (page == pgPgmFreq || page == pgWindows)
        PlaceWindowFrequency();
    QString names[3];
    for (std::size_t p = 0; p < 3; ++p)
        names[p] = pnPeriodCaption[p]->text();
    if (page == pgDetails) {
        TFrBasisModelSum *frame = nullptr;
        switch (detailKind()) {
        case 0:
        // Time and key figures share one frame class; the flag set before the frame gets its model
        // tells them apart.
        case 2: {
            auto *time = new TFrTimeDetailsBasisModel(pnDetail);
            time->KeyFigureMode = detailKind() == 2;
            frame = time;
            break;
        }
        case 1:
            frame = new TFrCostDetailsBasisModel(pnDetail);
            break;
        default: {
            auto *area = new TFrAreaDetailsBasisModel(pnDetail);
            area->SetAreaView(m_areaView);
            sbAreaView->show();
            frame = area;
        }
        }
        // Not each frame has period captions, so the first pointer is tested and stands for the
        // three.
        if (frame->pnPeriod1) {
            frame->pnPeriod1->setText(names[0]);
            frame->pnPeriod2->setText(names[1]);
            frame->pnPeriod3->setText(names[2]);
        }
        // The model must be set before SetWorkType below, the same order that CalculationChanged
        // keeps.
        frame->CalcModel = m_model.get();
        pnDetail->layout()->addWidget(frame);
        m_detail = frame;
        frame->SetWorkType(TWorkType(TSFObjFuncs::WorkTypeFromBoxIndex(0, std::max(0, cbWorkType->currentIndex()))));
    } else if (page == pgAreaSimple) {
        auto *frame = new TFrTimeParamsBasisModel(m_pages[pgAreaSimple]);
        frame->SetPeriodCaptions(names[0], names[1], names[2]);
        m_pages[pgAreaSimple]->layout()->addWidget(frame);
        m_detail = frame;
        frame->ShowModel(m_model.get());
    }
    FillWindowFrequencies();
}

// The handler receives the live calculation model and may change it, so the display is refreshed
// afterwards. Without a handler only the refresh takes place.
void TBasisModelForm::ObjectDetails()
{
    if (OnObjectDetails)
        OnObjectDetails(*m_model);
    CalculationChanged();
}

void TBasisModelForm::keyPressEvent(QKeyEvent *Event)
{
    // Page Up and Page Down act on release.
    if (Event->key() == Qt::Key_PageUp || Event->key() == Qt::Key_PageDown)
        return;
    TDialogMainBase::keyPressEvent(Event);
}

// Page Up and Page Down save the current model and ask for a neighbouring one. This works by
// pressing OK, so it obeys the same conditions and does nothing while OK is disabled.
void TBasisModelForm::keyReleaseEvent(QKeyEvent *Event)
{
    const int key = Event->key();
    // F1 shows the help topic, the window's name.
    if (ShowHelpOnF1(*this, *Event))
        return;
    if (key != Qt::Key_PageUp && key != Qt::Key_PageDown) {
        TDialogMainBase::keyReleaseEvent(Event);
        return;
    }
    QWidget *focused = QApplication::focusWidget();
    // Lists and the comment keep their own paging.
    if (focused == cbWorkType || focused == meComment || dynamic_cast<components::TCustomGridBox *>(focused)
        || !btnOK->isEnabled())
        return;
    // 2 stands for Page Up and 1 for Page Down. Both this and the focused field must be stored
    // before the click, because the click accepts the dialog.
    NavigateRequest = key == Qt::Key_PageUp ? 2 : 1;
    FocusControl = focused;
    btnOK->click();
}

bool TBasisModelForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == pnAvgDailyTime && Event->type() == QEvent::MouseButtonPress) {
        if (TDMTimeFormats *formats = DMTimeFormats()) {
            // The right button goes one period back; any other button goes one forward.
            if (static_cast<QMouseEvent *>(Event)->button() == Qt::RightButton)
                formats->ShowPreviousTimePeriod();
            else
                formats->ShowNextTimePeriod();
        }
        TimeFormatChanged(false);
        return true;
    }
    // The refill happens as the control gains focus, and returning false lets the focus event go
    // on to the control itself.
    if (Event->type() == QEvent::FocusIn && refillOnEnter(Watched))
        return false;
    if (pickerEvent(Watched, Event))
        return true;
    // Page keys in the work-type box and the comment stay there.
    if ((Watched == cbWorkType || Watched == meComment) && Event->type() == QEvent::KeyRelease)
        return false;
    return TDialogMainBase::eventFilter(Watched, Event);
}

} // namespace kv
