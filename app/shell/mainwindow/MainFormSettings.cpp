// The active user's settings applied to the main window after log-in, the options commands of the
// System menu, the tree's icon switches and the View menu's bars and layout reset.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/DMTimeFormats.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "app/shell/mainwindow/HintTiming.h"
#include "app/shell/mainwindow/MenuItems.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/Users.h"
#include "persistence/collector/ICollector.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <vector>

namespace kv {

namespace {

TUserSettings *userSettings()
{
    TUser *user = TUserList::GetActiveUser();
    return user ? user->GetSettings() : nullptr;
}

void applyTimeFormatValues(TDMTimeFormats &Formats, const TTimeFormat &Time)
{
    Formats.SetCminDecimals(Time.GetCminDecimals());
    Formats.SetHoursDecimals(Time.GetHrsDecimals());
    Formats.SetMinDecimals(Time.GetMinDecimals());
    Formats.SetFTEDecimals(Time.GetFTEDecimals());
    Formats.SetMinSecHours(Time.GetShowZeroHours());
    Formats.SetMinSecSecs(Time.GetShowSeconds());
    Formats.SetShowNullChar(Time.GetShowNullChar());
}

QTabWidget::TabPosition qtTabPosition(TTabPosition Position)
{
    switch (Position) {
    case TTabPosition::tpBottom: return QTabWidget::South;
    case TTabPosition::tpLeft: return QTabWidget::West;
    case TTabPosition::tpRight: return QTabWidget::East;
    default: return QTabWidget::North;
    }
}

// The tree's icon switches and the settings they stand for.
struct TIconSwitch {
    const char *Action;
    bool (TUserSettings::*Get)() const;
    void (TUserSettings::*Set)(bool);
};
const TIconSwitch iconSwitches[] = {
    {"acShowLevelIcons", &TUserSettings::GetLevelIconsVisible, &TUserSettings::SetLevelIconsVisible},
    {"acShowInfoIcons", &TUserSettings::GetInfoIconsVisible, &TUserSettings::SetInfoIconsVisible},
    {"acShowWorkstateIcons", &TUserSettings::GetWorkstateIconsVisible, &TUserSettings::SetWorkstateIconsVisible},
    {"acWorkstateOverroolInfo", &TUserSettings::GetWorkstateOverroolInfo, &TUserSettings::SetWorkstateOverroolInfo}};

// The drawing's view switches and the CAD settings they stand for.
struct TViewSwitch {
    const char *Action, *Caption, *Hint;
    bool (TCADSettings::*Get)() const;
    void (TCADSettings::*Set)(bool);
};
const TViewSwitch viewSwitches[] = {
    {"acViewComments", KV_TR_NOOP("Visible Room Comments/Notes"), "", &TCADSettings::GetViewComments, &TCADSettings::SetViewComments},
    {"acViewDXFs", KV_TR_NOOP("Visible D&XF Graphics"), "", &TCADSettings::GetViewDXFs, &TCADSettings::SetViewDXFs},
    {"acViewTexts", KV_TR_NOOP("Visible Room Texts"), KV_TR_NOOP("Display the room texts (On/Off)"), &TCADSettings::GetViewTexts, &TCADSettings::SetViewTexts},
    {"acViewWeekplanning", KV_TR_NOOP("Visible Weekplanning info"), "", &TCADSettings::GetViewWeekplanning, &TCADSettings::SetViewWeekplanning},
    {"acViewSymbols", KV_TR_NOOP("Visible Room Symbols"), "", &TCADSettings::GetViewSymbols, &TCADSettings::SetViewSymbols}};
// Their order in viewSwitches.
enum TViewSwitchIndex { vsComments, vsDXFs, vsTexts, vsWeekplanning, vsSymbols };

} // namespace

void TMainForm::buildSettingsCommands()
{
    m_hintTiming = new THintTiming(this);
    const auto on = [this](QAction *Action, std::function<void()> Run) { connect(Action, &QAction::triggered, this, std::move(Run)); };

    if (QMenu *system = menus::SubMenu(menuBar(), "miSystem")) {
        system->addSeparator();
        on(menus::AddItem(system, QStringLiteral("acUserOptions"), ResourceString("User O&ptions ..."), QKeySequence(Qt::Key_F9)),
           [this] { acUserOptionsExecute(); });
        on(menus::AddItem(system, QStringLiteral("acSystemOptions"), ResourceString("&System Options ..."), QKeySequence(Qt::Key_F8)),
           [this] { acSystemOptionsExecute(); });
        on(menus::AddItem(system, QStringLiteral("acRuntimeSettings"), ResourceString("Maintenance Runtime Settings")),
           [this] { acSystemOptionsExecute(IOptionsDialogs::TSystemStart::RuntimeSettings); });
        on(menus::AddItem(system, QStringLiteral("acDigitizerSettings"), ResourceString("Digitizer Settings")),
           [this] { acSystemOptionsExecute(IOptionsDialogs::TSystemStart::DigitizerSettings); });
        on(menus::AddItem(system, QStringLiteral("acCADOptions"), ResourceString("Optio&ns ...")), [this] { acCADOptionsExecute(); });
    }
    // The older system item and the blinking tool button open the same dialog.
    for (const char *name : {"miOptionsDatabaseAndSystem", "toolbtnOptionsDatabase"})
        if (QAction *a = MenuAction(QString::fromLatin1(name)))
            on(a, [this] { acSystemOptionsExecute(); });

    if (QMenu *drawing = menus::SubMenu(menuBar(), "miDrawing")) {
        on(menus::AddItem(drawing, QStringLiteral("acCadSettingsUserRelated"), ResourceString("Settings, User related")),
           [this] { acUserOptionsExecute(7); });
        // The drawing options on one of their pages, while the drawing of a customer is shown.
        const std::pair<const char *, const char *> pages[] = {{"acSettingsFonts", KV_TR_NOOP("Fonts")},
                                                               {"acSettingsGrids", KV_TR_NOOP("Grids")},
                                                               {"acSettingsRoomTexts", KV_TR_NOOP("Room Texts")},
                                                               {"acSettingsSectionLayouts", KV_TR_NOOP("Section Layouts")}};
        std::vector<QAction *> pageItems;
        for (int page = 0; page < int(std::size(pages)); ++page) {
            QAction *a = menus::AddItem(drawing, QString::fromLatin1(pages[page].first), ResourceString(pages[page].second));
            on(a, [this, page] {
                if (IsDrawingActive() && GetCurrentCustomer())
                    acCADOptionsExecute(page);
            });
            pageItems.push_back(a);
        }
        connect(drawing, &QMenu::aboutToShow, this, [this, pageItems] {
            const bool shown = IsDrawingActive() && GetCurrentCustomer();
            for (QAction *a : pageItems)
                a->setEnabled(shown);
        });
        drawing->addSeparator();
        for (int index = 0; index < int(std::size(viewSwitches)); ++index) {
            const TViewSwitch &view = viewSwitches[index];
            QAction *a = menus::AddItem(drawing, QString::fromLatin1(view.Action), ResourceString(view.Caption));
            a->setStatusTip(*view.Hint ? ResourceString(view.Hint) : QString());
            a->setCheckable(true);
            a->setChecked(true);
            on(a, [this, a, index] {
                setViewSwitch(index, a->isChecked());
                RepaintDrawing(false);
            });
        }
        // Not stored: the rooms show through while level graphics are worked on.
        QAction *transparent = menus::AddItem(drawing, QStringLiteral("acViewTransparent"), ResourceString("Transparent Rooms"));
        transparent->setStatusTip(ResourceString("Make rooms transparent (on/off)\r\nThis function is especially useful while working with levelgraphics."));
        transparent->setCheckable(true);
        on(transparent, [this] { RepaintDrawing(false); });
    }

    // The tree's icons: each switch flips its setting and shows the tree again.
    for (const TIconSwitch &icons : iconSwitches)
        if (QAction *a = MenuAction(QString::fromLatin1(icons.Action)))
            on(a, [this, a, icons] {
                if (TUserSettings *settings = userSettings())
                    (settings->*icons.Set)(a->isChecked());
                if (icons.Set == &TUserSettings::SetLevelIconsVisible)
                    m_tree->setIconSize(a->isChecked() ? QSize(16, 16) : QSize(0, 0));
                else
                    RefreshAllNodeStates();
            });

    if (QMenu *view = menus::SubMenu(menuBar(), "miView"))
        on(menus::AddItem(view, QStringLiteral("acRetrieveDefaults"), ResourceString("&Retrieve Defaults"),
                          QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S)),
           [this] { acRetrieveDefaultsExecute(); });
}

void TMainForm::setViewSwitch(int Index, bool On)
{
    const TViewSwitch &view = viewSwitches[Index];
    if (QAction *a = MenuAction(QString::fromLatin1(view.Action)))
        a->setChecked(On);
    TUser *user = TUserList::GetActiveUser();
    TUserSettings *settings = user ? user->GetSettings() : nullptr;
    if (!settings || (settings->GetCAD()->*view.Get)() == On)
        return;
    (settings->GetCAD()->*view.Set)(On);
    settings->Update();
    user->Update();
}

void TMainForm::SetViewComments(bool On) { setViewSwitch(vsComments, On); }
void TMainForm::SetViewDXFs(bool On) { setViewSwitch(vsDXFs, On); }
void TMainForm::SetViewTexts(bool On) { setViewSwitch(vsTexts, On); }
void TMainForm::SetViewWeekplanning(bool On) { setViewSwitch(vsWeekplanning, On); }
void TMainForm::SetViewSymbols(bool On) { setViewSwitch(vsSymbols, On); }

const THintTiming &TMainForm::HintTiming() const { return *m_hintTiming; }

void TMainForm::ShowApplicationHint(const QString &Hint) { SetStatusPanelText(4, Hint); }

void TMainForm::ApplyUserSettings()
{
    TUser *user = TUserList::GetActiveUser();
    TUserSettings *settings = user ? user->GetSettings() : nullptr;
    TDMTimeFormats *formats = DMTimeFormats();
    if (!settings || !formats)
        return;
    const TBehaviour &behaviour = *settings->GetBehaviour();
    m_hintTiming->Apply(behaviour.GetHintWait(), behaviour.GetHintShow());
    const TTimeFormat &time = *settings->GetTimeFormat();
    applyTimeFormatValues(*formats, time);
    // Each switch set to the opposite and run once flips back to the stored state and applies it,
    // whatever the window's layout had checked.
    for (const TIconSwitch &icons : iconSwitches)
        if (QAction *a = MenuAction(QString::fromLatin1(icons.Action))) {
            a->setChecked(!(settings->*icons.Get)());
            a->trigger();
        }
    const TPagecontrolPos &positions = *settings->GetPageControlPos();
    m_pageData->setTabPosition(qtTabPosition(positions.GetData()));
    m_pageProperties->setTabPosition(qtTabPosition(positions.GetProperties()));
    m_pageKeyFigures->setTabPosition(qtTabPosition(positions.GetKeyFigures()));
    // Button styles have no tab frame; a stored style outside the three reads as tabs.
    const TPagecontrolStyle &styles = *settings->GetPageControlStyle();
    const auto applyStyle = [](QTabWidget *Pages, TTabStyle Style) {
        const int style = int(Style) >= 0 && int(Style) <= int(TTabStyle::tsFlatButtons) ? int(Style) : 0;
        Pages->setProperty("TabStyle", style);
        Pages->setDocumentMode(style != int(TTabStyle::tsTabs));
    };
    applyStyle(m_pageData, styles.GetData());
    applyStyle(m_pageProperties, styles.GetProperties());
    applyStyle(m_pageKeyFigures, styles.GetKeyFigures());
    {
        // Applied while the user initialises, so that nothing is written back.
        user->BeginInit();
        const auto endInit = OnScopeExit([user] { user->EndInit(); });
        formats->SetShownTimeFormat(time.GetShowAs());
    }
    const TEnterTimeFormat &enter = *settings->GetEnterTimeFormat();
    formats->TimeEditAs.SetEnterAs(enter.GetEnterTimeAs());
    for (const auto &[unit, decimals] : {std::pair{TEnterAs::eaCmin, enter.GetDecimalsCmin()}, std::pair{TEnterAs::eaMin, enter.GetDecimalsMin()},
                                         std::pair{TEnterAs::eaSec, enter.GetDecimalsSec()}, std::pair{TEnterAs::eaM2, enter.GetDecimalsM2x()},
                                         std::pair{TEnterAs::eaSqIn, enter.GetDecimalsSqIn()},
                                         std::pair{TEnterAs::eaSqFt, enter.GetDecimalsSqFt()},
                                         std::pair{TEnterAs::eaSqYd, enter.GetDecimalsSqYd()}})
        formats->TimeEditAs.SetDecimals(unit, decimals);
    const TMeasurementFormat &measures = *settings->GetMeasurementFormat();
    formats->AreaEditAs.SetEnterAs(measures.GetEnterAreaAs());
    formats->LengthEditAs.SetEnterAs(measures.GetEnterLengthAs());
    formats->SetDecimalsMeters(measures.GetDecimalsMeters());
    formats->SetDecimalsFeet(measures.GetDecimalsFeet());
    formats->SetDecimalsYards(measures.GetDecimalsYards());
    formats->SetDecimalsM2(measures.GetDecimalsM2());
    formats->SetDecimalsSqIn(measures.GetDecimalsSqIn());
    formats->SetDecimalsSqFt(measures.GetDecimalsSqFt());
    formats->SetDecimalsSqYd(measures.GetDecimalsSqYd());
    const TCADSettings &drawing = *settings->GetCAD();
    SetViewComments(drawing.GetViewComments());
    SetViewDXFs(drawing.GetViewDXFs());
    SetViewTexts(drawing.GetViewTexts());
    SetViewWeekplanning(drawing.GetViewWeekplanning());
    SetViewSymbols(drawing.GetViewSymbols());
    SetDrawingInfoStyle(int(drawing.GetInfoState()));
    if (ICollector *collector = m_pd->GetCollector())
        collector->SetUnitSystem(collector->GetUnitSystem());
    ApplyUnitSystem();
    ApplyFTEHours();
    ApplyCostDecimals();
}

void TMainForm::ApplyTimeFormats()
{
    TUserSettings *settings = userSettings();
    TDMTimeFormats *formats = DMTimeFormats();
    if (!settings || !formats)
        return;
    applyTimeFormatValues(*formats, *settings->GetTimeFormat());
    if (ICollector *collector = m_pd->GetCollector())
        collector->ApplyUserBehaviour();
    // Once for the whole refresh: the level list's columns show times in the new form.
    CallLevelList(IPropertyPages::TLevelListCall::BuildColumns);
}

void TMainForm::ApplyUnitSystem()
{
    ICollector *collector = m_pd->GetCollector();
    TDMTimeFormats *formats = DMTimeFormats();
    if (!collector || !formats)
        return;
    const TUnitSystem units = collector->GetUnitSystem() == 1 ? TUnitSystem::usImperial : TUnitSystem::usMetric;
    for (components::TZVRNumEditAs *edit : {&formats->TimeEditAs, &formats->AreaEditAs, &formats->LengthEditAs, &formats->ObjectTimeEditAs})
        edit->SetUnitSystem(units);
}

void TMainForm::ApplyFTEHours()
{
    ICollector *collector = m_pd->GetCollector();
    TDMTimeFormats *formats = DMTimeFormats();
    if (!collector || !formats)
        return;
    const double hours = collector->GetFTEHours();
    formats->SetFTEHours(hours);
    if (TUserSettings *settings = userSettings())
        settings->GetTimeFormat()->SetFTEHours(hours);
}

void TMainForm::ApplyCostDecimals()
{
    ICollector *collector = m_pd->GetCollector();
    TDMTimeFormats *formats = DMTimeFormats();
    if (!collector || !formats)
        return;
    const int decimals = collector->GetCostsDecimals();
    formats->CurrencyEditAsRoom.SetDecimals(decimals);
    formats->CurrencyEditAsBM.SetDecimals(decimals);
}

void TMainForm::RefreshNodeCaptions()
{
    TUserSettings *settings = userSettings();
    if (!settings)
        return;
    std::function<void(TNode *)> walk = [&](TNode *Node) {
        if (Node->Data.Level) {
            Node->Text = settings->GetNodeText(Node->Data.Level);
            m_model->NodeChanged(Node);
        }
        for (const auto &child : Node->Children)
            walk(child.get());
    };
    if (TNode *root = m_model->Root())
        walk(root);
}

void TMainForm::acUserOptionsExecute(int Page)
{
    if (!m_doors.Options->ShowUserOptions(this, Page))
        return;
    TBusyCursor busy;
    repaint();
    // The dialog wrote the settings; what it may have changed takes effect here.
    if (TUserSettings *settings = userSettings())
        m_hintTiming->Apply(settings->GetBehaviour()->GetHintWait(), settings->GetBehaviour()->GetHintShow());
    ApplyTimeFormats();
    if (TDMNewMain *dm = DMNewMain())
        dm->SetForceRefresh(true);
    RefreshNodeCaptions();
    CallLevelList(IPropertyPages::TLevelListCall::SortRows);
    RepaintDrawing(false);
}

void TMainForm::acSystemOptionsExecute(IOptionsDialogs::TSystemStart Start)
{
    if (!m_doors.Options->ShowSystemOptions(this, Start, m_doors.Digitizer.get()))
        return;
    m_doors.PropertyPages->RefreshContactCaptions();
    m_doors.PropertyPages->RefreshFurnishLevelHint();
    // The runtime switches and the digitizer change none of the database's figures.
    if (Start != IOptionsDialogs::TSystemStart::Remembered)
        return;
    ApplyUnitSystem();
    ApplyFTEHours();
    ApplyCostDecimals();
}

void TMainForm::acCADOptionsExecute(int Page)
{
    m_doors.DrawingTools->ShowDrawingOptions(this, Page);
    repaint();
    TBusyCursor busy;
    BindDrawingTools(TLevelTreeModel::NodeOf(m_tree->currentIndex()), true);
}

void TMainForm::ShowToolBarText(bool On)
{
    m_toolBar->setToolButtonStyle(On ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    m_toolBar->setFixedHeight(On ? 40 : 26);
    for (QToolButton *button : m_toolBar->findChildren<QToolButton *>()) {
        if (On) {
            button->setMinimumHeight(0);
            button->setMaximumHeight(QWIDGETSIZE_MAX);
        } else {
            button->setFixedHeight(22);
        }
    }
    FitMainToolBar();
}

void TMainForm::acRetrieveDefaultsExecute()
{
    setWindowState(Qt::WindowNoState);
    const QAction *captions = MenuAction(QStringLiteral("acShowText"));
    resize(785, captions && captions->isChecked() ? 566 : 550);
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - frameGeometry().width()) / 2, area.y() + (area.height() - frameGeometry().height()) / 2);
    }
    if (auto *splitter = findChild<QSplitter *>(QStringLiteral("Splitter1"))) {
        const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
        splitter->setSizes({190, std::max(0, total - 190)});
    }
    // Switching the data page runs its change handler.
    m_pageData->setCurrentIndex(0);
}

} // namespace kv
