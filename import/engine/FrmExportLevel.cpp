/*
 * Picks, orders and stores the level columns of a spreadsheet export and hands the chosen levels
 * to the row builder. The state shared by both views, the check list and the two button lists, is
 * the position of each column in m_manager: 0 keeps a column out, 1 and up give its place. An edit
 * writes positions, sorts the columns and refills the check list, so that a list row and the
 * column with the same index belong together. The button lists are filled afresh when their page
 * is opened, and BuildExportText reads the columns as the last edit left them.
 */
#include "import/engine/FrmExportLevel.h"

#include "app/components/values/CategoryButtons.h"
#include "app/properties/columns/LevelPropManagers.h"
#include "domain/core/ProcessVariables.h"
#include "domain/helpers/RegistryHelpers.h"
#include "persistence/collector/CollectorRegistry.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "import/engine/ExportProfiles.h"
#include "import/engine/LevelExportRows.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Ports.h"

#include <QCheckBox>
#include <QCursor>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

using components::TButtonPlace;
using components::TCategoryButton;
using props::TColumn;

namespace {
// Two left presses in the same button list at most this far apart count as a double-click: 200 ms
// still does, 201 ms does not.
constexpr int kDoubleClickMs = 200;
// The least width of a check list column once more than one fits; fitListColumns shares out what
// is left over.
constexpr int kListColumnWidth = 280;
// The caption of category 0 in the right-hand button list, the one whose buttons set the export
// order.
const QString kExportCategory = QStringLiteral("EXPORT PROPERTIES");

// The column groups that get a category of their own after the first one.
constexpr int kFirstOwnGroup = int(TLevelPropertyGroupType::lpgtLocation);
// The range is walked as plain numbers and cast back to the enum, so its groups must stay
// consecutive. A group outside it lands in the first category.
constexpr int kLastOwnGroup = int(TLevelPropertyGroupType::lpgtISODefinitions);

// Number 3 gives "ExportPath3". Saving and loading both take the name from here, so a slot is read
// where it was written.
QString ProfileValueName(int Number)
{
    return TFormExportLevel::kProfileName + QString::number(Number);
}

// A missing key, a missing value and a stored empty text all come back as an empty string, which
// LoadProfile takes as nothing saved.
QString ReadProfileValue(const QString &Name)
{
    TRegistry registry;
    registry.SetRootKey(RegRootKeyCurrentUser());
    if (!registry.OpenKey(regkeys::Base, false) || !registry.ValueExists(Name))
        return {};
    return registry.ReadString(Name);
}
} // namespace

const QString TFormExportLevel::kProfileName = QStringLiteral("ExportPath");
const QString TFormExportLevel::kSpreadsheetFilter =
    QStringLiteral("Excel files (CSV-files) (*.csv)|*.csv|All files (*.*)|*.*");

// Builds the widgets first, then the manager, then fills both views, and connects the edit signals
// last, so that the first filling is not taken for a user's edit.
TFormExportLevel::TFormExportLevel(QWidget *Owner)
    : TFormExport(QStringLiteral("FormExportLevel"), QStringLiteral("Export to Excel"),
                  QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora\\ExportFiles"), Owner)
{
    setWindowTitle(QStringLiteral("Export to Excel"));
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setMinimumHeight(487);
    SetSaveFilter(kSpreadsheetFilter);

    auto *boxes = new QGridLayout;
    auto *boxHost = OptionsPanel();
    auto *column1 = new QVBoxLayout;
    auto *column2 = new QVBoxLayout;
    cbLineNumber = AddCheckBox(boxHost, column1, "cbLineNumber", QStringLiteral("Line Number"));
    cbAutoUniqIndex = AddCheckBox(boxHost, column1, "cbAutoUniqIndex", QStringLiteral("Auto insert uniq indexes"));
    cbColumnHeader = AddCheckBox(boxHost, column1, "cbColumnHeader", QStringLiteral("Column header"));
    cbInactive = AddCheckBox(boxHost, column2, "cbInactive", QStringLiteral("Export Inactive Levels"));
    cbExportOnlyCustomerLevel = AddCheckBox(boxHost, column2, "cbExportOnlyCustomerLevel", QStringLiteral("Export Only Customer Level"));
    cbInactive->setChecked(false);
    cbExportOnlyCustomerLevel->setChecked(false);
    boxes->addLayout(column1, 0, 0);
    boxes->addLayout(column2, 0, 1);
    OptionsLayout()->addLayout(boxes);

    // The check list with its Up/Down and profile buttons.
    m_listPage = new QWidget(boxHost);
    auto *listRow = new QHBoxLayout(m_listPage);
    listRow->setContentsMargins(0, 0, 0, 0);
    m_lvLevelAttri = new QListWidget(m_listPage);
    m_lvLevelAttri->setObjectName(QStringLiteral("lvLevelAttri"));
    // Items run down and then wrap into a further column; Adjust lays them out again when the
    // width changes, with the cell size set by fitListColumns.
    m_lvLevelAttri->setFlow(QListView::TopToBottom);
    m_lvLevelAttri->setWrapping(true);
    m_lvLevelAttri->setResizeMode(QListView::Adjust);
    m_lvLevelAttri->setUniformItemSizes(true);
    listRow->addWidget(m_lvLevelAttri, 1);
    auto *side = new QVBoxLayout;
    const auto tool = [this, side](const char *Name, const QString &Text) {
        auto *button = new QToolButton(m_listPage);
        button->setObjectName(QString::fromLatin1(Name));
        button->setText(Text);
        button->setMinimumWidth(60);
        side->addWidget(button);
        return button;
    };
    m_spUp = tool("spUp", QStringLiteral("Up"));
    m_spDown = tool("spDown", QStringLiteral("Down"));
    side->addSpacing(12);
    m_sbSave = tool("sbSave", QStringLiteral("Save"));
    m_sbLoad = tool("sbLoad", QStringLiteral("Load"));
    m_sbSave->setToolTip(QStringLiteral("Save search profile, to either disc or\nthe quick search profile buttons."));
    side->addStretch(1);
    listRow->addLayout(side);
    OptionsLayout()->addWidget(m_listPage, 1);

    m_pmSave = new QMenu(this);
    m_pmSave->setObjectName(QStringLiteral("pmSave"));
    m_pmLoad = new QMenu(this);
    m_pmLoad->setObjectName(QStringLiteral("pmLoad"));
    // The number is captured by value, so each menu action keeps its own slot from 1 to 6 after
    // the loop has ended.
    for (int i = 1; i <= 6; ++i) {
        m_pmSave->addAction(QStringLiteral("Save to view ref. %1").arg(i), this, [this, i] { SaveProfile(i); });
        m_pmLoad->addAction(QStringLiteral("Load previous saved - Setting %1").arg(i), this, [this, i] { LoadProfile(i); });
    }
    connect(m_sbSave, &QToolButton::clicked, this, [this] { m_pmSave->popup(QCursor::pos()); });
    connect(m_sbLoad, &QToolButton::clicked, this, [this] { m_pmLoad->popup(QCursor::pos()); });

    // The column buttons, shown instead of the check list after a double-click on "Progress".
    m_buttonsPage = new QWidget(boxHost);
    auto *buttonsRow = new QHBoxLayout(m_buttonsPage);
    buttonsRow->setContentsMargins(0, 0, 0, 0);
    m_cbDataFields = new components::TCategoryButtons(m_buttonsPage);
    m_cbDataFields->setObjectName(QStringLiteral("cbDataFields"));
    m_cbTabFields = new components::TCategoryButtons(m_buttonsPage);
    m_cbTabFields->setObjectName(QStringLiteral("cbTabFields"));
    buttonsRow->addWidget(m_cbDataFields, 1);
    buttonsRow->addWidget(m_cbTabFields, 1);
    m_buttonsPage->hide();
    OptionsLayout()->addWidget(m_buttonsPage, 1);
    m_lbProgress = new QLabel(QStringLiteral("Progress"), boxHost);
    m_lbProgress->setObjectName(QStringLiteral("lbProgress"));
    // The filters go in only after the list, the label and both button lists exist, because
    // eventFilter compares the watched object with all four pointers.
    m_lbProgress->installEventFilter(this);
    m_lvLevelAttri->installEventFilter(this);
    OptionsLayout()->addWidget(m_lbProgress);
    for (QWidget *w : {static_cast<QWidget *>(m_cbDataFields), static_cast<QWidget *>(m_cbTabFields)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    // The manager reads its stored choice in its own format first; the dialog's reader then reads
    // it again in the dialog's format.
    m_manager = props::TPropManager::Create<props::TLevelPropManager>(kProfileName, true);
    // There may be no active user or no settings; a formatter is taken over only where one is set,
    // so that an empty one does not replace the manager's own.
    if (TUser *user = TUserList::GetActiveUser(); user && user->GetSettings()) {
        TUserSettings *settings = user->GetSettings();
        if (settings->OnFormatArea)
            m_manager->OnFormatArea = settings->OnFormatArea;
        if (settings->OnFormatLength)
            m_manager->OnFormatLength = settings->OnFormatLength;
    }
    // The manager calls its writer from its destructor too, when the dialog no longer holds it.
    m_manager->OnGetLayout = [manager = m_manager.get()] { return ExportProfileText(manager->Columns()); };
    m_manager->SetApplyProfileHandler([this](const QString &Text) { ApplyProfile(Text); });
    refillList();
    fillColumnButtons();

    connect(m_lvLevelAttri, &QListWidget::itemChanged, this, &TFormExportLevel::itemChanged);
    // Pressing the row that is already current changes no row, so the press is listened to as
    // well.
    connect(m_lvLevelAttri, &QListWidget::itemPressed, this, [this] { updateButtons(); });
    connect(m_lvLevelAttri, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    connect(m_spUp, &QToolButton::clicked, this, [this] { moveSelected(-1); });
    connect(m_spDown, &QToolButton::clicked, this, [this] { moveSelected(1); });
    m_cbDataFields->OnMouseDown = [this](Qt::MouseButton Button, QPoint Point) { availableMouseDown(Button, Point); };
    m_cbTabFields->OnMouseDown = [this](Qt::MouseButton Button, QPoint Point) { exportMouseDown(Button, Point); };
    // A drop also makes its category the target of later double-click and Space moves.
    m_cbTabFields->OnDropped = [this](int Category, TButtonPlace) {
        m_currentExportCategory = Category;
        followExportButtons();
    };
    m_cbDataFields->OnDropped = [this](int, TButtonPlace) { followExportButtons(); };
    resize(760, 560);
    updateButtons();
}

TFormExportLevel::~TFormExportLevel()
{
    // The manager stores its choice with the dialog's writer while the dialog is still whole.
    m_manager.reset();
}

// --- Profiles ------------------------------------------------------------------------------------

QString TFormExportLevel::ProfileText() const
{
    return ExportProfileText(m_manager->Columns());
}

// Changes the columns but leaves the check list as it was. A caller working on the visible dialog
// must refill it, as LoadProfile does through renumber.
void TFormExportLevel::ApplyProfile(const QString &Text)
{
    ApplyExportProfile(*m_manager, Text);
}

void TFormExportLevel::SaveProfile(int Number)
{
    m_manager->SaveNamedLayout(ProfileValueName(Number));
}

// Starts from hidden columns, since a profile names just the shown ones. An empty slot must not
// reach ApplyProfile, where an empty text means that all columns are shown.
void TFormExportLevel::LoadProfile(int Number)
{
    m_manager->HideAll();
    const QString text = ReadProfileValue(ProfileValueName(Number));
    if (!text.isEmpty())
        ApplyProfile(text);
    // Closes gaps in the loaded positions and refills the list, so the row selection has to come
    // after it.
    renumber();
    m_lvLevelAttri->setCurrentRow(0);
    updateButtons();
}

// --- The check list ------------------------------------------------------------------------------

void TFormExportLevel::renumber()
{
    // Keeps the check marks set during the refill from being handled as clicks. The flag ends as
    // false whatever it was, so this method is not meant to run inside another update.
    m_updating = true;
    props::TColumnList &columns = m_manager->Columns();
    int order = 0;
    for (int i = 0; i < columns.Count(); ++i) {
        TColumn *column = columns.Items(i);
        // Numbers the placed columns in their present list order, without gaps. Rows placed,
        // placed, not placed, placed get 1, 2, 0, 3, so a newly ticked column comes after the
        // ticked ones above it.
        column->SetPosition(column->GetPlaced() ? ++order : 0);
    }
    columns.Sort();
    refillList();
    m_updating = false;
}

// Rebuilds the rows in column order, which lets the other methods use a row number as a column
// index. The old flag value is put back at the end, so the call may be nested in renumber.
void TFormExportLevel::refillList()
{
    const bool updating = m_updating;
    m_updating = true;
    const int current = m_lvLevelAttri->currentRow();
    m_lvLevelAttri->clear();
    const props::TColumnList &columns = m_manager->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        auto *item = new QListWidgetItem(columns.Items(i)->GetCaption(), m_lvLevelAttri);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(columns.Items(i)->IsShown() ? Qt::Checked : Qt::Unchecked);
    }
    // The selection is kept by row number and not by column. After a sort another column may stand
    // there, so callers that follow a column set the row themselves.
    if (current >= 0 && current < m_lvLevelAttri->count())
        m_lvLevelAttri->setCurrentRow(current);
    m_updating = updating;
}

void TFormExportLevel::itemChanged(QListWidgetItem *Item)
{
    if (m_updating)
        return;
    // The row is read before renumber, which clears the list and deletes Item; Item must not be
    // used after that call.
    const int row = m_lvLevelAttri->row(Item);
    m_manager->Columns().Items(row)->SetPlaced(Item->checkState() == Qt::Checked);
    renumber();
    updateButtons();
}

// Counts the unbroken run of shown columns at the top and stops at the first hidden one. This is
// the full number only while the columns are sorted with the shown ones in front.
int TFormExportLevel::tickedCount() const
{
    int count = 0;
    const props::TColumnList &columns = m_manager->Columns();
    while (count < columns.Count() && columns.Items(count)->IsShown())
        ++count;
    return count;
}

// Swaps the selected column with its neighbour, but only inside the ticked block. With 3 ticked
// columns, row 2 and Step 1 give row 3, which is outside, so nothing happens.
void TFormExportLevel::moveSelected(int Step)
{
    const int row = m_lvLevelAttri->currentRow();
    const int other = row + Step;
    const int ticked = tickedCount();
    if (row < 0 || row >= ticked || other < 0 || other >= ticked)
        return;
    TColumn *a = m_manager->Columns().Items(row);
    TColumn *b = m_manager->Columns().Items(other);
    // Exchanging the two positions keeps the numbering free of gaps and duplicates, so no renumber
    // is needed, just a sort.
    const int position = a->GetPosition();
    a->SetPosition(b->GetPosition());
    b->SetPosition(position);
    m_manager->Columns().Sort();
    refillList();
    // The selection follows the moved column, so that pressing the same button again moves it
    // further.
    m_lvLevelAttri->setCurrentRow(other);
    m_lvLevelAttri->setFocus();
    updateButtons();
}

void TFormExportLevel::updateButtons()
{
    const int row = m_lvLevelAttri->currentRow();
    const int ticked = tickedCount();
    // With 3 ticked columns, row 0 can only go down, row 1 both ways and row 2 only up; rows from
    // 3 on are unticked and cannot move.
    m_spUp->setEnabled(row > 0 && row < ticked);
    m_spDown->setEnabled(row >= 0 && row < ticked - 1);
}

// Positions are first set to 0 and sorted, so that no earlier order is left over. Ticking then
// happens in that sorted order, and renumber turns it into 1, 2, 3 and so on.
void TFormExportLevel::SelectAll(bool All)
{
    props::TColumnList &columns = m_manager->Columns();
    for (int i = 0; i < columns.Count(); ++i)
        columns.Items(i)->SetPosition(0);
    columns.Sort();
    if (All)
        for (int i = 0; i < columns.Count(); ++i)
            columns.Items(i)->SetPlaced(true);
    renumber();
    m_lvLevelAttri->setCurrentRow(0);
    updateButtons();
}

void TFormExportLevel::resizeEvent(QResizeEvent *Event)
{
    TFormExport::resizeEvent(Event);
    fitListColumns();
}

// Divides the list width into equal columns of at least 280 pixels. A width of 900 gives 900 / 280
// = 3 columns with cells of 300 - 2 = 298 pixels; the 2 pixels leave some slack before the wrap.
// Below 280 the former cell size stays.
void TFormExportLevel::fitListColumns()
{
    const int width = m_lvLevelAttri->viewport()->width();
    const int columns = width / kListColumnWidth;
    if (columns >= 1)
        m_lvLevelAttri->setGridSize(QSize(width / columns - 2, m_lvLevelAttri->fontMetrics().height() + 6));
}

// --- Column buttons ------------------------------------------------------------------------------

int TFormExportLevel::groupCategory(int Group) const
{
    if (Group < kFirstOwnGroup || Group > kLastOwnGroup)
        return 0;
    // The first group with a category of its own gives 1, the next one 2. This has to match the
    // order in which fillColumnButtons adds the categories.
    return Group - kFirstOwnGroup + 1;
}

void TFormExportLevel::fillColumnButtons()
{
    // Holds back followExportButtons while the lists are half filled; otherwise it could read a
    // partial export list and drop columns.
    m_updating = true;
    m_cbDataFields->ClearCategories();
    m_cbTabFields->ClearCategories();
    const QColor colour(QStringLiteral("#d8e4f0"));
    m_cbDataFields->AddCategory(LevelPropertyGroupTypeToStr(TLevelPropertyGroupType::lpgtDefault), colour);
    for (int group = kFirstOwnGroup; group <= kLastOwnGroup; ++group)
        m_cbDataFields->AddCategory(LevelPropertyGroupTypeToStr(TLevelPropertyGroupType(group)), colour);
    // Both lists were emptied, so this is category 0, and a tab name typed earlier is replaced by
    // the standard caption.
    m_currentExportCategory = m_cbTabFields->AddCategory(kExportCategory, colour);
    // The columns exported now start in the export category, in their order.
    const props::TColumnList &columns = m_manager->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        const TColumn *column = columns.Items(i);
        // The caption doubles as the key: moveBack and followExportButtons find the column again
        // by it.
        const TCategoryButton button{column->GetCaption(), column->GetCaption(), int(column->GetGroup())};
        if (column->IsShown())
            m_cbTabFields->AddButton(0, button);
        else
            m_cbDataFields->AddButton(groupCategory(int(column->GetGroup())), button);
    }
    m_updating = false;
}

void TFormExportLevel::toggleColumnButtons()
{
    const bool buttons = !m_buttonsPage->isVisible();
    // Needed only in this direction, because ticks made in the check list do not reach the
    // buttons. Going back needs no refill, as followExportButtons keeps the check list up to date.
    if (buttons)
        fillColumnButtons();
    m_buttonsPage->setVisible(buttons);
    m_listPage->setVisible(!buttons);
}

bool TFormExportLevel::eventFilter(QObject *Watched, QEvent *Event)
{
    // The list gets its width only once laid out, after the form's own resize.
    if (Watched == m_lvLevelAttri && Event->type() == QEvent::Resize)
        fitListColumns();
    if (Watched == m_lbProgress && Event->type() == QEvent::MouseButtonDblClick) {
        toggleColumnButtons();
        return true;
    }
    if (Watched == m_cbDataFields || Watched == m_cbTabFields) {
        auto *list = static_cast<components::TCategoryButtons *>(Watched);
        // Hovering gives the list the keyboard focus, without which the Space key below would not
        // arrive.
        if (Event->type() == QEvent::Enter)
            list->setFocus();
        if (Watched == m_cbDataFields && Event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Space) {
            // Space moves the button under the mouse pointer, whatever is selected; the pointer
            // position is turned into viewport coordinates for the lookup.
            const TButtonPlace place = m_cbDataFields->ButtonAt(m_cbDataFields->viewport()->mapFromGlobal(QCursor::pos()));
            if (place.IsValid())
                moveToExport(place.Category, place.Index);
            return true;
        }
    }
    return TFormExport::eventFilter(Watched, Event);
}

void TFormExportLevel::availableMouseDown(Qt::MouseButton Button, QPoint Point)
{
    if (Button != Qt::LeftButton)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The source is shared with the export list, so one press in each list never makes a pair.
    const bool twice = m_lastClickSource == m_cbDataFields && now - m_lastClickMs <= kDoubleClickMs;
    m_lastClickSource = m_cbDataFields;
    // A finished pair resets the time, so a third quick press starts anew. Presses at 1000, 1150
    // and 1300 ms give one double-click, at 1150.
    m_lastClickMs = twice ? 0 : now;
    if (!twice)
        return;
    if (const int header = m_cbDataFields->HeaderAt(Point); header >= 0) {
        // A double-click on a header moves its whole category. Index 0 is taken each time because
        // the remaining buttons move up after a move.
        while (m_cbDataFields->ButtonCount(header) > 0)
            moveToExport(header, 0);
        return;
    }
    const TButtonPlace place = m_cbDataFields->ButtonAt(Point);
    if (place.IsValid())
        moveToExport(place.Category, place.Index);
}

void TFormExportLevel::exportMouseDown(Qt::MouseButton Button, QPoint Point)
{
    const int header = m_cbTabFields->HeaderAt(Point);
    // A press with either button makes the category below it the target of later moves.
    if (const int category = m_cbTabFields->CategoryAt(Point); category >= 0)
        m_currentExportCategory = category;
    // A right press on a header renames the category and leaves the double-click timing alone. A
    // cancelled or empty entry keeps the old name.
    if (Button == Qt::RightButton) {
        if (header < 0)
            return;
        QString name = m_cbTabFields->CategoryCaption(header);
        if (InputQuery(QStringLiteral("Tab Name"), QStringLiteral("Please enter the tab name"), name) && !name.isEmpty())
            m_cbTabFields->SetCategoryCaption(header, name);
        return;
    }
    if (Button != Qt::LeftButton)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const bool twice = m_lastClickSource == m_cbTabFields && now - m_lastClickMs <= kDoubleClickMs;
    m_lastClickSource = m_cbTabFields;
    m_lastClickMs = twice ? 0 : now;
    if (!twice)
        return;
    if (header >= 0) {
        while (m_cbTabFields->ButtonCount(header) > 0)
            moveBack(header, 0);
        return;
    }
    const TButtonPlace place = m_cbTabFields->ButtonAt(Point);
    if (place.IsValid())
        moveBack(place.Category, place.Index);
}

void TFormExportLevel::moveToExport(int Category, int Index)
{
    int target = m_currentExportCategory;
    // With no usable target the last category is taken; the new button goes to its end and so
    // becomes the last in order there.
    if (target < 0 || target >= m_cbTabFields->CategoryCount())
        target = m_cbTabFields->CategoryCount() - 1;
    m_cbDataFields->MoveButton({Category, Index}, *m_cbTabFields, target, m_cbTabFields->ButtonCount(target));
    followExportButtons();
}

void TFormExportLevel::moveBack(int Category, int Index)
{
    // Copied before the move, because the place it was read from no longer holds it afterwards.
    const TCategoryButton button = m_cbTabFields->Button({Category, Index});
    const TColumn *column = m_manager->FindColumn(button.Caption);
    const int group = groupCategory(column ? int(column->GetGroup()) : 0);
    // Looks for the first caption greater than the button's own, which keeps a sorted category
    // sorted. "Length" put into Area, Floor, Room stops at Room and goes in at index 2.
    int at = 0;
    while (at < m_cbDataFields->ButtonCount(group) &&
           m_cbDataFields->Button({group, at}).Caption.compare(button.Caption) <= 0)
        ++at;
    m_cbTabFields->MoveButton({Category, Index}, *m_cbDataFields, group, at);
    followExportButtons();
}

void TFormExportLevel::followExportButtons()
{
    if (m_updating)
        return;
    // Clearing all positions first takes out the columns whose buttons have left the export list.
    props::TColumnList &columns = m_manager->Columns();
    for (int i = 0; i < columns.Count(); ++i)
        columns.Items(i)->SetPosition(0);
    // Only category 0 counts. Its button at index 0 gets position 1, since 0 means not exported. A
    // button without a matching column is skipped and leaves its number unused.
    for (int i = 0; i < m_cbTabFields->ButtonCount(0); ++i)
        if (TColumn *column = m_manager->FindColumn(m_cbTabFields->Button({0, i}).Caption))
            column->SetPosition(i + 1);
    columns.Sort();
    refillList();
}

// --- Export --------------------------------------------------------------------------------------

void TFormExportLevel::BuildExportText(QStringList &Lines)
{
    // Objects in the list that are not levels are passed over.
    std::vector<TLevel *> levels;
    for (TObject *object : List())
        if (auto *level = dynamic_cast<TLevel *>(object))
            levels.push_back(level);
    TLevelExportOptions options;
    options.LineNumber = cbLineNumber->isChecked();
    options.AutoUniqIndex = cbAutoUniqIndex->isChecked();
    options.ColumnHeader = cbColumnHeader->isChecked();
    options.Inactive = cbInactive->isChecked();
    options.OnlyCustomerLevel = cbExportOnlyCustomerLevel->isChecked();
    // Falls back to a comma when no list separator is set.
    options.Separator = WinListSeparator.isNull() ? QLatin1Char(',') : WinListSeparator;
    TLevelExportRows rows(m_manager->Columns(), options);
    // Sets the range of the progress display from the measured number of levels, so that the
    // single steps of OnRow fit it.
    rows.OnMeasured = [this](int Levels) {
        SetOverallMaximum(Levels);
        ShowMaxLines(Levels);
    };
    // Pending events are handled before the question is asked, so a click on cancel counts for
    // this very row; false tells the builder to stop.
    rows.OnRow = [this] {
        StepOverall();
        ProcessMessages();
        return !Cancelled();
    };
    Lines = rows.Build(levels);
}

} // namespace kv
