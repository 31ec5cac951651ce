/*
 * Lets a user enter an inspection's results room by room: INSTA 800 counts, hygiene counts,
 * additional requirements and a comment. SetInspection sorts the rooms and shows the first;
 * m_index then names the room and current() turns it into a record or null. Changing room calls
 * writeBack, which stores the cells in the room's records, then showRoom, where showHeader must
 * precede fillGrids because it decides which hygiene cells are open. The text "--" marks a closed
 * cell for filling, totals and navigation. While m_filling is above zero, the grid and tab
 * handlers ignore changes made by the code itself.
 */
#include "quality/windows/FrmSampleResult.h"

#include "quality/windows/FrmEnterAdditionalRequirementResult.h"

#include "app/shell/Messages.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleCalcs.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <limits>
#include <tuple>

namespace kv::quality {

namespace {

using R = TSampleLevel;

// The pixel geometry in the constructor, the tables below and the cell loops are all sized by
// these, so a changed count needs matching entries in every table indexed by row or column.
constexpr int InstaColumns = 12, InstaRows = 4, HygieneColumns = 5, HygieneRows = 10;
// Doubles as display text and as state: a cell holding exactly this text is closed. countOf reads
// it as 0, since it is no number.
const QString Dashes = QStringLiteral("--");
const QColor Silver(0xC0, 0xC0, 0xC0), Grey(0x80, 0x80, 0x80);

// The entered columns of an INSTA row, with the record's setter and getter of each.
struct TInstaColumn {
    int Col;
    void (TSampleScale::*Set)(std::int32_t);
    std::int32_t (TSampleScale::*Get)() const;
};
// Columns 6, 7, 8 and 11 are missing because recomputeRow derives them from these eight. fillGrids
// reads through Get and writeBack stores through Set, so a pair must name the same field or a
// value would move to another column on each visit.
const TInstaColumn InstaEntered[] = {
    {0, &TSampleScale::SetGarbageEasy, &TSampleScale::GetGarbageEasy},
    {1, &TSampleScale::SetGarbageHard, &TSampleScale::GetGarbageHard},
    {2, &TSampleScale::SetDustEasy, &TSampleScale::GetDustEasy},
    {3, &TSampleScale::SetDustHard, &TSampleScale::GetDustHard},
    {4, &TSampleScale::SetSmallSpotsEasy, &TSampleScale::GetSmallSpotsEasy},
    {5, &TSampleScale::SetSmallSpotsHard, &TSampleScale::GetSmallSpotsHard},
    {9, &TSampleScale::SetBigSpotsEasy, &TSampleScale::GetBigSpotsEasy},
    {10, &TSampleScale::SetBigSpotsHard, &TSampleScale::GetBigSpotsHard},
};

// Setter and getter of one hygiene field. No column number is kept here, unlike in the INSTA
// table, because all hygiene columns are entered and the array position is the column.
struct THygieneColumn {
    void (TSampleHygienic::*Set)(std::int32_t);
    std::int32_t (TSampleHygienic::*Get)() const;
};
const THygieneColumn HygieneEntered[HygieneColumns] = {
    {&TSampleHygienic::SetHumanBio, &TSampleHygienic::GetHumanBio},
    {&TSampleHygienic::SetDustVisible, &TSampleHygienic::GetDustVisible},
    {&TSampleHygienic::SetDustHardlyVisible, &TSampleHygienic::GetDustHardlyVisible},
    {&TSampleHygienic::SetWasteLooseDirtVisible, &TSampleHygienic::GetWasteLooseDirtVisible},
    {&TSampleHygienic::SetWasteLooseDirtHardlyVisible, &TSampleHygienic::GetWasteLooseDirtHardlyVisible},
};

// The room type's value of each hygiene row, in the rows' order.
std::int32_t (THygienicRoomType::*const TypeValues[HygieneRows])() const = {
    &THygienicRoomType::GetPatientLight, &THygienicRoomType::GetBedside,   &THygienicRoomType::GetSinkAndFaucet,
    &THygienicRoomType::GetScreen,       &THygienicRoomType::GetOtherSanitary, &THygienicRoomType::GetGrip,
    &THygienicRoomType::GetTable,        &THygienicRoomType::GetStands,    &THygienicRoomType::GetTechInst,
    &THygienicRoomType::GetOtherTechInst,
};

const char *const HygieneCaptions[HygieneRows] = {
    "Hyg01_Ligthing near patient", "Hyg02_Bedside", "Hyg03_Sink and fauset", "Hyg04_Screens",
    "Hyg05_Other sanitary installations", "Hyg06_Gribs", "Hyg07_Tables", "Hyg08_Stands",
    "Hyg09_Tecknical installations near patient", "Hyg10_Other technical installations"};

const char *const PageTitles[TfrSampleResult::PageCount] = {"DS/INSTA 800", "DSF 2451", "Additional Req.",
                                                             "NIR Inspection"};

// A typed count: the text trimmed, 0 when it is no number or below 0. Counts cannot be negative,
// and a negative one would lower the totals the room is judged by.
std::int32_t countOf(const QString &Text)
{
    // " 12 " gives 12, while "-3", "--" and an empty cell give 0. Text too large for 64 bits fails
    // to convert and also gives 0.
    bool ok = false;
    const qlonglong value = Text.trimmed().toLongLong(&ok);
    if (!ok || value < 0)
        return 0;
    // Clamped before narrowing, so that 3000000000 becomes 2147483647 and doesn't wrap to a
    // negative count.
    return std::int32_t(std::min<qlonglong>(value, std::numeric_limits<std::int32_t>::max()));
}

// The parameters are 64 bits wide so that the addition itself cannot overflow: three counts of
// 2147483647 add up to 6442450941, which is then cut back to 2147483647.
std::int32_t clampedSum(std::int64_t A, std::int64_t B, std::int64_t C)
{
    return std::int32_t(std::min<std::int64_t>(A + B + C, std::numeric_limits<std::int32_t>::max()));
}

// A level, quality profile or room type that stands for none (a placeholder) reads as nullptr.
template <typename T> T *real(T *Object)
{
    // The null test comes first because the other two call into the object. An OID of 0 still
    // counts as real; only negative ones are turned away.
    return Object && !Object->GetEmptyInstance() && Object->GetOID() >= 0 ? Object : nullptr;
}

// Follows level, service info and quality profile, giving up with nullptr at the first link that
// is missing or a placeholder. Callers therefore need just one null test.
TQualityProfile *profileOf(TLevel *Level)
{
    if (!real(Level))
        return nullptr;
    TServiceInfo *service = Level->GetServiceInfo();
    return service && !service->GetEmptyInstance() ? real(service->GetQualityProfile()) : nullptr;
}

// The cast yields nullptr both for a level without a room type and for an object of another class,
// and callers treat the two alike as an undefined room type.
THygienicRoomType *roomTypeOf(TLevel *Level)
{
    return real(Level) ? dynamic_cast<THygienicRoomType *>(Level->GetHygienicRoomType()) : nullptr;
}

// The cell editor takes every key over into the grid at once, so that totals follow the typing.
class TInstantDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *Parent, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        // The base class picks the editor by the cell's data; the connection is made only if that
        // editor is a line edit, and any other kind commits in the usual way when editing ends.
        QWidget *editor = QStyledItemDelegate::createEditor(Parent, Option, Index);
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            auto *self = const_cast<TInstantDelegate *>(this);
            // textEdited fires for the user's typing but not for setText, so loading the editor
            // doesn't commit anything. Each commit writes the cell, which raises cellChanged and,
            // on the INSTA grid, leads to recomputeRow. The const_cast is needed because
            // createEditor is const while emitting the signal is not.
            QObject::connect(line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
        }
        return editor;
    }
};

QTableWidget *makeGrid(int Rows, int Columns, QWidget *Parent)
{
    auto *grid = new QTableWidget(Rows, Columns, Parent);
    // A view doesn't take ownership of its delegate, so the grid is made its parent to have it
    // deleted together with the grid.
    grid->setItemDelegate(new TInstantDelegate(grid));
    grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setMinimumSectionSize(10);
    // The width of 34 and the row height of 17 are repeated in the constructor's arithmetic for
    // captions, row labels and grid geometry; they have to change together.
    grid->horizontalHeader()->setDefaultSectionSize(34);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setMinimumSectionSize(10);
    grid->verticalHeader()->setDefaultSectionSize(17);
    // Tab is left to the form: formKey moves through the open cells only, where the table's own
    // navigation would step from cell to neighbouring cell.
    grid->setTabKeyNavigation(false);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->verticalHeader()->setHighlightSections(false);
    // Each cell gets an item up front, because layoutHygiene, fillGrids and the cursor methods use
    // item(r, c) without a null test.
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            grid->setItem(r, c, new QTableWidgetItem());
    return grid;
}

// Creates a label sized to the text it has at that moment. It sits in no layout, so a later
// setText doesn't widen it; labels that start empty need a minimum width from the caller or their
// text would be cut off.
QLabel *label(const QString &Text, QWidget *Parent, int Left, int Top)
{
    auto *l = new QLabel(Text, Parent);
    l->move(Left, Top);
    l->adjustSize();
    return l;
}

// The "ID:", "Name:" (and "Area:" or a fourth caption) strip of a page; returns the value labels.
void headerStrip(QWidget *Page, QLabel *&ID, QLabel *&Name, QLabel **Area, const QString &Third)
{
    label(ResourceString("ID:"), Page, 6, 6);
    ID = label(QString(), Page, 30, 6);
    ID->setMinimumWidth(80);
    label(ResourceString("Name:"), Page, 120, 6);
    Name = label(QString(), Page, 160, 6);
    Name->setMinimumWidth(160);
    label(Third, Page, 330, 6);
    // With a null Area only the third caption is drawn and the space from x = 365 stays free; the
    // hygiene page puts its room type label there.
    if (Area) {
        *Area = label(QString(), Page, 365, 6);
        (*Area)->setMinimumWidth(60);
    }
}

QIcon stateIcon(const QColor &Color)
{
    QPixmap picture(16, 16);
    // A new pixmap has undefined contents, so it is cleared first to leave the corners around the
    // circle transparent.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Color);
    painter.setPen(Color.darker());
    painter.drawEllipse(2, 2, 12, 12);
    return QIcon(picture);
}

// The list's images: a question, accepted, rejected, awaiting, warning, not entered.
QIcon requirementImage(int Index)
{
    static const QColor colours[] = {QColor(0x3a, 0x6e, 0xa5), Qt::darkGreen, Qt::red, QColor(0xff, 0xa5, 0x00),
                                     Qt::yellow, Qt::lightGray};
    // An index outside the table is pulled to its nearest end: 7 shows the light grey of "not
    // entered" and -1 the blue of a question.
    return stateIcon(colours[std::clamp(Index, 0, 5)]);
}

} // namespace

// Builds all controls by hand with fixed positions; no data is shown until SetInspection is
// called. The pages are added to Notebook1 in the order of the TPage values, because page numbers
// are used directly as stack indexes. The event filter is installed last, when every control that
// it looks at exists.
TfrSampleResult::TfrSampleResult(QWidget *Owner) : TDialogMainBase(QStringLiteral("frSampleResult"), Owner)
{
    setWindowTitle(ResourceString("Add sample result"));
    resize(548, 600);

    paHeaderBase = new QLabel(ResourceString("Sample Room"), this);
    paHeaderBase->setObjectName(QStringLiteral("paHeaderBase"));
    QFont bold = paHeaderBase->font();
    bold.setBold(true);
    paHeaderBase->setFont(bold);
    paHeaderBase->setFrameShape(QFrame::Panel);
    paHeaderBase->setGeometry(8, 6, 516, 28);
    lbRecID = new QLabel(paHeaderBase);
    lbRecID->setObjectName(QStringLiteral("lbRecID"));
    lbRecID->setGeometry(440, 6, 70, 16);
    lbSampleRoundText = label(ResourceString("Sample Round"), this, 0, 12);
    lbSampleRoundNo = label(QStringLiteral("1"), this, 0, 12);
    lbSampleRoundNo->setObjectName(QStringLiteral("lbSampleRoundNo"));
    PanelExtraRoom = new QLabel(ResourceString("Extra room"), this);
    PanelExtraRoom->setObjectName(QStringLiteral("PanelExtraRoom"));
    PanelExtraRoom->setAlignment(Qt::AlignCenter);
    PanelExtraRoom->setStyleSheet(QStringLiteral("background-color: #ffe080;"));
    PanelExtraRoom->setGeometry(8, 36, 516, 18);
    PanelExtraRoom->hide();

    Notebook1 = new QStackedWidget(this);
    Notebook1->setGeometry(8, 56, 486, 440);
    TabControl1 = new QTabBar(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setShape(QTabBar::RoundedEast);
    TabControl1->setGeometry(494, 56, 40, 440);
    // A tab's position is not its page number, as tabs exist only for inspected pages, so it is
    // translated through m_tabPages. The guard keeps rebuildTabs and showPage, which move the
    // current tab themselves, from calling showPage again.
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int Index) {
        if (!m_filling && Index >= 0 && std::size_t(Index) < m_tabPages.size())
            showPage(m_tabPages[std::size_t(Index)]);
    });

    // Page "DS/INSTA 800".
    auto *insta = new QWidget;
    headerStrip(insta, lbID[0], lbName[0], &lbArea[0], ResourceString("Area:"));
    lbQualityProfile = label(QString(), insta, 6, 26);
    lbQualityProfile->setObjectName(QStringLiteral("lbQualityProfile"));
    lbQualityProfile->setMinimumWidth(300);
    const char *groups[] = {"Garbage", "Dust_F", "Small Spots", "Total Amount", "Level", "Big Spots in %", "Level"};
    const int groupSpan[] = {2, 2, 2, 2, 1, 2, 1};
    sgResult = makeGrid(InstaRows, InstaColumns, insta);
    sgResult->setObjectName(QStringLiteral("sgResult"));
    QStringList columnHeaders;
    // The column advances by the span of the group just drawn, before g moves on, so the captions
    // start at columns 0, 2, 4, 6, 8, 9 and 11. "Big Spots in %" thus lies at x = 70 + 9 * 34 =
    // 376 and is 68 wide. The spans must add up to InstaColumns.
    for (int g = 0, col = 0; g < 7; col += groupSpan[g], ++g) {
        auto *caption = new QLabel(ResourceString(groups[g]), insta);
        caption->setAlignment(Qt::AlignCenter);
        caption->setWordWrap(true);
        caption->setGeometry(70 + col * 34, 46, groupSpan[g] * 34, 28);
        if (groupSpan[g] == 2)
            columnHeaders << ResourceString("Easy") << ResourceString("Hard");
        else
            columnHeaders << QString();
    }
    sgResult->setHorizontalHeaderLabels(columnHeaders);
    // A row number is cast straight to TSurface elsewhere, so these captions have to keep the
    // order of that enum.
    sgResult->setVerticalHeaderLabels({ResourceString("Equipment"), ResourceString("Wall"), ResourceString("Floor_x"),
                                       ResourceString("Loft")});
    sgResult->verticalHeader()->setFixedWidth(70);
    sgResult->horizontalHeader()->setFixedHeight(18);
    // 70 for the row captions, 18 for the header and 2 for the frame: the grid becomes 480 by 88
    // pixels, which shows every cell without the scroll bars that makeGrid turned off.
    sgResult->setGeometry(0, 76, 70 + InstaColumns * 34 + 2, 18 + InstaRows * 17 + 2);
    // Only entered columns start a new calculation. The m_filling test also stops recursion, since
    // recomputeRow changes cells of this same grid.
    connect(sgResult, &QTableWidget::cellChanged, this, [this](int Row, int Col) {
        if (!m_filling && Col != 6 && Col != 7 && Col != 8 && Col != 11)
            recomputeRow(Row);
    });
    label(ResourceString("Comment"), insta, 6, 176);
    meComment[0] = new QPlainTextEdit(insta);
    meComment[0]->setGeometry(0, 194, 486, 200);
    Notebook1->addWidget(insta);

    // Page "Hygienic".
    auto *hygiene = new QWidget;
    headerStrip(hygiene, lbID[1], lbName[1], nullptr, ResourceString("HRT:"));
    LabelRoomType = label(QString(), hygiene, 365, 6);
    LabelRoomType->setObjectName(QStringLiteral("LabelRoomType"));
    LabelRoomType->setMinimumWidth(110);
    lbRoomHygienicLevel = label(QStringLiteral("Hygienic Level: X"), hygiene, 6, 26);
    lbRoomHygienicLevel->setObjectName(QStringLiteral("lbRoomHygienicLevel"));
    lbRoomHygienicLevel->setMinimumWidth(200);
    sgResult2 = makeGrid(HygieneRows, HygieneColumns, hygiene);
    sgResult2->setObjectName(QStringLiteral("sgResult2"));
    sgResult2->setHorizontalHeaderLabels({QString(), ResourceString("Easy"), ResourceString("Hard"),
                                          ResourceString("Easy"), ResourceString("Hard")});
    sgResult2->verticalHeader()->hide();
    sgResult2->horizontalHeader()->setFixedHeight(18);
    sgResult2->setGeometry(280, 62, HygieneColumns * 34 + 2, 18 + HygieneRows * 17 + 2);
    // A caption over a single column is widened by 10 pixels on either side to fit its words:
    // "Human Bio." starts at 270 and is 54 wide. The two-column captions keep the exact width of
    // their columns.
    for (const auto &[caption, col, span] : {std::tuple{"Human Bio.", 0, 1}, {"Dust", 1, 2}, {"Wast / l. dirt", 3, 2}}) {
        auto *group = new QLabel(ResourceString(caption), hygiene);
        group->setAlignment(Qt::AlignCenter | Qt::AlignBottom);
        group->setWordWrap(true);
        group->setGeometry(280 + col * 34 - (span == 1 ? 10 : 0), 32, span * 34 + (span == 1 ? 20 : 0), 30);
    }
    label(ResourceString("Level"), hygiene, 240, 64);
    for (int r = 0; r < HygieneRows; ++r) {
        // Row labels are separate from the grid and must line up with it: 62 for its top, 18 for
        // the header and 1 for the frame give 81, then 17 per row, so the fourth label lies at
        // 132.
        lbHygText[std::size_t(r)] = label(ResourceString(HygieneCaptions[r]), hygiene, 6, 81 + r * 17);
        lbHygText[std::size_t(r)]->setMaximumWidth(230);
        lbHygLevel[std::size_t(r)] = label(QString(), hygiene, 250, 81 + r * 17);
        // The number is padded to two digits, giving lbHygLevel01 up to lbHygLevel10.
        lbHygLevel[std::size_t(r)]->setObjectName(QStringLiteral("lbHygLevel%1").arg(r + 1, 2, 10, QLatin1Char('0')));
        lbHygLevel[std::size_t(r)]->setMinimumWidth(20);
    }
    label(ResourceString("Comment"), hygiene, 6, 268);
    meComment[1] = new QPlainTextEdit(hygiene);
    meComment[1]->setGeometry(0, 286, 486, 120);
    Notebook1->addWidget(hygiene);

    // Page "Additional Requirements".
    auto *addReq = new QWidget;
    headerStrip(addReq, lbID[2], lbName[2], &lbArea[1], ResourceString("Area:"));
    lvAdditionalRequirementList = new QTreeWidget(addReq);
    lvAdditionalRequirementList->setObjectName(QStringLiteral("lvAdditionalRequirementList"));
    lvAdditionalRequirementList->setRootIsDecorated(false);
    // Several rows can be marked, yet the buttons below act on the current row alone.
    lvAdditionalRequirementList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvAdditionalRequirementList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvAdditionalRequirementList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvAdditionalRequirementList->setHeaderLabels(
        {ResourceString("ID"), ResourceString("Name"), ResourceString("Input type"), ResourceString("Impact type")});
    lvAdditionalRequirementList->setColumnWidth(0, 80);
    lvAdditionalRequirementList->setColumnWidth(1, 190);
    lvAdditionalRequirementList->setColumnWidth(2, 70);
    lvAdditionalRequirementList->setColumnWidth(3, 70);
    lvAdditionalRequirementList->setSortingEnabled(true);
    lvAdditionalRequirementList->sortByColumn(0, Qt::AscendingOrder);
    lvAdditionalRequirementList->setGeometry(0, 26, 486, 220);
    connect(lvAdditionalRequirementList, &QTreeWidget::itemSelectionChanged, this,
            [this] { requirementSelectionChanged(); });
    // A double click stands for the Enter button and obeys the same condition, so it does nothing
    // while that button is disabled.
    connect(lvAdditionalRequirementList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (btnEnterResult->isEnabled())
            btnEnterResultClick();
    });
    btnEnterResult = new QPushButton(ResourceString("Enter result"), addReq);
    btnEnterResult->setObjectName(QStringLiteral("btnEnterResult"));
    btnEnterResult->setGeometry(0, 252, 100, 25);
    btnEnterResult->setEnabled(false);
    connect(btnEnterResult, &QPushButton::clicked, this, [this] { btnEnterResultClick(); });
    btnDelete = new QPushButton(ResourceString("Delete"), addReq);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnDelete->setGeometry(106, 252, 80, 25);
    btnDelete->setEnabled(false);
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    // Reached through the context menu of the Delete button: with ActionsContextMenu, Qt builds
    // the menu from the actions added to the widget.
    mnuDeleteallemanualinputonthisroom = new QAction(ResourceString("Delete alle manual input on this room"), btnDelete);
    btnDelete->setContextMenuPolicy(Qt::ActionsContextMenu);
    btnDelete->addAction(mnuDeleteallemanualinputonthisroom);
    connect(mnuDeleteallemanualinputonthisroom, &QAction::triggered, this,
            [this] { mnuDeleteallemanualinputonthisroomClick(); });
    btnAddReqHelp = new QPushButton(ResourceString("Help    "), addReq);
    btnAddReqHelp->setToolTip(ResourceString("Help (F1)"));
    btnAddReqHelp->setGeometry(406, 252, 80, 25);
    connect(btnAddReqHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    label(ResourceString("Comment"), addReq, 6, 284);
    meComment[2] = new QPlainTextEdit(addReq);
    meComment[2]->setGeometry(0, 302, 486, 100);
    Notebook1->addWidget(addReq);

    // Page "NIR Inspection": shown only; its controls carry no behaviour here.
    auto *nir = new QWidget;
    QLabel *nirID = nullptr, *nirName = nullptr;
    headerStrip(nir, nirID, nirName, nullptr, ResourceString("Area:"));
    auto *scroll = new QScrollArea(nir);
    scroll->setGeometry(0, 26, 486, 250);
    // Kept as a member so that focusPage has a control to focus on this page.
    scNIRList = scroll;
    auto *profiles = new QWidget(scroll);
    // The counter advances inside the geometry call and puts the three buttons at x = 6, 96 and
    // 186.
    for (int i = 0; const char *caption : {"Primary", "Secondary", "Tertiary"})
        (new QPushButton(ResourceString(caption), profiles))->setGeometry(6 + 90 * i++, 6, 84, 25);
    auto *changeProfile = new QLabel(ResourceString("Change NIR Profile"), profiles);
    changeProfile->setGeometry(6, 40, 200, 20);
    changeProfile->hide();
    scroll->setWidget(profiles);
    label(ResourceString("Comment"), nir, 6, 284);
    meComment[3] = new QPlainTextEdit(nir);
    meComment[3]->setGeometry(0, 302, 486, 100);
    Notebook1->addWidget(nir);
    // The array starts at 0 but the object names at 1, so meComment[0] is called "meComment1".
    for (std::size_t m = 0; m < meComment.size(); ++m)
        meComment[m]->setObjectName(QStringLiteral("meComment%1").arg(m + 1));

    label(ResourceString("Inspected"), this, 8, 506);
    label(ResourceString("date/time"), this, 8, 522);
    dtpDate = new QDateEdit(this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setCalendarPopup(true);
    dtpDate->setGeometry(70, 508, 100, 22);
    dtpTime = new QTimeEdit(this);
    dtpTime->setObjectName(QStringLiteral("dtpTime"));
    dtpTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    dtpTime->setGeometry(174, 508, 80, 22);
    btnExtraRoom = new QToolButton(this);
    btnExtraRoom->setObjectName(QStringLiteral("btnExtraRoom"));
    btnExtraRoom->setText(ResourceString("&Use Extra Level"));
    // Checkable, so that a click flips the state before the clicked signal arrives;
    // btnExtraRoomClick reads the new state from isChecked.
    btnExtraRoom->setCheckable(true);
    btnExtraRoom->setGeometry(270, 508, 120, 22);
    connect(btnExtraRoom, &QToolButton::clicked, this, [this] { btnExtraRoomClick(); });
    btChangeScheme = new QPushButton(ResourceString("Change scheme"), this);
    btChangeScheme->setGeometry(400, 508, 100, 22);
    btChangeScheme->hide();
    connect(btChangeScheme, &QPushButton::clicked, this, [this] { btChangeSchemeClick(); });

    btnHelp = new QPushButton(ResourceString("&Help"), this);
    btnBack = new QPushButton(ResourceString("&Back"), this);
    btnNext = new QPushButton(ResourceString("&Next"), this);
    btnCancel = new QPushButton(ResourceString("&Cancel"), this);
    int left = 8;
    for (QPushButton *b : {btnHelp, btnBack, btnNext, btnCancel}) {
        // Clicked, a button takes the focus (so a memo or cell editor hands its text over), but
        // Tab never reaches it.
        b->setFocusPolicy(Qt::ClickFocus);
        // Keeps Next as the button that Enter triggers. An auto-default button would take over
        // that role whenever it has the focus.
        b->setAutoDefault(false);
        b->setGeometry(left, 560, 80, 26);
        // Help stands apart at the left: the buttons land at x = 8, 284, 370 and 456, and the last
        // one ends at 536, inside the form's 548.
        left += b == btnHelp ? 276 : 86;
    }
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnBack->setObjectName(QStringLiteral("btnBack"));
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnBack->setEnabled(false);
    btnNext->setDefault(true);
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBackClick(); });
    connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });

    // The form sees the keys before its controls (the cell editors included).
    qApp->installEventFilter(this);
}

// The filter was placed on the application object, which lives longer than the form, so it is
// taken off here while the members that eventFilter reads still exist.
TfrSampleResult::~TfrSampleResult() { qApp->removeEventFilter(this); }

// --- Rooms and rounds ---------------------------------------------------------------------------

bool TfrSampleResult::doubleSampling() const
{
    // Without an inspection the answer is false, which makes the rest of the form treat the rooms
    // as a single round.
    return m_inspection && m_inspection->GetSampleSizeType() == TSampleSizeType::ssDoubleSample;
}

// Tells whether the sampling scheme asks for a page. Tabs, filling and writing back all depend on
// it, so a page that isn't inspected is neither filled in the grids nor stored. No inspection or
// no scheme means that no page is inspected.
bool TfrSampleResult::inspects(TPage Page) const
{
    TSamplingScheme *scheme = m_inspection ? m_inspection->SamplingScheme() : nullptr;
    if (!scheme)
        return false;
    switch (Page) {
    case pgInsta:
        return scheme->GetINSTA800Inspection();
    case pgHygiene:
        return scheme->GetHygienicInspection();
    case pgAddReq:
        return scheme->GetAddReqInspection();
    case pgNIR:
        return scheme->GetNIRInspection();
    // Present so that the switch covers the whole enum; PageCount is a bound and not a page, and
    // leads to false.
    case PageCount:
        break;
    }
    return false;
}

// Copies the room pointers out of the inspection's list on each call, in list order, so the result
// follows any change to that list. The rooms still belong to the inspection. Under double sampling
// the rooms of both rounds are in this one list.
std::vector<TSampleLevel *> TfrSampleResult::rooms() const
{
    std::vector<TSampleLevel *> list;
    TSampleLevelList *levels = m_inspection ? m_inspection->GetSampleLevelList() : nullptr;
    for (int i = 0; levels && i < levels->GetCount(); ++i)
        list.push_back(levels->GetItems(i));
    return list;
}

// Counts the rooms of both rounds under double sampling, which is why the header and btnBackClick
// halve it.
int TfrSampleResult::roomCount() const { return int(rooms().size()); }

// Returns nullptr for an index outside the list, which covers an inspection without rooms, where
// m_index is 0. Callers have to test for it.
TSampleLevel *TfrSampleResult::current() const
{
    const std::vector<TSampleLevel *> list = rooms();
    return m_index >= 0 && std::size_t(m_index) < list.size() ? list[std::size_t(m_index)] : nullptr;
}

// Searches from the room beside From in the direction of Step (1 or -1) and returns an index, or
// -1 if there is none. From itself is never looked at, so -1 starts before the first room and
// roomCount() after the last. With rounds 0, 1, 0, 1 in the list, a step forward from 0 in round 0
// finds 2, and from 2 gives -1. Without double sampling the round is ignored.
int TfrSampleResult::nextInRound(int From, int Step, int Round) const
{
    const std::vector<TSampleLevel *> list = rooms();
    const bool rounds = doubleSampling();
    for (int i = From + Step; i >= 0 && std::size_t(i) < list.size(); i += Step)
        if (!rounds || list[std::size_t(i)]->GetSampleRound() == Round)
            return i;
    return -1;
}

// Starts one past the end and searches backwards, so the first hit is the round's last room; -1 if
// the round has none.
int TfrSampleResult::lastOfRound(int Round) const { return nextInRound(roomCount(), -1, Round); }

// The extra level counts as shown only if the button is enabled and the room's own mark in m_extra
// is set. The button's state belongs to the current room after showHeader has run, so ask only
// then.
bool TfrSampleResult::extraShown() const
{
    return btnExtraRoom->isEnabled() && m_index >= 0 && std::size_t(m_index) < m_extra.size() &&
           m_extra[std::size_t(m_index)];
}

// Takes the room type from whichever level is on display, the extra one or the room's own. Null
// when there is no room, or when that level is a placeholder or has no hygienic room type.
THygienicRoomType *TfrSampleResult::shownRoomType() const
{
    TSampleLevel *room = current();
    if (!room)
        return nullptr;
    return roomTypeOf(extraShown() ? room->GetExtraLevel() : room->GetLevel());
}

// --- Set-up -------------------------------------------------------------------------------------

void TfrSampleResult::SetInspection(TInspection *Inspection)
{
    TBusyCursor busy;
    m_inspection = Inspection;
    // Sorted before the first room is chosen, so that the index names the room shown.
    if (TSampleLevelList *list = Inspection ? Inspection->GetSampleLevelList() : nullptr)
        list->SortList();
    m_round = 0;
    // With no room in the first round the search gives -1; the index is then held at 0, and
    // current() decides whether there is a room at all.
    m_index = std::max(0, nextInRound(-1, 1, 0));
    m_roomNumber = 1;
    const bool rounds = doubleSampling();
    lbSampleRoundText->setVisible(rounds);
    lbSampleRoundNo->setVisible(rounds);
    if (rounds) {
        // The round text and number need space beside the header, so the header shrinks by the
        // width of the translated text. With a text 70 wide the header becomes 440 and ends at
        // 447, and the text starts at 451.
        const int width = 510 - lbSampleRoundText->width();
        paHeaderBase->resize(width, paHeaderBase->height());
        lbSampleRoundText->move(paHeaderBase->geometry().right() + 4, 8);
        lbSampleRoundNo->move(lbSampleRoundText->geometry().right() + 4, 20);
    } else {
        paHeaderBase->resize(516, paHeaderBase->height());
    }
    // One mark per room of both rounds, indexed like the sorted list. It has to be sized before
    // showHeader, which looks up the current room's mark through extraShown.
    m_extra.assign(std::size_t(roomCount()), false);
    showHeader();
    // The first inspected page opens. If the scheme inspects none, pgInsta stays chosen, but its
    // grid is not filled.
    TPage first = pgInsta;
    for (int p = pgInsta; p < PageCount; ++p)
        if (inspects(TPage(p))) {
            first = TPage(p);
            break;
        }
    // The page has to be set before setButtons, which picks the face of the Next button by it, and
    // before rebuildTabs, which marks the tab of the visible page.
    Notebook1->setCurrentIndex(first);
    fillGrids();
    buildLinks();
    if (TSampleLevel *room = current()) {
        const TDateTime inspected = room->GetInspectedDate();
        // A date of 0 means that the room has not been dated yet, and the present moment is
        // offered instead.
        const QDateTime shown = DateTimeToQDateTime(inspected != 0 ? inspected : Now());
        dtpDate->setDate(shown.date());
        dtpTime->setTime(shown.time());
    }
    setButtons();
    rebuildTabs();
}

// Each time the form is shown, date and time start at the present moment, replacing what
// SetInspection put there. After that, showRoom sets them for every room that is moved to.
void TfrSampleResult::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    const QDateTime now = DateTimeToQDateTime(Now());
    dtpDate->setDate(now.date());
    dtpTime->setTime(now.time());
    focusPage();
}

void TfrSampleResult::rebuildTabs()
{
    // Removing and adding tabs changes the current tab and would otherwise call showPage for pages
    // that the user never chose.
    ++m_filling;
    while (TabControl1->count() > 0)
        TabControl1->removeTab(0);
    m_tabPages.clear();
    // A scheme with only hygiene and NIR gives two tabs, and m_tabPages then maps tab 0 to
    // pgHygiene and tab 1 to pgNIR. Both must be filled in step.
    for (int p = pgInsta; p < PageCount; ++p)
        if (inspects(TPage(p))) {
            TabControl1->addTab(ResourceString(PageTitles[p]));
            m_tabPages.push_back(TPage(p));
        }
    for (std::size_t t = 0; t < m_tabPages.size(); ++t)
        if (m_tabPages[t] == Notebook1->currentIndex())
            TabControl1->setCurrentIndex(int(t));
    --m_filling;
}

// --- Header -------------------------------------------------------------------------------------

void TfrSampleResult::showHeader()
{
    TSampleLevel *room = current();
    if (!room)
        return;
    // Set before extraShown is asked below, because that method reads the enabled state. A room
    // whose extra level is unset or has a negative OID can't show one, whatever its mark says.
    btnExtraRoom->setEnabled(room->ExtraLevelSet() && room->GetExtraLevel()->GetOID() >= 0);
    QString id, name, area, quality;
    THygienicRoomType *type = nullptr;
    // For the extra level, texts, area and profile come from the level itself; otherwise the
    // room's own stored values are used, and only the room type is taken from its level.
    if (extraShown()) {
        TLevel *extra = room->GetExtraLevel();
        id = extra->GetUserID();
        name = extra->GetText();
        area = FormatFloat(QStringLiteral("0.00"), extra->GetAreaNetto());
        if (TQualityProfile *profile = profileOf(extra))
            quality = profile->GetUserID() + QStringLiteral(": ") + profile->GetText();
        type = roomTypeOf(extra);
    } else {
        id = room->GetUserID();
        name = room->GetText();
        area = FormatFloat(QStringLiteral("0.00"), room->GetArea());
        // A room drawn without a profile has neither part; its text then counts as empty.
        if (!room->GetQualityProfileUserID().isEmpty() || !room->GetQualityProfileText().isEmpty())
            quality = room->GetQualityProfileUserID() + QStringLiteral(": ") + room->GetQualityProfileText();
        type = roomTypeOf(room->GetLevel());
    }
    for (QLabel *l : lbID)
        l->setText(id);
    for (QLabel *l : lbName)
        l->setText(name);
    for (QLabel *l : lbArea)
        l->setText(area);
    // An empty quality text is shown as "xxxxx", which makes a room without a profile stand out
    // from one whose texts are merely short.
    lbQualityProfile->setText(ResourceString("Qual.:") + QStringLiteral(" ") +
                              (quality.isEmpty() ? QStringLiteral("xxxxx") : quality));
    if (type && !type->GetText().isEmpty()) {
        LabelRoomType->setText(type->GetText());
        LabelRoomType->setStyleSheet(QString());
    } else {
        LabelRoomType->setText(ResourceString("[Undefined]"));
        LabelRoomType->setStyleSheet(QStringLiteral("color: red;"));
    }
    lbRoomHygienicLevel->setText(ResourceString("Hygienic Level") + QStringLiteral(": ") +
                                 QString::number(type ? type->GetHygienicLevel() : 0));
    // Rows without a positive value get an empty label; layoutHygiene closes the same rows in the
    // grid, using the same test.
    for (int r = 0; r < HygieneRows; ++r) {
        const std::int32_t value = type ? (type->*TypeValues[r])() : 0;
        lbHygLevel[std::size_t(r)]->setText(value > 0 ? QString::number(value) : QString());
    }
    // This empties the hygiene cells, so fillGrids has to follow and entries that should survive
    // must have been stored by writeBack before.
    if (inspects(pgHygiene))
        layoutHygiene(type);
    if (inspects(pgAddReq))
        rebuildRequirementList();

    // A missing building or floor is written as "[?]", so a room that has neither ends in "[[?],
    // [?]]".
    const auto ownerText = [](TLevel *Level) {
        return Level && Level->GetOID() >= 0 ? Level->GetText() : QStringLiteral("[?]");
    };
    const QString place = QStringLiteral("   [") + ownerText(room->GetBuilding()) + QStringLiteral(", ") +
                          ownerText(room->GetFloor()) + QStringLiteral("]");
    const QString roomText = ResourceString("Room"), of = ResourceString("of");
    // Round and room number are joined by a dot: the third of ten rooms in the second round reads
    // "Room 2.3 of 2.10". Halving the count takes the rooms to be spread evenly over two rounds.
    // The record number is the place in the whole list.
    if (doubleSampling()) {
        const QString round = QString::number(m_round + 1) + QStringLiteral(".");
        paHeaderBase->setText(roomText + QStringLiteral(" ") + round + QString::number(m_roomNumber) +
                              QStringLiteral(" ") + of + QStringLiteral(" ") + round +
                              QString::number(roomCount() / 2) + place);
        lbRecID->setText(ResourceString("Rec.") + QString::number(m_index + 1));
        lbSampleRoundNo->setText(QString::number(m_round + 1));
    } else {
        paHeaderBase->setText(roomText + QStringLiteral(" ") + QString::number(m_roomNumber) + QStringLiteral(" ") +
                              of + QStringLiteral(" ") + QString::number(roomCount()) + place);
        lbRecID->clear();
    }
}

void TfrSampleResult::layoutHygiene(THygienicRoomType *Type)
{
    // Decides which hygiene cells can be entered. The first pass writes "--" into closed cells and
    // empties the open ones; the second derives flags and colours from that text. fillGrids later
    // puts numbers into the empty cells only. A null Type closes the whole grid.
    ++m_filling;
    for (int r = 0; r < HygieneRows; ++r) {
        const bool counted = Type && (Type->*TypeValues[r])() > 0;
        // The first column has a condition of its own: the row must count and the room type must
        // also ask for human bio. The other four depend on the row alone.
        setCellText(sgResult2, r, 0, counted && Type->GetHumanBio() ? QString() : Dashes);
        for (int c = 1; c < HygieneColumns; ++c)
            setCellText(sgResult2, r, c, counted ? QString() : Dashes);
    }
    for (int r = 0; r < HygieneRows; ++r)
        for (int c = 0; c < HygieneColumns; ++c) {
            QTableWidgetItem *item = sgResult2->item(r, c);
            const bool free = item->text() != Dashes;
            item->setFlags(free ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags);
            item->setBackground(free ? QBrush() : QBrush(Silver));
            item->setForeground(QBrush(Qt::black));
        }
    // Remembered for focusPage, which looks for the first open cell only if the room type's data
    // is valid.
    m_roomTypeValid = Type && Type->ValidData();
    --m_filling;
}

// --- Grids ----------------------------------------------------------------------------------------

QString TfrSampleResult::cellText(const QTableWidget *Grid, int Row, int Col) const
{
    // A cell without an item reads as empty, the same as one with an empty text.
    const QTableWidgetItem *item = Grid->item(Row, Col);
    return item ? item->text() : QString();
}

// Changes the text and leaves flags and colours as they are. It raises cellChanged, so callers
// that write to the INSTA grid raise m_filling first, or each write would start a recalculation.
void TfrSampleResult::setCellText(QTableWidget *Grid, int Row, int Col, const QString &Text)
{
    QTableWidgetItem *item = Grid->item(Row, Col);
    if (!item) {
        item = new QTableWidgetItem();
        Grid->setItem(Row, Col, item);
    }
    item->setText(Text);
}

// A surface is required when its required level is 0 or more; a negative level means that it isn't
// judged. Without a room no row is required. setExtraProfileLevels can change these levels, so
// fillGrids and buildLinks have to run again after it.
bool TfrSampleResult::instaRowRequired(int Row) const
{
    TSampleLevel *room = current();
    return room && room->GetScale(R::TSurface(Row))->GetRequiredGreesLevel() >= 0;
}

bool TfrSampleResult::instaCellSelectable(int Row, int Col) const
{
    // These columns hold totals and levels written by recomputeRow.
    if (Col == 6 || Col == 7 || Col == 8 || Col == 11)
        return false;
    // The ceiling has no easy part, so its easy columns can't be entered even if the surface is
    // required.
    if (Row == R::sfLoft && (Col == 0 || Col == 2 || Col == 4 || Col == 9))
        return false;
    return instaRowRequired(Row);
}

void TfrSampleResult::fillGrids()
{
    TSampleLevel *room = current();
    if (!room)
        return;
    // Covers all cell writes below, so that cellChanged doesn't recalculate a row once for each of
    // its cells; recomputeRow is called once at the end of every row instead. It is a counter and
    // not a flag because recomputeRow raises and lowers it as well.
    ++m_filling;
    if (inspects(pgInsta)) {
        for (int r = 0; r < InstaRows; ++r) {
            TSampleScale *scale = room->GetScale(R::TSurface(r));
            const bool required = instaRowRequired(r);
            // The whole row is reset first, which also clears the computed columns left over from
            // the previous room.
            for (int c = 0; c < InstaColumns; ++c)
                setCellText(sgResult, r, c, required ? QString() : Dashes);
            if (required)
                for (const TInstaColumn &col : InstaEntered)
                    setCellText(sgResult, r, col.Col, QString::number((scale->*col.Get)()));
            for (int c = 0; c < InstaColumns; ++c) {
                QTableWidgetItem *item = sgResult->item(r, c);
                const bool selectable = instaCellSelectable(r, c);
                item->setFlags(selectable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                          : Qt::NoItemFlags);
                item->setForeground(QBrush(Qt::black));
                // Column 6, the easy total, is greyed here too, although the test in
                // instaCellSelectable names it among the computed columns.
                const bool ceilingEasy = r == R::sfLoft && (c == 0 || c == 2 || c == 4 || c == 6 || c == 9);
                item->setBackground(!required ? QBrush(Silver) : ceilingEasy ? QBrush(Grey) : QBrush());
            }
            recomputeRow(r);
        }
    }
    if (inspects(pgHygiene)) {
        for (int r = 0; r < HygieneRows; ++r) {
            TSampleHygienic *record = room->GetHygiene(R::THygieneKind(r));
            for (int c = 0; c < HygieneColumns; ++c)
                if (cellText(sgResult2, r, c).isEmpty())
                    setCellText(sgResult2, r, c, QString::number((record->*HygieneEntered[c].Get)()));
        }
    }
    // There is one comment per room, shown in the memo of every page.
    for (QPlainTextEdit *memo : meComment)
        memo->setPlainText(room->GetComment());
    --m_filling;
}

// Derives the totals and levels of one row from its texts. With easy counts 2, 1, 0 and hard
// counts 1, 0, 3, column 6 becomes 3 and column 7 becomes 4; the calculator then rates the two
// together with the room's area. Big spots are rated separately into column 11. Without a
// calculator both level cells stay empty.
void TfrSampleResult::recomputeRow(int Row)
{
    TSampleLevel *room = current();
    // Column 1 tells whether the row is closed: as a hard-part cell it is open in every required
    // row, the ceiling included. A closed row keeps its dashes.
    if (!room || cellText(sgResult, Row, 1) == Dashes)
        return;
    ++m_filling;
    const auto count = [this, Row](int Col) { return countOf(cellText(sgResult, Row, Col)); };
    const std::int32_t easy = clampedSum(count(0), count(2), count(4));
    const std::int32_t hard = clampedSum(count(1), count(3), count(5));
    setCellText(sgResult, Row, 6, QString::number(easy));
    setCellText(sgResult, Row, 7, QString::number(hard));
    ISampleCalc *calc = ProcessSampleCalc();
    setCellText(sgResult, Row, 8, calc ? QString::number(calc->Insta800QualityLevel(easy, hard, room->GetArea())) : QString());
    setCellText(sgResult, Row, 11, calc ? QString::number(calc->Insta800PercentQualityLevel(count(9), count(10))) : QString());
    --m_filling;
}

// Stores what is on screen in the current room, so it must run while m_index still names that room
// and before the cells are refilled. Only inspected pages are stored in the records; date and
// comment are taken in any case.
void TfrSampleResult::writeBack()
{
    TSampleLevel *room = current();
    if (!room)
        return;
    // A memo being typed in hands its text to the others first.
    for (QPlainTextEdit *memo : meComment)
        if (memo->hasFocus())
            for (QPlainTextEdit *other : meComment)
                if (other != memo)
                    other->setPlainText(memo->toPlainText());
    if (inspects(pgInsta))
        for (int r = 0; r < InstaRows; ++r) {
            TSampleScale *scale = room->GetScale(R::TSurface(r));
            // The shared placeholder of a room without a record of its own is never written.
            if (scale->GetEmptyInstance())
                continue;
            // Cells showing "--" are read as 0, so a record behind a row that isn't required gets
            // zeros here.
            for (const TInstaColumn &col : InstaEntered)
                (scale->*col.Set)(countOf(cellText(sgResult, r, col.Col)));
            scale->Update();
        }
    if (inspects(pgHygiene))
        for (int r = 0; r < HygieneRows; ++r) {
            TSampleHygienic *record = room->GetHygiene(R::THygieneKind(r));
            // The same rule as for the scales: a placeholder record is passed over.
            if (record->GetEmptyInstance())
                continue;
            for (int c = 0; c < HygieneColumns; ++c)
                (record->*HygieneEntered[c].Set)(countOf(cellText(sgResult2, r, c)));
            record->Update();
        }
    room->SetInspectedDate(QDateTimeToDateTime(QDateTime(dtpDate->date(), dtpTime->time())));
    room->SetComment(meComment[0]->toPlainText());
}

// The entry cells in Tab order, passing over the rows of surfaces that are not required: the
// ceiling has hard-part cells only, and the computed columns are never entered.
void TfrSampleResult::buildLinks()
{
    // Row by row, each from left to right. With all four surfaces required the order holds 28
    // cells, eight for each of three surfaces and four for the ceiling. It depends on the required
    // levels, so it is rebuilt for each room and after a switch to or from the extra level.
    m_instaOrder.clear();
    for (int r = 0; r < InstaRows; ++r) {
        if (!instaRowRequired(r))
            continue;
        for (int c : {0, 1, 2, 3, 4, 5, 9, 10})
            if (instaCellSelectable(r, c))
                m_instaOrder.push_back({r, c});
    }
}

void TfrSampleResult::moveInsta(bool Forward)
{
    if (m_instaOrder.empty())
        return;
    const TCell at{sgResult->currentRow(), sgResult->currentColumn()};
    const auto found = std::find(m_instaOrder.begin(), m_instaOrder.end(), at);
    const int n = int(m_instaOrder.size());
    int index = 0;
    // Moves in a circle: with 28 cells, forward from position 27 gives 28 % 28 = 0, and backward
    // from 0 gives 27. Adding n - 1 instead of subtracting 1 keeps the dividend from going
    // negative. A cursor that isn't on an entry cell goes to the first one.
    if (found != m_instaOrder.end())
        index = (int(found - m_instaOrder.begin()) + (Forward ? 1 : n - 1)) % n;
    const TCell to = m_instaOrder[std::size_t(index)];
    sgResult->setCurrentCell(to.Row, to.Col);
    // Opens the editor straight away, so typing goes on without a click or a further key.
    sgResult->editItem(sgResult->item(to.Row, to.Col));
}

// A closed cell may become the current one but gets no editor. focusPage makes use of this to park
// the cursor on the last cell.
void TfrSampleResult::setHygieneCursor(TCell Cell)
{
    sgResult2->setCurrentCell(Cell.Row, Cell.Col);
    if (cellText(sgResult2, Cell.Row, Cell.Col) != Dashes)
        sgResult2->editItem(sgResult2->item(Cell.Row, Cell.Col));
}

void TfrSampleResult::moveHygiene(bool Forward)
{
    const int cells = HygieneRows * HygieneColumns;
    // Cells are numbered row by row, so row 2, column 3 is 2 * 5 + 3 = 13. Without a current cell
    // Qt reports -1, which is taken as 0.
    const int from = std::max(0, sgResult2->currentRow()) * HygieneColumns + std::max(0, sgResult2->currentColumn());
    // Looks at each of the 50 positions once, wrapping round the end, and returns to the starting
    // cell last. Forward from 49, the first step gives 50 % 50 = 0; backward from 0 it gives 49.
    // If all cells are closed, the cursor stays where it is.
    for (int step = 1; step <= cells; ++step) {
        const int at = (from + (Forward ? step : cells - step)) % cells;
        if (cellText(sgResult2, at / HygieneColumns, at % HygieneColumns) != Dashes) {
            setHygieneCursor({at / HygieneColumns, at % HygieneColumns});
            return;
        }
    }
}

// --- Pages and focus ------------------------------------------------------------------------------

void TfrSampleResult::showPage(TPage Page)
{
    Notebook1->setCurrentIndex(Page);
    // The tab follows the page here, also when the change came from btChangeSchemeClick. The guard
    // keeps the tab's own handler from calling back into this method.
    ++m_filling;
    for (std::size_t t = 0; t < m_tabPages.size(); ++t)
        if (m_tabPages[t] == Page)
            TabControl1->setCurrentIndex(int(t));
    --m_filling;
    // The label of the Next button depends on the page, so it is renewed with every change of
    // page.
    setButtons();
    focusPage();
}

void TfrSampleResult::focusPage()
{
    switch (TPage(Notebook1->currentIndex())) {
    case pgInsta:
        sgResult->setFocus();
        // The first required row gets the cursor, in its first cell that can be entered: column 0,
        // or column 1 for the ceiling. If no row is required, only the grid takes the focus.
        for (int r = 0; r < InstaRows; ++r)
            if (cellText(sgResult, r, 1) != Dashes) {
                const TCell to{r, r == R::sfLoft ? 1 : 0};
                sgResult->setCurrentCell(to.Row, to.Col);
                sgResult->editItem(sgResult->item(to.Row, to.Col));
                break;
            }
        break;
    case pgHygiene:
        sgResult2->setFocus();
        // Parked on the last cell, so that the step forward wraps and starts its search at the
        // first cell. Without a valid room type the cursor remains there.
        setHygieneCursor({HygieneRows - 1, HygieneColumns - 1});
        if (m_roomTypeValid)
            moveHygiene(true);
        break;
    case pgAddReq:
        lvAdditionalRequirementList->setFocus();
        break;
    default:
        scNIRList->setFocus();
        break;
    }
}

void TfrSampleResult::btChangeSchemeClick()
{
    // Goes through the pages in a circle to the next inspected one. The last step arrives back at
    // the current page, so with just one inspected page nothing changes.
    for (int step = 1; step <= PageCount; ++step) {
        const TPage page = TPage((Notebook1->currentIndex() + step) % PageCount);
        if (inspects(page)) {
            if (page != Notebook1->currentIndex())
                showPage(page);
            return;
        }
    }
}

void TfrSampleResult::setButtons()
{
    // Back is enabled unless no earlier room exists in the first round; in the second round it is
    // always enabled, since the first room there leads back to round one.
    const bool firstOfAll = m_round == 0 && nextInRound(m_index, -1, 0) == -1;
    btnBack->setEnabled(!firstOfAll);
    const bool lastRound = doubleSampling() ? m_round == 1 : m_round == 0;
    const bool lastRoom = lastRound && nextInRound(m_index, 1, m_round) == -1;
    const int page = Notebook1->currentIndex();
    // This decides only the button's face: "Finish" appears in the last room on the last of the
    // two grid pages that is inspected. Pressing Next in the last room asks whether to save on any
    // page.
    const bool finishing =
        lastRoom && ((page == pgInsta && !inspects(pgHygiene)) || page == pgHygiene);
    btnNext->setText(QStringLiteral("&") + ResourceString(finishing ? "Finish" : "Next"));
    btnNext->setIcon(style()->standardIcon(finishing ? QStyle::SP_DialogApplyButton : QStyle::SP_ArrowRight));
}

// --- Moving between rooms -------------------------------------------------------------------------

void TfrSampleResult::showRoom()
{
    // showHeader comes first: it sets the extra button's enabled state, which extraShown reads,
    // and opens the hygiene cells that fillGrids fills.
    showHeader();
    fillGrids();
    buildLinks();
    if (TSampleLevel *room = current()) {
        const TDateTime inspected = room->GetInspectedDate();
        const QDateTime shown = DateTimeToQDateTime(inspected != 0 ? inspected : Now());
        dtpDate->setDate(shown.date());
        dtpTime->setTime(shown.time());
    }
    // setChecked doesn't emit clicked, so showing a room with a marked extra level doesn't run
    // btnExtraRoomClick.
    btnExtraRoom->setChecked(extraShown());
    PanelExtraRoom->setVisible(btnExtraRoom->isChecked());
    focusPage();
}

void TfrSampleResult::btnNextClick()
{
    // Stored before m_index changes; afterwards the same cells would be written into the next
    // room. It also means that the results are in the records when the question about saving is
    // asked.
    writeBack();
    const int later = nextInRound(m_index, 1, m_round);
    const int secondRound = nextInRound(-1, 1, 1);
    // At the end of round one the second round begins at its first room and the numbering
    // restarts. With rounds 0, 0, 1, 1 in the list, Next on index 1 finds no later room in round 0
    // and goes to index 2 as room 1.
    if (doubleSampling() && m_round == 0 && later == -1 && secondRound != -1) {
        m_round = 1;
        m_index = secondRound;
        m_roomNumber = 1;
    } else if (later == -1) {
        if (MessageDlgCaption(ResourceString("Question"), ResourceString("Save Sample result?"),
                              TMsgDlgType::mtConfirmation,
                              {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == TModalResult::mrYes)
            finish();
        // Answering No leaves the form open on the same room, with its entries kept.
        return;
    } else {
        m_index = later;
        ++m_roomNumber;
    }
    showRoom();
    setButtons();
}

void TfrSampleResult::btnBackClick()
{
    writeBack();
    const int earlier = nextInRound(m_index, -1, m_round);
    // From the first room of round two, Back goes to the last room of round one, whose number is
    // half the room count: with 20 records that is room 10. In the first room of round one neither
    // branch applies, and the same room is shown again.
    if (doubleSampling() && earlier == -1 && m_round == 1) {
        m_round = 0;
        m_index = std::max(0, lastOfRound(0));
        m_roomNumber = roomCount() / 2;
    } else if (earlier != -1) {
        m_index = earlier;
        --m_roomNumber;
    }
    showRoom();
    setButtons();
}

void TfrSampleResult::finish()
{
    TBusyCursor busy;
    // Hides the dialog and sets its result but doesn't leave this method; the steps below still
    // run on the living form.
    accept();
    const std::vector<TSampleLevel *> list = rooms();
    // The rooms marked for their extra level are switched over before the inspection is finished.
    // m_extra has the same order as the room list, so the list must not have been sorted anew
    // since SetInspection.
    for (std::size_t i = 0; i < list.size() && i < m_extra.size(); ++i)
        if (m_extra[i])
            list[i]->DoUseExtraLevel();
    m_inspection->FinishInspection(true);
}

// Yes clears the results of the inspection, No stores the current room and closes, and any other
// answer goes back to the form with nothing changed.
void TfrSampleResult::btnCancelClick()
{
    TBusyCursor busy;
    const TModalResult answer = MessageDlgCaption(
        ResourceString("Question"),
        ResourceString("Delete insertet results?") + QStringLiteral("\n\r") +
            ResourceString("Press \"Yes\" to delete, \"No\" to keep the results, \"Cancel\" to undo."),
        TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel});
    if (answer == TModalResult::mrYes) {
        if (m_inspection)
            m_inspection->ClearSampleLevelResult();
    } else if (answer == TModalResult::mrNo) {
        writeBack();
    } else {
        return;
    }
    // Calls the base class by name, because this class's own reject leads back here and would ask
    // the question again without end.
    QDialog::reject();
}

// Qt calls reject for the Escape key and for closing the window, so both pass through the same
// question as the Cancel button.
void TfrSampleResult::reject() { btnCancelClick(); }

void TfrSampleResult::btnHelpClick() { TMessages::HelpNotImplementedBalloon(btnHelp); }

// Returns the form to the size given in the constructor.
void TfrSampleResult::paHeaderBaseDblClick() { resize(548, 600); }

void TfrSampleResult::btnExtraRoomClick()
{
    TSampleLevel *room = current();
    if (!room || std::size_t(m_index) >= m_extra.size())
        return;
    // The order of the steps matters. The mark is set first, as extraShown reads it; writeBack
    // saves the counts before showHeader empties the hygiene cells; the required levels are then
    // replaced before fillGrids and buildLinks use them to decide which rows are open.
    m_extra[std::size_t(m_index)] = btnExtraRoom->isChecked();
    PanelExtraRoom->setVisible(btnExtraRoom->isChecked());
    writeBack();
    showHeader();
    setExtraProfileLevels();
    fillGrids();
    buildLinks();
    focusPage();
}

// Gives the room's scales the required levels of the profile now in force, that of the extra level
// or of the room's own, so switching back restores the latter. The caller must have checked that
// there is a room and that m_index lies within m_extra. Without a profile the levels stay as they
// are.
void TfrSampleResult::setExtraProfileLevels()
{
    TSampleLevel *room = current();
    TQualityProfile *profile = profileOf(m_extra[std::size_t(m_index)] ? room->GetExtraLevel() : room->GetLevel());
    if (!profile)
        return;
    const struct {
        R::TSurface Surface;
        std::int32_t Dust, Spot;
    } levels[] = {{R::sfEquipment, profile->GetEquipmentDustLevel(), profile->GetEquipmentSpotLevel()},
                  {R::sfWall, profile->GetWallDustLevel(), profile->GetWallSpotLevel()},
                  {R::sfFloor, profile->GetFloorDustLevel(), profile->GetFloorSpotLevel()},
                  {R::sfLoft, profile->GetLoftDustLevel(), profile->GetLoftSpotLevel()}};
    for (const auto &l : levels) {
        TSampleScale *scale = room->GetScale(l.Surface);
        if (scale->GetEmptyInstance())
            continue;
        // The dust level becomes the value that instaRowRequired tests, so a negative one in the
        // profile closes the row for that surface.
        scale->SetRequiredGreesLevel(l.Dust);
        scale->SetRequiredBigSpotsLevel(l.Spot);
    }
}

// --- Additional requirements ------------------------------------------------------------------------

namespace {

// Data kept in column 0 of each row: the object as a pointer, and whether it is an answer or still
// a question. The second must be read before the pointer is cast to either class.
enum { RoleObject = Qt::UserRole, RoleIsAnswer };

QString inputTypeText(TAddReqQuestionType Type)
{
    switch (Type) {
    case TAddReqQuestionType::arqXtoY:
        return ResourceString("Min/Max");
    case TAddReqQuestionType::arqCheckmarks:
        return ResourceString("Checkmark(s)");
    case TAddReqQuestionType::arqSelection:
        return ResourceString("Selection");
    case TAddReqQuestionType::arqPercentage:
        return ResourceString("Value");
    // A yes/no question has no caption of its own, and its cell in the list stays empty.
    case TAddReqQuestionType::arqYesNo:
        break;
    }
    return QString();
}

QString impactText(TAddReqImpactType Type)
{
    switch (Type) {
    case TAddReqImpactType::ariNone:
        return ResourceString("No impact");
    case TAddReqImpactType::ariReject:
        return ResourceString("Reject");
    case TAddReqImpactType::ariWarning:
        return ResourceString("Warning");
    }
    return QString();
}

// Gives the index into requirementImage's table. An entered answer is green (1) if accepted; if
// not, it is yellow (4) where the impact is just a warning and red (2) otherwise. Awaiting gives
// 3, and no result gives 5.
int answerImage(TAdditionalRequirementInspection *Answer)
{
    switch (Answer->GetResultStatus()) {
    case TAddReqResultStatus::arrsEntered:
    case TAddReqResultStatus::arrsEnteredAfterAwaiting:
        return Answer->GetAccepted() ? 1 : Answer->GetImpactType() == TAddReqImpactType::ariWarning ? 4 : 2;
    case TAddReqResultStatus::arrsAwaiting:
        return 3;
    case TAddReqResultStatus::arrsNone:
        break;
    }
    return 5;
}

// A template because questions and answers are separate classes that offer the same getters. The
// row holds a bare pointer and doesn't own the object, so the list has to be rebuilt after an
// object is deleted.
template <typename T> void addRow(QTreeWidget *List, T *Object, bool IsAnswer, int Image)
{
    auto *row = new QTreeWidgetItem(List, {Object->GetUserID(), Object->GetText(), inputTypeText(Object->GetQuestionType()),
                                           impactText(Object->GetImpactType())});
    // Converted to TBaseObject before it becomes a void pointer, as a void pointer may only be
    // cast back to the type it came from. Readers go to TBaseObject first and from there to the
    // class itself.
    row->setData(0, RoleObject, QVariant::fromValue(static_cast<void *>(static_cast<TBaseObject *>(Object))));
    row->setData(0, RoleIsAnswer, IsAnswer);
    row->setIcon(0, requirementImage(Image));
}

} // namespace

void TfrSampleResult::rebuildRequirementList()
{
    // Deletes all rows, so a row pointer fetched earlier must not be used after this call.
    lvAdditionalRequirementList->clear();
    TSampleLevel *room = current();
    if (!room)
        return;
    TAdditionalRequirementInspectionList *answers = room->GetAddReqInspectionList();
    std::vector<TBaseObject *> shown;
    TCustomer *customer = m_inspection ? m_inspection->Customer() : nullptr;
    TBasisSet *set = customer ? customer->GetBasisSet() : nullptr;
    if (TAdditionalRequirementList *questions = set ? set->GetAdditionalRequirementList() : nullptr)
        for (int i = 0; i < questions->GetCount(); ++i) {
            TAdditionalRequirement *question = questions->GetItems(i);
            // Questions and answers are matched by user ID. With questions A1 and A2 and answers
            // A2 and B7, A1 is listed as a question, A2 as its answer, and B7 is added by the loop
            // further down.
            auto *answer = static_cast<TAdditionalRequirementInspection *>(answers->GetItemByID(question->GetUserID()));
            if (answer) {
                addRow(lvAdditionalRequirementList, answer, true, answerImage(answer));
                shown.push_back(answer);
            } else {
                addRow(lvAdditionalRequirementList, question, false, 0);
            }
        }
    // Adds the answers that no question in the basis set led to, so that they can still be seen,
    // edited and deleted.
    for (int i = 0; i < answers->GetCount(); ++i) {
        TAdditionalRequirementInspection *answer = answers->GetItems(i);
        if (std::find(shown.begin(), shown.end(), answer) == shown.end())
            addRow(lvAdditionalRequirementList, answer, true, answerImage(answer));
    }
    // The rows are new and nothing is selected, so the buttons are brought into line at once.
    requirementSelectionChanged();
}

void TfrSampleResult::requirementSelectionChanged()
{
    // Both buttons start disabled, and every early return leaves them so.
    btnEnterResult->setEnabled(false);
    btnDelete->setEnabled(false);
    QTreeWidgetItem *row = lvAdditionalRequirementList->currentItem();
    // The current row can be unselected, for example after a Ctrl+click on it; the buttons then
    // stay off.
    if (!row || !row->isSelected())
        return;
    // An answer can be edited or deleted. A question can only be answered, so Delete stays
    // disabled for it.
    if (row->data(0, RoleIsAnswer).toBool()) {
        btnDelete->setEnabled(true);
        btnEnterResult->setText(ResourceString("Edit input"));
    } else {
        btnEnterResult->setText(ResourceString("Enter result"));
    }
    btnEnterResult->setEnabled(true);
}

void TfrSampleResult::btnEnterResultClick()
{
    QTreeWidgetItem *row = lvAdditionalRequirementList->currentItem();
    TSampleLevel *room = current();
    if (!row || !room)
        return;
    // Both values are taken from the row before the dialog opens, and the row itself isn't needed
    // again.
    auto *object = static_cast<TBaseObject *>(row->data(0, RoleObject).value<void *>());
    const bool isAnswer = row->data(0, RoleIsAnswer).toBool();
    TFrEnterAdditionalRequirementResult dialog(this);
    if (isAnswer)
        dialog.SetRequirementInspection(static_cast<TAdditionalRequirementInspection *>(object));
    else
        dialog.SetRequirement(static_cast<TAdditionalRequirement *>(object));
    if (dialog.exec() == QDialog::Accepted) {
        TAdditionalRequirementInspection *target = dialog.RequirementInspection();
        // The answer to a question is created only after the dialog has been accepted, so
        // cancelling leaves no empty record behind. Copying the question's user ID is what lets
        // rebuildRequirementList find this answer in place of the question next time.
        if (!dialog.IsRequirementInspection()) {
            auto *question = static_cast<TAdditionalRequirement *>(object);
            target = static_cast<TAdditionalRequirementInspection *>(room->GetAddReqInspectionList()->Add());
            target->CopyAttrFromAddReq(question);
            target->SetUserID(question->GetUserID());
            target->SetText(question->GetText());
        }
        target->SetResultValue(dialog.ResultValue());
        target->SetSampleLotNo(dialog.edSampleLotNo->text());
        // A result still being waited for is marked as awaiting; otherwise EnteredResult is called
        // on the answer.
        if (dialog.cbAwaitResult->isChecked())
            target->SetResultStatus(TAddReqResultStatus::arrsAwaiting);
        else
            target->EnteredResult();
    }
    rebuildRequirementList();
}

void TfrSampleResult::btnDeleteClick()
{
    QTreeWidgetItem *row = lvAdditionalRequirementList->currentItem();
    // Cancel is the only way out besides OK, and it leaves the list as it was. Only the current
    // row is dealt with, even when several are selected.
    if (!row || MessageDlg(ResourceString("Delete?"), TMsgDlgType::mtConfirmation,
                           {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}) != TModalResult::mrOk)
        return;
    // A question belongs to the customer's basis set and is not deleted from here; only answers
    // are.
    if (row->data(0, RoleIsAnswer).toBool())
        static_cast<TBaseObject *>(row->data(0, RoleObject).value<void *>())->Delete();
    rebuildRequirementList();
}

void TfrSampleResult::mnuDeleteallemanualinputonthisroomClick()
{
    TSampleLevel *room = current();
    if (!room || MessageDlg(ResourceString("Delete all registered additional requirements on this level?"),
                            TMsgDlgType::mtConfirmation,
                            {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}) != TModalResult::mrOk)
        return;
    TAdditionalRequirementInspectionList *answers = room->GetAddReqInspectionList();
    // Counts down so that the remaining indexes stay valid if deleting an answer takes it out of
    // the list.
    for (int i = answers->GetCount() - 1; i >= 0; --i)
        answers->GetItems(i)->Delete();
    rebuildRequirementList();
}

// --- Keys ---------------------------------------------------------------------------------------------

bool TfrSampleResult::formKey(QKeyEvent *Key)
{
    // Returns true when the key has been used up, which keeps it from the control with the focus.
    // Tab and Right go forward; Left and Shift+Tab go back, the latter reported by Qt as
    // Key_Backtab.
    if (Key->key() == Qt::Key_F1) {
        btnHelpClick();
        return true;
    }
    const bool shift = Key->modifiers() & Qt::ShiftModifier;
    bool forward = false;
    if (Key->key() == Qt::Key_Right || (Key->key() == Qt::Key_Tab && !shift))
        forward = true;
    else if (Key->key() == Qt::Key_Left || Key->key() == Qt::Key_Backtab || (Key->key() == Qt::Key_Tab && shift))
        forward = false;
    else
        return false;
    if (Notebook1->currentIndex() == pgInsta)
        moveInsta(forward);
    else if (Notebook1->currentIndex() == pgHygiene)
        moveHygiene(forward);
    // Also reached on the pages without a grid: there the key moves nothing and is still kept from
    // the focused control.
    return true;
}

bool TfrSampleResult::eventFilter(QObject *Watched, QEvent *Event)
{
    // The filter sees the events of every object in the application. The type test has to come
    // before the cast, and comparing the window limits the keys to this form, so the result dialog
    // and message boxes keep theirs.
    if (Event->type() == QEvent::KeyPress && Watched->isWidgetType() && isVisible() &&
        static_cast<QWidget *>(Watched)->window() == this) {
        if (formKey(static_cast<QKeyEvent *>(Event)))
            return true;
    }
    if (Watched == paHeaderBase && Event->type() == QEvent::MouseButtonDblClick)
        paHeaderBaseDblClick();
    // Whichever memo is left passes its text to the other three, so all pages show the same
    // comment and writeBack can read the first one. The event itself is passed on, as the memo
    // needs it too.
    if (Event->type() == QEvent::FocusOut)
        for (QPlainTextEdit *memo : meComment)
            if (Watched == memo)
                for (QPlainTextEdit *other : meComment)
                    if (other != memo)
                        other->setPlainText(memo->toPlainText());
    return TDialogMainBase::eventFilter(Watched, Event);
}

} // namespace kv::quality
