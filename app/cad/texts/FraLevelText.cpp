/*
 * Builds an editor for a set of room texts: pages of type buttons on the left, and name, font,
 * position and a drawing panel on the right. Choosing a type button arms it, and a click on the
 * panel then turns button, period combo and point into a new text in the bound set. Each button
 * carries the type for the actual period as a property, and the selected period is turned into an
 * offset that is added to it. The same arithmetic drives both the tool tips and the inserted type,
 * so the two have to change together. A set is bound with LoadRoomTextSet; without one the panel
 * is disabled and no text is added.
 */
#include "app/cad/texts/FraLevelText.h"

#include "app/shell/bases/ProblemDomain.h"
#include "domain/vocabulary/ParameterTypes.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

namespace {

using T = TCAD_TextRefType;

// How a button's type follows the period choices of its page.
enum class TButtonKind { Plain, Floor, Program, Prioritized, Joint, Days, Time, Cost };

// One button as listed in pages(). Type is the type inserted for the actual period; for the other
// periods insertType derives the type from it according to Kind.
struct TButtonDef {
    const char *Caption;
    T Type;
    TButtonKind Kind = TButtonKind::Plain;
    const char *Hint = nullptr;  // a hint of its own that the periods never relabel
    const char *Group = nullptr; // a row of its own begins with this caption
};

// The position of a page in the list is its page number, which is compared with the pg constants,
// so the order of the list must match them.
struct TPageDef {
    const char *Title;
    std::vector<TButtonDef> Buttons;
};

TButtonDef floorButton(const char *Caption, T Type) { return {Caption, Type, TButtonKind::Floor}; }

const std::vector<TPageDef> &pages()
{
    // Built once, on first use. The captions stay untranslated here and go through ResourceString
    // when buildPages makes the widgets. The period offsets assume that the types of one period
    // lie side by side in the enum, so a new period-dependent button needs a look at those offsets
    // too.
    static const std::vector<TPageDef> list = {
        {KV_TR_NOOP("Room Info"),
         {{KV_TR_NOOP("Index"), T::trIndex}, {KV_TR_NOOP("Name"), T::trName}, {KV_TR_NOOP("Short name"), T::trShortName}, {KV_TR_NOOP("Door no"), T::trNumber},
          {KV_TR_NOOP("Floor type id"), T::trFloorTypeID}, {KV_TR_NOOP("Floor type name"), T::trFloorTypeName},
          {KV_TR_NOOP("Service id"), T::trServiceProfileID}, {KV_TR_NOOP("Service name"), T::trServiceProfileName},
          {KV_TR_NOOP("Quality id"), T::trQualityProfileID}, {KV_TR_NOOP("Quality name"), T::trQualityProfileName},
          {KV_TR_NOOP("Identification"), T::trIdentification}, {KV_TR_NOOP("Hygiene level"), T::trHygieneLevel}}},
        {KV_TR_NOOP("Room Size"),
         {{KV_TR_NOOP("Area brutto"), T::trAreaBrutto}, {KV_TR_NOOP("Area netto"), T::trAreaNetto}, {KV_TR_NOOP("Area total"), T::trAreaTotalNetto},
          {KV_TR_NOOP("Circumference"), T::trCircumference}, {KV_TR_NOOP("Height"), T::trHeight}, {KV_TR_NOOP("Volume"), T::trVolume},
          {KV_TR_NOOP("Wall Percentage"), T::trWallPercentage}, {KV_TR_NOOP("Window Percentage"), T::trWindowPercentage},
          {KV_TR_NOOP("Wall Space"), T::trWallSpace}}},
        {KV_TR_NOOP("Floor methods"),
         {floorButton(KV_TR_NOOP("Nm-1 ID"), T::trFlMethNorm1ActualPeriodID), floorButton(KV_TR_NOOP("Nm-1 Name"), T::trFlMethNorm1ActualPeriodName),
          floorButton(KV_TR_NOOP("Nm-2 ID"), T::trFlMethNorm2ActualPeriodID), floorButton(KV_TR_NOOP("Nm-2 Name"), T::trFlMethNorm2ActualPeriodName),
          floorButton(KV_TR_NOOP("Th-1 ID"), T::trFlMethThor1ActualPeriodID), floorButton(KV_TR_NOOP("Th-1 Name"), T::trFlMethThor1ActualPeriodName),
          floorButton(KV_TR_NOOP("Th-2 ID"), T::trFlMethThor2ActualPeriodID), floorButton(KV_TR_NOOP("Th-2 Name"), T::trFlMethThor2ActualPeriodName),
          floorButton(KV_TR_NOOP("Trim-1 ID"), T::trFlMethTrim1ActualPeriodID),
          floorButton(KV_TR_NOOP("Trim-1 Name"), T::trFlMethTrim1ActualPeriodName),
          floorButton(KV_TR_NOOP("Trim-2 ID"), T::trFlMethTrim2ActualPeriodID),
          floorButton(KV_TR_NOOP("Trim-2 Name"), T::trFlMethTrim2ActualPeriodName)}},
        {KV_TR_NOOP("Program code"),
         {{KV_TR_NOOP("Program code"), T::trProgramActualPeriodCode, TButtonKind::Program},
          {KV_TR_NOOP("Id"), T::trProgramActualPeriodID, TButtonKind::Program},
          {KV_TR_NOOP("Name"), T::trProgramActualPeriodName, TButtonKind::Program},
          {KV_TR_NOOP("Alternativ Id"), T::trAltProgramActualPeriodID, TButtonKind::Program},
          {KV_TR_NOOP("Alternativ name"), T::trAltProgramActualPeriodName, TButtonKind::Program},
          {KV_TR_NOOP("Joint pgm.code"), T::trPgmJoint, TButtonKind::Joint},
          {KV_TR_NOOP("Alt. or pgm."), T::trPgmPrioritizedActualPeriod, TButtonKind::Prioritized},
          {KV_TR_NOOP("Cleaning Days"), T::trProgramActualPeriodCodeCleaningDays, TButtonKind::Days},
          {KV_TR_NOOP("Tho. Floor Days"), T::trProgramActualPeriodCodeThoroughFloor, TButtonKind::Days, KV_TR_NOOP("Thorough Floor Days")},
          {KV_TR_NOOP("Tho. Inv. Days"), T::trProgramActualPeriodCodeThoroughInventory, TButtonKind::Days,
           KV_TR_NOOP("Thorough Inventory Days")}}},
        {KV_TR_NOOP("Frequencies"),
         {{KV_TR_NOOP("Floor id"), T::trFreqFloorID}, {KV_TR_NOOP("Floor name"), T::trFreqFloorName},
          {KV_TR_NOOP("Inventory id"), T::trFreqInventoryID}, {KV_TR_NOOP("Inventory name"), T::trFreqInventoryName},
          {KV_TR_NOOP("Wall id"), T::trFreqWallsID}, {KV_TR_NOOP("Wall name"), T::trFreqWallsName}, {KV_TR_NOOP("Ceiling id"), T::trFreqCeilingID},
          {KV_TR_NOOP("Ceiling name"), T::trFreqCeilingName}, {KV_TR_NOOP("Supp time id"), T::trFreqSupplTimeID},
          {KV_TR_NOOP("Supp time name"), T::trFreqSupplTimeName}, {KV_TR_NOOP("Window id"), T::trFreqWindowsID},
          {KV_TR_NOOP("Window name"), T::trFreqWindowsName}, {KV_TR_NOOP("Outdoor id"), T::trFreqOutdoorID},
          {KV_TR_NOOP("Outdoor name"), T::trFreqOutdoorName}}},
        {KV_TR_NOOP("Aver daily time"),
         {{KV_TR_NOOP("Time, basis"), T::trAvgDailyTimeBasisActualPeriod, TButtonKind::Time},
          {KV_TR_NOOP("Time, trim"), T::trAvgDailyTimeTrimActualPeriod, TButtonKind::Time},
          {KV_TR_NOOP("Time, total"), T::trAvgDailyTimeTotalActualPeriod, TButtonKind::Time},
          {KV_TR_NOOP("Cost, basis"), T::trAvgDailyCostBasisActivePeriod, TButtonKind::Cost},
          {KV_TR_NOOP("Cost, trim"), T::trAvgDailyCostTrimActivePeriod, TButtonKind::Cost},
          {KV_TR_NOOP("Cost, total"), T::trAvgDailyCostTotalActivePeriod, TButtonKind::Cost}}},
        // The stored sets hold trNote for the comment and trComment for the notes.
        {KV_TR_NOOP("Comments & Notes"),
         {{KV_TR_NOOP("Free Text"), T::trFreeTxt}, {KV_TR_NOOP("Instructions"), T::trInstructionList}, {KV_TR_NOOP("Comment"), T::trComment},
          {KV_TR_NOOP("Notes"), T::trNote}}},
        {KV_TR_NOOP("Department"),
         {{KV_TR_NOOP("ID"), T::trDepartment1ID, TButtonKind::Plain, nullptr, KV_TR_NOOP("Department A")}, {KV_TR_NOOP("Name"), T::trDepartment1Name},
          {KV_TR_NOOP("ID"), T::trDepartment2ID, TButtonKind::Plain, nullptr, KV_TR_NOOP("Department B")}, {KV_TR_NOOP("Name"), T::trDepartment2Name},
          {KV_TR_NOOP("ID"), T::trDepartment3ID, TButtonKind::Plain, nullptr, KV_TR_NOOP("Department C")}, {KV_TR_NOOP("Name"), T::trDepartment3Name},
          {KV_TR_NOOP("ID"), T::trDepartmentDID, TButtonKind::Plain, nullptr, KV_TR_NOOP("Department D")}, {KV_TR_NOOP("Name"), T::trDepartmentDName},
          {KV_TR_NOOP("ID"), T::trDepartmentEID, TButtonKind::Plain, nullptr, KV_TR_NOOP("Department E")}, {KV_TR_NOOP("Name"), T::trDepartmentEName},
          {KV_TR_NOOP("ID"), T::trDepartmentFID, TButtonKind::Plain, nullptr, KV_TR_NOOP("Department F")}, {KV_TR_NOOP("Name"), T::trDepartmentFName},
          {KV_TR_NOOP("ID"), T::trDepartmentGID, TButtonKind::Plain, nullptr, KV_TR_NOOP("Department G")}, {KV_TR_NOOP("Name"), T::trDepartmentGName},
          {KV_TR_NOOP("ID"), T::trDepartmentHID, TButtonKind::Plain, nullptr, KV_TR_NOOP("Department H")}, {KV_TR_NOOP("Name"), T::trDepartmentHName},
          {KV_TR_NOOP("ID"), T::trDepartmentIID, TButtonKind::Plain, nullptr, KV_TR_NOOP("Department I")}, {KV_TR_NOOP("Name"), T::trDepartmentIName},
          {KV_TR_NOOP("ID"), T::trDepartmentJID, TButtonKind::Plain, nullptr, KV_TR_NOOP("Department J")}, {KV_TR_NOOP("Name"), T::trDepartmentJName}}},
        {KV_TR_NOOP("ISO Texts"),
         {{KV_TR_NOOP("ISO Text 1"), T::trISOString1}, {KV_TR_NOOP("ISO Text 2"), T::trISOString2}, {KV_TR_NOOP("ISO Text 3"), T::trISOString3},
          {KV_TR_NOOP("ISO Text 4"), T::trISOString4}, {KV_TR_NOOP("ISO Text 5"), T::trISOString5}, {KV_TR_NOOP("ISO Text 6"), T::trISOString6}}},
        {KV_TR_NOOP("Work Plans"),
         {{KV_TR_NOOP("Jobplan ID"), T::trJobPlanID}, {KV_TR_NOOP("Assistant ID"), T::trAssistantID}, {KV_TR_NOOP("Assistant Name"), T::trAssistantName},
          {KV_TR_NOOP("Leader ID"), T::trLeaderID}, {KV_TR_NOOP("Leader Name"), T::trLeaderName}, {KV_TR_NOOP("Inspector ID"), T::trInspectorID},
          {KV_TR_NOOP("Inspector Name"), T::trInspectorName}, {KV_TR_NOOP("Weekplanning"), T::trWeekplanning},
          {KV_TR_NOOP("Trim rounds"), T::trTrimRounds}}},
    };
    return list;
}

// The names of the dynamic properties that buildPages sets on each type button. They are the link
// from a button back to its definition, read by tagOf, kindOf and TypeButton.
const char *KindProperty = "textKind";
const char *TagProperty = "textTag";
const char *PageProperty = "textPage";

int tagOf(const QAbstractButton *B) { return B->property(TagProperty).toInt(); }
TButtonKind kindOf(const QAbstractButton *B) { return TButtonKind(B->property(KindProperty).toInt()); }

// Gives an empty string for a number outside the enum, so a computed type can be passed without a
// check of its own.
QString typeHint(int Type)
{
    return Type >= 0 && Type < EnumCount<TCAD_TextRefType> ? TextRefTypeToStr(TCAD_TextRefType(Type)) : QString();
}

// Tabs on the left with their titles written across, in the button-face colour; the column below
// the last tab grey.
class TLeftTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    // At least the designed 75 pixels, wider where a title needs it.
    QSize tabSizeHint(int Index) const override
    {
        // Measured in bold because the current tab is painted bold; the width then holds when the
        // selection moves. The 14 extra pixels cover the margins used in painting, at most 7 + 2.
        // A title 50 wide gives 64 and so 75, one 90 wide gives 104.
        QFont bold = font();
        bold.setBold(true);
        return {std::max(75, QFontMetrics(bold).horizontalAdvance(tabText(Index)) + 14), 20};
    }
    // Paints the whole bar itself rather than through the style, which would turn the titles of
    // tabs on the left on their side.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: a last tab covering
        // rows 40 to 59 gives 60. With no tabs the grey starts at 0 and fills the bar.
        const int bottom = count() > 0 ? tabRect(count() - 1).bottom() + 1 : 0;
        painter.fillRect(QRect(0, bottom, width(), height() - bottom), Qt::gray);
        for (int i = 0; i < count(); ++i) {
            const QRect r = tabRect(i);
            painter.fillRect(r, palette().color(QPalette::Button));
            painter.setPen(palette().color(QPalette::Mid));
            // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so
            // both are reduced to keep the line inside the tab.
            painter.drawRect(r.adjusted(0, 0, -1, -1));
            painter.setPen(palette().color(QPalette::ButtonText));
            QFont f = font();
            f.setBold(i == currentIndex());
            painter.setFont(f);
            // The current title stands three pixels further left than the others, besides being
            // bold.
            const int indent = i == currentIndex() ? 4 : 7;
            painter.drawText(r.adjusted(indent, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, tabText(i));
        }
    }
};

// A class of its own is needed because QTabWidget::setTabBar is protected.
class TLeftTabWidget : public QTabWidget {
public:
    explicit TLeftTabWidget(QWidget *Parent) : QTabWidget(Parent)
    {
        // The tab bar must be replaced before the first page is added, which the constructor
        // guarantees.
        setTabBar(new TLeftTabBar(this));
        setTabPosition(QTabWidget::West);
    }
};

} // namespace

// The order of construction matters: the period combos exist before buildPages places them, and
// the signals are connected after the pages and combos are filled, so no handler runs on a
// half-built frame. The calls at the end then set the state the handlers would have set. Domain
// may be null, which leaves the font list empty.
TFrameLevelText::TFrameLevelText(TProblemDomain *Domain, QWidget *Parent) : QFrame(Parent), m_domain(Domain)
{
    setObjectName(QStringLiteral("FrameLevelText"));
    auto *outer = new QHBoxLayout(this);

    // Left: the type pages with the None button above them.
    auto *left = new QVBoxLayout;
    ButtonClear = new QToolButton(this);
    ButtonClear->setText(QStringLiteral("    ") + ResourceString("None"));
    ButtonClear->setToolTip(ResourceString("[None]"));
    ButtonClear->setCheckable(true);
    // Checked means that no type is armed, which agrees with m_currentTypeButton being null.
    // clearTypeButton and typeButtonClicked keep the two in step.
    ButtonClear->setChecked(true);
    ButtonClear->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ButtonClear->setMinimumWidth(160);
    connect(ButtonClear, &QToolButton::clicked, this, [this] { clearTypeButton(); });
    left->addWidget(ButtonClear);
    PageControlText = new TLeftTabWidget(this);
    left->addWidget(PageControlText, 1);
    outer->addLayout(left);

    ComboBoxPeriod = new QComboBox(this);
    // The order of the entries is part of the logic: PeriodCode computes the code from the index.
    for (const char *item : {KV_TR_NOOP("Actual period"), KV_TR_NOOP("Period 1"), KV_TR_NOOP("Period 2"), KV_TR_NOOP("Period 3")})
        ComboBoxPeriod->addItem(ResourceString(item));
    cbPeriodSelectionTimeCost = new QComboBox(this);
    // The entries stand in the order of the codes table in TimeCostCode; an entry added or moved
    // here must be added or moved there.
    for (const char *item : {KV_TR_NOOP("Actual period"), KV_TR_NOOP("Period 1"), KV_TR_NOOP("Period 2"), KV_TR_NOOP("Period 3"), KV_TR_NOOP("Periodic 1"), KV_TR_NOOP("Periodic 2"),
                             KV_TR_NOOP("Spring cleaning")})
        cbPeriodSelectionTimeCost->addItem(ResourceString(item));
    buildPages();

    // Right: name, font, position and the commands over the panel.
    auto *right = new QVBoxLayout;
    auto *top = new QGridLayout;
    top->addWidget(new QLabel(ResourceString("Name"), this), 0, 0);
    edtName = new QLineEdit(this);
    top->addWidget(edtName, 0, 1, 1, 3);
    top->addWidget(new QLabel(ResourceString("Font"), this), 1, 0);
    ComboBoxFont = new QComboBox(this);
    top->addWidget(ComboBoxFont, 1, 1, 1, 3);
    top->addWidget(new QLabel(QStringLiteral("X:"), this), 2, 0);
    LabelX = new QLabel(this);
    LabelX->setMinimumWidth(50);
    top->addWidget(LabelX, 2, 1);
    top->addWidget(new QLabel(QStringLiteral("Y:"), this), 2, 2);
    LabelY = new QLabel(this);
    LabelY->setMinimumWidth(50);
    top->addWidget(LabelY, 2, 3);
    right->addLayout(top);

    ActionDelete = new QAction(ResourceString("Delete"), this);
    ActionDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    // The Delete key acts while the focus is in this frame or one of its children, not in the
    // whole window. For that the action must belong to the frame itself, which
    // addAction(ActionDelete) below sees to.
    ActionDelete->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ActionFront = new QAction(ResourceString("Bring to Front"), this);
    ActionBack = new QAction(ResourceString("Send to Back"), this);
    ActionAlignLeft = new QAction(ResourceString("Align left"), this);
    ActionAlignRight = new QAction(ResourceString("Align right"), this);
    ActionSnapToGrid = new QAction(ResourceString("Snap to grid"), this);
    ActionSnapToGrid->setCheckable(true);
    ActionShowGrid = new QAction(ResourceString("Show grid"), this);
    ActionShowGrid->setCheckable(true);
    const std::array<int, 5> sizes{8, 12, 15, 20, 25};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        ActionGridSize[i] = new QAction(ResourceString("Grid size %1").arg(sizes[i]), this);
        // The size travels in the action's data, where ActionGridSizeExecute reads it, so the menu
        // text can be translated freely.
        ActionGridSize[i]->setData(sizes[i]);
        ActionGridSize[i]->setCheckable(true);
        connect(ActionGridSize[i], &QAction::triggered, this, [this, i] { ActionGridSizeExecute(ActionGridSize[i]); });
    }
    addAction(ActionDelete);

    auto *commands = new QHBoxLayout;
    btnDelete = new QToolButton(this);
    btnDelete->setDefaultAction(ActionDelete);
    ButtonAlignLeft = new QToolButton(this);
    ButtonAlignLeft->setDefaultAction(ActionAlignLeft);
    ButtonAlignRight = new QToolButton(this);
    ButtonAlignRight->setDefaultAction(ActionAlignRight);
    for (QToolButton *b : {btnDelete, ButtonAlignLeft, ButtonAlignRight})
        commands->addWidget(b);
    commands->addStretch();
    right->addLayout(commands);

    TextLevelPanel = new TTextLevelPanel(this);
    TextLevelPanel->setMinimumSize(400, 300);
    TextLevelPanel->setBackgroundRole(QPalette::Base);
    // The starting size is not among the five offered in the menu, so no grid size entry is
    // checked until one is chosen.
    TextLevelPanel->SetGridSize(10);
    right->addWidget(TextLevelPanel, 1);
    outer->addLayout(right, 1);

    PopupMenuItems = new QMenu(this);
    PopupMenuItems->addAction(ActionBack);
    PopupMenuItems->addAction(ActionFront);
    PopupMenuItems->addSeparator();
    PopupMenuItems->addAction(ActionSnapToGrid);
    PopupMenuItems->addAction(ActionShowGrid);
    PopupMenuItems->addSeparator();
    for (QAction *a : ActionGridSize)
        PopupMenuItems->addAction(a);
    // Without this policy the panel would not emit customContextMenuRequested. The signal gives
    // the point in panel coordinates, hence the mapping to global ones for the popup.
    TextLevelPanel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TextLevelPanel, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &At) { PopupMenuItems->popup(TextLevelPanel->mapToGlobal(At)); });

    connect(ActionDelete, &QAction::triggered, this, [this] {
        TextLevelPanel->GetTextList()->DeleteSelected();
        // Deleting may leave no current text, so the commands that need one are enabled or
        // disabled again.
        ActionUpdate();
    });
    connect(ActionFront, &QAction::triggered, this, [this] {
        if (TTextObject *current = TextLevelPanel->GetTextList()->GetCurrent())
            current->raise();
    });
    connect(ActionBack, &QAction::triggered, this, [this] {
        if (TTextObject *current = TextLevelPanel->GetTextList()->GetCurrent())
            current->lower();
    });
    connect(ActionAlignLeft, &QAction::triggered, this, [this] { TextLevelPanel->AlignSelectedLeft(); });
    connect(ActionAlignRight, &QAction::triggered, this, [this] { TextLevelPanel->AlignSelectedRight(); });
    connect(ActionSnapToGrid, &QAction::triggered, this,
            [this](bool Checked) { TextLevelPanel->SetSnapToGrid(Checked); });
    connect(ActionShowGrid, &QAction::triggered, this, [this](bool Checked) { TextLevelPanel->SetShowGrid(Checked); });

    // textEdited is raised by typing but not by setText, so loading a set neither writes the name
    // back nor emits nameChanged.
    connect(edtName, &QLineEdit::textEdited, this, [this](const QString &Text) {
        if (m_roomTextSet)
            m_roomTextSet->SetText(Text);
        emit nameChanged();
    });
    // activated is raised by the user's choice and not by setCurrentIndex. Thus selectItem can
    // show the font of a text without writing it into the selected texts.
    connect(ComboBoxFont, &QComboBox::activated, this, [this](int Index) {
        auto *font = static_cast<TSystemFont *>(ComboBoxFont->itemData(Index).value<void *>());
        TextLevelPanel->GetTextList()->SetFontOfSelected(font);
    });
    TextLevelPanel->OnItemMove = [this](int X, int Y) {
        // The labels show four times the panel's coordinates: a text at X 25 reads 100.
        LabelX->setText(QString::number(4 * X));
        LabelY->setText(QString::number(4 * Y));
    };
    // Item may be null; selectItem then looks up a null font.
    TextLevelPanel->OnSelectItem = [this](TTextObject *Item) {
        selectItem(Item);
        ActionUpdate();
    };
    TextLevelPanel->OnClick = [this](const QPoint &Point) { drawClick(Point); };
    connect(ComboBoxPeriod, &QComboBox::currentIndexChanged, this, [this] { periodChanged(); });
    connect(cbPeriodSelectionTimeCost, &QComboBox::currentIndexChanged, this, [this] { timeCostChanged(); });
    connect(PageControlText, &QTabWidget::currentChanged, this, [this](int Index) { pageChanged(Index); });

    // The combos were filled before their signals were connected, so the first tool tips and
    // enabled states are set by hand here.
    FillFontList();
    periodChanged();
    timeCostChanged();
    ActionUpdate();
}

// This body runs before the base class destroys the child widgets, so the panel still exists. The
// set itself is not deleted here.
TFrameLevelText::~TFrameLevelText()
{
    // The texts write their positions while the set is still known.
    TextLevelPanel->ClearTexts();
}

// Makes one tab for each page definition and lays its buttons out two to a row. Must run once,
// after both period combos are created; it also fills m_typeButtons, which the period handlers go
// through.
void TFrameLevelText::buildPages()
{
    int pageIndex = 0;
    for (const TPageDef &page : pages()) {
        auto *host = new QWidget(PageControlText);
        auto *layout = new QGridLayout(host);
        int row = 0;
        if (pageIndex == pgFloorMethods || pageIndex == pgProgramCode) {
            // The period combo moves to whichever of these two pages is shown.
            auto *holder = new QWidget(host);
            // A widget has one parent at a time, so each of the two pages gets an empty holder
            // into which pageChanged moves the single combo. Index 0 is the floor methods page, 1
            // the program code page.
            new QVBoxLayout(holder);
            holder->layout()->setContentsMargins(0, 0, 0, 0);
            m_periodHost[pageIndex == pgFloorMethods ? 0 : 1] = holder;
            layout->addWidget(holder, row++, 0, 1, 2);
        } else if (pageIndex == pgAverDailyTime) {
            layout->addWidget(cbPeriodSelectionTimeCost, row++, 0, 1, 2);
        }
        int column = 0;
        int firstColumn = 0;
        for (const TButtonDef &def : page.Buttons) {
            if (def.Group) {
                // A group starts on a fresh row. After a full pair the row has already been
                // advanced and column is back at firstColumn, so it is advanced here only when the
                // previous group ended half way through a row.
                if (column != firstColumn)
                    ++row;
                // From the first group on, column 0 is kept for the captions and the buttons use
                // columns 1 and 2: "Department A" in 0, ID in 1, Name in 2, after which column
                // returns to 1 on the next row.
                firstColumn = 1;
                column = 1;
                layout->addWidget(new QLabel(ResourceString(def.Group), host), row, 0);
            }
            auto *button = new QToolButton(host);
            button->setText(ResourceString(def.Caption));
            button->setCheckable(true);
            button->setProperty(TagProperty, int(def.Type));
            button->setProperty(KindProperty, int(def.Kind));
            button->setProperty(PageProperty, pageIndex);
            // The tool tip is more than a hint: drawClick uses it as the text of the object it
            // inserts.
            button->setToolTip(def.Hint ? ResourceString(def.Hint) : typeHint(int(def.Type)));
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            // Both signals are needed: pressed comes before Qt toggles the checkable button and
            // clicked after it, and typeButtonClicked relies on what was noted at the press.
            connect(button, &QToolButton::pressed, this, [this, button] { typeButtonPressed(button); });
            connect(button, &QToolButton::clicked, this, [this, button] { typeButtonClicked(button); });
            m_typeButtons.push_back(button);
            layout->addWidget(button, row, column);
            if (++column == firstColumn + 2) {
                column = firstColumn;
                ++row;
            }
        }
        // An empty row below the buttons takes the spare height, which keeps the buttons together
        // at the top.
        layout->setRowStretch(row + 1, 1);
        PageControlText->addTab(host, ResourceString(page.Title));
        ++pageIndex;
    }
    // The combo starts on the floor methods page. This needs that page to be in the list, since
    // otherwise the holder would not have been created.
    m_periodHost[0]->layout()->addWidget(ComboBoxPeriod);
}

// Compares with the translated caption and returns the first match, or nullptr if there is none.
// Captions can repeat within a page: on the department page "ID" finds the button of Department A.
QToolButton *TFrameLevelText::TypeButton(int Page, const QString &Caption) const
{
    for (QToolButton *b : m_typeButtons)
        if (b->property(PageProperty).toInt() == Page && b->text() == Caption)
            return b;
    return nullptr;
}

// Refills the combo from the domain's list, sorted first so that the entries follow that order.
// Without a domain or a list the combo stays empty, and new texts then get a null font.
void TFrameLevelText::FillFontList()
{
    ComboBoxFont->clear();
    TSystemFontList *fonts = m_domain ? m_domain->GetSystemFontList() : nullptr;
    if (!fonts)
        return;
    fonts->SetSortType(1);
    for (int i = 0; i < fonts->GetCount(); ++i) {
        TSystemFont *font = fonts->GetItems(i);
        // The entry holds the bare font pointer as void*, and the readers cast it back to
        // TSystemFont. The combo does not own the font, so it must be refilled before a listed
        // font goes away.
        ComboBoxFont->addItem(font->GetText(), QVariant::fromValue(static_cast<void *>(font)));
    }
    if (ComboBoxFont->count() > 0)
        ComboBoxFont->setCurrentIndex(0);
}

void TFrameLevelText::LoadRoomTextSet(TDefaultRoomTexts *Set)
{
    // Must come before m_roomTextSet changes: the texts write their positions as they are cleared,
    // and they belong to the previous set.
    TextLevelPanel->ClearTexts();
    m_roomTextSet = Set;
    // Without a set there is nothing to add a text to: the panel takes no clicks.
    TextLevelPanel->setEnabled(Set != nullptr);
    if (!Set) {
        edtName->clear();
        edtName->setReadOnly(true);
        return;
    }
    edtName->setText(Set->GetText());
    // The standard set is recognised by its translated name and cannot be renamed; its texts can
    // still be edited.
    edtName->setReadOnly(Set->GetText() == ResourceString("[Standard]"));
    TRoomTextList *texts = Set->GetRoomTextList();
    for (int i = 0; i < texts->GetCount(); ++i)
        TextLevelPanel->AddRoomText(texts->GetItems(i));
    ActionUpdate();
}

// Adds a text to the bound set, shows it on the panel and selects it. Returns nullptr when no set
// is bound. Point is in panel coordinates and is stored as the margins.
TTextObject *TFrameLevelText::AddRoomTextAt(const QPoint &Point, TCAD_TextRefType Type, const QString &Text)
{
    if (!m_roomTextSet)
        return nullptr;
    auto *font = ComboBoxFont->currentIndex() >= 0
                     ? static_cast<TSystemFont *>(ComboBoxFont->currentData().value<void *>())
                     : nullptr;
    // The text is created by the set's own list and is completely filled in before the panel is
    // given it.
    auto *text = static_cast<TRoomText *>(m_roomTextSet->GetRoomTextList()->Add());
    text->BeginUpdate();
    text->SetOwner(m_roomTextSet);
    text->SetMarginX(Point.x());
    text->SetMarginY(Point.y());
    text->SetText(Text);
    text->SetTextType(Type);
    text->SetSystemFont(font);
    text->EndUpdate();
    TTextObject *object = TextLevelPanel->AddRoomText(text);
    TextLevelPanel->GetTextList()->SelectObject(object);
    return object;
}

// Distance from a floor method type of the actual period to that of the coded period. The page has
// twelve such types, so each period lies twelve further on: code 3, period 2, gives 24. Any other
// code, such as the -1 of the actual period, gives 0.
int TFrameLevelText::FloorPeriodOffset(int Code)
{
    switch (Code) {
    case 1: return 12;
    case 3: return 24;
    case 5: return 36;
    default: return 0;
    }
}

// As FloorPeriodOffset, but for the five program types: code 5, period 3, gives 15.
int TFrameLevelText::ProgramPeriodOffset(int Code)
{
    switch (Code) {
    case 1: return 5;
    case 3: return 10;
    case 5: return 15;
    default: return 0;
    }
}

// A single type per period, so the offset is the number of the period itself: 1, 2 or 3, and 0 for
// the actual one. ProgramDaysType uses it as that number.
int TFrameLevelText::PrioritizedPeriodOffset(int Code)
{
    switch (Code) {
    case 1: return 1;
    case 3: return 2;
    case 5: return 3;
    default: return 0;
    }
}

// With code 3 the offset is 3 * 2, so the result is Tag + 6; for the actual period it is Tag.
int TFrameLevelText::ProgramDaysType(int Tag, int Code)
{
    // The day texts of periods 1 to 3 follow the actual period's three, three apart per period.
    return Tag + 3 * PrioritizedPeriodOffset(Code);
}

namespace {

// The time and cost texts: the actual period's type three apart per period, then the types of
// their own for the periodic and spring-cleaning periods.
int averageTypeForPeriod(int Tag, int Code, int Periodic1)
{
    switch (Code) {
    case 0: return Tag;
    case 1: return Tag + 3;
    case 3: return Tag + 6;
    case 5: return Tag + 9;
    // Tag plays no part here: the three codes give Periodic1, Periodic1 + 1 and Periodic1 + 2,
    // whichever button was chosen.
    case 7: case 8: case 9: return Periodic1 + Code - 7;
    default: return 0;
    }
}

} // namespace

int TFrameLevelText::TimeTypeForPeriod(int Tag, int Code)
{
    return averageTypeForPeriod(Tag, Code, int(T::trAvgDailyTimePeriodic1));
}

int TFrameLevelText::CostTypeForPeriod(int Tag, int Code)
{
    return averageTypeForPeriod(Tag, Code, int(T::trAvgDailyCostPeriodic1));
}

// The indexes 0 to 3 give -1, 1, 3 and 5. The offset functions know 1, 3 and 5 and treat the rest
// as the actual period, including the -3 of a combo without a selection.
int TFrameLevelText::PeriodCode() const
{
    return 2 * ComboBoxPeriod->currentIndex() - 1;
}

int TFrameLevelText::TimeCostCode() const
{
    // Here the actual period is code 0, not -1 as in PeriodCode, so the codes of the two combos
    // must not be exchanged.
    static constexpr std::array<int, 7> codes{0, 1, 3, 5, 7, 8, 9};
    const int index = cbPeriodSelectionTimeCost->currentIndex();
    return index >= 0 && index < int(codes.size()) ? codes[std::size_t(index)] : 0;
}

// The type a click would insert for this button under the period now selected. Plain and Joint
// buttons do not depend on a period and give their tag. The result is a computed number, so the
// caller checks it against the enum before casting.
int TFrameLevelText::insertType(const QToolButton *Button) const
{
    const int tag = tagOf(Button);
    switch (kindOf(Button)) {
    case TButtonKind::Floor: return tag + FloorPeriodOffset(PeriodCode());
    case TButtonKind::Program: return tag + ProgramPeriodOffset(PeriodCode());
    case TButtonKind::Prioritized: return tag + PrioritizedPeriodOffset(PeriodCode());
    case TButtonKind::Days: return ProgramDaysType(tag, PeriodCode());
    case TButtonKind::Time: return TimeTypeForPeriod(tag, TimeCostCode());
    case TButtonKind::Cost: return CostTypeForPeriod(tag, TimeCostCode());
    default: return tag;
    }
}

void TFrameLevelText::typeButtonPressed(QToolButton *Button)
{
    // Noted before the click is handled, so that a second click on the armed button can be told
    // from a first one. By the time clicked arrives, Qt has already toggled the checked state.
    m_buttonWasDown = Button == m_currentTypeButton;
}

void TFrameLevelText::typeButtonClicked(QToolButton *Button)
{
    // The armed button was clicked again, which disarms it.
    if (m_buttonWasDown) {
        clearTypeButton();
        return;
    }
    ButtonClear->setChecked(false);
    if (m_currentTypeButton)
        m_currentTypeButton->setChecked(false);
    m_currentTypeButton = Button;
    // Set explicitly, so that the button shows as down whatever state the toggle left it in.
    Button->setChecked(true);
    // With Shift held at the click the button stays armed after an insertion, so several texts of
    // one type can be placed in a row.
    m_stickyTypeButton = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
}

// Returns to the state where no type is armed. It also works when none was, as when None is
// clicked while already down: the click unchecks it and the last line checks it again.
void TFrameLevelText::clearTypeButton()
{
    if (m_currentTypeButton)
        m_currentTypeButton->setChecked(false);
    m_currentTypeButton = nullptr;
    m_stickyTypeButton = false;
    ButtonClear->setChecked(true);
}

// With no type armed a click on the panel clears the selection; with one armed it inserts a text
// there.
void TFrameLevelText::drawClick(const QPoint &Point)
{
    if (!m_currentTypeButton) {
        TextLevelPanel->GetTextList()->DeselectAll();
        return;
    }
    if (!m_roomTextSet)
        return;
    const int type = insertType(m_currentTypeButton);
    if (type < 0 || type >= EnumCount<TCAD_TextRefType>)
        return;
    // The tool tip becomes the first text of the new object, so it has to show the selected period
    // by now; periodChanged and timeCostChanged see to that for the kinds they relabel.
    AddRoomTextAt(Point, TCAD_TextRefType(type), m_currentTypeButton->toolTip());
    if (!m_stickyTypeButton)
        clearTypeButton();
    ActionUpdate();
}

// Relabels the buttons that follow the period combo. Each hint is worked out from the tag, which
// stays that of the actual period, so repeated changes do not add up.
void TFrameLevelText::periodChanged()
{
    const int code = PeriodCode();
    for (QToolButton *b : m_typeButtons) {
        switch (kindOf(b)) {
        case TButtonKind::Floor: b->setToolTip(typeHint(tagOf(b) + FloorPeriodOffset(code))); break;
        case TButtonKind::Program: b->setToolTip(typeHint(tagOf(b) + ProgramPeriodOffset(code))); break;
        case TButtonKind::Prioritized: b->setToolTip(typeHint(tagOf(b) + PrioritizedPeriodOffset(code))); break;
        default: break;
        }
    }
}

void TFrameLevelText::timeCostChanged()
{
    const int code = TimeCostCode();
    for (QToolButton *b : m_typeButtons) {
        if (kindOf(b) == TButtonKind::Time) {
            b->setToolTip(typeHint(TimeTypeForPeriod(tagOf(b), code)));
            // The periodic and spring-cleaning periods have no trim and no total.
            if (tagOf(b) != int(T::trAvgDailyTimeBasisActualPeriod))
                b->setEnabled(code < 6);
        } else if (kindOf(b) == TButtonKind::Cost) {
            b->setToolTip(typeHint(CostTypeForPeriod(tagOf(b), code)));
        }
    }
}

// Adding the combo to the other holder's layout takes it out of the former one. Both pages
// therefore share one selected period, and on the other pages the combo stays where it was.
void TFrameLevelText::pageChanged(int Index)
{
    if (Index == pgFloorMethods || Index == pgProgramCode)
        m_periodHost[Index == pgFloorMethods ? 0 : 1]->layout()->addWidget(ComboBoxPeriod);
}

void TFrameLevelText::selectItem(TTextObject *Item)
{
    TSystemFont *font = Item ? Item->GetTextFont() : nullptr;
    // A font that is not in the list gives -1 and leaves the combo blank. While it is blank,
    // AddRoomTextAt uses a null font.
    ComboBoxFont->setCurrentIndex(ComboBoxFont->findData(QVariant::fromValue(static_cast<void *>(font))));
}

// To be called after whatever may change the current text. It looks at the current one, not at the
// number of selected texts.
void TFrameLevelText::ActionUpdate()
{
    const bool current = TextLevelPanel->GetTextList()->GetCurrent() != nullptr;
    ActionDelete->setEnabled(current);
    ActionFront->setEnabled(current);
    ActionBack->setEnabled(current);
}

// Keeps the five sizes exclusive by hand. The chosen action is checked last, because clicking an
// entry that was already checked has just unchecked it. setChecked does not raise triggered, so
// this does not call itself.
void TFrameLevelText::ActionGridSizeExecute(QAction *Action)
{
    for (QAction *a : ActionGridSize)
        a->setChecked(false);
    TextLevelPanel->SetGridSize(Action->data().toInt());
    Action->setChecked(true);
}

} // namespace kv
