/*
 * Shows the users in a grid and runs the commands on them from buttons, a menu and keys, together
 * with the dialog that adds or edits one user. Commands on a user or a password ask
 * TUserAdministration for permission first, and refuse shows the warning on a no. SelectedID tells
 * a command which user is meant, from the number kept in the grid's first column. FillGrid
 * rebuilds the rows after a change, brings the selection back and updates the buttons. Two
 * replaceable functions can stand in for running the user dialog and for opening the access
 * levels.
 */
#include "app/planning/FrmUserAdministration.h"

#include "app/planning/FindLazyUsers.h"
#include "app/planning/FrmAccessLevelDefinition.h"
#include "app/planning/FrmPasswordEnterAndVerify.h"
#include "app/shell/StdFunctions.h"
#include "domain/users/Users.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

namespace {

// Hands out a static local by reference, so the setter and runUserDialog work on the same object,
// which is built at its first use. It is empty until set, and empty means that the dialog's own
// exec runs.
std::function<TModalResult(TUserCreationModificationForm &)> &userDialogRunner()
{
    static std::function<TModalResult(TUserCreationModificationForm &)> runner;
    return runner;
}

// The same scheme for the access level window. While it is empty, AccessLevels calls
// ShowAccessLevelDefinition.
std::function<void(QWidget *)> &accessLevelsOpener()
{
    static std::function<void(QWidget *)> opener;
    return opener;
}

// Row a is the caption for GetArea(a), so the order is tied to the area numbers. The nine rows
// match the loops up to 9 in the dialog; a new area needs both changed.
const char *const AreaRows[] = {KV_TR_NOOP("Key Figures:"), KV_TR_NOOP("Model Data:"), KV_TR_NOOP("Level Data:"), KV_TR_NOOP("Work Planning:"), KV_TR_NOOP("Economy:"),
                                KV_TR_NOOP("Quality Inspection:"), KV_TR_NOOP("CAD Drawing:"), KV_TR_NOOP("System Settings:"), KV_TR_NOOP("Report Layouts:")};

QLabel *header(const QString &Text, QWidget *Parent)
{
    auto *label = new QLabel(Text, Parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 2);
    label->setFont(font);
    return label;
}

QString stamp(const QString &Caption, TDateTime When)
{
    return Caption + QLatin1Char(' ') + DateToStr(When) + QStringLiteral(" - ") + TimeToStr(When);
}

} // namespace

// Holds for each later add or edit until it is set again, and an empty function brings exec back.
// It stays stored after a window closes, so whatever it refers to must live as long as it is set.
void SetUserDialogRunner(std::function<TModalResult(TUserCreationModificationForm &)> Runner)
{
    userDialogRunner() = std::move(Runner);
}

void SetAccessLevelsOpener(std::function<void(QWidget *)> Opener) { accessLevelsOpener() = std::move(Opener); }

// ---- the user dialog ------------------------------------------------------------------------------

TUserCreationModificationForm::TUserCreationModificationForm(TUserAdministration &Admin, TMode Mode, QWidget *Owner)
    : TDialogMainBase(QStringLiteral("UserCreationModificationForm"), Owner), m_admin(Admin), m_mode(Mode)
{
    setWindowTitle(ResourceString("User information"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header(ResourceString("User information"), this));
    auto *fields = new QGridLayout;
    int row = 0;
    // row is captured by reference and counts up with each call, so the order of the calls is the
    // order on the screen. Extra goes into a third column, as the mail button does beside the
    // address.
    const auto add = [&](const QString &Caption, QWidget *Field, QWidget *Extra = nullptr) {
        fields->addWidget(new QLabel(Caption, this), row, 0);
        fields->addWidget(Field, row, 1);
        if (Extra)
            fields->addWidget(Extra, row, 2);
        ++row;
    };
    // A Length of 0 sets no limit of its own, as for telephone and e-mail.
    const auto edit = [this](const char *Name, int Length) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(Name));
        if (Length > 0)
            e->setMaxLength(Length);
        return e;
    };
    m_id = new QSpinBox(this);
    m_id->setObjectName(QStringLiteral("UserAdm_ID"));
    // The box keeps the number between 0 and MaxUserID, which leaves CheckOK to ask only whether
    // the ID is available.
    m_id->setRange(0, TUserAdministration::MaxUserID);
    m_id->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_name = edit("UserAdm_Name", 30);
    m_init = edit("UserAdm_Init", 3);
    m_department = edit("UserAdm_Department", 30);
    m_telephone = edit("UserAdm_Telephone", 0);
    m_email = edit("UserAdm_Email", 0);
    m_mail = new QPushButton(QStringLiteral(">"), this);
    m_mail->setFixedWidth(24);
    m_level = new QComboBox(this);
    m_level->setObjectName(QStringLiteral("UserAdm_UserLevel"));
    add(ResourceString("User-ID"), m_id);
    add(ResourceString("Name"), m_name);
    add(ResourceString("Init."), m_init);
    add(ResourceString("Department"), m_department);
    add(ResourceString("Telephone"), m_telephone);
    add(ResourceString("E-mail"), m_email, m_mail);
    add(ResourceString("Access Level"), m_level);
    layout->addLayout(fields);

    auto *info = new QGroupBox(ResourceString("Access info:"), this);
    auto *grid = new QGridLayout(info);
    grid->addWidget(new QLabel(ResourceString("Read/Write"), info), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(ResourceString("Read"), info), 0, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(ResourceString("No access"), info), 0, 3, Qt::AlignCenter);
    // m_marks[a][c] is the mark of area a in column c, with c = 0 for Read/Write, 1 for Read and 2
    // for No access. showAccessInfo and AccessMark both count on this order.
    for (int a = 0; a < 9; ++a) {
        grid->addWidget(new QLabel(ResourceString(AreaRows[a]), info), a + 1, 0);
        QList<QLabel *> marks;
        for (int c = 0; c < 3; ++c) {
            auto *mark = new QLabel(info);
            grid->addWidget(mark, a + 1, c + 1, Qt::AlignCenter);
            marks.append(mark);
        }
        m_marks.append(marks);
    }
    layout->addWidget(info);

    auto *dates = new QGroupBox(ResourceString("Database Dates"), this);
    auto *datesLayout = new QVBoxLayout(dates);
    m_created = new QLabel(dates);
    m_changed = new QLabel(dates);
    datesLayout->addWidget(m_created);
    datesLayout->addWidget(m_changed);
    layout->addWidget(dates);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = new QPushButton(ResourceString("OK"), this);
    m_ok->setDefault(true);
    auto *cancel = new QPushButton(ResourceString("Cancel"), this);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    connect(m_id, &QSpinBox::valueChanged, this, &TUserCreationModificationForm::CheckOK);
    connect(m_name, &QLineEdit::textChanged, this, &TUserCreationModificationForm::CheckOK);
    connect(m_init, &QLineEdit::textChanged, this, &TUserCreationModificationForm::CheckOK);
    // The mail button is open only while there is an address to send to.
    connect(m_email, &QLineEdit::textChanged, this, [this](const QString &Text) { m_mail->setEnabled(!Text.isEmpty()); });
    connect(m_mail, &QPushButton::clicked, this, [this] { StdFunctions().SendMail(m_email->text()); });
    connect(m_level, &QComboBox::currentIndexChanged, this, &TUserCreationModificationForm::showAccessInfo);

    // The ID of an existing user can't be changed, so the box is open in new mode only.
    m_id->setEnabled(m_mode == umNew);
    ClearFields();
}

void TUserCreationModificationForm::fillLevels()
{
    // Clearing and adding move the current entry, and each move would run showAccessInfo on a
    // half-filled list. As the signals are held back, the callers run showAccessInfo themselves
    // afterwards.
    const QSignalBlocker block(m_level);
    m_level->clear();
    for (const auto &item : m_admin.LevelItems())
        m_level->addItem(item.Text, item.Value);
    m_level->setCurrentIndex(0);
}

void TUserCreationModificationForm::ClearFields()
{
    fillLevels();
    m_id->setValue(0);
    for (QLineEdit *e : {m_name, m_init, m_department, m_telephone, m_email})
        e->clear();
    m_created->setText(ResourceString("Created:"));
    m_changed->setText(ResourceString("Last changed:"));
    m_mail->setEnabled(false);
    // Called outright, because a field that was empty already sends no change signal, and
    // fillLevels holds its signals back.
    showAccessInfo();
    CheckOK();
}

void TUserCreationModificationForm::LoadUser(TUser &User)
{
    // Filled anew, so that an "(unchanged)" entry from an earlier load is gone.
    fillLevels();
    m_id->setValue(User.GetID());
    m_name->setText(User.GetText());
    m_init->setText(User.GetInits());
    m_department->setText(User.GetDepartment());
    m_telephone->setText(User.GetTelephone());
    m_email->setText(User.GetEmail());
    m_created->setText(stamp(ResourceString("Created:"), User.GetCreationDateTime()));
    m_changed->setText(stamp(ResourceString("Last changed:"), User.GetUpdateDateTime()));
    const int level = User.GetAccessLevel();
    // The entries carry the level as their data, so the search goes by number and not by text. -1
    // means that the list doesn't offer this user's level.
    int index = m_level->findData(level);
    if (index < 0) {
        // A level this editor may not give: shown first and kept while it stays chosen.
        m_level->insertItem(0, ResourceString("%1:  (unchanged)").arg(TUserAdministration::LevelText(level)), QVariant());
        index = 0;
    }
    {
        // showAccessInfo needs the "kept" value, which is set only after this block. The signal is
        // therefore held back, and the call is made below.
        const QSignalBlocker block(m_level);
        m_level->setCurrentIndex(index);
    }
    // Remembers the user's real level, because the "(unchanged)" entry has no valid data from
    // which showAccessInfo could take it.
    m_level->setProperty("kept", level);
    showAccessInfo();
    CheckOK();
}

TUserAdministration::TUserData TUserCreationModificationForm::Data() const
{
    TUserAdministration::TUserData data;
    data.ID = m_id->value();
    data.Name = m_name->text();
    // Initials are handed over in capitals: "ab" becomes "AB".
    data.Inits = m_init->text().toUpper();
    data.Department = m_department->text();
    data.Telephone = m_telephone->text();
    data.Email = m_email->text();
    const QVariant value = m_level->currentData();
    // The "(unchanged)" entry has an invalid value. Level then keeps what TUserData starts with,
    // and no number is made up for it.
    if (value.isValid())
        data.Level = value.toInt();
    return data;
}

void TUserCreationModificationForm::SetLevelEnabled(bool Enabled) { m_level->setEnabled(Enabled); }

void TUserCreationModificationForm::CheckOK()
{
    // A name of blanks only counts as empty.
    const bool named = !m_name->text().trimmed().isEmpty();
    // In modify mode the ID isn't asked about, since it is locked and belongs to the user being
    // edited.
    m_ok->setEnabled(m_mode == umNew ? named && m_admin.IDAvailable(m_id->value()) : named);
}

// Reads the right back from the labels, the reverse of showAccessInfo: an X in column 0 gives 2,
// in column 1 gives 1 and in column 2 gives 0. An area without a mark gives -1.
int TUserCreationModificationForm::AccessMark(int Area) const
{
    for (int c = 0; c < 3; ++c)
        if (!m_marks[Area][c]->text().isEmpty())
            return 2 - c;
    return -1;
}

void TUserCreationModificationForm::showAccessInfo()
{
    const TAccessLevels &access = m_admin.GetAccess();
    const QVariant value = m_level->currentData();
    // An entry with valid data shows the rights of that level; "(unchanged)" falls back on the
    // level stored by LoadUser.
    const int level = value.isValid() ? value.toInt() : m_level->property("kept").toInt();
    for (int a = 0; a < 9; ++a) {
        const int right = int(access.GetArea(a)->GetAccessType(level));
        // Column c stands for the right 2 - c. For a right of 1 only column 1 matches, which is
        // Read; the other two are blanked, and so the marks of the level shown before disappear.
        for (int c = 0; c < 3; ++c)
            m_marks[a][c]->setText(2 - c == right ? QStringLiteral("X") : QString());
    }
}

void TUserCreationModificationForm::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    // In modify mode the ID box is disabled and can't take the focus, so typing starts in the
    // name.
    if (m_id->isEnabled())
        m_id->setFocus();
    else
        m_name->setFocus();
}

// ---- the administration window --------------------------------------------------------------------

TUserAdministrationForm::TUserAdministrationForm(TUserAdministration &Admin, QWidget *Owner)
    : TDialogMainBase(QStringLiteral("UserAdministrationForm"), Owner), m_admin(Admin)
{
    setWindowTitle(ResourceString("User Administration"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(header(ResourceString("User Administration"), this));
    top->addStretch();
    top->addWidget(new QLabel(ResourceString("Sync action"), this));
    m_syncPicture = new QLabel(this);
    m_syncPicture->setObjectName(QStringLiteral("imageSync"));
    m_syncPicture->setFixedSize(12, 12);
    top->addWidget(m_syncPicture);
    layout->addLayout(top);

    m_grid = new QTableWidget(0, 7, this);
    m_grid->setObjectName(QStringLiteral("strgridUsers"));
    m_grid->setHorizontalHeaderLabels({ResourceString("ID"), ResourceString("Init."), ResourceString("Name"),
                                       ResourceString("Department"), ResourceString("Level"), ResourceString("Status"),
                                       ResourceString("Last Online")});
    // At least as wide as the caption: a translated one may be longer than the English.
    const int widths[] = {39, 41, 137, 134, 41, 55, 107};
    for (int c = 0; c < 7; ++c)
        m_grid->setColumnWidth(c, std::max(widths[c], m_grid->horizontalHeader()->sectionSizeHint(c)));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->setMinimumWidth(560);
    // Lets eventFilter see the grid's key presses before the table uses them itself.
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid);

    auto *buttons = new QHBoxLayout;
    // Name is how Button finds the widget again. UpdateButtons relies on these names, and a name
    // changed here alone would give it a null pointer there.
    const auto button = [&](const char *Name, const QString &Caption, void (TUserAdministrationForm::*Run)()) {
        auto *b = new QPushButton(Caption, this);
        b->setObjectName(QString::fromLatin1(Name));
        connect(b, &QPushButton::clicked, this, Run);
        buttons->addWidget(b);
        return b;
    };
    button("btnAdd", ResourceString("Add"), &TUserAdministrationForm::AddUser);
    button("btnEdit", ResourceString("Edit"), &TUserAdministrationForm::EditUser);
    button("btnDelete", ResourceString("Delete"), &TUserAdministrationForm::DeleteUser);
    button("btnPassword", ResourceString("Password"), &TUserAdministrationForm::ChangePassword);
    button("btnAccLevels", ResourceString("Acc. Levels"), &TUserAdministrationForm::AccessLevels);
    button("btnFindLazy", ResourceString("Find 'lazy users'"), &TUserAdministrationForm::FindLazy);
    buttons->addStretch();
    auto *close = new QPushButton(ResourceString("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("pmUserAdm"));
    // addAction makes the action a child of the menu, which is where MenuItem looks for it by
    // name.
    const auto item = [this](const char *Name, const QString &Caption, void (TUserAdministrationForm::*Run)()) {
        QAction *a = m_popup->addAction(Caption);
        a->setObjectName(QString::fromLatin1(Name));
        connect(a, &QAction::triggered, this, Run);
    };
    item("miNew", ResourceString("New"), &TUserAdministrationForm::AddUser);
    item("miEdit", ResourceString("Edit"), &TUserAdministrationForm::EditUser);
    item("miDelete", ResourceString("Delete"), &TUserAdministrationForm::DeleteUser);
    m_popup->addSeparator();
    item("miChangePassword", ResourceString("Change Password"), &TUserAdministrationForm::ChangePassword);
    item("miResetPassword", ResourceString("Reset Password"), &TUserAdministrationForm::ResetPassword);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling widget such as the table the position is given in the viewport's
    // coordinates, so it is mapped from the viewport and not from the grid.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &At) { m_popup->popup(m_grid->viewport()->mapToGlobal(At)); });
    connect(m_grid, &QTableWidget::itemSelectionChanged, this, &TUserAdministrationForm::UpdateButtons);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { EditUser(); });

    m_syncTimer = new QTimer(this);
    m_syncTimer->setInterval(2000);
    connect(m_syncTimer, &QTimer::timeout, this, &TUserAdministrationForm::SyncTimerTick);
    m_syncTimer->start();
    // Gives the lamp its first colour at once instead of after two seconds.
    SyncTimerTick();
    // Comes last, because it ends in UpdateButtons, which needs the buttons and menu items to
    // exist.
    FillGrid(false);
}

QPushButton *TUserAdministrationForm::Button(const QString &Name) const { return findChild<QPushButton *>(Name); }
QAction *TUserAdministrationForm::MenuItem(const QString &Name) const { return m_popup->findChild<QAction *>(Name); }

void TUserAdministrationForm::FillGrid(bool Reload)
{
    // Taken before the rows are replaced. The user is remembered by ID, since the row may be
    // another one afterwards.
    const std::int32_t selected = SelectedID();
    // Rebuilding the rows would otherwise send itemSelectionChanged and run UpdateButtons on a
    // half-filled grid. It is called once by hand at the end instead.
    const QSignalBlocker block(m_grid);
    const std::vector<TUser *> users = m_admin.ListedUsers(Reload);
    m_grid->setRowCount(int(users.size()));
    for (int r = 0; r < int(users.size()); ++r) {
        TUser *user = users[size_t(r)];
        const QStringList cells{QString::number(user->GetID()), user->GetInits(), user->GetText(), user->GetDepartment(),
                                TUserAdministration::LevelText(user->GetAccessLevel()),
                                user->GetOnline() ? ResourceString("Online") : QString(),
                                DateTimeToStr(user->GetOnlineDateTime())};
        for (int c = 0; c < 7; ++c) {
            auto *cell = new QTableWidgetItem(cells[c]);
            // The first column also keeps the ID as a number, which SelectedID and SelectUser
            // read; the visible text is not parsed.
            if (c == 0)
                cell->setData(Qt::UserRole, user->GetID());
            m_grid->setItem(r, c, cell);
        }
        // Lets the window repaint while a long list is being filled. Mouse and key input is left
        // waiting, so the user can't start a command on unfinished rows.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // The former user may be gone, for instance after a delete. The first row is then selected, so
    // that the commands have a user to work on.
    if (!SelectUser(selected) && m_grid->rowCount() > 0)
        m_grid->selectRow(0);
    UpdateButtons();
}

// Gives 0 when there is no current row or the row has no cell yet, so 0 stands for no user when
// the rights are asked.
std::int32_t TUserAdministrationForm::SelectedID() const
{
    const int row = m_grid->currentRow();
    QTableWidgetItem *cell = row >= 0 && m_grid->rowCount() > row ? m_grid->item(row, 0) : nullptr;
    return cell ? cell->data(Qt::UserRole).toInt() : 0;
}

bool TUserAdministrationForm::SelectUser(std::int32_t ID)
{
    for (int r = 0; r < m_grid->rowCount(); ++r)
        if (m_grid->item(r, 0) && m_grid->item(r, 0)->data(Qt::UserRole).toInt() == ID) {
            // SelectedID goes by the current row and not by the selection, so both are moved to
            // the same place.
            m_grid->selectRow(r);
            m_grid->setCurrentCell(r, 0);
            return true;
        }
    return false;
}

// One answer serves both a button and its menu item, so the two stay alike. It must run whenever
// the selection or the rights may have changed; the signal handler and FillGrid see to that.
void TUserAdministrationForm::UpdateButtons()
{
    const std::int32_t id = SelectedID();
    const bool edit = m_admin.CanEdit(id);
    const bool del = m_admin.CanDelete(id);
    // Adding depends on the active user's own level and not on the selected row, so it is possible
    // with an empty grid too.
    Button(QStringLiteral("btnAdd"))->setEnabled(m_admin.ActiveLevel() != 0);
    Button(QStringLiteral("btnEdit"))->setEnabled(edit);
    Button(QStringLiteral("btnPassword"))->setEnabled(edit);
    Button(QStringLiteral("btnDelete"))->setEnabled(del);
    MenuItem(QStringLiteral("miNew"))->setEnabled(m_admin.ActiveLevel() != 0);
    MenuItem(QStringLiteral("miEdit"))->setEnabled(edit);
    MenuItem(QStringLiteral("miDelete"))->setEnabled(del);
    MenuItem(QStringLiteral("miChangePassword"))->setEnabled(edit);
    MenuItem(QStringLiteral("miResetPassword"))->setEnabled(m_admin.CanResetPassword(id));
}

// Returns the opposite of its argument, so that a command can leave with "if (refuse(...))
// return". The warning appears only on a no.
bool TUserAdministrationForm::refuse(bool Allowed)
{
    if (!Allowed)
        MessageDlgCaption(ResourceString("STOP !"), ResourceString("User is NOT ALLOWED to make changes to data"),
                          TMsgDlgType::mtWarning, TMsgDlgButtons{TMsgDlgBtn::mbOK});
    return !Allowed;
}

namespace {

TModalResult runUserDialog(TUserCreationModificationForm &Form)
{
    if (userDialogRunner())
        return userDialogRunner()(Form);
    // Cancel, Escape and closing the window all count as mrCancel.
    return Form.exec() == QDialog::Accepted ? TModalResult::mrOk : TModalResult::mrCancel;
}

} // namespace

void TUserAdministrationForm::AddUser()
{
    if (refuse(m_admin.ActiveLevel() != 0))
        return;
    TUserCreationModificationForm form(m_admin, TUserCreationModificationForm::umNew, this);
    form.SetLevelEnabled(true);
    if (runUserDialog(form) == TModalResult::mrOk) {
        const TUserAdministration::TUserData data = form.Data();
        // Any result but uaDone shows the warning and goes on to the FillGrid at the end, without
        // the password steps.
        if (!refuse(m_admin.AddUser(data) == TUserAdmResult::uaDone)) {
            MessageDlgCaption(ResourceString("New user information"),
                              ResourceString("The password of the new user is the default password: %1\r\nRemember to change it, now or later.")
                                  .arg(TUserAdministration::DefaultPassword()),
                              TMsgDlgType::mtInformation, TMsgDlgButtons{TMsgDlgBtn::mbOK});
            // The user has been added by now. The outcome of the password entry isn't looked at,
            // so giving it up doesn't take the new user back.
            ChangeUserPassword(data.ID, true, this);
            // The grid must hold the new row before SelectUser can find it.
            FillGrid(false);
            SelectUser(data.ID);
            return;
        }
    }
    FillGrid(false);
}

void TUserAdministrationForm::EditUser()
{
    const std::int32_t id = SelectedID();
    if (refuse(m_admin.CanEdit(id)))
        return;
    TUserCreationModificationForm form(m_admin, TUserCreationModificationForm::umModify, this);
    form.LoadUser(*m_admin.Find(id));
    // Asked apart from CanEdit, since a user's other data may be open to change while the level is
    // not.
    form.SetLevelEnabled(m_admin.CanChangeLevel(id));
    if (runUserDialog(form) == TModalResult::mrOk) {
        TUserAdministration::TUserData data = form.Data();
        // The ID selected at the start goes with the data, so the change reaches the user for whom
        // CanEdit was asked.
        data.ID = id;
        // Only uaNotAllowed brings the warning here, while AddUser warns on anything but uaDone.
        refuse(m_admin.ModifyUser(data) != TUserAdmResult::uaNotAllowed);
    }
    FillGrid(false);
}

void TUserAdministrationForm::DeleteUser()
{
    // Read once, before the question is shown. The grid can be filled again when this window
    // becomes active after it, and a second reading might then name another user.
    const std::int32_t id = SelectedID();
    if (refuse(m_admin.CanDelete(id)))
        return;
    TPrompt prompt{ResourceString("Delete user"), ResourceString("Are you sure that you want to delete this user?"),
                   TMsgDlgType::mtConfirmation, TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo};
    if (PromptPort().Show(prompt) == TModalResult::mrYes)
        refuse(m_admin.DeleteUser(id) == TUserAdmResult::uaDone);
    FillGrid(false);
}

// The grid isn't filled again, as none of its columns depends on the password.
void TUserAdministrationForm::ChangePassword()
{
    const std::int32_t id = SelectedID();
    if (refuse(m_admin.CanChangePassword(id)))
        return;
    ChangeUserPassword(id, false, this);
}

void TUserAdministrationForm::ResetPassword()
{
    const std::int32_t id = SelectedID();
    if (refuse(m_admin.CanResetPassword(id)))
        return;
    if (MessageDlgCaption(ResourceString("Reset password"),
                          ResourceString("Do you want to reset password for the current selected user?\n\rThe password will be %1")
                              .arg(TUserAdministration::DefaultPassword()),
                          TMsgDlgType::mtConfirmation, TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
        == TModalResult::mrYes)
        refuse(m_admin.ResetPassword(id) == TUserAdmResult::uaDone);
}

void TUserAdministrationForm::AccessLevels()
{
    if (accessLevelsOpener())
        accessLevelsOpener()(this);
    else
        ShowAccessLevelDefinition(this);
    // The levels may have been changed in that window, and with them what the active user may do,
    // so the rows and the buttons are brought up to date.
    FillGrid(false);
}

void TUserAdministrationForm::FindLazy()
{
    if (MessageDlgCaption(ResourceString("Find Lazy Users..."), ResourceString("Do you want to start operation 'Find lazy users' ?"),
                          TMsgDlgType::mtConfirmation, TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
        == TModalResult::mrYes)
        FindLazyUsers(this);
    // Runs after either answer, so the rows are current whether or not the search was started.
    FillGrid(false);
}

void TUserAdministrationForm::SyncTimerTick()
{
    TUser *active = TUserList::GetActiveUser();
    // A lit lamp goes out at the next tick without asking, and the active user is asked only while
    // it is off. One change thus shows as a flash of two seconds, and steady changes as blinking.
    // Without an active user the lamp stays grey.
    if (m_syncOn)
        m_syncOn = false;
    else if (active && active->OnLineDateTimeChangeSinceLast())
        m_syncOn = true;
    m_syncPicture->setStyleSheet(m_syncOn ? QStringLiteral("background: #20c020; border-radius: 6px;")
                                          : QStringLiteral("background: #808080; border-radius: 6px;"));
}

void TUserAdministrationForm::changeEvent(QEvent *Event)
{
    TDialogMainBase::changeEvent(Event);
    // ActivationChange arrives on gaining and on losing the activation, and isActiveWindow picks
    // the gaining. Coming back from one of this window's own dialogs counts as well, and the list
    // is then asked for with Reload set.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow())
        FillGrid(true);
}

bool TUserAdministrationForm::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == m_grid && Event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(Event)->key()) {
        case Qt::Key_Space:
            // The button's state serves as the permission test, so a key for a disabled command
            // does nothing and shows no warning.
            if (Button(QStringLiteral("btnEdit"))->isEnabled())
                EditUser();
            // The key is used up even when the command was not open, so the table never acts on it
            // itself.
            return true;
        case Qt::Key_Insert:
            if (Button(QStringLiteral("btnAdd"))->isEnabled())
                AddUser();
            return true;
        case Qt::Key_Delete:
            if (Button(QStringLiteral("btnDelete"))->isEnabled())
                DeleteUser();
            return true;
        default: break;
        }
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

void ShowUserAdministration(QWidget *Owner)
{
    TUserList *users = TUserList::GlobalList();
    // The cast gives null for settings of another type as well as for none. In either case, or
    // without a user list, the call returns and no window appears.
    auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
    if (!users || !access)
        return;
    // Declared before the form, which keeps a reference to it: locals are destroyed in reverse
    // order, so the form goes first.
    TUserAdministration admin(*users, *access);
    TUserAdministrationForm form(admin, Owner);
    form.exec();
}

} // namespace kv
