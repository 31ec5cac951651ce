#include "tools/policy-editor/UMainScreen.h"

#include "app/shell/Startup.h"
#include "app/shell/bases/MessageDialog.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/vocabulary/StateEnums.h"
#include "persistence/settings/Version.h"
#include "platform/ini/IniFiles.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QPushButton>
#include <QToolButton>

namespace kv::policy {

namespace {
const QString Multilizer = QStringLiteral("Multilizer");
const QString Locale = QStringLiteral("Locale");

int iniLocale() { return TMemIniFile(ProgramIniFileName()).ReadInteger(Multilizer, Locale, 0); }

// A flag as stripes of its colours (the pictures are artwork).
QIcon flag(std::initializer_list<QColor> Colours, bool Vertical)
{
    QPixmap pixmap(16, 11);
    QPainter painter(&pixmap);
    const int n = int(Colours.size());
    int i = 0;
    for (const QColor &c : Colours) {
        if (Vertical)
            painter.fillRect(QRect(i * 16 / n, 0, 16 / n + 1, 11), c);
        else
            painter.fillRect(QRect(0, i * 11 / n, 16, 11 / n + 1), c);
        ++i;
    }
    return QIcon(pixmap);
}

std::vector<QIcon> flagImages()
{
    const QColor red(200, 16, 46), white(Qt::white), blue(0, 56, 147), yellow(254, 204, 0), black(Qt::black),
        green(0, 102, 0);
    return {flag({red, white, red}, false),        flag({blue, yellow, blue}, false), flag({red, white, blue}, false),
            flag({blue, white, red}, false),       flag({black, red, yellow}, false),
            QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton),
            flag({white, red}, false),             flag({green, red}, true)};
}
} // namespace

TFrmMainScreen::TFrmMainScreen(IPolicyValues *Values, const QString &Catalogues, QWidget *Parent)
    : QWidget(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_values(Values), m_catalogues(Catalogues)
{
    if (!m_values) {
        m_ownValues = std::make_unique<TCollectorPolicyValues>();
        m_values = m_ownValues.get();
    }
    setFixedSize(664, 455);
    buildControls();
    setTexts();
    ShowVersions();
    m_savePending = false;
    ResetFrames();
    RunShowingErrors([this] { LoadOptions(); });
    m_loaded = true;
    for (const TToolLanguage &entry : ToolLanguages) {
        const int code = LanguageIDToMultilizerCode(entry.Language);
        if (TranslationAvailable(code, m_catalogues))
            m_languageList << code;
    }
    m_currentLocale = iniLocale();
    updateLanguageActions();
    sbPage1->click();
}

TFrmMainScreen::~TFrmMainScreen() = default;

void TFrmMainScreen::buildControls()
{
    const auto whiteBold = [](QLabel *Label) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(19);
        font.setBold(true);
        Label->setFont(font);
        QPalette palette = Label->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        Label->setPalette(palette);
    };
    lbDataInfo = new QLabel(this);
    lbDataInfo->setGeometry(16, 12, 200, 26);
    Label2 = new QLabel(this);
    Label2->setGeometry(16, 38, 200, 26);
    whiteBold(lbDataInfo);
    whiteBold(Label2);
    lbProductVersion = new QLabel(this);
    lbProductVersion->setGeometry(16, 410, 220, 16);
    lbFileVersion = new QLabel(this);
    lbFileVersion->setGeometry(16, 428, 220, 16);
    lbInformation = new QLabel(this);
    lbInformation->setGeometry(16, 90, 200, 18);

    auto *pages = new QButtonGroup(this);
    sbPage1 = new QToolButton(this);
    sbPage2 = new QToolButton(this);
    int top = 112;
    int tag = 1;
    for (QToolButton *b : {sbPage1, sbPage2}) {
        b->setCheckable(true);
        b->setGeometry(16, top, 180, 26);
        b->setProperty("Tag", tag);
        pages->addButton(b, tag);
        connect(b, &QToolButton::clicked, this, [this, tag] { ShowPage(tag); });
        top += 30;
        ++tag;
    }
    sbFunctions = new QToolButton(this);
    sbFunctions->setAutoRaise(true);
    sbFunctions->setGeometry(16, 190, 180, 26);

    QPalette pagePalette;
    pagePalette.setColor(QPalette::Window, QColor(195, 205, 214));
    Panel1 = new QWidget(this);
    Panel2 = new QWidget(this);
    for (QWidget *p : {Panel1, Panel2}) {
        p->setGeometry(256, 64, 392, 322);
        p->setAutoFillBackground(true);
        p->setPalette(pagePalette);
    }
    const auto stack = [](QWidget *Panel, std::initializer_list<TFrameOptionStandard *> Frames) {
        int y = 7;
        for (TFrameOptionStandard *f : Frames) {
            f->setParent(Panel);
            f->move(7, y);
            y += f->height() + 4;
        }
        // The lowest frame first, so that an opened frame lies above the ones below it.
        for (auto it = std::rbegin(Frames); it != std::rend(Frames); ++it)
            (*it)->lower();
    };
    frAutoLogIn = new TFrameOptionPasswordAccess;
    frSystemFolder = new TFrameOptionFolderSelect;
    frBackupAmount = new TFrameOptionAmount;
    frUserDBFolder = new TFrameOptionFolderSelect;
    frWindowsCleaningPriority = new TFrameOptionCheckBox;
    frNoAutoRecalc = new TFrameOptionCheckBox;
    frNoBlend = new TFrameOptionCheckBox;
    stack(Panel1, {frSystemFolder, frUserDBFolder, frNoAutoRecalc, frWindowsCleaningPriority});
    stack(Panel2, {frBackupAmount, frNoBlend, frAutoLogIn});

    btOK = new QPushButton(this);
    btOK->setGeometry(476, 410, 80, 28);
    btOK->setDefault(true);
    btCancel = new QPushButton(this);
    btCancel->setGeometry(568, 410, 80, 28);
    connect(btOK, &QPushButton::clicked, this, [this] {
        if (RunShowingErrors([this] { AnyOptionChanged(); }))
            close();
    });
    connect(btCancel, &QPushButton::clicked, this, [this] {
        m_savePending = false;
        close();
    });

    ilFlags = flagImages();
    pmFunctions = new QMenu(this);
    m_languageMenu = pmFunctions->addMenu(QString());
    for (const TToolLanguage &entry : ToolLanguages) {
        QAction *action = m_languageMenu->addAction(QString());
        const int number = int(entry.Language);
        action->setData(number);
        connect(action, &QAction::triggered, this, [this, number] { SelectLanguage(number); });
        LanguageActions.push_back(action);
    }
    connect(pmFunctions, &QMenu::aboutToShow, this, &TFrmMainScreen::updateLanguageActions);
    pmFunctions->addSeparator();
    m_administration = pmFunctions->addMenu(QString());
    m_sqlOptions = m_administration->addMenu(QString());
    acSetAlternateSQLUserDBName = m_sqlOptions->addAction(QString());
    connect(acSetAlternateSQLUserDBName, &QAction::triggered, this, &TFrmMainScreen::acSetAlternateSQLUserDBNameExecute);
    connect(sbFunctions, &QToolButton::clicked, this, [this] {
        sbFunctions->setDown(false);
        pmFunctions->popup(sbFunctions->mapToGlobal(QPoint(0, sbFunctions->height())));
    });
}

// Every text of the window, again after a change of language.
void TFrmMainScreen::setTexts()
{
    setWindowTitle(ResourceString("Kalvora - Policy Editor"));
    lbDataInfo->setText(QStringLiteral("Kalvora"));
    Label2->setText(ResourceString("Policy Editor"));
    lbInformation->setText(ResourceString("Select information:"));
    sbPage1->setText(ResourceString("Page 1"));
    sbPage2->setText(ResourceString("Page 2"));
    sbFunctions->setText(ResourceString("Options"));
    sbFunctions->setToolTip(ResourceString("Other functions"));
    btOK->setText(ResourceString("OK"));
    btCancel->setText(ResourceString("Cancelx"));
    m_languageMenu->setTitle(ResourceString("Lan&guage"));
    for (std::size_t i = 0; i < LanguageActions.size(); ++i)
        LanguageActions[i]->setText(ResourceString(ToolLanguages[i].Caption));
    m_administration->setTitle(ResourceString("Administration"));
    m_sqlOptions->setTitle(ResourceString("SQL Version Related Options"));
    acSetAlternateSQLUserDBName->setText(ResourceString("Set Alternate SQL User-DB Name"));

    // No default password is named: the installation's one is a secret of its own.
    frAutoLogIn->Setup(0,
                       ResourceString("Automatic Log-on with entered ID and Password.\r\nThe default user ID is 9999, with the log-in password the installation set.\r\n\r\n(Remember to activate!)"),
                       ResourceString("Automatic Log-in"), ResourceString("Automatic Log-in:"));
    frSystemFolder->Setup(2,
                          ResourceString("The path for Kalvoras system files. In some versions, the same as the program filepath. But to prevent problems in Windows Vista and 7, it can be placed in a other directory."),
                          ResourceString("System files"), ResourceString("System files path information"));
    frBackupAmount->Setup(2,
                          ResourceString("The number of used backup sets. While using the Database Repair Tool, starting it, will create a backup of the selected database. Depending on the amount selected here, the system will create a new or overwrite a allready created backup set."),
                          ResourceString("Backup amounts"), ResourceString("Backups"));
    frBackupAmount->Configure(ResourceString("Backup sets"), 1, frBackupAmount->Value(), 5);
    frUserDBFolder->Setup(2, ResourceString("The path for Kalvoras user files."), ResourceString("User files"), ResourceString("User files path information"));
    // An opened folder frame reaches down to just above the bottom of page 1. Configure shows the
    // default path, which is right only before the values are loaded.
    const QString program = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    const auto configure = [this](TFrameOptionFolderSelect *Frame, const QString &Label, const QString &Marker,
                                  const QString &Default, const QString &Prompt, const QString &Caption) {
        const QString shown = Frame->edPath->text();
        const bool loaded = m_loaded;
        Frame->Configure(Panel1->height() - Frame->y() - 2, Label, Marker, Default, Prompt, Caption);
        if (loaded)
            Frame->edPath->setText(shown);
    };
    configure(frSystemFolder, ResourceString("System files location:"), QStringLiteral("Encryption.KVC"), program,
              ResourceString("Select the path for Kalvoras system files."), ResourceString("System files location"));
    configure(frUserDBFolder, ResourceString("User files location:"), QStringLiteral("KVUser.ini"),
              program + QDir::separator() + QStringLiteral("DBs") + QDir::separator() + QStringLiteral("User-DB"),
              ResourceString("Select the path for Kalvoras user files."), ResourceString("User files location"));
    frWindowsCleaningPriority->Configure(
        2, QString(), ResourceString("Window cleaning calculation."), ResourceString("Mainly use"),
        ResourceString("This option places all window cleaning properties optimal for these activities. Do only activate this, if window cleaning is first priority use in Kalvora."),
        ResourceString("Window cleaning priority"), ResourceString("Window cleaning priority"));
    frNoAutoRecalc->Configure(
        2, QString(), ResourceString("Turn OFF automatic recalculation"), ResourceString("No recalculation"),
        ResourceString("This function turns off the automatic recalculation when one or more room information are changed. This function is directed to the users on network with very limited bandwidth and speed."),
        ResourceString("Don't recalulate"), ResourceString("Recalculation functionality"));
    frNoBlend->Configure(2, ResourceString("Disables the blending on \"slow\" computers."), ResourceString("No blending in program"),
                         ResourceString("Blending (fade):"),
                         ResourceString("If the effect of the blending in/out (fading) is slowing the performance of Kalvora, disable it here."),
                         ResourceString("No blend"), ResourceString("Blending functionality"));
}

std::vector<TFrameOptionStandard *> TFrmMainScreen::frames() const
{
    return {frAutoLogIn, frSystemFolder, frBackupAmount, frUserDBFolder, frWindowsCleaningPriority, frNoAutoRecalc, frNoBlend};
}

void TFrmMainScreen::ShowVersions()
{
    TFileVersionInfo info;
    info.SetFilename(QCoreApplication::applicationFilePath());
    const bool found = info.GetFileExists();
    lbProductVersion->setText(ResourceString("Product Version: %1").arg(found ? info.Results().ProductVersion : TFileVersionInfo::ProgramVersionText()));
    lbFileVersion->setText(ResourceString("File Version: %1").arg(found ? info.Results().FileVersion : TFileVersionInfo::ProgramVersionText()));
}

void TFrmMainScreen::ResetFrames()
{
    for (TFrameOptionStandard *f : frames())
        f->Reset();
}

void TFrmMainScreen::LoadOptions()
{
    const bool activation = m_values->GetAutomaticLogIn();
    const QString password = m_values->GetAutomaticLogInPassword();
    const int userID = m_values->GetAutomaticLogInUserID();
    frAutoLogIn->SetValues(activation, userID, password);
    frSystemFolder->SetValues(true, m_values->GetSystemSettingsFilePath());
    frBackupAmount->SetValues(true, qint8(m_values->GetBackupSetsUsed()));
    frUserDBFolder->SetValues(true, m_values->GetUserDirectory());
    frWindowsCleaningPriority->SetValues(true, m_values->GetWindowCleaningFirstPriority());
    frNoAutoRecalc->SetValues(true, m_values->GetNoAutomaticRecalculation());
    frNoBlend->SetValues(true, m_values->GetNoBlendInAndOut());
}

void TFrmMainScreen::AnyOptionChanged()
{
    m_savePending = false;
    for (TFrameOptionStandard *f : frames())
        if (f->Changed()) {
            m_savePending = true;
            return;
        }
}

void TFrmMainScreen::SaveChangedOptions()
{
    if (frAutoLogIn->Changed()) {
        const TPasswordAccess v = frAutoLogIn->GetValues();
        m_values->SetAutomaticLogIn(v.Activation);
        m_values->SetAutomaticLogInUserID(v.UserID);
        m_values->SetAutomaticLogInPassword(v.Password);
    }
    if (frSystemFolder->Changed())
        m_values->SetSystemSettingsFilePath(frSystemFolder->GetValues().second);
    if (frBackupAmount->Changed())
        m_values->SetBackupSetsUsed(frBackupAmount->GetValues().second);
    if (frUserDBFolder->Changed())
        m_values->SetUserDirectory(frUserDBFolder->GetValues().second);
    if (frWindowsCleaningPriority->Changed())
        m_values->SetWindowCleaningFirstPriority(frWindowsCleaningPriority->GetValues().second);
    if (frNoAutoRecalc->Changed())
        m_values->SetNoAutomaticRecalculation(frNoAutoRecalc->GetValues().second);
    if (frNoBlend->Changed())
        m_values->SetNoBlendInAndOut(frNoBlend->GetValues().second);
}

void TFrmMainScreen::closeEvent(QCloseEvent *Event)
{
    if (!m_savePending) {
        Event->accept();
        return;
    }
    switch (MessageDlg(ResourceString("Confirm to save the changes to the properties?"), TMsgDlgType::mtConfirmation,
                       {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel})) {
    case TModalResult::mrYes:
        // After a failed store the window stays, with the flag still set.
        if (RunShowingErrors([this] { SaveChangedOptions(); }))
            Event->accept();
        else
            Event->ignore();
        break;
    case TModalResult::mrNo:
        Event->accept();
        break;
    default:
        Event->ignore();
        break;
    }
}

void TFrmMainScreen::ShowPage(int Tag)
{
    (Tag == 2 ? Panel2 : Panel1)->raise();
    (Tag == 2 ? sbPage2 : sbPage1)->setChecked(true);
    btOK->raise();
}

void TFrmMainScreen::SelectLanguage(int Language)
{
    const int code = LanguageIDToMultilizerCode(TLanguageIDType(Language));
    WriteLocale(code);
    m_currentLocale = iniLocale();
    if (m_currentLocale != 0)
        InstallTranslation(m_currentLocale, m_catalogues);
    updateLanguageActions();
}

bool TFrmMainScreen::LanguageAvailable(int Language) const
{
    return m_languageList.contains(LanguageIDToMultilizerCode(TLanguageIDType(Language)));
}

int TFrmMainScreen::LanguageImageIndex(int Language) const
{
    const int code = LanguageIDToMultilizerCode(TLanguageIDType(Language));
    // No locale chosen yet: the program speaks English.
    const int current = m_currentLocale == 0 ? EnglishLocale : m_currentLocale;
    return code == current ? 5 : LanguageFlagIndex(Language);
}

int TFrmMainScreen::LanguageFlagIndex(int Language)
{
    switch (Language) {
    case 2: return 1;
    case 3: return 2;
    case 5: return 3;
    case 7: return 4;
    case 10: return 7;
    default: return 0;
    }
}

void TFrmMainScreen::updateLanguageActions()
{
    for (QAction *action : LanguageActions) {
        const int number = action->data().toInt();
        action->setEnabled(LanguageAvailable(number));
        action->setIcon(ilFlags[std::size_t(LanguageImageIndex(number))]);
    }
}

void TFrmMainScreen::acSetAlternateSQLUserDBNameExecute()
{
    try {
        // The box starts with the stored name; Cancel leaves it as it was.
        QString name = AlternateSQLUserDBName();
        if (!InputQuery(ResourceString("Alternate SQL User-DB Name"), ResourceString("Input the alternate SQL User-DB name:"), name, true))
            return;
        SetAlternateSQLUserDBName(name);
    } catch (const std::exception &) {
        ShowErrorBox(ResourceString("Error changing Alternate SQL User-DB Name!"));
    }
}

void TFrmMainScreen::changeEvent(QEvent *Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        setTexts();
}

void TFrmMainScreen::paintEvent(QPaintEvent *)
{
    // The background picture.
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(38, 70, 112));
    gradient.setColorAt(1, QColor(120, 146, 178));
    painter.fillRect(rect(), gradient);
}

} // namespace kv::policy
