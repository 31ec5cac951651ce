/*
 * Lets a user edit personal options on the pages of a tree dialog, each page copying values
 * between its widgets and a settings object through the Load and Save entries in m_io. The member
 * m_settings names the object in use: loading points it at a user, the default user -1 or an
 * imported file, and saving points it at the user to be written. Loading from elsewhere therefore
 * only fills the widgets, and Save carries them over to the active user, or to user -1 in default
 * mode. Since pages are skipped while m_settings is null, it has to be set before a page is loaded
 * or saved.
 */
#include "app/shell/UserBasedOptions.h"

#include "app/components/grid/XLGrids.h"
#include "app/components/values/MemoMask.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/OptionTree.h"
#include "app/shell/UserSelection.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace kv {

namespace {

// Outlives the form, so a form opened later in the same run starts on the page last remembered.
int s_rememberedPage = 0;

// A row's position is its page number, and its last value is the position of its parent, with -1
// for the top level: "Axis, Grids and Guidelines" is row 8 and hangs under row 7. Moving a row
// means adjusting these parents and the split at page 7 in SaveAll.
const std::array<TOptionNode, TUserBasedOptionsForm::PageCount> Nodes{{
    {KV_TR_NOOP("General options"), KV_TR_NOOP("General options"), KV_TR_NOOP("General Options........."), -1},
    {KV_TR_NOOP("Texts and sorting"), KV_TR_NOOP("Texts and sorting"), KV_TR_NOOP("Texts and sorting........."), 0},
    {KV_TR_NOOP("Timer behaviour"), KV_TR_NOOP("Timer behaviour"), KV_TR_NOOP("Timer Behaviour........."), 0},
    {KV_TR_NOOP("Automation"), KV_TR_NOOP("Automation, other"), KV_TR_NOOP("Automation, Other........."), 0},
    {KV_TR_NOOP("Warnings"), KV_TR_NOOP("Warnings"), KV_TR_NOOP("Warnings........."), 0},
    {KV_TR_NOOP("Level and tab options"), KV_TR_NOOP("Level and tab options"), KV_TR_NOOP("Level And Tab Options........."), 0},
    {KV_TR_NOOP("Displayed time/costs formats"), KV_TR_NOOP("Time format"), KV_TR_NOOP("Displayed time format........."), 0},
    {KV_TR_NOOP("CAD options"), KV_TR_NOOP("CAD options"), KV_TR_NOOP("CAD Options........."), -1},
    {KV_TR_NOOP("Axis, Grids and Guidelines"), KV_TR_NOOP("Axis, Grids and Guidelines"), KV_TR_NOOP("CAD - Axis, Grids and Guidelines....."), 7},
    {KV_TR_NOOP("Symbols And Characters"), KV_TR_NOOP("Symbols And Characters"), KV_TR_NOOP("Symbols And Characters........."), -1},
    {KV_TR_NOOP("Frequency Symbols"), KV_TR_NOOP("Frequency Symbols"), KV_TR_NOOP("Frequency Symbols........."), 9},
    {KV_TR_NOOP("Program Symbols"), KV_TR_NOOP("Program Symbols"), KV_TR_NOOP("Program Symbols........."), 9},
    {KV_TR_NOOP("Planning Symbols"), KV_TR_NOOP("Planning Symbols"), KV_TR_NOOP("Planning Symbols........."), 9},
    {KV_TR_NOOP("Other"), KV_TR_NOOP("Other"), KV_TR_NOOP("Other Options........."), -1},
    {KV_TR_NOOP("Tips"), KV_TR_NOOP("Tips"), KV_TR_NOOP("Tips........."), 13},
    {KV_TR_NOOP("Note & Log options"), KV_TR_NOOP("Note & Log options"), KV_TR_NOOP("Note & Log Options........."), 13},
}};

const QString OptFilter = QStringLiteral("User options (Kalvora) (*.opt)|*.opt|All files (*.*)|*.*");

// "A (*.a)|*.a|B|*" as a file-dialog filter.
QString dialogFilter(const QString &Filter)
{
    // Labels and patterns alternate, so steps of two keep the labels and drop the patterns: "A
    // (*.a)|*.a|B|*" becomes "A (*.a);;B". Qt takes the pattern from the brackets in the label. A
    // last label without a pattern is left out.
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i];
    return out.join(QStringLiteral(";;"));
}

} // namespace

// --- Character edits ---------------------------------------------------------------------------

TSymbolCharEdit::TSymbolCharEdit(std::vector<TSymbolCharEdit *> *Group, QString Refused, QWidget *Parent)
    : QLineEdit(Parent), m_group(Group), m_refused(std::move(Refused))
{
    setMaxLength(1);
    setFixedWidth(30);
    // The group is a list shared by edits that may not hold the same character. It stores plain
    // pointers and owns none of them. Without a group there is no check for duplicates.
    if (m_group)
        m_group->push_back(this);
}

// Decides on each typed character itself, so that an unsuitable one leaves the present character
// in place.
void TSymbolCharEdit::keyPressEvent(QKeyEvent *Event)
{
    const QString typed = Event->text();
    // Arrows, Backspace, Tab and the like give no printable character and keep their normal
    // behaviour.
    if (typed.size() != 1 || !typed[0].isPrint()) {
        QLineEdit::keyPressEvent(Event);
        return;
    }
    const QChar c = typed[0];
    // Returns without calling the base class, so the key is swallowed.
    if (c.isDigit() || m_refused.contains(c))
        return;
    // The edit skips itself, so typing its own character again is accepted. The comparison
    // respects case: "a" and "A" can stand side by side.
    if (m_group)
        for (TSymbolCharEdit *other : *m_group)
            if (other != this && other->text() == typed)
                return;
    // Replaces the old character directly. The normal insertion would refuse a second one because
    // of the maximum length of 1.
    setText(typed);
}

// --- The form ----------------------------------------------------------------------------------

TUserBasedOptionsForm::TUserBasedOptionsForm(QWidget *Owner)
    : TOptionTreeDialog(QStringLiteral("UserBasedOptionsForm"), Nodes, {&RememberedPage, &SetRememberedPage}, Owner)
{
    setWindowTitle(ResourceString("User based options"));
    // These three are stored as callable members and looked up when needed, so the values are
    // current each time the form is activated.
    UnitSystem = [] { return TCollectorFactory::GetCollector()->GetUnitSystem(); };
    FTEHours = [] { return TCollectorFactory::GetCollector()->GetFTEHours(); };
    // Returns 0 when the selection is cancelled, and the callers take 0 as no user chosen.
    ChooseUser = [this]() -> std::int32_t {
        TFrUserSelection selection(this);
        return selection.exec() == QDialog::Accepted ? selection.SelectedID() : 0;
    };

    m_defaultLabel = new QLabel(ResourceString("DEFAULT SETTINGS"), this);
    m_defaultLabel->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    m_defaultLabel->hide();
    m_blinkTimer = new QTimer(this);
    // Fires once per start because the two phases differ in length, and blink starts it again with
    // the next one.
    m_blinkTimer->setSingleShot(true);
    connect(m_blinkTimer, &QTimer::timeout, this, &TUserBasedOptionsForm::blink);

    auto *save = new QPushButton(ResourceString("Save   "), this);
    save->setDefault(true);
    m_defaultButton = new QPushButton(ResourceString("Default"), this);
    auto *cancel = new QPushButton(ResourceString("Cancel"), this);
    connect(save, &QPushButton::clicked, this, &TUserBasedOptionsForm::Save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Both entries act on the current page only, and -1 is the ID of the user that holds the
    // defaults.
    connect(m_defaultButton, &QPushButton::clicked, this, [this] {
        QMenu menu(this);
        menu.addAction(ResourceString("Standard setting"), this, [this] { LoadPageFrom(-1, CurrentPage()); });
        menu.addAction(ResourceString("From other user"), this, [this] { loadFromOther(false); });
        menu.exec(QCursor::pos());
    });

    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, &TUserBasedOptionsForm::showTreeMenu);
    buildPages();

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_defaultLabel);
    bottom->addStretch(1);
    bottom->addWidget(m_defaultButton);
    bottom->addWidget(save);
    bottom->addWidget(cancel);
    LayOutBesideTree(bottom);
    resize(760, 520);
    // Comes last, when the pages and the layout are in place.
    SelectPage(s_rememberedPage);
}

// Defined here, where UserSettings.h is included, so that the full type is known when m_imported
// is destroyed.
TUserBasedOptionsForm::~TUserBasedOptionsForm() = default;

int TUserBasedOptionsForm::RememberedPage() { return s_rememberedPage; }
void TUserBasedOptionsForm::SetRememberedPage(int Page) { s_rememberedPage = Page; }


void TUserBasedOptionsForm::showTreeMenu(const QPoint &At)
{
    QMenu menu(this);
    menu.addAction(ResourceString("Import User Options..."), this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QString(), QString(), dialogFilter(OptFilter));
        // An empty name means the file dialog was cancelled.
        if (!file.isEmpty())
            ImportFrom(file);
    });
    menu.addAction(ResourceString("Export User Options..."), this, [this] {
        // Uses a dialog object rather than the static save function because only the object can
        // add a suffix: "mine" is saved as "mine.opt".
        QFileDialog dialog(this, QString(), QString(), dialogFilter(OptFilter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("opt"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            ExportTo(dialog.selectedFiles().first());
    });
    // The position arrives in viewport coordinates and must be mapped from there, not from the
    // tree as a whole.
    menu.exec(m_tree->viewport()->mapToGlobal(At));
}

bool TUserBasedOptionsForm::ImportFrom(const QString &FileName)
{
    // A failed read must not leave the user's settings half imported, so the file goes into an
    // object of the form's own; Save carries the shown pages over.
    auto imported = std::make_unique<TUserSettings>();
    try {
        imported->LoadFromFile(FileName);
    } catch (const std::exception &) {
        MessageDlg(OptionsImportErrorText(), TMsgDlgType::mtError, TMsgDlgButtons{TMsgDlgBtn::mbOK});
        return false;
    }
    // Reached only after a complete read. This frees an earlier import that m_settings may still
    // point to, so LoadAll must follow at once to move the pointer.
    m_imported = std::move(imported);
    LoadAll(m_imported.get());
    return true;
}

bool TUserBasedOptionsForm::ExportTo(const QString &FileName)
{
    // Nothing has been loaded yet, so there is nothing to write, and no message is shown.
    if (!m_settings)
        return false;
    try {
        // Writes the object m_settings points to; the widgets are not copied into it first.
        m_settings->SaveToFile(FileName);
    } catch (const std::exception &Error) {
        MessageDlg(QString::fromUtf8(Error.what()), TMsgDlgType::mtError, TMsgDlgButtons{TMsgDlgBtn::mbOK});
        return false;
    }
    return true;
}

void TUserBasedOptionsForm::LoadAll(TUserSettings *Settings)
{
    // Kept even when null, which turns the later page loads and saves into no-ops.
    m_settings = Settings;
    if (!m_settings)
        return;
    for (int i = 0; i < PageCount; ++i)
        loadPage(i);
}

void TUserBasedOptionsForm::SaveAll(TUserSettings *Settings)
{
    // Redirects the page saves to the target. Until now m_settings may have pointed at an import
    // or another user, whose settings must not be written to.
    m_settings = Settings;
    if (!m_settings)
        return;
    // Pages 0 to 6, the last being the time format page, are saved first so that the two flags
    // read below are the new ones.
    for (int i = 0; i <= 6; ++i)
        savePage(i);
    const TTimeFormat *format = m_settings->GetTimeFormat();
    const bool secs = format->GetShowSeconds(), hours = format->GetShowZeroHours();
    QString text;
    // Both flags give "min/sec", seconds alone "(hh:)mm:ss", zero hours alone "min/sec_wo_sec" and
    // neither "(hh:)mm". Without an active user the first text is used whatever the flags say.
    if (!TUserList::GetActiveUser() || (secs && hours))
        text = QStringLiteral("_TimeFormat_min/sec");
    else if (secs)
        text = QStringLiteral("_TimeFormat_(hh:)mm:ss");
    else if (hours)
        text = QStringLiteral("_TimeFormat_min/sec_wo_sec");
    else
        text = QStringLiteral("_TimeFormat_(hh:)mm");
    if (TDMTimeFormats *formats = DMTimeFormats())
        formats->SetMinSecText(text);
    for (int i = 7; i < PageCount; ++i)
        savePage(i);
}

void TUserBasedOptionsForm::loadPage(int Page)
{
    // A page without a Load entry is passed over. Page is used as an index unchecked, so it must
    // lie from 0 to PageCount - 1.
    if (m_settings && m_io[std::size_t(Page)].Load)
        m_io[std::size_t(Page)].Load();
}

void TUserBasedOptionsForm::savePage(int Page)
{
    if (m_settings && m_io[std::size_t(Page)].Save)
        m_io[std::size_t(Page)].Save();
}

void TUserBasedOptionsForm::LoadPageFrom(std::int32_t UserID, int Page)
{
    // A user not yet in the list is added, so the default user -1 need not exist beforehand.
    TUser *user = TUserList::FindUser(UserID);
    if (!user)
        user = TUserList::AddUser(UserID);
    if (!user)
        return;
    // The pointer moves even when a single page is loaded. With ID -1 and page 6 only the time
    // format widgets change, and the other pages keep what is on screen.
    m_settings = user->GetSettings();
    if (Page < 0)
        LoadAll(m_settings);
    else
        loadPage(Page);
}

void TUserBasedOptionsForm::EnterDefaultMode()
{
    // From here on Save writes to user -1 instead of the active user.
    m_defaultMode = true;
    m_defaultButton->setEnabled(false);
    m_resetAll->setEnabled(false);
    m_defaultLabel->show();
    // The enabled state marks the bright phase of the blinking, so the first timeout after 1400 ms
    // turns it grey.
    m_defaultLabel->setEnabled(true);
    m_blinkTimer->start(1400);
    LoadPageFrom(-1, -1);
}

void TUserBasedOptionsForm::blink()
{
    // Shown for 1400 ms, greyed for 600 ms.
    const bool wasShown = m_defaultLabel->isEnabled();
    // The label's enabled state doubles as the memory of the current phase, so no separate flag is
    // needed. One full cycle lasts 2000 ms.
    m_defaultLabel->setEnabled(!wasShown);
    m_blinkTimer->start(wasShown ? 600 : 1400);
}

void TUserBasedOptionsForm::Save()
{
    if (m_defaultMode) {
        TUser *defaults = TUserList::FindUser(-1);
        if (!defaults)
            defaults = TUserList::AddUser(-1);
        if (defaults) {
            SaveAll(defaults->GetSettings());
            // The defaults take over the active user's database path. This comes after the pages
            // are saved and before Update, so that Update sees it.
            if (TUser *active = TUserList::GetActiveUser())
                defaults->GetSettings()->SetDatabasePath(active->GetSettings()->GetDatabasePath());
            defaults->GetSettings()->Update();
            defaults->Update();
        }
    } else if (TUser *active = TUserList::GetActiveUser()) {
        SaveAll(active->GetSettings());
        active->GetSettings()->Update();
        active->Update();
    }
    // The dialog closes as accepted even when there was no user to save to.
    accept();
}

void TUserBasedOptionsForm::loadFromOther(bool AllPages)
{
    // A missing callback is treated like a cancelled choice.
    const std::int32_t id = ChooseUser ? ChooseUser() : 0;
    if (id != 0)
        LoadPageFrom(id, AllPages ? -1 : CurrentPage());
}

void TUserBasedOptionsForm::resetAll()
{
    TPrompt prompt;
    prompt.Caption = ResourceString("Reset all option setup...");
    prompt.Text = ResourceString("Are you sure that you want to reset all option setup to default?");
    prompt.Type = TMsgDlgType::mtConfirmation;
    prompt.Buttons = TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    // Makes No the preset answer, so a quick Enter does not reset anything.
    prompt.DefaultButton = TMsgDlgBtn::mbNo;
    // Fills all pages with the defaults but stores nothing; the active user's options change only
    // with Save.
    if (PromptPort().Show(prompt) == TModalResult::mrYes)
        LoadPageFrom(-1, -1);
}

void TUserBasedOptionsForm::loadFromUser()
{
    const std::int32_t id = ChooseUser ? ChooseUser() : 0;
    if (id == 0)
        return;
    TPrompt prompt;
    prompt.Caption = ResourceString("Load option from other user...");
    // Checked here because LoadPageFrom would add an unknown user and load the settings of that
    // new entry instead of reporting it.
    if (!TUserList::FindUser(id)) {
        prompt.Text = ResourceString("No valid usersetting-file.");
        prompt.Type = TMsgDlgType::mtInformation;
        prompt.Buttons = TMsgDlgButtons{TMsgDlgBtn::mbOK};
        PromptPort().Show(prompt);
        return;
    }
    prompt.Text = ResourceString("Are you sure that you want to load other user's option settings?");
    prompt.Type = TMsgDlgType::mtConfirmation;
    prompt.Buttons = TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    prompt.DefaultButton = TMsgDlgBtn::mbNo;
    // Any answer but Yes, including closing the prompt, leaves the pages as they are.
    if (PromptPort().Show(prompt) == TModalResult::mrYes)
        LoadPageFrom(id, -1);
}

void TUserBasedOptionsForm::showEvent(QShowEvent *Event)
{
    // Refreshes the unit and hours labels before the form becomes visible.
    activate();
    TOptionTreeDialog::showEvent(Event);
    m_tree->expandAll();
    SelectPage(CurrentPage());
}

void TUserBasedOptionsForm::changeEvent(QEvent *Event)
{
    // The event also comes when the window loses activation, so the second test limits the refresh
    // to gaining it. The labels then pick up a unit system or weekly hours changed in the
    // meantime.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
    TOptionTreeDialog::changeEvent(Event);
}

void TUserBasedOptionsForm::activate()
{
    // Without the callback, or with any value other than 1, the labels read "cm".
    const bool imperial = UnitSystem && UnitSystem() == 1;
    for (QLabel *unit : m_unitLabels)
        unit->setText(imperial ? QStringLiteral("inch") : QStringLiteral("cm"));
    if (m_fteLabel) {
        const double hours = FTEHours ? FTEHours() : 0.0;
        // Always shows two decimals: 38.5 becomes "38.50 hours per week".
        m_fteLabel->setText(ResourceString("%1 hours per week\r\n(System Options)").arg(QString::number(hours, 'f', 2)));
    }
}

} // namespace kv
