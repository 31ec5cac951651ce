/*
 * Lets the user tick which data fields to import from external URLs, then loads the documents
 * those fields need. The chooser keeps no selection list of its own: the image index of each
 * category button is the selection, and reading, setting, toggling and storing fields all go
 * through it. LoadURLSelection runs the chooser modally, copies the accepted choices into the
 * import list and has the progress dialog load one document per needed import type. It is reached
 * only through the hook that InstallImportURLSelection sets, so that call has to come before a URL
 * import is started.
 */
#include "import/engine/FrmImportViaURLs.h"

#include "app/components/values/CategoryButtons.h"
#include "app/shell/bases/ProblemDomain.h"
#include "import/engine/FrmImportProgress.h"
#include "import/engine/URLDocument.h"
#include "persistence/collector/ICollector.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace kv {

namespace {

using components::TButtonPlace;
using components::TCategoryButton;

// Must match the number of entries in kFields: a longer list does not compile, but a shorter one
// would leave entries with category 0 and a null caption. The fields are also stored as bits of
// one unsigned, so the count cannot grow beyond 32.
constexpr int kFieldCount = 18;
// Category 0 belongs to this import type and category n to the type n places after it. The
// constructor uses this to look up the URL of each category.
constexpr int kFirstCategoryType = int(TURLImportType::uitBasisModels);

// One entry of the field table; its position in kFields is the numeric value of the
// TURLTempFieldDef it describes.
struct TFieldButton {
    int Category;
    const char *Caption;
};
// By TURLTempFieldDef: the category (its URL import type less uitBasisModels) and the caption.
constexpr std::array<TFieldButton, kFieldCount> kFields = {{
    {0, "Basismodel ID"}, {0, "Basismodel name"}, {1, "Customer ID"}, {1, "Customer name"},
    {2, "User/Department ID"}, {2, "User/Department Name"}, {3, "Building ID"}, {3, "Building name"},
    {4, "Floor ID"}, {4, "Floor name"}, {5, "Room ID"}, {5, "Room name"}, {5, "Area (netto)"}, {5, "Perimeter"},
    {5, "Room category"}, {5, "User Number (to Department A)"}, {5, "Owner number (to Department B)"}, {6, "Drawing data"},
}};
// Indexed by TFieldButton::Category, so the order here must follow the category numbers in kFields
// and the order of the import types from uitBasisModels on.
constexpr const char *kCategories[] = {"Room categories (Basis Models)", "Locations (Customers)", "Users (Department A+B)",
                                       "Buildings", "Floors", "Rooms", "Room Drawings"};

// Appended to the caption of a category that has no import URL; the leading spaces set it apart
// from the name.
const QString kMissingURL = QStringLiteral("  (Missing URL-address!)");

// The button of a field: its index within its category.
TButtonPlace PlaceOf(TURLTempFieldDef Field)
{
    // The index is the number of earlier fields in the same category. Field 12, "Area (netto)",
    // has category 5 and follows fields 10 and 11 of that category, so its place is {5, 2}. This
    // holds only while the buttons are added in table order.
    const int field = int(Field);
    int index = 0;
    for (int i = 0; i < field; ++i)
        if (kFields[std::size_t(i)].Category == kFields[std::size_t(field)].Category)
            ++index;
    return {kFields[std::size_t(field)].Category, index};
}

// Paints the 16 by 16 check box image for a field button: an empty box, or the same box with a
// green tick.
QIcon Mark(bool Selected)
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined content, so it is cleared before anything is painted around the
    // box.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(80, 80, 80), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(2, 2, 11, 11);
    if (Selected) {
        painter.setPen(QPen(QColor(0, 120, 0), 2));
        painter.drawPolyline(QPolygon{QPoint(4, 8), QPoint(7, 11), QPoint(12, 4)});
    }
    return QIcon(pixmap);
}

} // namespace

// Builds the whole dialog in code. The collector may be null; every category is then marked as
// having no URL. The captions show the URLs as they were when the dialog was created and are not
// refreshed later.
TFormImportViaURLs::TFormImportViaURLs(ICollector *Collector, QWidget *Owner)
    : TDialogMainBase(QStringLiteral("FormImportViaURLs"), Owner), m_collector(Collector)
{
    setWindowTitle(QStringLiteral("Import via URLs / Syncronize with external data source"));
    auto *layout = new QVBoxLayout(this);
    auto *header = new QLabel(QStringLiteral("Data Import"), this);
    QFont big = header->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    header->setFont(big);
    layout->addWidget(header);

    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(new QLabel(QStringLiteral("Status"), this));
    m_stStatus = new QLabel(this);
    m_stStatus->setObjectName(QStringLiteral("stStatus"));
    statusRow->addWidget(m_stStatus, 1);
    m_bitBtnCheckStatus = new QPushButton(QStringLiteral("Status"), this);
    m_bitBtnCheckStatus->setObjectName(QStringLiteral("BitBtnCheckStatus"));
    statusRow->addWidget(m_bitBtnCheckStatus);
    layout->addLayout(statusRow);

    auto *fieldsBox = new QGroupBox(QStringLiteral("Overwirte data"), this);
    auto *fieldsLayout = new QVBoxLayout(fieldsBox);
    m_cbDataFields = new components::TCategoryButtons(fieldsBox);
    m_cbDataFields->setObjectName(QStringLiteral("cbDataFields"));
    // The order gives the image indexes their meaning: 0 is not selected, 1 is selected. The
    // selection methods and the mouse handling rely on these two numbers.
    m_cbDataFields->SetImages({Mark(false), Mark(true)});
    for (int category = 0; category < int(std::size(kCategories)); ++category) {
        QString caption = QString::fromLatin1(kCategories[category]);
        const auto type = std::uint8_t(kFirstCategoryType + category);
        if (!m_collector || m_collector->GetExternalImportURL(type).trimmed().isEmpty())
            caption += kMissingURL;
        m_cbDataFields->AddCategory(caption);
    }
    // Adding the buttons in table order is what makes the places computed by PlaceOf correct. Each
    // starts with image 0, so no field is selected until settings are read or the user picks one.
    for (const TFieldButton &field : kFields)
        m_cbDataFields->AddButton(field.Category, TCategoryButton{QString::fromLatin1(field.Caption), QString(), 0});
    m_cbDataFields->setMinimumSize(440, 420);
    m_cbDataFields->OnMouseDown = [this](Qt::MouseButton Button, QPoint Point) { mouseDown(Button, Point); };
    m_cbDataFields->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *popup = new QMenu(this);
    popup->addAction(QStringLiteral("S&elect all"), this, [this] { setAll(true); });
    popup->addAction(QStringLiteral("Select &none"), this, [this] { setAll(false); });
    connect(m_cbDataFields, &QWidget::customContextMenuRequested, this,
            [this, popup](QPoint Point) { popup->popup(m_cbDataFields->mapToGlobal(Point)); });
    fieldsLayout->addWidget(m_cbDataFields);
    auto *selectRow = new QHBoxLayout;
    auto *selectAll = new QPushButton(QStringLiteral("S&elect all"), fieldsBox);
    auto *selectNone = new QPushButton(QStringLiteral("Select &none"), fieldsBox);
    selectRow->addWidget(selectAll);
    selectRow->addWidget(selectNone);
    selectRow->addStretch();
    fieldsLayout->addLayout(selectRow);
    layout->addWidget(fieldsBox, 1);

    auto *otherBox = new QGroupBox(QStringLiteral("Other conditions"), this);
    auto *otherLayout = new QGridLayout(otherBox);
    m_cbDontOverwriteLockedLevels = new QCheckBox(QStringLiteral("Do NOT overwite parameters on \"locked\" levels."), otherBox);
    m_cbDontOverwriteLockedLevels->setObjectName(QStringLiteral("cbDontOverwriteLockedLevels"));
    m_cbDontOverwriteLockedLevels->setChecked(true);
    m_cbAlwaysUpdateDrawings = new QCheckBox(QStringLiteral("Update drawings despite \"lock\"."), otherBox);
    m_cbAlwaysUpdateDrawings->setObjectName(QStringLiteral("cbAlwaysUpdateDrawings"));
    m_cbAlwaysUpdateDrawings->setChecked(true);
    // The box cannot be clicked, so its state comes from the tick set above or from the stored
    // settings.
    m_cbAlwaysUpdateDrawings->setEnabled(false);
    m_sbInfo = new QToolButton(otherBox);
    m_sbInfo->setObjectName(QStringLiteral("sbInfo"));
    m_sbInfo->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    m_sbInfo->setToolTip(QStringLiteral(
        "Please be aware that you have selected customers that uses different basissets and because most search items "
        "(basismodels, serviceprofiles etc.) uses id as a criteria, these may conflict with each other!"));
    otherLayout->addWidget(m_cbDontOverwriteLockedLevels, 0, 0);
    otherLayout->addWidget(m_sbInfo, 0, 1, 2, 1, Qt::AlignTop);
    otherLayout->addWidget(m_cbAlwaysUpdateDrawings, 1, 0);
    layout->addWidget(otherBox);

    auto *buttons = new QHBoxLayout;
    m_bitbtnStart = new QPushButton(QStringLiteral("&Start"), this);
    m_bitbtnCancel = new QPushButton(QStringLiteral("S&top"), this);
    m_bitbtnCancel->setEnabled(false);
    m_bitBtnClose = new QPushButton(QStringLiteral("Close"), this);
    m_bitbtnHelp = new QPushButton(QStringLiteral("Help"), this);
    buttons->addWidget(m_bitbtnHelp);
    buttons->addStretch();
    for (QPushButton *button : {m_bitbtnStart, m_bitbtnCancel, m_bitBtnClose})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    connect(selectAll, &QPushButton::clicked, this, [this] { setAll(true); });
    connect(selectNone, &QPushButton::clicked, this, [this] { setAll(false); });
    connect(m_bitBtnCheckStatus, &QPushButton::clicked, this, &TFormImportViaURLs::checkStatus);
    // The result code ends exec(), and LoadURLSelection goes on only for mrYes; no loading takes
    // place while the chooser is open.
    connect(m_bitbtnStart, &QPushButton::clicked, this, [this] { done(int(TModalResult::mrYes)); });
    connect(m_bitBtnClose, &QPushButton::clicked, this, [this] { done(int(TModalResult::mrCancel)); });
}

TFormImportViaURLs::~TFormImportViaURLs() = default;

TURLTempFieldDefs TFormImportViaURLs::GetSelectedFields() const
{
    TURLTempFieldDefs fields;
    for (int field = 0; field < kFieldCount; ++field)
        if (IsFieldSelected(TURLTempFieldDef(field)))
            fields.Include(TURLTempFieldDef(field));
    return fields;
}

// Bit n stands for the field with value n, and a cleared bit deselects its field. For example, 5
// (binary 101) selects fields 0 and 2, "Basismodel ID" and "Customer ID", and clears the other
// sixteen. Bits from 18 up are ignored.
void TFormImportViaURLs::SetSelectedFields(unsigned Bits)
{
    for (int field = 0; field < kFieldCount; ++field)
        SetFieldSelected(TURLTempFieldDef(field), (Bits >> field) & 1u);
}

bool TFormImportViaURLs::IsFieldSelected(TURLTempFieldDef Field) const
{
    return m_cbDataFields->Button(PlaceOf(Field)).ImageIndex == 1;
}

void TFormImportViaURLs::SetFieldSelected(TURLTempFieldDef Field, bool Selected)
{
    m_cbDataFields->SetButtonImage(PlaceOf(Field), Selected ? 1 : 0);
}

bool TFormImportViaURLs::DontOverwriteLockedLevels() const { return m_cbDontOverwriteLockedLevels->isChecked(); }
bool TFormImportViaURLs::AlwaysUpdateDrawings() const { return m_cbAlwaysUpdateDrawings->isChecked(); }

// Only the left button changes the selection, which leaves the right one free for the context
// menu. A click on a header switches its whole category, one on a button switches that field, and
// one elsewhere does nothing.
void TFormImportViaURLs::mouseDown(Qt::MouseButton Button, QPoint Point)
{
    if (Button != Qt::LeftButton)
        return;
    if (const int header = m_cbDataFields->HeaderAt(Point); header >= 0) {
        toggleCategory(header);
        return;
    }
    const TButtonPlace place = m_cbDataFields->ButtonAt(Point);
    if (!place.IsValid())
        return;
    // 1 - image swaps 0 and 1; a button with some other image is left as it is.
    const int image = m_cbDataFields->Button(place).ImageIndex;
    if (image == 0 || image == 1)
        m_cbDataFields->SetButtonImage(place, 1 - image);
}

// Clears the category only when all its buttons are selected; otherwise it selects them all. With
// three of the seven room fields ticked, the first click ticks all seven and the next one clears
// them.
void TFormImportViaURLs::toggleCategory(int Category)
{
    bool allSelected = true;
    for (int i = 0; i < m_cbDataFields->ButtonCount(Category); ++i)
        allSelected = allSelected && m_cbDataFields->Button({Category, i}).ImageIndex != 0;
    for (int i = 0; i < m_cbDataFields->ButtonCount(Category); ++i)
        m_cbDataFields->SetButtonImage({Category, i}, allSelected ? 0 : 1);
}

void TFormImportViaURLs::setAll(bool Selected)
{
    for (int field = 0; field < kFieldCount; ++field)
        SetFieldSelected(TURLTempFieldDef(field), Selected);
}

// Tests the collector's update URL on demand. A missing address, which includes a missing
// collector, is reported in the status label, while a failed test shows its error text in a
// message box.
void TFormImportViaURLs::checkStatus()
{
    const QString url = m_collector ? m_collector->GetURLUpdates().trimmed() : QString();
    if (url.isEmpty()) {
        m_stStatus->setText(QStringLiteral("Missing URL-address for update-check."));
        return;
    }
    TBusyCursor busy;
    QString error;
    if (!TestURLDocument(url, &error))
        MessageDlgCaption(QStringLiteral("Error!"), error, TMsgDlgType::mtError, TMsgDlgButtons{TMsgDlgBtn::mbOK});
}

// Only values that exist are applied, so without stored settings the constructor's state stays: no
// field selected, both boxes ticked. The base class reads first and outside the try block, so an
// exception from there reaches the caller.
void TFormImportViaURLs::ReadFormSettings(TRegistry &Registry)
{
    TDialogMainBase::ReadFormSettings(Registry);
    // A value that cannot be read ends the reading; the rest keep their defaults.
    try {
        if (Registry.ValueExists(QStringLiteral("URLParameters")))
            SetSelectedFields(unsigned(Registry.ReadInteger(QStringLiteral("URLParameters"))));
        if (Registry.ValueExists(QStringLiteral("cbDontOverwriteLockedLevels")))
            m_cbDontOverwriteLockedLevels->setChecked(Registry.ReadBool(QStringLiteral("cbDontOverwriteLockedLevels")));
        if (Registry.ValueExists(QStringLiteral("cbAlwaysUpdateDrawings")))
            m_cbAlwaysUpdateDrawings->setChecked(Registry.ReadBool(QStringLiteral("cbAlwaysUpdateDrawings")));
    } catch (const std::exception &) {
    }
}

void TFormImportViaURLs::WriteFormSettings(TRegistry &Registry)
{
    TDialogMainBase::WriteFormSettings(Registry);
    // Uses the same bit order as SetSelectedFields, so renumbering TURLTempFieldDef would change
    // the meaning of settings already stored. Eighteen bits fit in an int, so the cast below loses
    // nothing.
    unsigned bits = 0;
    for (int field = 0; field < kFieldCount; ++field)
        if (IsFieldSelected(TURLTempFieldDef(field)))
            bits |= 1u << field;
    Registry.WriteInteger(QStringLiteral("URLParameters"), int(bits));
    Registry.WriteBool(QStringLiteral("cbDontOverwriteLockedLevels"), m_cbDontOverwriteLockedLevels->isChecked());
    Registry.WriteBool(QStringLiteral("cbAlwaysUpdateDrawings"), m_cbAlwaysUpdateDrawings->isChecked());
}

namespace {

// Returns the number of documents loaded. When the chooser is not confirmed it returns 0 before
// touching the import list or the URL lines, so earlier content survives a cancel.
int LoadURLSelection(TFormImportProgress &Dialog)
{
    TImportList &list = Dialog.ImportList();
    // Without a problem domain there is no collector, and then each type below gets an empty URL
    // and is skipped.
    ICollector *collector = list.ProblemDomain() ? list.ProblemDomain()->GetCollector() : nullptr;
    TFormImportViaURLs chooser(collector, &Dialog);
    if (chooser.exec() != int(TModalResult::mrYes))
        return 0;
    Dialog.ShowLoading(true);
    // Hides the loading animation on every way out of the function, including an exception.
    const auto hide = qScopeGuard([&Dialog] { Dialog.ShowLoading(false); });
    // Has to come before the loop, because SelectImportURL appends each document to the lines of
    // the earlier ones.
    list.ClearLoaded();
    const TURLTempFieldDefs fields = chooser.GetSelectedFields();
    list.URLDataFields.clear();
    for (int field = 0; field < kFieldCount; ++field)
        if (fields.Contains(TURLTempFieldDef(field)))
            list.URLDataFields.insert(TURLTempFieldDef(field));
    list.KeepLockedLevels = chooser.DontOverwriteLockedLevels();
    list.MarkWorkStates = true;
    // Several fields can belong to one import type; working with the set of types means a document
    // is loaded once, however many of its fields are ticked.
    const TURLImportTypes types = URLImportTypesFromFieldDefs(fields);
    QTextEdit *info = Dialog.URLInfo();
    info->clear();
    Dialog.repaint();
    int loaded = 0;
    // Goes through the types in ascending enum order, whatever order the user ticked the fields
    // in. A type without a URL is skipped without a line in the list and is not counted.
    for (int type = 0; type <= int(TURLImportType::uitDrawings); ++type) {
        if (!types.Contains(TURLImportType(type)))
            continue;
        const QString url = collector ? collector->GetExternalImportURL(std::uint8_t(type)).trimmed() : QString();
        if (url.isEmpty())
            continue;
        const QString caption = URLImportTypeCaption(TURLImportType(type));
        info->append(caption + QStringLiteral(" (Loading...)"));
        Dialog.repaint();
        // Lets pending events run so that the "(Loading...)" line appears before the load starts.
        // User input is held back, so a click cannot start another action in the middle of the
        // import.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const bool ok = Dialog.SelectImportURL(url);
        // The line appended before the load is taken to be still the last block, and it is now
        // replaced by the result.
        QTextCursor cursor(info->document()->lastBlock());
        cursor.select(QTextCursor::BlockUnderCursor);
        // BlockUnderCursor also covers the separator before the block, and replacing that would
        // join the line to the previous one. Moving to the start drops that selection, and the
        // next move selects only the text of the line.
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        // A failed document keeps its line, marked "(ERROR)", and the loop goes on with the next
        // type. With three types of which the second fails, three lines remain and the result is
        // 2.
        cursor.insertText(ok ? caption : caption + QStringLiteral(" (ERROR)"));
        if (ok)
            ++loaded;
        Dialog.repaint();
    }
    return loaded;
}

} // namespace

// Puts the chooser behind the hook that the progress dialog calls, so that dialog needs no
// knowledge of this class. Calling it again just sets the same function.
void InstallImportURLSelection() { ImportURLSelection() = &LoadURLSelection; }

} // namespace kv
