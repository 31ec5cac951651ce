// The main window's menus and tool bar, and the access rights applied to pages, menus and buttons
// after every log-in.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/DMTimeFormats.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "domain/users/Users.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

namespace kv {

namespace {
// Null when the settings object is missing or of another type. The UserCan methods read that as no
// right, and ApplyAccessRights then leaves the menus and pages alone.
TAccessLevels *accessLevels() { return dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess()); }

QString keyFiguresHint()
{
    return ResourceString("The current user have DO NOT have access to key figures.\n\rThis include details about time and costs.\n\rTherefore these data are not visible.");
}
} // namespace

// The object names given here are the strings by which ApplyAccessRights looks up its actions. A
// name it cannot find is skipped silently, so renaming an entry on one side only would leave it
// outside the access rights.
void TMainForm::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("mnuMain"));
    const auto menu = [this, bar](const QString &Name, const QString &Caption) {
        QMenu *m = bar->addMenu(Caption);
        m->setObjectName(Name);
        // The menu's own action gets the name too, because a menu is enabled or hidden in the menu
        // bar through that action. This is how the rights reach miEconomy, miDrawing and
        // miQualityControl.
        m->menuAction()->setObjectName(Name);
        // The idle update runs when a menu opens, as after a selection change.
        connect(m, &QMenu::aboutToShow, this, [] {
            // The data module is looked up at each opening instead of being captured, so a menu
            // opened while there is none does nothing extra.
            if (TDMNewMain *dm = DMNewMain())
                dm->RequestIdleUpdate();
        });
        return m;
    };
    // Returns the action so that the caller can connect it or make it checkable; where the result
    // is ignored, no handler is attached here.
    const auto item = [](QMenu *Menu, const QString &Name, const QString &Caption) {
        QAction *a = Menu->addAction(Caption);
        a->setObjectName(Name);
        return a;
    };
    QMenu *files = menu(QStringLiteral("miFiles"), ResourceString("&Files"));
    item(files, QStringLiteral("miLogOnAsOtherUser"), ResourceString("&Log on as Other User ..."));
    item(files, QStringLiteral("miExplorer"), ResourceString("Explorer"));
    item(files, QStringLiteral("miRepairDatabase"), ResourceString("Repair Database"));
    item(files, QStringLiteral("miPrint"), ResourceString("&Print"));
    files->addSeparator();
    // Exit goes through the window's close, so it takes the same path as closing the window by its
    // frame, close event included.
    connect(item(files, QStringLiteral("miExit"), ResourceString("E&xit")), &QAction::triggered, this, &QWidget::close);
    menu(QStringLiteral("miEdit"), ResourceString("&Edit"));
    QMenu *view = menu(QStringLiteral("miView"), ResourceString("&View"));
    for (const auto &[name, caption] : {std::pair{QStringLiteral("acShowLevelIcons"), ResourceString("Show Level Icons")},
                                        std::pair{QStringLiteral("acShowInfoIcons"), ResourceString("Show Info Icons")},
                                        std::pair{QStringLiteral("acShowWorkstateIcons"), ResourceString("Show Workstate Icons")},
                                        std::pair{QStringLiteral("acWorkstateOverroolInfo"), ResourceString("Workstate Overrules Info")},
                                        std::pair{QStringLiteral("acHideDeletedLevels"), ResourceString("Hide Deleted Levels")}})
        item(view, name, caption)->setCheckable(true);
    // The language and time format entries are the data module's own actions, not copies, so their
    // checked and enabled state is shared with every other place that shows them. Without the data
    // module the menu simply lacks them, and an unknown name adds no entry.
    if (TDMNewMain *dm = DMNewMain()) {
        QMenu *language = view->addMenu(ResourceString("Lan&guage"));
        language->menuAction()->setObjectName(QStringLiteral("acLanguage"));
        language->addActions(dm->LanguageActions());
        view->addSeparator();
        for (const QString &name : {QStringLiteral("actSTADay"), QStringLiteral("actSTAPeriod"), QStringLiteral("actSTAWeek"),
                                    QStringLiteral("actCTFCmin"), QStringLiteral("actCTFMinSec"), QStringLiteral("actCTFHrs")})
            if (QAction *a = dm->Action(name))
                view->addAction(a);
    }
    // Two access rights govern these entries: the five from miObjects to miTimeTable follow the
    // key figures right, the five from miBasisModels to miRecalcBasisModels the model data right.
    // A new entry needs adding to one of the lists in ApplyAccessRights to be covered.
    QMenu *data = menu(QStringLiteral("miData"), ResourceString("&Data"));
    for (const auto &[name, caption] :
         {std::pair{QStringLiteral("miObjects"), ResourceString("&Objects ...")}, std::pair{QStringLiteral("miMethods"), ResourceString("&Methods ...")},
          std::pair{QStringLiteral("miFrequencyProfiles"), ResourceString("&Frequency Profiles ...")},
          std::pair{QStringLiteral("miFrequencyTable"), ResourceString("Frequency &Table ...")},
          std::pair{QStringLiteral("miTimeTable"), ResourceString("T&ime Table ...")},
          std::pair{QStringLiteral("miBasisModels"), ResourceString("&Basis Models ...")},
          std::pair{QStringLiteral("miServiceProfiles"), ResourceString("&Service Profiles ...")},
          std::pair{QStringLiteral("miQualityProfiles"), ResourceString("&Quality Profiles ...")},
          std::pair{QStringLiteral("miRoomGroups"), ResourceString("&Room Groups ...")},
          std::pair{QStringLiteral("miRecalcBasisModels"), ResourceString("Rec&alculate Basis Models ...")}})
        item(data, name, caption);
    // The library's list windows, which the data module otherwise offers only by their keys.
    if (TDMNewMain *dm = DMNewMain()) {
        data->addSeparator();
        for (const QString &name : {QStringLiteral("actBasisSets"), QStringLiteral("acObjectSets")})
            if (QAction *a = dm->Action(name))
                data->addAction(a);
    }
    QMenu *customer = menu(QStringLiteral("miCustomer"), ResourceString("&Customer"));
    // The title is copied once, while the menu is built; a later change of the action's text does
    // not reach it. Without the data module or the action the default caption stays.
    if (TDMNewMain *dm = DMNewMain())
        if (QAction *parent = dm->Action(QStringLiteral("actCustomerMenu")))
            customer->setTitle(parent->text());
    item(customer, QStringLiteral("miDepartments"), ResourceString("&Departments"));
    // Both actions are kept in members as well, so their captions can be changed after the menu is
    // built.
    QAction *add = m_acAdd = item(customer, QStringLiteral("acAdd"), ResourceString("Add"));
    QAction *addChild = m_acAddChild = item(customer, QStringLiteral("acAddChild"), ResourceString("Add Child"));
    // The button takes its caption from the action, so code that renames the action renames both.
    // The signal also fires for other changes, such as enabling, and then merely sets the same
    // text again. The first caption was set before this connection and is not passed on by it.
    connect(add, &QAction::changed, this, [this, add] { m_btnNew->setText(add->text()); });
    connect(addChild, &QAction::changed, this, [this, addChild] { m_btnNewChild->setText(addChild->text()); });
    menu(QStringLiteral("miDrawing"), ResourceString("D&rawing"));
    menu(QStringLiteral("miEconomy"), ResourceString("Ec&onomy"));
    menu(QStringLiteral("miQualityControl"), ResourceString("&Quality Control"));
    QMenu *system = menu(QStringLiteral("miSystem"), ResourceString("&System"));
    connect(item(system, QStringLiteral("acUserAdministration"), ResourceString("&User Administration ...")),
            &QAction::triggered, this, [this] { m_doors.Users->ShowUserAdministration(); });
    connect(item(system, QStringLiteral("acAccessLevelDefinition"), ResourceString("&Access Levels...")),
            &QAction::triggered, this, [this] { m_doors.Users->ShowAccessLevelDefinition(); });
    item(system, QStringLiteral("miOptionsDatabaseAndSystem"), ResourceString("&Database and System Options ..."));
    item(system, QStringLiteral("miDefaultOptions"), ResourceString("&Default Options"));
    menu(QStringLiteral("miHelp"), ResourceString("&Help"));
    menu(QStringLiteral("miDeveloper"), ResourceString("Deve&loper"));

    const auto tool = [this](const QString &Name, const QString &Caption) {
        QAction *a = m_toolBar->addAction(Caption);
        a->setObjectName(Name);
        return a;
    };
    tool(QStringLiteral("toolbtnOptionsDatabase"), ResourceString("Options"));
    tool(QStringLiteral("toolbtnOptionsCustomer"), ResourceString("Customer Options"));
    // The images are assigned by action name, so the two actions have to be on the tool bar first.
    setToolImage(QStringLiteral("toolbtnOptionsDatabase"), m_databaseOptionsImage);
    setToolImage(QStringLiteral("toolbtnOptionsCustomer"), m_customerOptionsImage);
    tool(QStringLiteral("tbPrintPrewiew"), ResourceString("Preview"));
    buildPageMenus();
    buildSupportMenus();
}

// The rights are fetched from the settings at each call and not cached in the window, so the
// answer follows the current access levels even before ApplyAccessRights has run. Without access
// levels the answer is no.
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

// Model data has a right of its own: a user may write levels and still be refused here, or the
// other way round.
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

// Reads each area's right as a number: 0 takes the area away, 1 and 2 give it, and a few places
// ask for 2. Any other value, such as the -1 for a missing area, leaves that area's widgets as
// they were. Most settings are written for both outcomes, because the same window serves one
// log-in after another.
void TMainForm::ApplyAccessRights()
{
    TUser *user = TUserList::GetActiveUser();
    // With no active user the level is 0, which does not count as a guest; only -1, -2 and -3 do.
    const int level = user ? user->GetAccessLevel() : 0;
    m_isGuest = level == -1 || level == -2 || level == -3;
    TAccessLevels *access = accessLevels();
    // The guest flag is already updated at this point, even if there are no access levels to
    // apply.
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
        // Rights 1 and 2 have the same effect here; only 0 hides the objects page, disables the
        // entries and masks the times.
        const bool on = right(access->GetKeyFigures()) != 0;
        SetPageShown(QStringLiteral("TabSheet_Objects"), on);
        enable({"miObjects", "miMethods", "miFrequencyProfiles", "miFrequencyTable", "miTimeTable"}, on);
        if (TDMTimeFormats *formats = DMTimeFormats()) {
            // Both time formats are set in either case, so a log-in with the right lifts the
            // masking left by an earlier one without it.
            for (components::TZVRShowTimeAs *shown : {&formats->ShowTimeAsRoom, &formats->ShowTimeAsBM}) {
                shown->SetHidden(!on);
                shown->SetHiddenText(QStringLiteral("[Hidden]"));
                shown->SetHintWhyHidden(keyFiguresHint());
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
        // Right 1 disables these property tabs and right 2 enables them: with r = 1 the test r ==
        // 2 is false for each page. In Qt a disabled tab cannot be selected and its page is
        // disabled with it.
        if (r != 0)
            for (const char *name :
                 {"TabSheet_KeyInfo", "TabSheet_SecondaryInfo", "TabSheet_FloorAndMethods", "TabSheet_ServiceProfile", "TabSheet_Other",
                  "TabSheet_Quality", "TabSheet_Departments", "TabSheet_WindowCleaning", "TabSheet_Personnel2", "TabSheet_Adresses",
                  "TabSheet_Contacts", "TabSheet_Notes"}) {
                QWidget *page = Page(QString::fromLatin1(name));
                // A page that is not in the tab widget gives index -1, which Qt ignores, so such a
                // name does no harm.
                m_pageProperties->setTabEnabled(m_pageProperties->indexOf(page), r == 2);
            }
    }
    if (const int r = right(access->GetWorkPlanning()); r >= 0 && r <= 2)
        SetPageShown(QStringLiteral("tsPlans"), r != 0);
    if (const int r = right(access->GetEconomy()); r >= 0 && r <= 2) {
        // The economy menu is hidden as well as disabled, whereas quality control below is only
        // disabled and stays visible.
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
    // Right 1 opens the database and system options but not the default options, which need 2. The
    // tool button and the menu entry are switched together so that neither offers a way round the
    // other.
    if (const int r = right(access->GetSystemSettings()); r >= 0 && r <= 2) {
        enable({"toolbtnOptionsDatabase", "miOptionsDatabaseAndSystem"}, r != 0);
        enable({"miDefaultOptions"}, r == 2);
    }
    if (const int r = right(access->GetReportLayouts()); r >= 0 && r <= 2)
        enable({"tbPrintPrewiew", "miPrint"}, r != 0);

    // The outer key figures tab is shown only if at least one inner tab is. This has to come after
    // the SetPageShown calls above, which may change the inner tabs. An empty tab widget counts as
    // nothing to show.
    bool anyKeyFigurePage = false;
    for (int i = 0; i < m_pageKeyFigures->count(); ++i)
        anyKeyFigurePage = anyKeyFigurePage || m_pageKeyFigures->isTabVisible(i);
    SetPageShown(QStringLiteral("TabSheet_KeyFigures"), anyKeyFigurePage);

    // The administration of users and access levels is never a guest's.
    if (QAction *users = MenuAction(QStringLiteral("acUserAdministration")))
        users->setEnabled(!m_isGuest);
    // Needs both a user who is not a guest and the right to read system settings, so a guest is
    // refused even where the access level grants that right.
    if (QAction *levels = MenuAction(QStringLiteral("acAccessLevelDefinition")))
        levels->setEnabled(!m_isGuest && access->GetSystemSettings()->GetReadEnabled());
}

} // namespace kv
