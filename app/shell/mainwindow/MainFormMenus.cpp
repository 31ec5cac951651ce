// The main window's small commands: the help, system and developer items, the navigation of the
// Data and Economy menus to the master-data pages, the room-text layout menus and the tool-bar
// switches kept in the form's registry key.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/mainwindow/MenuItems.h"

#include "app/shell/Messages.h"
#include "app/shell/OnlineUpdate.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/FrameStdList.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/UserRights.h"
#include "domain/drawings/Fonts.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/SheetCosts.h"
#include "persistence/collector/ICollector.h"
#include "persistence/data/windows/AboutBox.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>

#include <malloc.h>

#include <algorithm>

namespace kv {

namespace {
using menus::AddItem;
using menus::SubMenu;

bool drawingWritable()
{
    auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
    return access && access->GetCADDrawing() && access->GetCADDrawing()->GetReadWriteEnabled();
}
} // namespace

void TMainForm::buildPageMenus()
{
    QMenuBar *bar = menuBar();
    const auto on = [this](QAction *Action, std::function<void()> Run) { connect(Action, &QAction::triggered, this, std::move(Run)); };

    // Data: the object-set pages of every object type, and the basis-set pages.
    QMenu *data = SubMenu(bar, "miData");
    struct TObjectType {
        const char *Key, *Caption;
        int Type;
    };
    static const TObjectType types[] = {{"Flo", KV_TR_NOOP("&Floor"), 2},          {"Inv", KV_TR_NOOP("&Inventory"), 1}, {"Wal", KV_TR_NOOP("&Wall"), 3},
                                        {"Cei", KV_TR_NOOP("&Ceiling"), 4},        {"Win", KV_TR_NOOP("Wi&ndow"), 6},
                                        {"Sup", KV_TR_NOOP("&Supplementary Tasks"), 5}, {"Out", KV_TR_NOOP("&Outdoor Tasks"), 7}};
    struct TObjectPage {
        const char *Key, *Parent, *Item, *Caption;
    };
    static const TObjectPage pages[] = {{"Objects", "acObjects", "miObjects", KV_TR_NOOP("Ob&jects")},
                                        {"Methods", "acMethods", "miMethods", KV_TR_NOOP("Met&hods")},
                                        {"FreqProfiles", "acFrequencyProfiles", "miFrequencyProfiles", KV_TR_NOOP("&Frequency Profiles")},
                                        {"FreqTable", "acFrequencyTable", "miFrequencyTable", KV_TR_NOOP("Freq&uency Table")},
                                        {"TimeTable", "acTimeTable", "miTimeTable", KV_TR_NOOP("&Time Table")}};
    for (int p = 0; p < 5; ++p) {
        // The skeleton's item becomes the parent of the page's seven commands.
        QAction *item = MenuAction(QString::fromLatin1(pages[p].Item));
        auto *menu = new QMenu(ResourceString(pages[p].Caption), data);
        menu->setObjectName(QString::fromLatin1(pages[p].Parent));
        item->setText(menu->title());
        item->setMenu(menu);
        for (const TObjectType &t : types) {
            QAction *a = AddItem(menu, QStringLiteral("ac") + QLatin1String(t.Key) + QLatin1String(pages[p].Key),
                                 ResourceString(t.Caption));
            on(a, [this, type = t.Type, p] { ShowObjectSetPage(type, p); });
        }
    }
    const std::tuple<const char *, const char *, const char *, QKeySequence> models[] = {
        {"miBasisModels", KV_TR_NOOP("Basis &Models"), "tsBasisModels", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)},
        {"miServiceProfiles", KV_TR_NOOP("&Service Profiles"), "tsServiceProfiles", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"miQualityProfiles", KV_TR_NOOP("&Quality Profiles"), "tsQualityProfiles", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q)},
        {"miRoomGroups", KV_TR_NOOP("&Room Groups"), "tsRoomGroups", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)},
        {"acAddReq", KV_TR_NOOP("Additional Requirements"), "tsAdditionalRequirements", QKeySequence()},
        {"acNIRImpurities", KV_TR_NOOP("NIR Impurities"), "tsNIRImpurities", QKeySequence()},
        {"acNIRRiscPoints", KV_TR_NOOP("NIR Risc Points"), "tsNIRRiscPoints", QKeySequence()},
        {"acNIRProfiles", KV_TR_NOOP("NIR Profiles"), "tsNIRProfiles", QKeySequence()}};
    QAction *recalc = MenuAction(QStringLiteral("miRecalcBasisModels"));
    for (const auto &[name, caption, page, keys] : models) {
        QAction *a = MenuAction(QString::fromLatin1(name));
        if (!a) {
            a = new QAction(ResourceString(caption), data);
            a->setObjectName(QString::fromLatin1(name));
            data->insertAction(recalc, a);
        }
        a->setText(ResourceString(caption));
        a->setShortcut(keys);
        on(a, [this, page = QString::fromLatin1(page)] { ShowModelPage(page); });
    }
    on(recalc, [this] {
        TFrameStdList *frame = m_basisModelFrameClass == QLatin1String("TFrameBasisModels") ? m_basisModelFrame.data() : nullptr;
        m_doors.MasterData->RecalculateBasisModels(this, frame, GetCurrentBasisSet());
    });
    data->addSeparator();
    on(AddItem(data, QStringLiteral("acCalenderDefinitions"), ResourceString("&Calendar Definitions ..."),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
       [this] { m_doors.MasterData->ShowCalendars(); });
    on(AddItem(data, QStringLiteral("acPeriodDefinitions"), ResourceString("&Period Definitions ..."),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)),
       [this] {
           // The captions follow the periods also when the list failed.
           try {
               m_doors.MasterData->ShowPeriods();
           } catch (...) {
               m_doors.RecalcViews->RefreshPeriodCaptions();
               throw;
           }
           m_doors.RecalcViews->RefreshPeriodCaptions();
       });
    QAction *programKey = AddItem(data, QStringLiteral("acProgramKey"), ResourceString("Distribution &Key ..."));
    on(programKey, [this] { m_doors.WorkPlanning->ShowProgramKeys(this, GetCurrentCustomer()); });
    QAction *weekPlanning = AddItem(data, QStringLiteral("acWeekPlanning"), ResourceString("&Weekplanning ..."));
    on(weekPlanning, [this] {
        TCustomer *customer = GetCurrentCustomer();
        m_doors.WorkPlanning->ShowWeekPlanning(this, customer, TWorkPlan::CurrentWorkPlan(customer));
    });
    QAction *assignment = AddItem(data, QStringLiteral("acAssignment"), ResourceString("&Assignment ..."),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    on(assignment, [this] {
        TCustomer *customer = GetCurrentCustomer();
        m_doors.WorkPlanning->ShowAreaPlanning(this, customer, TWorkPlan::CurrentWorkPlan(customer));
    });
    QAction *layout = AddItem(data, QStringLiteral("acPropertyLayout"), ResourceString("Property &Layout ..."),
                              QKeySequence(Qt::SHIFT | Qt::Key_F9));
    on(layout, [this] {
        if (m_levelListFrame)
            if (auto *columns = m_levelListFrame->findChild<QAbstractButton *>(QStringLiteral("btnCols")))
                columns->click();
    });
    connect(data, &QMenu::aboutToShow, this, [this, layout, programKey, weekPlanning, assignment] {
        layout->setEnabled(m_pageData->currentWidget() == Page(QStringLiteral("tsListview")) && m_levelListFrame);
        programKey->setEnabled(GetCurrentCustomer() && TUserRights::MayRead(TRightArea::raWorkPlanning));
        weekPlanning->setEnabled(GetCurrentCustomer() && TUserRights::MayRead(TRightArea::raWorkPlanning));
        assignment->setEnabled(GetCurrentCustomer() && TUserRights::MayRead(TRightArea::raWorkPlanning));
    });

    // Economy: the sheets page and the economy editors.
    QMenu *economy = SubMenu(bar, "miEconomy");
    on(AddItem(economy, QStringLiteral("acSheets"), ResourceString("&Sheets")),
       [this] { m_pageData->setCurrentWidget(Page(QStringLiteral("tsEconomy"))); });
    economy->addSeparator();
    const std::tuple<const char *, const char *, const char *, std::function<TBaseList *()>> editors[] = {
        {"acMaterials", KV_TR_NOOP("&Materials ..."), "TFormMaterials", [this] { return static_cast<TBaseList *>(m_pd->GetMaterialList()); }},
        {"acInvestments", KV_TR_NOOP("&Investments ..."), "TFormInvestments", [this] { return static_cast<TBaseList *>(m_pd->GetInvestmentList()); }},
        {"acSalaries", KV_TR_NOOP("Sa&laries ..."), "TFormSalaries", [this] { return static_cast<TBaseList *>(m_pd->GetSalaryList()); }},
        {"acVariables", KV_TR_NOOP("&Formulas ..."), "TFormVariables", [this] { return static_cast<TBaseList *>(m_pd->GetVariableList()); }},
        {"acResultFields", KV_TR_NOOP("&Resultfields ..."), "TFormResultFields", [this] { return static_cast<TBaseList *>(m_pd->GetResultFieldList()); }}};
    for (const auto &[name, caption, form, list] : editors)
        on(AddItem(economy, QString::fromLatin1(name), ResourceString(caption)),
           [this, form = QString::fromLatin1(form), global = list] { m_doors.CostSheets->ShowEconomyEditor(form, global()); });

    // View: the bars.
    QMenu *view = SubMenu(bar, "miView");
    view->addSeparator();
    QAction *toolBar = AddItem(view, QStringLiteral("acShowToolbar"), ResourceString("&Toolbar"));
    QAction *statusBar = AddItem(view, QStringLiteral("acShowStatusBar"), ResourceString("Status&bar"));
    QAction *bigButtons = AddItem(view, QStringLiteral("acShowText"), ResourceString("Sho&w text on toolbar buttons"));
    for (QAction *a : {toolBar, statusBar, bigButtons})
        a->setCheckable(true);
    toolBar->setChecked(true);
    statusBar->setChecked(true);
    on(toolBar, [this, toolBar] { m_toolBar->setVisible(toolBar->isChecked()); });
    on(statusBar, [this, statusBar] { m_statusBar->setVisible(statusBar->isChecked()); });
    on(bigButtons, [this, bigButtons] { ShowToolBarText(bigButtons->isChecked()); });

    // Drawing: the room-text layouts; the drawing page's pop-up menu has the same.
    QMenu *drawing = SubMenu(bar, "miDrawing");
    m_setLayout = drawing->addMenu(ResourceString("Text Layout"));
    m_setLayout->setObjectName(QStringLiteral("miSetLayout"));
    auto *cadMenu = new QMenu(Page(QStringLiteral("TabSheet_CAD")));
    cadMenu->setObjectName(QStringLiteral("pmCAD"));
    m_cadTexts = cadMenu->addMenu(ResourceString("Text Layout"));
    m_cadTexts->setObjectName(QStringLiteral("miCADTexts"));
    for (QMenu *layouts : {m_setLayout, m_cadTexts})
        connect(layouts, &QMenu::aboutToShow, this, [this, layouts] { CheckCustomerRoomTextLayout(layouts); });
    Page(QStringLiteral("TabSheet_CAD"))->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Page(QStringLiteral("TabSheet_CAD")), &QWidget::customContextMenuRequested, this,
            [cadMenu](const QPoint &) { cadMenu->popup(QCursor::pos()); });

    // System.
    QMenu *system = SubMenu(bar, "miSystem");
    system->addSeparator();
    on(AddItem(system, QStringLiteral("miDefaultUserOptions"), ResourceString("Default &User Options ...")),
       [this] { m_doors.Options->ShowUserOptions(this, -1, true); });
    on(AddItem(system, QStringLiteral("miDefaultCustomerOptions"), ResourceString("Default &Customer Options ...")),
       [this] { m_doors.Settings->ShowDefaultCustomerOptions(); });
    on(AddItem(system, QStringLiteral("miChangePassword"), ResourceString("&Change Password ...")),
       [this] { m_doors.WorkPlanning->ChangeUserPassword(); });
    QAction *digitizer = AddItem(system, QStringLiteral("miDigitizerActive"), ResourceString("Digiti&zer Active / ON"));
    digitizer->setCheckable(true);
    on(digitizer, [this] { m_doors.Digitizer->Toggle(); });
    connect(system, &QMenu::aboutToShow, this, [this, digitizer] { digitizer->setChecked(m_doors.Digitizer->PortOpen()); });
    system->addSeparator();
    on(AddItem(system, QStringLiteral("miPrintScreen"), ResourceString("&Print Screen")), [this] { PrintScreen(); });
    on(AddItem(system, QStringLiteral("miDataProperties"), ResourceString("&Data Properties")), [this] {
        const QString text = DataPropertiesText();
        if (!text.isEmpty())
            MessageDlgCaption(ResourceString("Database Object Information"), text, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    });
    AddItem(system, QStringLiteral("miReplace"), ResourceString("&Replace..."));

    // Help.
    QMenu *help = SubMenu(bar, "miHelp");
    on(AddItem(help, QStringLiteral("miInstructions"), ResourceString("&Instructions ...")),
       [this] { m_doors.MasterData->ShowInstructions(); });
    help->addSeparator();
    on(AddItem(help, QStringLiteral("miHomepage"), ResourceString("Home&page ...")),
       [] { StdFunctions().OpenLink(InstallationSetting(QStringLiteral("HomepageURL"))); });
    on(AddItem(help, QStringLiteral("miDownload"), ResourceString("Do&wnload ...")), [this] {
        TFrDownload form(this);
        RunModal(form);
    });
    on(AddItem(help, QStringLiteral("miMailToZVR"), ResourceString("&Send E-mail ...")),
       [] { StdFunctions().SendMail(InstallationSetting(QStringLiteral("SupportMail"))); });
    on(AddItem(help, QStringLiteral("miRevisionHistory"), ResourceString("Show latest revision history ...")),
       [] { StdFunctions().OpenLink(InstallationSetting(QStringLiteral("RevisionHistoryURL"))); });
    help->addSeparator();
    on(AddItem(help, QStringLiteral("miAbout"), ResourceString("&About ...")), [this] {
        ICollector *collector = m_pd->GetCollector();
        TAboutBox::Execute(collector ? collector->GetConnectionType() : TConnectionType::ctParadox, false);
    });

    // Developer: the heap status; the language items do nothing.
    QMenu *developer = SubMenu(bar, "miDeveloper");
    on(AddItem(developer, QStringLiteral("miHeapStatus"), ResourceString("&Heap Status")),
       [] { MessageDlgCaption(QStringLiteral("xx"), HeapStatusText(), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}); });
    QMenu *languages = developer->addMenu(ResourceString("Language"));
    for (const char *caption : {KV_TR_NOOP("&Danish"), KV_TR_NOOP("&Swedish"), KV_TR_NOOP("&Norwegian"), KV_TR_NOOP("&English"), KV_TR_NOOP("&German")})
        languages->addAction(ResourceString(caption));
}

// ---- small commands -------------------------------------------------------------------------------------

QString TMainForm::DataPropertiesText() const
{
    const TNode *node = TLevelTreeModel::NodeOf(m_tree->currentIndex());
    if (!m_tree->hasFocus() || !node || !node->Parent || !node->Data.Level)
        return {};
    TLevel *level = node->Data.Level;
    return ResourceString("Rec ID      :%1\r\n\r\nUser ID     :%2\r\nLevel       :%3")
        .arg(QString::number(level->GetOID()), level->GetIdentification(), QString::number(int(level->GetLevelType())));
}

QString TMainForm::HeapStatusText()
{
    const struct mallinfo2 heap = mallinfo2();
    return ResourceString("Allocated: %1   Free:%2")
        .arg(QString::number(qulonglong(heap.uordblks)), QString::number(qulonglong(heap.fordblks)));
}

void TMainForm::PrintScreen()
{
    QWidget *window = QApplication::activeWindow() ? QApplication::activeWindow() : this;
    if (MessageDlgCaption(ResourceString("PRINT SCREEN: %1").arg(window->windowTitle()),
                          ResourceString("Are you sure that you want to print this screen?"), TMsgDlgType::mtConfirmation,
                          {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
        != TModalResult::mrYes)
        return;
    const QPixmap shot = window->grab();
    QPrinter printer;
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRect page = painter.viewport();
    const QSize size = shot.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), size), shot);
    painter.end();
}

// ---- room-text layouts ------------------------------------------------------------------------------------

void TMainForm::BuildRoomTextLayoutMenus()
{
    for (QMenu *menu : {m_setLayout, m_cadTexts})
        menu->clear();
    TDefaultRoomTextsList *list = m_pd->GetDefaultRoomTextsList();
    if (!list)
        return;
    std::vector<TDefaultRoomTexts *> sets;
    for (int i = 0; i < list->GetCount(); ++i)
        sets.push_back(list->GetItems(i));
    std::stable_sort(sets.begin(), sets.end(), [](TDefaultRoomTexts *A, TDefaultRoomTexts *B) { return A->GetText() < B->GetText(); });
    const bool writable = drawingWritable();
    TCustomer *customer = GetCurrentCustomer();
    const TDefaultRoomTexts *current = customer ? customer->GetDefaultRoomTexts() : nullptr;
    for (QMenu *menu : {m_setLayout, m_cadTexts}) {
        auto *group = new QActionGroup(menu);
        for (TDefaultRoomTexts *set : sets) {
            QAction *item = menu->addAction(set->GetText());
            item->setCheckable(true);
            item->setData(set->GetOID());
            item->setChecked(current && set == current);
            item->setEnabled(writable);
            group->addAction(item);
            connect(item, &QAction::triggered, this, [this, item] { ChooseRoomTextLayout(item); });
        }
    }
}

void TMainForm::CheckRoomTextLayoutByTag(std::int32_t OID)
{
    for (QMenu *menu : {m_setLayout, m_cadTexts})
        for (QAction *item : menu->actions())
            item->setChecked(item->data().toInt() == OID);
}

void TMainForm::CheckCustomerRoomTextLayout(QMenu *Menu)
{
    TCustomer *customer = GetCurrentCustomer();
    if (!customer || !Menu)
        return;
    const TDefaultRoomTexts *current = customer->GetDefaultRoomTexts();
    const std::int32_t oid = current ? current->GetOID() : -1;
    for (QAction *item : Menu->actions())
        item->setChecked(current && item->data().toInt() == oid);
}

void TMainForm::SelectCustomerRoomTextLayout(TCustomer *Customer)
{
    if (const TDefaultRoomTexts *set = Customer ? Customer->GetDefaultRoomTexts() : nullptr; set && set->GetOID() >= 0)
        CheckRoomTextLayoutByTag(set->GetOID());
}

void TMainForm::ChooseRoomTextLayout(QAction *Item)
{
    if (!Item)
        return;
    CheckRoomTextLayoutByTag(Item->data().toInt());
    TDefaultRoomTextsList *list = m_pd->GetDefaultRoomTextsList();
    auto *set = list ? dynamic_cast<TDefaultRoomTexts *>(list->GetItemByID(Item->data().toInt(), false)) : nullptr;
    if (TCustomer *customer = GetCurrentCustomer(); customer && set) {
        customer->SetDefaultRoomTexts(set);
        m_doors.Drawing->ApplyRoomTextLayout();
    }
}

TDefaultRoomTexts *TMainForm::GetSelectedRoomTextLayout() const
{
    TDefaultRoomTextsList *list = m_pd->GetDefaultRoomTextsList();
    for (QAction *item : m_setLayout->actions())
        if (item->isChecked() && list)
            return dynamic_cast<TDefaultRoomTexts *>(list->GetItemByID(item->data().toInt(), false));
    return nullptr;
}

void TMainForm::obDefaultRoomTextsUpdate(TObject *Obj, TUpdateType Kind)
{
    if (Kind != TUpdateType::utDelete) {
        BuildRoomTextLayoutMenus();
        return;
    }
    auto *deleted = dynamic_cast<TBaseObject *>(Obj);
    if (!deleted)
        return;
    for (QMenu *menu : {m_setLayout, m_cadTexts}) {
        const QList<QAction *> items = menu->actions();
        for (auto i = items.size(); i-- > 0;)
            if (items[i]->data().toInt() == deleted->GetOID())
                delete items[i];
    }
}

// ---- bar settings ------------------------------------------------------------------------------------------

void TMainForm::ReadFormSettings(TRegistry &Registry)
{
    TFormMainBase::ReadFormSettings(Registry);
    for (const auto &[value, action] : {std::pair{"ToolBar", "acShowToolbar"}, std::pair{"StatusBar", "acShowStatusBar"},
                                        std::pair{"BigButtons", "acShowText"}}) {
        QAction *a = MenuAction(QString::fromLatin1(action));
        if (!a || !Registry.ValueExists(QString::fromLatin1(value)))
            continue;
        // Set to the opposite and run once: the action flips it to the stored state.
        a->setChecked(!Registry.ReadBool(QString::fromLatin1(value)));
        a->trigger();
    }
    if (QWidget *height = findChild<QWidget *>(QStringLiteral("neHeight"));
        height && Registry.ValueExists(QStringLiteral("FieldShownHeight")))
        height->setVisible(Registry.ReadBool(QStringLiteral("FieldShownHeight")));
}

void TMainForm::WriteFormSettings(TRegistry &Registry)
{
    TFormMainBase::WriteFormSettings(Registry);
    for (const auto &[value, action] : {std::pair{"ToolBar", "acShowToolbar"}, std::pair{"StatusBar", "acShowStatusBar"},
                                        std::pair{"BigButtons", "acShowText"}})
        if (QAction *a = MenuAction(QString::fromLatin1(action)))
            Registry.WriteBool(QString::fromLatin1(value), a->isChecked());
    if (QWidget *height = findChild<QWidget *>(QStringLiteral("neHeight")))
        Registry.WriteBool(QStringLiteral("FieldShownHeight"), !height->isHidden());
}

} // namespace kv
