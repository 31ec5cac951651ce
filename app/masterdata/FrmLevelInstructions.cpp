/*
 * Connects catalogue instructions to a level and records the work types and periods they apply to.
 * The list frame opens the dialog through RunModal; after it is accepted and MayWrite has been
 * asked once more, StoreConnection writes the record, so a cancelled dialog changes no connection.
 * Inside the dialog the text of the instruction box leads: cbInstructionChange resolves it to an
 * object, and the name field and the OK button follow. When a record is shown, an instruction that
 * is null or has a negative OID counts as missing, and a fixed text takes the place of its name.
 */
#include "app/masterdata/FrmLevelInstructions.h"

#include "app/components/values/GridBox.h"
#include "app/masterdata/DialogButtons.h"
#include "app/masterdata/FrmInstructions.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/levels/LevelRecords.h"
#include "domain/levels/Levels.h"
#include "domain/planning/Instructions.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

// Stands where an instruction's name would be when the link leads to no usable instruction; the
// dialog and the list share it so that both report the case in the same words.
QString missing() { return ResourceString("<< The object do not exists! >>"); }

// Captions, object names and boxes are paired by index, and index i also stands for work type
// value i + 1. A new entry must therefore go into both tables at the same place, and the loops
// that run to 11 and the size of WorkTypeBoxes must grow with it.
constexpr const char *WorkTypeCaptions[] = {KV_TR_NOOP("Cleaning"), KV_TR_NOOP("Technical"), KV_TR_NOOP("Service"),
                                            KV_TR_NOOP("Window cleaning"), KV_TR_NOOP("Outdoor work"), KV_TR_NOOP("Machine"),
                                            "Inspection_Cleaning", KV_TR_NOOP("Quality inspection"),
                                            KV_TR_NOOP("Other work, type 1"), KV_TR_NOOP("Other work, type 2"),
                                            KV_TR_NOOP("Other work, type 3")};
constexpr const char *WorkTypeNames[] = {"cbCleaning",     "cbTechnical",   "cbService",          "cbWindowCleaning",
                                         "cbOutdoorWork",  "cbMachine",     "cbInspection",       "cbQualityInspection",
                                         "cbOtherWork1",   "cbOtherWork2",  "cbOtherWork3"};
// Gives the period type behind each period box. Unlike the work types, these are looked up here
// rather than computed from the index, so the box order is free of the enum's values but must
// match PeriodCaptions and PeriodNames. Box 3, for example, is ptPeriodic1.
constexpr TPeriodType PeriodBits[] = {TPeriodType::ptPeriod1,   TPeriodType::ptPeriod2,   TPeriodType::ptPeriod3,
                                      TPeriodType::ptPeriodic1, TPeriodType::ptPeriodic2, TPeriodType::ptSpring};
constexpr const char *PeriodCaptions[] = {KV_TR_NOOP("Period 1"), KV_TR_NOOP("Period 2"), KV_TR_NOOP("Period 3"),
                                          KV_TR_NOOP("Periodic 1"), KV_TR_NOOP("Periodic 2"), KV_TR_NOOP("Spring Cleaning")};
constexpr const char *PeriodNames[] = {"cbPeriod1",   "cbPeriod2",   "cbPeriod3",
                                       "cbPeriodic1", "cbPeriodic2", "cbSpringCleaning"};

} // namespace

// Climbs the chain of owners and returns the nearest level. The search starts at the owner, so a
// level passed in yields the level above it and not itself; null, or a chain without a level,
// gives nullptr.
TLevel *LevelOf(const TBaseObject *Object)
{
    for (TBaseObject *owner = Object ? Object->GetOwner() : nullptr; owner; owner = owner->GetOwner())
        if (auto *level = dynamic_cast<TLevel *>(owner))
            return level;
    return nullptr;
}

// --- The connection dialog -----------------------------------------------------------------------

TfrInstructionInfo::TfrInstructionInfo(QWidget *Owner, const TPeriodProfile *Profile, TInstructionInfo *Connection,
                                       TFormMode Mode)
    : TDialogMainBase(QStringLiteral("frInstructionInfo"), Owner), m_connection(Connection), m_mode(Mode)
{
    setWindowTitle(Mode == TFormMode::fmAdd ? ResourceString("New") : ResourceString("Edit"));
    // The default runs the real window; it is set before any signal is connected, so
    // btnInstructionsClick has something to call unless a caller empties it.
    RunCatalogue = [](TfrInstructionList &List) { return List.exec(); };
    auto *layout = new QVBoxLayout(this);
    auto *header = new QLabel(ResourceString("Instruction"), this);
    header->setObjectName(QStringLiteral("pnHeader"));
    layout->addWidget(header);
    auto *connection = new QGroupBox(ResourceString("Connection"), this);
    auto *top = new QGridLayout(connection);
    top->addWidget(new QLabel(ResourceString("Code"), connection), 0, 0);
    cbInstruction = new components::TGridBox(connection);
    cbInstruction->setObjectName(QStringLiteral("cbInstruction"));
    cbInstruction->SetDropDownRows(5);
    cbInstruction->SetDropDownCols(2);
    cbInstruction->setReadOnly(true); // a pick list: no free typing
    top->addWidget(cbInstruction, 0, 1);
    edtCodeText = new QLineEdit(connection);
    edtCodeText->setObjectName(QStringLiteral("edtCodeText"));
    edtCodeText->setReadOnly(true);
    top->addWidget(edtCodeText, 0, 2);
    layout->addWidget(connection);

    auto *work = new QGroupBox(ResourceString("Which worktype(s) the instruction relates to:"), this);
    work->setObjectName(QStringLiteral("Worktype"));
    auto *workGrid = new QGridLayout(work);
    for (int i = 0; i < 11; ++i) {
        auto *box = new QCheckBox(ResourceString(WorkTypeCaptions[i]), work);
        box->setObjectName(QLatin1String(WorkTypeNames[i]));
        // Fills the grid column by column, six boxes to a column: box 7 lands in row 7 % 6 = 1,
        // column 7 / 6 = 1.
        workGrid->addWidget(box, i % 6, i / 6);
        WorkTypeBoxes[std::size_t(i)] = box;
    }
    layout->addWidget(work);
    auto *periods = new QGroupBox(ResourceString("Which period(s) the instruction relates to:"), this);
    periods->setObjectName(QStringLiteral("Periodtype"));
    auto *periodGrid = new QGridLayout(periods);
    for (int i = 0; i < 6; ++i) {
        auto *box = new QCheckBox(ResourceString(PeriodCaptions[i]), periods);
        box->setObjectName(QLatin1String(PeriodNames[i]));
        // Three rows to a column, so periods 1 to 3 stand on the left and the other three on the
        // right: box 4 goes to row 1, column 1.
        periodGrid->addWidget(box, i % 3, i / 3);
        PeriodBoxes[std::size_t(i)] = box;
    }
    // The customer's period names; a period without a name keeps its designed caption.
    for (int n = 1; Profile && n <= 3; ++n)
        if (const QString name = Profile->GetPeriodNameN(n); !name.isEmpty())
            PeriodBoxes[std::size_t(n - 1)]->setText(name);
    layout->addWidget(periods);

    auto *buttons = new QHBoxLayout;
    btnInstructions = new QPushButton(ResourceString("Instructions"), this);
    btnInstructions->setObjectName(QStringLiteral("btnInstructions"));
    btnInstructions->setToolTip(ResourceString("Edit Instructions"));
    buttons->addWidget(btnInstructions);
    buttons->addStretch();
    const TOkCancelHelp row = AddOkCancelHelp(*this, *buttons);
    btnOK = row.OK;
    btnCancel = row.Cancel;
    btnHelp = row.Help;
    layout->addLayout(buttons);

    // The lock is read once, here, and holds for the life of the dialog. A new connection has no
    // owner to ask yet, so m_readOnly stays false for it and the list frame's MayWrite has to
    // guard that case.
    if (Connection) {
        const TLevel *level = LevelOf(Connection);
        m_readOnly = level && const_cast<TLevel *>(level)->LockStateSelfOrParent();
    }
    // Only the inputs are switched off. The OK button is left to UpdateOKButton, which tests
    // m_readOnly itself, and the catalogue button stays usable for looking things up.
    if (m_readOnly) {
        btnCancel->setText(ResourceString("Close"));
        for (QCheckBox *box : WorkTypeBoxes)
            box->setEnabled(false);
        for (QCheckBox *box : PeriodBoxes)
            box->setEnabled(false);
        cbInstruction->setEnabled(false);
    }
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // Asked again at OK: a button enabled by mistake still stores nothing.
        if (!m_readOnly && TUserRights::MayWrite(TRightArea::raLevelData))
            accept();
    });
    connect(btnInstructions, &QPushButton::clicked, this, [this] { btnInstructionsClick(false); });
    cbInstruction->OnChange = [this] { cbInstructionChange(); };
    cbInstruction->installEventFilter(this);
    // The record must be shown first, because UpdateOKButton reads the text of the instruction
    // box. For a new connection that text is still empty, so OK starts disabled until an
    // instruction is picked.
    ShowConnection();
    UpdateOKButton();
}

// Rebuilds the pick list from the global instruction list while keeping what the user sees. Text
// and selected object are saved before the items are cleared and put back afterwards, so a refill
// by itself does not change the choice.
void TfrInstructionInfo::FillInstructions()
{
    TObject *selected = cbInstruction->GetSelectedObject();
    const QString text = cbInstruction->text();
    TStringList items;
    TStdFunctions::FillStrings(items, TPDList::GetInstance()->GetInstructionList(), true);
    cbInstruction->Items().Clear();
    for (int i = 0; i < items.Count(); ++i)
        cbInstruction->Items().AddObject(items.Strings(i), items.Objects(i));
    cbInstruction->setText(text);
    cbInstruction->SelectObject(selected);
}

// Loads the record into the controls, or the defaults when there is none. The pick list is filled
// first so that SelectObject has items to find.
void TfrInstructionInfo::ShowConnection()
{
    FillInstructions();
    if (!m_connection) {
        for (QCheckBox *box : WorkTypeBoxes)
            box->setChecked(true);
        // A new connection starts with periods 1 to 3 ticked (i = 0, 1, 2) and the two periodic
        // ones and spring cleaning clear, while the work types all start ticked.
        for (int i = 0; i < 6; ++i)
            PeriodBoxes[std::size_t(i)]->setChecked(i < 3);
        return;
    }
    TInstruction *instruction = m_connection->GetInstruction();
    const bool real = instruction && instruction->GetOID() >= 0;
    // Even a missing instruction shows an ID: its own while the object still exists, otherwise the
    // one stored in the connection. The selection is cleared in that case, so the box holds text
    // without an object behind it.
    cbInstruction->setText(instruction ? instruction->GetUserID() : m_connection->GetUserID());
    cbInstruction->SelectObject(real ? instruction : nullptr);
    edtCodeText->setText(real ? instruction->GetText() : missing());
    const TWorkTypes work = m_connection->GetWorkTypeSet();
    // Box 0 shows work type value 1 and box 10 shows value 11; value 0 has no box. StoreConnection
    // uses the same shift, and the two must change together.
    for (int i = 0; i < 11; ++i)
        WorkTypeBoxes[std::size_t(i)]->setChecked(work.Contains(EnumValue<TWorkType>(i + 1)));
    const TPeriodTypes periods = m_connection->GetPeriodTypeSet();
    for (int i = 0; i < 6; ++i)
        PeriodBoxes[std::size_t(i)]->setChecked(periods.Contains(PeriodBits[i]));
}

// Asks for text in the box, not for a resolved object, so a connection whose instruction is
// missing can still have its work types and periods changed and stored.
void TfrInstructionInfo::UpdateOKButton()
{
    btnOK->setEnabled(!cbInstruction->text().isEmpty() && TUserRights::MayWrite(TRightArea::raLevelData) && !m_readOnly);
}

// Resolves the text to an item before reading the selected object; in the other order the name
// field would show the previous choice. An empty text clears the name, and a text that matches no
// item shows the missing-object text.
void TfrInstructionInfo::cbInstructionChange()
{
    cbInstruction->UpdateItemIndexFromText();
    const TBaseObject *chosen = dynamic_cast<TBaseObject *>(cbInstruction->GetSelectedObject());
    if (chosen)
        edtCodeText->setText(chosen->GetText());
    else
        edtCodeText->setText(cbInstruction->text().isEmpty() ? QString() : missing());
    UpdateOKButton();
}

// Opens the catalogue on the current instruction and takes the choice back as text. Accepting with
// nothing selected, or cancelling, leaves the box text alone.
void TfrInstructionInfo::btnInstructionsClick(bool Picker)
{
    TfrInstructionList catalogue(this);
    if (Picker)
        catalogue.SetSelectionMode();
    catalogue.FrameInstructions->SelectObject(dynamic_cast<TBaseObject *>(cbInstruction->GetSelectedObject()));
    if (RunCatalogue(catalogue) == QDialog::Accepted)
        if (TBaseObject *chosen = catalogue.FrameInstructions->GetSelectedItem())
            cbInstruction->setText(chosen->GetUserID());
    // Done after a cancel too, since the catalogue can have changed the instructions while it was
    // open. The refill must come before cbInstructionChange, which looks the text up among the
    // items and so could not find an instruction just created.
    FillInstructions();
    cbInstructionChange();
}

void TfrInstructionInfo::StoreConnection(TInstructionInfo *Connection)
{
    if (!Connection)
        return;
    // The record names its instruction by ID (the stored link); the instruction itself follows.
    auto *instruction = dynamic_cast<TInstruction *>(cbInstruction->GetSelectedObject());
    // With no object selected the shown text is stored as the ID and the instruction is set to
    // null, so an unresolved link keeps its ID.
    Connection->SetUserID(instruction ? instruction->GetUserID() : cbInstruction->text());
    Connection->SetInstruction(instruction);
    for (int i = 0; i < 11; ++i) {
        // The set is read back on every turn, changed by one member and written again, so each
        // turn builds on the last. Starting from an empty set instead would lose the values that
        // have no box.
        TWorkTypes work = Connection->GetWorkTypeSet();
        const auto type = EnumValue<TWorkType>(i + 1);
        if (WorkTypeBoxes[std::size_t(i)]->isChecked())
            work.Include(type);
        else
            work.Exclude(type);
        Connection->SetWorkTypeSet(work);
    }
    for (int i = 0; i < 6; ++i) {
        TPeriodTypes periods = Connection->GetPeriodTypeSet();
        if (PeriodBoxes[std::size_t(i)]->isChecked())
            periods.Include(PeriodBits[i]);
        else
            periods.Exclude(PeriodBits[i]);
        Connection->SetPeriodTypeSet(periods);
    }
}

void TfrInstructionInfo::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    // Works the button out again at the moment of showing, because the write right is asked live
    // and may differ from what the constructor found.
    UpdateOKButton();
}

void TfrInstructionInfo::keyPressEvent(QKeyEvent *Event)
{
    if (!ShowHelpOnF1(*this, *Event))
        TDialogMainBase::keyPressEvent(Event);
}

bool TfrInstructionInfo::eventFilter(QObject *Watched, QEvent *Event)
{
    // A double click or the release of F3 on the box opens the catalogue as a picker, unless the
    // dialog is read-only. The event type is tested before the cast to QKeyEvent, which would be
    // invalid for other events. Returning true keeps the event from the box itself.
    if (Watched == cbInstruction && !m_readOnly &&
        (Event->type() == QEvent::MouseButtonDblClick ||
         (Event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_F3))) {
        btnInstructionsClick(true);
        return true;
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

// --- The level list ------------------------------------------------------------------------------

TFrameLevelInstructionList::TFrameLevelInstructionList(QWidget *Parent)
    : TFrameStdList(QStringLiteral("FrameLevelInstructionList"), Parent)
{
    setObjectName(QStringLiteral("FrameLevelInstructionList"));
    obGen->SetPDClassName(QStringLiteral("TInstructionInfo"));
    pnHeader->setText(ResourceString("Instructions"));
    lvList->setColumnWidth(0, 100);
    SetWriteArea(TRightArea::raLevelData);
    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete});
    RunModal = [](QDialog &Dialog) { return Dialog.exec(); };
}

// Adds the level's lock to the base class's answer. The lock is asked on each call and not
// remembered; without a list, or with a list not owned by a level, the base class alone decides.
bool TFrameLevelInstructionList::MayWrite() const
{
    TLevel *level = GetList() ? dynamic_cast<TLevel *>(GetList()->GetOwner()) : nullptr;
    return TFrameStdList::MayWrite() && !(level && level->LockStateSelfOrParent());
}

// Follows list, level, customer and profile, and gives up with nullptr at the first missing link;
// the dialog then keeps its built-in period captions.
const TPeriodProfile *TFrameLevelInstructionList::periodProfile() const
{
    auto *level = GetList() ? dynamic_cast<TLevel *>(GetList()->GetOwner()) : nullptr;
    const TCustomer *customer = level ? level->GetCustomerLevel() : nullptr;
    return customer ? customer->GetPeriodProfile() : nullptr;
}

// Lets the base class build the row and then overwrites both columns, because ID and name come
// from the connected instruction and not from the connection. A missing instruction leaves the
// connection's own ID in column 0.
QTreeWidgetItem *TFrameLevelInstructionList::AddListItem(TBaseObject *Obj)
{
    QTreeWidgetItem *item = TFrameStdList::AddListItem(Obj);
    auto *connection = dynamic_cast<TInstructionInfo *>(Obj);
    TInstruction *instruction = connection ? connection->GetInstruction() : nullptr;
    if (instruction && instruction->GetOID() >= 0) {
        item->setText(0, instruction->GetUserID());
        item->setText(1, instruction->GetText());
    } else {
        item->setText(0, Obj->GetUserID());
        item->setText(1, missing());
    }
    return item;
}

void TFrameLevelInstructionList::UpdateListItem(TBaseObject *Obj)
{
    auto *connection = dynamic_cast<TInstructionInfo *>(Obj);
    TInstruction *instruction = connection ? connection->GetInstruction() : nullptr;
    QTreeWidgetItem *item = FindItem(Obj);
    if (!item || !instruction || instruction->GetOID() < 0)
        return;
    item->setText(0, instruction->GetUserID());
    item->setText(1, instruction->GetText());
}

// Asks MayWrite before opening and again after closing, as the level can be locked while the
// dialog is up. The record is added only after that second answer, so no half-made connection
// exists while the user is still choosing.
void TFrameLevelInstructionList::NewItem()
{
    if (!GetList() || !MayWrite())
        return;
    TfrInstructionInfo dialog(this, periodProfile(), nullptr, TFormMode::fmAdd);
    if (RunModal(dialog) != QDialog::Accepted || !MayWrite())
        return;
    MarkAdded();
    auto *connection = static_cast<TInstructionInfo *>(GetList()->Add());
    dialog.StoreConnection(connection);
    // The row may already be there by the time Add and StoreConnection have run; looking first
    // avoids listing the same connection twice.
    if (!FindItem(connection))
        AddListItem(connection);
    else
        UpdateListItem(connection);
    SelectObject(connection);
}

// Opens without asking MayWrite, so a connection on a locked level can still be viewed; the
// question comes before anything is stored.
void TFrameLevelInstructionList::EditItem()
{
    auto *connection = dynamic_cast<TInstructionInfo *>(GetSelectedItem());
    if (!connection)
        return;
    TfrInstructionInfo dialog(this, periodProfile(), connection, TFormMode::fmUpdate);
    if (RunModal(dialog) != QDialog::Accepted || !MayWrite())
        return;
    dialog.StoreConnection(connection);
    MarkEdited();
    UpdateListItem(connection);
}

TFrLevelInstructionList::TFrLevelInstructionList(QWidget *Owner, TBaseList *Connections)
    : TDialogMainBase(QStringLiteral("FrLevelInstructionList"), Owner)
{
    setWindowTitle(ResourceString("Instructions"));
    resize(480, 400);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FrameLevelInstructions = new TFrameLevelInstructionList(this);
    layout->addWidget(FrameLevelInstructions);
    // Extends the frame's own set of buttons with Close instead of listing them again, so a change
    // in the frame's constructor carries over to this window.
    TFrameStdList::TStdButtons buttons = FrameLevelInstructions->GetButtons();
    buttons.Include(TFrameStdList::TStdButton::sbClose);
    FrameLevelInstructions->SetButtons(buttons);
    FrameLevelInstructions->SetList(Connections);
    FrameLevelInstructions->Reload();
}

void TFrLevelInstructionList::keyPressEvent(QKeyEvent *Event)
{
    if (!ShowHelpOnF1(*this, *Event))
        TDialogMainBase::keyPressEvent(Event);
}

} // namespace kv
