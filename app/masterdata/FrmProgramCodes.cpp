/*
 * Shows the program codes of one type at a time and lets the user add, view and change them in a
 * modal dialog. The window picks the type and passes it to the list frame, which takes the rows of
 * other types out of the global list's view. A code is created or changed after the dialog is
 * accepted, so cancelling leaves the data alone. For the main types the ID drives the three
 * digits: each change of it goes through PgmCodeFromID into the code frame.
 */
#include "app/masterdata/FrmProgramCodes.h"

#include "app/shell/bases/FormBase.h"

#include "app/components/values/MemoMask.h"
#include "app/masterdata/FraPgmCode.h"
#include "app/shell/bases/UpperCaseValidator.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/PDInterface.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/Translate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

TProgramCodeList *programCodes()
{
    return dynamic_cast<TProgramCodeList *>(TPDList::GetInstance()->GetProgramCodeList());
}

bool mayWrite() { return TUserRights::MayWrite(TRightArea::raModelData); }

} // namespace

// Checks the shape of the ID, cuts thorough digits above the days digit to 0, then turns each
// character into a number. "521" gives 5, 2, 1 and "5-2" gives 5, -2, 2, while "279" is corrected
// to "200" and gives 2, 0, 0. An ID of another shape comes back unchanged with Qualifies false;
// its zero codes then mean nothing.
TPgmCodeFromID PgmCodeFromID(const QString &ID)
{
    TPgmCodeFromID result;
    result.ID = ID;
    if (ID.isEmpty()) {
        result.Qualifies = true;
        return result;
    }
    // Compares with the plain characters 0 to 9, because QChar's own digit test also accepts
    // digits of other scripts.
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const auto thorough = [&](QChar c) { return digit(c) || c == QLatin1Char('-'); };
    // The size test has to stay first, as it keeps the indexing after it inside the string. "-21"
    // fails, since the days place takes no dash.
    if (ID.size() != 3 || !digit(ID[0]) || !thorough(ID[1]) || !thorough(ID[2]))
        return result;
    result.Qualifies = true;
    // A thorough count never exceeds the days (a dash sorts below every digit).
    for (int i = 1; i < 3; ++i)
        if (result.ID[i] > result.ID[0])
            result.ID[i] = QLatin1Char('0');
    for (int i = 0; i < 3; ++i) {
        const QChar c = result.ID[i];
        // The dash is caught before digitValue, which would return -1 for it and not the -2 used
        // here.
        result.Codes[std::size_t(i)] = c == QLatin1Char('-') ? std::int8_t(-2) : std::int8_t(c.digitValue());
    }
    return result;
}

QString PgmTypeHeader(TPgmType Type)
{
    switch (Type) {
    case TPgmType::ptP1: return ResourceString("Period 1 Programs");
    case TPgmType::ptAltP1: return ResourceString("Alternate Period 1 Programs");
    case TPgmType::ptP2: return ResourceString("Period 2 Programs");
    case TPgmType::ptAltP2: return ResourceString("Alternate Period 2 Programs");
    case TPgmType::ptP3: return ResourceString("Period 3 Programs");
    default: return ResourceString("Alternate Period 3 Programs");
    }
}

// Decides whether the dialog shows its code section, whether the ID is parsed into digits and
// whether the Program column has text. A new type needs a look here and in PgmTypeHeader, whose
// default would label it as alternate period 3.
bool PgmTypeHasCode(TPgmType Type)
{
    return Type == TPgmType::ptP1 || Type == TPgmType::ptP2 || Type == TPgmType::ptP3;
}

// ---- the dialog -----------------------------------------------------------------------------------

TProgramCodeDescriptionForm::TProgramCodeDescriptionForm(QWidget *Owner, TProgramCode *Code, TPgmType Type, TFormMode Mode)
    : QDialog(Owner), m_mode(Mode), m_type(Type)
{
    setObjectName(QStringLiteral("ProgramCodeDescriptionForm"));
    setWindowTitle(ResourceString("Programcode Description"));
    auto *grid = new QGridLayout(this);
    PD_ID = new QLineEdit(this);
    PD_ID->setObjectName(QStringLiteral("PD_ID"));
    PD_ID->setMaxLength(3);
    PD_ID->setValidator(new TUpperCaseValidator(PD_ID));
    PD_Name = new QLineEdit(this);
    PD_Name->setObjectName(QStringLiteral("PD_Name"));
    PD_Name->setMaxLength(30);
    grid->addWidget(new QLabel(ResourceString("ID"), this), 0, 0);
    grid->addWidget(PD_ID, 0, 1);
    grid->addWidget(new QLabel(ResourceString("Name"), this), 1, 0);
    grid->addWidget(PD_Name, 1, 1, 1, 2);
    pnEqual = new QLabel(ResourceString("Description is equal to program code"), this);
    pnEqual->setObjectName(QStringLiteral("pnEqual"));
    pnEqual->setFrameShape(QFrame::StyledPanel);
    lbCode = new QLabel(ResourceString("Code"), this);
    lbCode->setObjectName(QStringLiteral("lbCode"));
    FrPgmCode1 = new TFrPgmCode(this);
    FrPgmCode1->setObjectName(QStringLiteral("FrPgmCode1"));
    grid->addWidget(pnEqual, 2, 0, 1, 3);
    grid->addWidget(lbCode, 3, 0);
    grid->addWidget(FrPgmCode1, 3, 1, 1, 2);
    grid->addWidget(new QLabel(ResourceString("Comment"), this), 4, 0, Qt::AlignTop);
    meComment = new components::TZVRMemo(this);
    meComment->setObjectName(QStringLiteral("meComment"));
    grid->addWidget(meComment, 4, 1, 1, 2);
    const TDialogButtons buttons = OkCancelHelpButtons(this, ResourceString("Save category informations."),
                                                       ResourceString("Don't save category informations."));
    btnOK = buttons.OK;
    btnCancel = buttons.Cancel;
    btnHelp = buttons.Help;
    grid->addLayout(buttons.Row, 5, 0, 1, 3);
    resize(360, 300);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (btnOK->isEnabled())
            accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected before ShowObject runs below, so that setting a stored ID already passes through
    // idChanged.
    connect(PD_ID, &QLineEdit::textChanged, this, &TProgramCodeDescriptionForm::idChanged);
    connect(PD_Name, &QLineEdit::textChanged, this, &TProgramCodeDescriptionForm::UpdateOKButton);

    if (!PgmTypeHasCode(Type)) {
        // A description only: no code section, the dialog 50 pixels lower.
        pnEqual->hide();
        lbCode->hide();
        FrPgmCode1->hide();
        resize(width(), height() - 50);
    }
    FrPgmCode1->SetPeriodDays(31);
    PD_ID->setEnabled(Mode == TFormMode::fmAdd);
    // With no code there is no text change to react to, so idChanged is called directly: for a
    // main type the empty ID sets the digits to 0 and locks the frame.
    if (Code)
        ShowObject(Code);
    else
        idChanged();
}

// The ID goes before the frame's SetProgramCode, because its change signal makes idChanged write
// digits derived from the ID into the frame. A text equal to the one already in a field raises no
// signal; the closing UpdateOKButton covers that case.
void TProgramCodeDescriptionForm::ShowObject(TProgramCode *Code)
{
    PD_ID->setText(Code->GetUserID());
    PD_Name->setText(Code->GetText());
    FrPgmCode1->SetProgramCode(Code);
    meComment->setPlainText(Code->GetComment());
    UpdateOKButton();
}

void TProgramCodeDescriptionForm::StoreObject(TProgramCode *Code)
{
    if (!Code || !mayWrite())
        return;
    Code->SetUserID(PD_ID->text());
    Code->SetText(PD_Name->text());
    Code->SetComment(meComment->toPlainText());
    // The codes are read from the frame and not from the ID, so an ID such as "ABC", which names
    // no code, is stored with the digits set by hand.
    Code->SetDays(FrPgmCode1->GetDays());
    Code->SetFloorThorough(FrPgmCode1->GetFloorThorough());
    Code->SetInventoryThorough(FrPgmCode1->GetInventoryThorough());
}

void TProgramCodeDescriptionForm::idChanged()
{
    // The setText below raises textChanged again. The nested call ends here and the outer one
    // carries on with the corrected ID.
    if (m_idChanging)
        return;
    if (PgmTypeHasCode(m_type)) {
        const TPgmCodeFromID code = PgmCodeFromID(PD_ID->text());
        if (code.Qualifies) {
            // Only a new code has its ID rewritten, so typing "279" turns the field into "200". In
            // edit mode the ID stays as stored and just the digits follow the correction.
            if (m_mode == TFormMode::fmAdd && code.ID != PD_ID->text()) {
                m_idChanging = true;
                PD_ID->setText(code.ID);
                m_idChanging = false;
            }
            FrPgmCode1->SetDays(code.Codes[0]);
            FrPgmCode1->SetFloorThorough(code.Codes[1]);
            FrPgmCode1->SetInventoryThorough(code.Codes[2]);
        }
        // The code always equals an ID that reads as one.
        FrPgmCode1->setEnabled(!code.Qualifies);
    }
    UpdateOKButton();
}

// The search for a duplicate is limited to new codes, since in edit mode the fixed ID would find
// the edited code itself. Without the write right OK stays disabled and the dialog serves for
// viewing.
void TProgramCodeDescriptionForm::UpdateOKButton()
{
    bool ok = !PD_ID->text().isEmpty() && !PD_Name->text().isEmpty() && mayWrite();
    if (ok && m_mode == TFormMode::fmAdd) {
        TProgramCodeList *codes = programCodes();
        ok = !(codes && codes->FindPgmCode(PD_ID->text(), m_type));
    }
    btnOK->setEnabled(ok);
}

void TProgramCodeDescriptionForm::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    UpdateOKButton();
    // Has to come before the focus call, as a disabled field cannot take the focus.
    PD_ID->setEnabled(m_mode == TFormMode::fmAdd);
    (m_mode == TFormMode::fmAdd ? PD_ID : PD_Name)->setFocus();
}

// ---- the list frame ---------------------------------------------------------------------------------

TFrameProgramCodes::TFrameProgramCodes(QWidget *Parent) : TFrameStdList(QStringLiteral("lstviewPrograms"), Parent)
{
    setObjectName(QStringLiteral("lstviewPrograms"));
    obGen->SetPDClassName(QStringLiteral("TProgramCode"));
    lvList->setColumnCount(3);
    lvList->setHeaderLabels({ResourceString("ID"), ResourceString("Name"), ResourceString("Program")});
    SetHideHeader(true);
    SetWriteArea(TRightArea::raModelData);
    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete, TStdButton::sbClose});
    btnNew->setText(ResourceString("New"));
    RunModal = [](QDialog &Dialog) { return Dialog.exec(); };
    SetList(programCodes());
}

// Calls Reload even when Type is the current one. m_type is set first because FillList filters by
// it.
void TFrameProgramCodes::SetProgramType(TPgmType Type)
{
    m_type = Type;
    Reload();
}

void TFrameProgramCodes::FillList()
{
    // The whole global list is shown by type: the rows of the other types are taken out again.
    TFrameStdList::FillList();
    // Goes from the last row to the first, so that removing a row does not shift the indexes still
    // to be visited. takeTopLevelItem only detaches the row, hence the delete.
    for (int i = lvList->topLevelItemCount() - 1; i >= 0; --i) {
        auto *code = dynamic_cast<TProgramCode *>(ObjectOf(lvList->topLevelItem(i)));
        if (!code || code->GetPgmType() != m_type)
            delete lvList->takeTopLevelItem(i);
    }
    UpdateActions();
}

void TFrameProgramCodes::programText(QTreeWidgetItem *Item, const TBaseObject *Obj) const
{
    const auto *code = dynamic_cast<const TProgramCode *>(Obj);
    Item->setText(colProgram, code && PgmTypeHasCode(code->GetPgmType()) ? code->GetAsString() : QString());
}

QTreeWidgetItem *TFrameProgramCodes::AddListItem(TBaseObject *Obj)
{
    QTreeWidgetItem *item = TFrameStdList::AddListItem(Obj);
    programText(item, Obj);
    return item;
}

void TFrameProgramCodes::UpdateListItem(TBaseObject *Obj)
{
    TFrameStdList::UpdateListItem(Obj);
    if (QTreeWidgetItem *item = FindItem(Obj))
        programText(item, Obj);
}

void TFrameProgramCodes::NewItem()
{
    if (!MayWrite() || !GetList())
        return;
    TProgramCodeDescriptionForm dialog(this, nullptr, m_type, TFormMode::fmAdd);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    auto *code = dynamic_cast<TProgramCode *>(PD->AddNewObject(*GetList()));
    if (!code)
        return;
    // Set here because StoreObject does not write the type.
    code->SetPgmType(m_type);
    dialog.StoreObject(code);
    MarkAdded();
    // Adds a row only when none exists yet, so the code cannot appear twice. The UpdateListItem
    // after it brings in the stored values if the row was made before StoreObject ran.
    if (!FindItem(code))
        AddListItem(code);
    UpdateListItem(code);
    SelectObject(code);
}

// Tests no right before opening, so a code can be viewed without one. m_type fits the selected
// code, because FillList leaves no rows of other types.
void TFrameProgramCodes::EditItem()
{
    auto *code = dynamic_cast<TProgramCode *>(GetSelectedItem());
    if (!code)
        return;
    TProgramCodeDescriptionForm dialog(this, code, m_type, TFormMode::fmUpdate);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    dialog.StoreObject(code);
    MarkEdited();
    UpdateListItem(code);
}

// ---- the list window --------------------------------------------------------------------------------

TProgramCodeDescriptionListForm::TProgramCodeDescriptionListForm(QWidget *Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("ProgramCodeDescriptionListForm"));
    setWindowTitle(ResourceString("Programcode Descriptions"));
    auto *layout = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    sbPrevious = new QToolButton(this);
    sbPrevious->setObjectName(QStringLiteral("sbPrevious"));
    sbPrevious->setText(QStringLiteral("<"));
    sbNext = new QToolButton(this);
    sbNext->setObjectName(QStringLiteral("sbNext"));
    sbNext->setText(QStringLiteral(">"));
    pnHeader = new QLabel(this);
    pnHeader->setObjectName(QStringLiteral("pnHeader"));
    pnHeader->setAlignment(Qt::AlignCenter);
    QFont bold = pnHeader->font();
    bold.setBold(true);
    pnHeader->setFont(bold);
    header->addWidget(sbPrevious);
    header->addWidget(pnHeader, 1);
    header->addWidget(sbNext);
    layout->addLayout(header);
    lstviewPrograms = new TFrameProgramCodes(this);
    layout->addWidget(lstviewPrograms, 1);
    connect(lstviewPrograms->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(sbPrevious, &QToolButton::clicked, this, [this] { StepType(false); });
    connect(sbNext, &QToolButton::clicked, this, [this] { StepType(true); });
    resize(480, 420);
    SetSelectMode(false);
    SetProgramType(TPgmType::ptP1);
}

void TProgramCodeDescriptionListForm::SetProgramType(TPgmType Type)
{
    // A value outside 0 to 5 becomes the type that the default of PgmTypeHeader names, so header
    // and rows agree.
    if (int(Type) < 0 || int(Type) > 5)
        Type = TPgmType::ptAltP3;
    pnHeader->setText(PgmTypeHeader(Type));
    lstviewPrograms->SetProgramType(Type);
}

void TProgramCodeDescriptionListForm::StepType(bool Forward)
{
    const int type = int(lstviewPrograms->GetProgramType());
    // Going back adds 5 and does not subtract 1, because the remainder of a negative number is
    // negative in C++. Back from 0 gives 5, back from 3 gives 8 % 6 = 2, and forward from 5 gives
    // 6 % 6 = 0.
    SetProgramType(TPgmType((type + (Forward ? 1 : 5)) % 6));
}

void TProgramCodeDescriptionListForm::SetSelectMode(bool Value)
{
    using B = TFrameStdList::TStdButton;
    TFrameStdList::TStdButtons buttons{B::sbNew, B::sbEdit, B::sbDelete, B::sbClose};
    if (Value)
        buttons.Include(B::sbSelect);
    lstviewPrograms->SetButtons(buttons);
    lstviewPrograms->SetSelectMode(Value);
    lstviewPrograms->btnSelection->setDefault(Value);
    // With the steps hidden, a picker stays on the type its host set through SetProgramType.
    sbPrevious->setVisible(!Value);
    sbNext->setVisible(!Value);
}

QString TProgramCodeDescriptionListForm::SelectedID()
{
    TBaseObject *code = lstviewPrograms->GetSelectedItem();
    return code ? code->GetUserID() : QString();
}

} // namespace kv
