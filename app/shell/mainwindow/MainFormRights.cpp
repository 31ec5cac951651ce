// The main window's menus and tool bar, and the access rights applied to pages, menus and buttons
// after every log-in.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/DMTimeFormats.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "domain/users/Users.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

namespace kv {

namespace {
TAccessLevels *accessLevels() { return dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess()); }

const QString kKeyFiguresHint = QStringLiteral(
    "The current user have DO NOT have access to key figures.\n\rThis include details about time and costs.\n\r"
    "Therefore these data are not visible.");
} // namespace

void TMainForm::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("mnuMain"));
    const auto menu = [this, bar](const QString &Name, const QString &Caption) {
        QMenu *m = bar->addMenu(Caption);
        m->setObjectName(Name);
        m->menuAction()->setObjectName(Name);
        // The idle update runs when a menu opens, as after a selection change.
        connect(m, &QMenu::aboutToShow, this, [] {
            if (TDMNewMain *dm = DMNewMain())
                dm->RequestIdleUpdate();
        });
        return m;
    };
    const auto item = [](QMenu *Menu, const QString &Name, const QString &Caption) {
        QAction *a = Menu->addAction(Caption);
        a->setObjectName(Name);
        return a;
    };
    QMenu *files = menu(QStringLiteral("miFiles"), QStringLiteral("&Files"));
    item(files, QStringLiteral("miLogOnAsOtherUser"), QStringLiteral("&Log on as Other User ..."));
    item(files, QStringLiteral("miExplorer"), QStringLiteral("Explorer"));
    item(files, QStringLiteral("miRepairDatabase"), QStringLiteral("Repair Database"));
    item(files, QStringLiteral("miPrint"), QStringLiteral("&Print"));
    files->addSeparator();
    connect(item(files, QStringLiteral("miExit"), QStringLiteral("E&xit")), &QAction::triggered, this, &QWidget::close);
    menu(QStringLiteral("miEdit"), QStringLiteral("&Edit"));
    QMenu *view = menu(QStringLiteral("miView"), QStringLiteral("&View"));
    for (const auto &[name, caption] : {std::pair{QStringLiteral("acShowLevelIcons"), QStringLiteral("Show Level Icons")},
                                        std::pair{QStringLiteral("acShowInfoIcons"), QStringLiteral("Show Info Icons")},
                                        std::pair{QStringLiteral("acShowWorkstateIcons"), QStringLiteral("Show Workstate Icons")},
                                        std::pair{QStringLiteral("acWorkstateOverroolInfo"), QStringLiteral("Workstate Overrules Info")},
                                        std::pair{QStringLiteral("acHideDeletedLevels"), QStringLiteral("Hide Deleted Levels")}})
        item(view, name, caption)->setCheckable(true);
    if (TDMNewMain *dm = DMNewMain()) {
        QMenu *language = view->addMenu(QStringLiteral("Lan&guage"));
        language->menuAction()->setObjectName(QStringLiteral("acLanguage"));
        language->addActions(dm->LanguageActions());
        view->addSeparator();
        for (const QString &name : {QStringLiteral("actSTADay"), QStringLiteral("actSTAPeriod"), QStringLiteral("actSTAWeek"),
                                    QStringLiteral("actCTFCmin"), QStringLiteral("actCTFMinSec"), QStringLiteral("actCTFHrs")})
            if (QAction *a = dm->Action(name))
                view->addAction(a);
    }
    QMenu *data = menu(QStringLiteral("miData"), QStringLiteral("&Data"));
    for (const auto &[name, caption] :
         {std::pair{QStringLiteral("miObjects"), QStringLiteral("&Objects ...")}, std::pair{QStringLiteral("miMethods"), QStringLiteral("&Methods ...")},
          std::pair{QStringLiteral("miFrequencyProfiles"), QStringLiteral("&Frequency Profiles ...")},
          std::pair{QStringLiteral("miFrequencyTable"), QStringLiteral("Frequency &Table ...")},
          std::pair{QStringLiteral("miTimeTable"), QStringLiteral("T&ime Table ...")},
          std::pair{QStringLiteral("miBasisModels"), QStringLiteral("&Basis Models ...")},
          std::pair{QStringLiteral("miServiceProfiles"), QStringLiteral("&Service Profiles ...")},
          std::pair{QStringLiteral("miQualityProfiles"), QStringLiteral("&Quality Profiles ...")},
          std::pair{QStringLiteral("miRoomGroups"), QStringLiteral("&Room Groups ...")},
          std::pair{QStringLiteral("miRecalcBasisModels"), QStringLiteral("Rec&alculate Basis Models ...")}})
        item(data, name, caption);
    // The library's list windows, which the data module otherwise offers only by their keys.
    if (TDMNewMain *dm = DMNewMain()) {
        data->addSeparator();
        for (const QString &name : {QStringLiteral("actBasisSets"), QStringLiteral("acObjectSets")})
            if (QAction *a = dm->Action(name))
                data->addAction(a);
    }
    QMenu *customer = menu(QStringLiteral("miCustomer"), QStringLiteral("&Customer"));
    if (TDMNewMain *dm = DMNewMain())
        if (QAction *parent = dm->Action(QStringLiteral("actCustomerMenu")))
            customer->setTitle(parent->text());
    item(customer, QStringLiteral("miDepartments"), QStringLiteral("&Departments"));
    QAction *add = m_acAdd = item(customer, QStringLiteral("acAdd"), QStringLiteral("Add"));
    QAction *addChild = m_acAddChild = item(customer, QStringLiteral("acAddChild"), QStringLiteral("Add Child"));
    connect(add, &QAction::changed, this, [this, add] { m_btnNew->setText(add->text()); });
    connect(addChild, &QAction::changed, this, [this, addChild] { m_btnNewChild->setText(addChild->text()); });
    menu(QStringLiteral("miDrawing"), QStringLiteral("D&rawing"));
    menu(QStringLiteral("miEconomy"), QStringLiteral("Ec&onomy"));
    menu(QStringLiteral("miQualityControl"), QStringLiteral("&Quality Control"));
    QMenu *system = menu(QStringLiteral("miSystem"), QStringLiteral("&System"));
    connect(item(system, QStringLiteral("acUserAdministration"), QStringLiteral("&User Administration ...")),
            &QAction::triggered, this, [this] { m_doors.Users->ShowUserAdministration(); });
    connect(item(system, QStringLiteral("acAccessLevelDefinition"), QStringLiteral("&Access Levels...")),
            &QAction::triggered, this, [this] { m_doors.Users->ShowAccessLevelDefinition(); });
    item(system, QStringLiteral("miOptionsDatabaseAndSystem"), QStringLiteral("&Database and System Options ..."));
    item(system, QStringLiteral("miDefaultOptions"), QStringLiteral("&Default Options"));
    menu(QStringLiteral("miHelp"), QStringLiteral("&Help"));
    menu(QStringLiteral("miDeveloper"), QStringLiteral("Deve&loper"));

    const auto tool = [this](const QString &Name, const QString &Caption) {
        QAction *a = m_toolBar->addAction(Caption);
        a->setObjectName(Name);
        return a;
    };
    tool(QStringLiteral("toolbtnOptionsDatabase"), QStringLiteral("Options"));
    tool(QStringLiteral("toolbtnOptionsCustomer"), QStringLiteral("Customer Options"));
    setToolImage(QStringLiteral("toolbtnOptionsDatabase"), m_databaseOptionsImage);
    setToolImage(QStringLiteral("toolbtnOptionsCustomer"), m_customerOptionsImage);
    tool(QStringLiteral("tbPrintPrewiew"), QStringLiteral("Preview"));
    buildPageMenus();
    buildSupportMenus();
}

bool TMainForm::UserCanWrite() const
{
    TAccessLevels *access = accessLevels();
    return access && access->GetLevelData()->GetReadWriteEnabled();
}

bool TMainForm::UserCanRead() const
{
    TAccessLevels *access = accessLevels();
    return access && access->GetLevelData()->GetReadEnabled();
}

bool TMainForm::UserCanWriteModelData() const
{
    TAccessLevels *access = accessLevels();
    return access && access->GetModelData()->GetReadWriteEnabled();
}

bool TMainForm::UserCanWriteKeyFigures() const
{
    TAccessLevels *access = accessLevels();
    return access && access->GetKeyFigures()->GetReadWriteEnabled();
}

void TMainForm::ApplyAccessRights()
{
    TUser *user = TUserList::GetActiveUser();
    const int level = user ? user->GetAccessLevel() : 0;
    m_isGuest = level == -1 || level == -2 || level == -3;
    TAccessLevels *access = accessLevels();
    if (!access)
        return;
    const auto right = [](TAccess *Access) { return Access ? int(Access->GetAccess()) : -1; };
    const auto enable = [this](std::initializer_list<const char *> Names, bool On) {
        for (const char *name : Names)
            if (QAction *a = MenuAction(QString::fromLatin1(name)))
                a->setEnabled(On);
    };
    const auto show = [this](const char *Name, bool On) {
        if (QAction *a = MenuAction(QString::fromLatin1(Name)))
            a->setVisible(On);
    };

    switch (right(access->GetKeyFigures())) {
    case 0:
    case 1:
    case 2: {
        const bool on = right(access->GetKeyFigures()) != 0;
        SetPageShown(QStringLiteral("TabSheet_Objects"), on);
        enable({"miObjects", "miMethods", "miFrequencyProfiles", "miFrequencyTable", "miTimeTable"}, on);
        if (TDMTimeFormats *formats = DMTimeFormats()) {
            for (components::TZVRShowTimeAs *shown : {&formats->ShowTimeAsRoom, &formats->ShowTimeAsBM}) {
                shown->SetHidden(!on);
                shown->SetHiddenText(QStringLiteral("[Hidden]"));
                shown->SetHintWhyHidden(kKeyFiguresHint);
            }
        }
        break;
    }
    default: break;
    }
    if (const int r = right(access->GetModelData()); r >= 0 && r <= 2) {
        SetPageShown(QStringLiteral("tsBasisModelsEtc"), r != 0);
        enable({"miBasisModels", "miServiceProfiles", "miQualityProfiles", "miRoomGroups", "miRecalcBasisModels"}, r != 0);
    }
    if (const int r = right(access->GetLevelData()); r >= 0 && r <= 2) {
        enable({"miDepartments"}, r != 0);
        if (r != 0)
            for (const char *name :
                 {"TabSheet_KeyInfo", "TabSheet_SecondaryInfo", "TabSheet_FloorAndMethods", "TabSheet_ServiceProfile", "TabSheet_Other",
                  "TabSheet_Quality", "TabSheet_Departments", "TabSheet_WindowCleaning", "TabSheet_Personnel2", "TabSheet_Adresses",
                  "TabSheet_Contacts", "TabSheet_Notes"}) {
                QWidget *page = Page(QString::fromLatin1(name));
                m_pageProperties->setTabEnabled(m_pageProperties->indexOf(page), r == 2);
            }
    }
    if (const int r = right(access->GetWorkPlanning()); r >= 0 && r <= 2)
        SetPageShown(QStringLiteral("tsPlans"), r != 0);
    if (const int r = right(access->GetEconomy()); r >= 0 && r <= 2) {
        show("miEconomy", r != 0);
        enable({"miEconomy"}, r != 0);
        SetPageShown(QStringLiteral("tsEconomy"), r != 0);
    }
    if (const int r = right(access->GetQualityInspec()); r >= 0 && r <= 2)
        enable({"miQualityControl"}, r != 0);
    if (const int r = right(access->GetCADDrawing()); r >= 0 && r <= 2) {
        SetPageShown(QStringLiteral("TabSheet_CAD"), r != 0);
        show("miDrawing", r != 0);
    }
    if (const int r = right(access->GetSystemSettings()); r >= 0 && r <= 2) {
        enable({"toolbtnOptionsDatabase", "miOptionsDatabaseAndSystem"}, r != 0);
        enable({"miDefaultOptions"}, r == 2);
    }
    if (const int r = right(access->GetReportLayouts()); r >= 0 && r <= 2)
        enable({"tbPrintPrewiew", "miPrint"}, r != 0);

    bool anyKeyFigurePage = false;
    for (int i = 0; i < m_pageKeyFigures->count(); ++i)
        anyKeyFigurePage = anyKeyFigurePage || m_pageKeyFigures->isTabVisible(i);
    SetPageShown(QStringLiteral("TabSheet_KeyFigures"), anyKeyFigurePage);

    // The administration of users and access levels is never a guest's.
    if (QAction *users = MenuAction(QStringLiteral("acUserAdministration")))
        users->setEnabled(!m_isGuest);
    if (QAction *levels = MenuAction(QStringLiteral("acAccessLevelDefinition")))
        levels->setEnabled(!m_isGuest && access->GetSystemSettings()->GetReadEnabled());
}

} // namespace kv
