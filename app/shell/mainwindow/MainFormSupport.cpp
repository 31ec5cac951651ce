// The main window's help, system and developer commands: manuals, program information, download,
// synchronisation settings, system reports, remote support, and the support staff's diagnostic and
// repair tools.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/mainwindow/MenuItems.h"

#include "app/shell/FrmFindFile.h"
#include "app/shell/FrmTestCloud.h"
#include "app/shell/InformationForm.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/SyncroSettings.h"
#include "app/shell/bases/ListOfCustomers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/DeveloperTools.h"
#include "app/shell/mainwindow/LevelTreeModel.h"
#include "domain/core/ProcessVariables.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/TimeCosts.h"
#include "domain/levels/LevelLists.h"
#include "domain/quality/QualityProfiles.h"
#include "persistence/collector/ICollector.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTreeView>

namespace kv {

namespace {

const QString kRemoteGuestFile = QStringLiteral("NGSTW32.exe");

using menus::AddItem;
using menus::SubMenu;

bool Ask(const QString &Caption, const QString &Text)
{
    return MessageDlgCaption(Caption, Text, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == TModalResult::mrYes;
}

void Inform(const QString &Text)
{
    MessageDlg(Text, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

} // namespace

void TMainForm::buildSupportMenus()
{
    QMenuBar *bar = menuBar();
    const auto on = [this](QAction *Action, std::function<void()> Run) { connect(Action, &QAction::triggered, this, std::move(Run)); };
    const auto language = [] { return ActiveLanguageID(); };

    // Help.
    QMenu *help = SubMenu(bar, "miHelp");
    QAction *first = help->actions().value(0);
    const auto insert = [help, first](const QString &Name, const QString &Caption, const QKeySequence &Keys = {}) {
        auto *a = new QAction(Caption, help);
        a->setObjectName(Name);
        a->setShortcut(Keys);
        help->insertAction(first, a);
        return a;
    };
    QAction *manual = insert(QStringLiteral("acManualAcrobat"), ResourceString("&Manual (Detailed User Guide) ..."),
                             QKeySequence(Qt::SHIFT | Qt::Key_F1));
    on(manual, [language] { StdFunctions().OpenManual(language()); });
    on(insert(QStringLiteral("acQuickGuide"), ResourceString("Getting Started (&Quick Guide) ...")),
       [language] { StdFunctions().OpenQuickGuide(language()); });
    on(insert(QStringLiteral("acHelpIndex"), ResourceString("&Index"), QKeySequence(Qt::Key_F1)), [manual] {
        if (MessageDlgCaption(ResourceString("Not implemented!"),
                              ResourceString("The online help file is not jet implemented!\n\r\n\rPress the OK button to show the manual instead."),
                              TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel})
            == TModalResult::mrOk)
            manual->trigger();
    });
    // There is no help engine: the help contents are the manual.
    on(insert(QStringLiteral("acHelp"), ResourceString("&Help")), [manual] { manual->trigger(); });
    help->insertSeparator(first);
    on(insert(QStringLiteral("acRemoteService"), ResourceString("Remote Service")),
       [language] { StdFunctions().OpenHotlinePage(language()); });
    on(insert(QStringLiteral("acSystemInformation"), ResourceString("System &Information ..."), QKeySequence(Qt::Key_F6)),
       [this] {
        TInformationForm form(this, 0, false);
        RunModal(form);
    });
    help->insertSeparator(first);

    // System.
    QMenu *system = SubMenu(bar, "miSystem");
    if (QAction *users = MenuAction(QStringLiteral("acUserAdministration")))
        users->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    system->addSeparator();
    on(AddItem(system, QStringLiteral("acUpdateSysRep"), ResourceString("Update System&reports")), [this] {
        if (Ask(ResourceString("Update system reports ?"),
                ResourceString("This function updates all the system definded reports.\n\rIf you have changed some of the original system reports, these may be changed back to their original form.\n\rTo prevent this in the future, make a copy of the original systym report and place the backup in the user folder.\n\rMake the changes to this copy and use it when required.\n\rDo you still want to continue with the update of the system reports?")))
            m_doors.Reports->UpdateSystemReports();
    });
    QAction *sync = AddItem(system, QStringLiteral("acSettingSyncProps"), ResourceString("Syncronize Settings"));
    on(sync, [this] {
        ICollector *collector = m_pd->GetCollector();
        if (!collector)
            return;
        TFormSyncroSettings form(collector->GetUserPath(), this);
        if (RunModal(form) == QDialog::Accepted && form.MethodChanged()) {
            // The new settings take effect in a new run of the program.
            RestartAfterShutDown = true;
            close();
        }
    });
    // Only a server session synchronises its settings.
    connect(system, &QMenu::aboutToShow, this, [this, sync] {
        ICollector *collector = m_pd->GetCollector();
        sync->setVisible(collector && collector->GetConnectionType() == TConnectionType::ctSQLServer);
    });
    on(AddItem(system, QStringLiteral("acRefresh"), ResourceString("Refresh"), QKeySequence(Qt::Key_F5)), [this] {
        if (ICollector *collector = m_pd->GetCollector())
            collector->RefreshSynchronization();
    });

    buildDeveloperMenu();
}

void TMainForm::buildDeveloperMenu()
{
    QMenu *developer = SubMenu(menuBar(), "miDeveloper");
    const auto on = [this](QAction *Action, std::function<void()> Run) { connect(Action, &QAction::triggered, this, std::move(Run)); };
    QAction *remoteGuest = AddItem(developer, QStringLiteral("miRemoteGuest"), ResourceString("&Remote Guest"));
    on(remoteGuest, [this] { RemoteGuest(); });
    connect(developer, &QMenu::aboutToShow, this, [remoteGuest] {
        remoteGuest->setText(TStdFunctions::RemoteGuestClient().isEmpty() ? ResourceString("Remote Guest ???")
                                                                          : ResourceString("Remote Guest"));
    });
    on(AddItem(developer, QStringLiteral("ExtractTranslateFile1"), ResourceString("Problemdomain Translate File")), [this] {
        const QString file = QFileDialog::getSaveFileName(this, QString(), QStringLiteral("PDTranslateFile.txt"));
        ICollector *collector = m_pd->GetCollector();
        if (file.isEmpty() || !collector)
            return;
        QStringList texts;
        collector->ExtractTranslateFile(texts);
        QFile out(file);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            out.write(texts.join(QLatin1Char('\n')).toUtf8() + '\n');
    });

    QMenu *tests = developer->addMenu(ResourceString("Test Functions (&QX)"));
    tests->setObjectName(QStringLiteral("miTestFunctionsQX"));
    const auto validate = [this](bool Children) {
        TLevel *level = FocusedLevel();
        if (!level)
            return;
        TCustomer *customer = level->GetCustomerLevel();
        const TPlanType plan = customer ? customer->GetActivePlanType() : level->GetActivePlanType();
        Inform(level->CheckValidationOfPgmCode(Children, TPeriodType::ptNone, plan) ? ResourceString("OK !") : ResourceString("Ikke alle ok !"));
    };
    on(AddItem(tests, QStringLiteral("Validerogunderliggende1"), ResourceString("Valider (og underliggende)")), [validate] { validate(true); });
    on(AddItem(tests, QStringLiteral("Valider1"), ResourceString("Valider")), [validate] { validate(false); });
    on(AddItem(tests, QStringLiteral("CustomerCorrectionCenter1"), ResourceString("Customer Correction Center")), [this] {
        if (!m_tree->currentIndex().isValid())
            return;
        const std::vector<TLevel *> levels = GetSelectedLevels();
        TListOfCustomers customers;
        customers.FillFromTree(levels);
        // The views are refreshed also when the window ends with an error.
        const auto refresh = OnScopeExit([this] {
            m_doors.PropertyPages->RefreshLevelProperties(true);
            RefreshAllNodeStates();
        });
        m_doors.BatchForms->ShowCustomerCorrectionCenter(this, levels, GetCurrentCustomer(), customers);
    });
    on(AddItem(tests, QStringLiteral("testMainTreeInfo31"), QStringLiteral("testMainTreeInfo3")),
       [this] { m_tree->setRootIsDecorated(!m_tree->rootIsDecorated()); });
    on(AddItem(tests, QStringLiteral("miResetTimeOnSelectedCustomer"), ResourceString("Reset Time On Selected Customer")), [this] {
        TLevel *level = FocusedLevel();
        ResetTimeCommand(level ? level->GetCustomerLevel() : nullptr, true);
    });
    on(AddItem(tests, QStringLiteral("miResetTimeOnSelectedLevel"), ResourceString("Reset Time On Selected Level")),
       [this] { ResetTimeCommand(FocusedLevel(), false); });
    on(AddItem(tests, QStringLiteral("miMemoryUsage"), ResourceString("Memory Usage")), [] {
        MessageDlg(MemoryUsageText(), TMsgDlgType::mtCustom, {TMsgDlgBtn::mbOK});
    });
    on(AddItem(tests, QStringLiteral("FloatToStringCommaAndPointCheck1"), QStringLiteral("FloatToStringCommaAndPointCheck")), [] {
        const QString report = NumberTextCheckReport();
        ClipboardPort().SetText(report);
        Inform(report);
    });
    on(AddItem(tests, QStringLiteral("miHygienicList"), QStringLiteral("V\u00e6rdi fra Hygienic list")), [this] {
        THygienicRoomTypeList *types = m_pd->GetHygienicRoomTypeList();
        Inform(QString::number(types ? types->GetCount() : 0));
    });
    on(AddItem(tests, QStringLiteral("miCheckClassesRootForSQLOLEDBEnumerators"),
               ResourceString("Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators")),
       [] { Inform(SqlOleDbEnumeratorsText()); });
    on(AddItem(tests, QStringLiteral("SletAlleObjekterPMarkeredeLokaler1"), QStringLiteral("Slet Alle Objekter P\u00e5 Markerede Lokaler")),
       [this] { DeleteAllObjectsOnMarkedLevels(); });

    QMenu *tests2023 = developer->addMenu(ResourceString("Test Functions 2023"));
    tests2023->setObjectName(QStringLiteral("miTestFunctions2023"));
    on(AddItem(tests2023, QStringLiteral("mnTESTPauseSync"), ResourceString("Pause Sync")), [this] {
        if (ICollector *collector = m_pd->GetCollector())
            collector->PauseSynchronization();
    });
    on(AddItem(tests2023, QStringLiteral("mnTESTResumeSync"), ResourceString("Resume Sync")), [this] {
        if (ICollector *collector = m_pd->GetCollector())
            collector->ResumeSynchronization(false);
    });
    AddItem(tests2023, QStringLiteral("mnTestWSNew"), ResourceString("Workstate to New"));
    on(AddItem(tests2023, QStringLiteral("WorkplansStartandendtime1"), ResourceString("Workplans Start and end time")), [this] {
        TCustomer *customer = GetCurrentCustomer();
        if (!customer)
            return;
        int start = 0;
        int end = 0;
        customer->GetWorkPlanList()->StartAndEndWorkTime(TPlanType::ptPlanType0, TPeriodType::ptPeriod1, start, end);
        Inform(ResourceString("Start Hour: %1\rEnd Hour: %2").arg(start).arg(end));
    });
    on(AddItem(tests2023, QStringLiteral("miTestZVRCloud"), ResourceString("Test ZVR Cloud")), [this] {
        TTestCloudForm form(this);
        RunModal(form);
    });
    developer->addMenu(ResourceString("Test Funktions (QX OLD)"))->setObjectName(QStringLiteral("miTestFunctionsQXOld"));
}

int TMainForm::RunModal(QDialog &Dialog)
{
    return ModalRunner ? ModalRunner(Dialog) : Dialog.exec();
}

TLevel *TMainForm::FocusedLevel() const
{
    const QModelIndex index = m_tree->currentIndex();
    return index.isValid() ? TLevelTreeModel::NodeOf(index)->Data.Level : nullptr;
}

void TMainForm::RemoteGuest()
{
    if (StdFunctions().RunRemoteGuest())
        return;
    // Only a client the user picked and confirmed is ever started, never any file of that name.
    TFrFindFile search(this, kRemoteGuestFile, QStringLiteral("/"));
    if (RunModal(search) != QDialog::Accepted)
        return;
    const QString client = QDir(search.Location()).filePath(kRemoteGuestFile);
    if (!TStdFunctions::IsTrustedRemoteGuest(client)) {
        MessageDlg(ResourceString("The remote-support client \"%1\" is not used: it must be an executable file that only its owner can change.")
                       .arg(client),
                   TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
        return;
    }
    if (!Ask(ResourceString("Remote Guest"), ResourceString("Use \"%1\" as the remote-support client from now on?").arg(client)))
        return;
    SetInstallationSetting(QStringLiteral("RemoteGuestClient"), client);
    StdFunctions().RunRemoteGuest();
}

bool TMainForm::LevelDataWritable()
{
    auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
    const auto *rights = access ? access->GetLevelData() : nullptr;
    if (rights && rights->GetReadEnabled() && rights->GetReadWriteEnabled())
        return true;
    MessageDlg(ResourceString("You have no access rights to change level data."), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
    return false;
}

void TMainForm::ResetLevelSums(TLevel *Level, bool WithChildren)
{
    if (!Level)
        return;
    // A locked level, or one below a locked owner, keeps its figures.
    if (Level->LockStateSelfOrParent())
        return;
    if (WithChildren) {
        TLevelList *children = Level->GetLevelList();
        for (int i = 0, n = children->GetCount(); i < n; ++i)
            ResetLevelSums(children->GetItems(i), true);
    }
    Level->GetSumList()->ClearSums(TPlanType::ptAllPlanTypes);
    Level->GetSumTotalList()->ClearSums(TPlanType::ptAllPlanTypes);
}

void TMainForm::ResetTimeCommand(TLevel *Level, bool WithChildren)
{
    if (!Level || !LevelDataWritable())
        return;
    if (!Ask(ResourceString("Reset Time"),
             (WithChildren ? ResourceString("Reset the time and cost figures of \"%1\" and all levels below? Nothing is recalculated.")
                           : ResourceString("Reset the time and cost figures of \"%1\"? Nothing is recalculated."))
                 .arg(Level->GetIdentification())))
        return;
    ResetLevelSums(Level, WithChildren);
    RefreshAllNodeStates();
}

void TMainForm::DeleteAllObjectsOnMarkedLevels()
{
    if (GetEditState() != 0 || !LevelDataWritable())
        return;
    std::vector<TLevel *> levels;
    for (TLevel *level : GetSelectedLevels())
        if (!level->LockStateSelfOrParent())
            levels.push_back(level);
    if (levels.empty()
        || !Ask(ResourceString("Slet Alle Objekter"),
                ResourceString("Delete all objects of the %1 marked levels? This cannot be undone.").arg(levels.size())))
        return;
    for (TLevel *level : levels) {
        level->DeleteAllObjectsOnLevel();
        RecalculateLevel(*level);
        RefreshNodeState(FindTreeNode(level), true);
    }
    ChangeList().SetRecalcNeeded(false);
    m_doors.PropertyPages->RefreshLevelProperties(true);
}

QString TMainForm::SqlOleDbEnumeratorsText()
{
    // The classes root is the machine's "SOFTWARE\Classes" key, as the classes view merges it.
    const QString classes = QStringLiteral("SOFTWARE\\Classes\\CLSID");
    const auto defaultValue = [](const QString &Key, bool *Opened = nullptr) {
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        const bool opened = registry.OpenKeyReadOnly(Key);
        if (Opened)
            *Opened = opened;
        return opened ? registry.ReadString(QString()) : QString();
    };
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!registry.OpenKeyReadOnly(classes))
        return {};
    const QStringList names = registry.GetKeyNames();
    QString lines;
    for (const QString &name : names) {
        const QString key = classes + QLatin1Char('\\') + name;
        bool opened = false;
        const QString value = defaultValue(key, &opened);
        if (!opened) {
            Inform(ResourceString("No acces to %1").arg(name));
            continue;
        }
        if (value != QLatin1String("SQLOLEDB Enumerator"))
            continue;
        const auto quoted = [&](const QString &Sub) { return QLatin1Char('"') + defaultValue(key + QLatin1Char('\\') + Sub) + QLatin1Char('"'); };
        lines += quoted(QStringLiteral("VersionIndependentProgID")) + QLatin1Char(';') + QLatin1Char('"') + name + QLatin1Char('"')
                 + QLatin1Char(';') + quoted(QStringLiteral("OLE DB Enumerator")) + QLatin1Char(';') + quoted(QStringLiteral("InprocServer32"))
                 + QStringLiteral("\r\n");
    }
    return lines;
}

} // namespace kv
