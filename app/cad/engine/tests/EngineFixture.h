/*
 * Answers the drawing engine's questions from plain fields and logs or counts its requests, so
 * tests can steer it without a main window. SetUp plugs the recorders and a settings source into
 * the shared engine state and starts the engine in select mode; TearDown stops it and replaces
 * that state. In between, a test fills the host's fields, calls engine functions and reads the
 * logs or the pixels of the back buffer. Tests that need a real page show it through a helper,
 * which starts the engine again at the viewport's real size.
 */
#pragma once
// A fresh engine over a recording host, under an offscreen QApplication; the drawing settings
// are the fixture's own.

#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADInit.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/DrawingHost.h"
#include "app/cad/engine/DrawingPage.h"
#include "app/cad/engine/EngineState.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <set>
#include <memory>

namespace kv::test {

class TRecordingHost : public IDrawingHost {
public:
    bool DrawingPageShown() const override { return PageShown; }
    QSize MainWindowSize() const override { return Window; }
    QSize ViewportSize() const override { return Viewport; }
    std::vector<QModelIndex> SelectedNodes() const override { return Selected; }
    QModelIndex FocusedNode() const override { return Focused; }
    bool IsExpanded(const QModelIndex &Node) const override { return Expanded.count(Node) != 0; }
    TLevel *LevelOf(const QModelIndex &Node) const override
    {
        // The node must carry its level as a void pointer under Qt::UserRole; the cast does not
        // check the type. A node without that data gives null.
        return static_cast<TLevel *>(Node.data(Qt::UserRole).value<void *>());
    }
    int ShownDrawingPeriod() const override { return Period; }
    bool ActionChecked(const QString &Name) const override { return Checked.contains(Name); }
    void CheckAction(const QString &Name) override
    {
        if (!Checked.contains(Name))
            Checked.append(Name);
    }
    bool DrawingModeDown() const override { return DrawingMode; }
    bool SectionsPageShown() const override { return SectionsShown; }
    void ShowStatus(const TCAD_StatusTexts &Texts) override { Shown.push_back(Texts); }
    QModelIndex FindTreeNode(TLevel *Level) const override
    {
        // A linear search over the nodes the test has registered in Nodes; a level not among them
        // gives an invalid index.
        for (const QModelIndex &node : Nodes)
            if (LevelOf(node) == Level)
                return node;
        return {};
    }
    // The tree's answers to the marking, as "alone R1", "add R2", "remove R2".
    void SelectNodeAlone(const QModelIndex &Node) override { TreeCalls.push_back("alone " + Node.data().toString()); }
    void AddNodeToSelection(const QModelIndex &Node) override { TreeCalls.push_back("add " + Node.data().toString()); }
    void RemoveNodeFromSelection(const QModelIndex &Node) override { TreeCalls.push_back("remove " + Node.data().toString()); }
    bool GridAssignModeActive() const override { return AssignMode; }
    TCustomer *CurrentCustomer() const override { return Customer; }
    TGridManager *GridManager() const override { return Grids; }
    bool SymbolPlacementActive() const override { return SymbolPlacement; }
    void SelectSection(TSection *Section) override { SelectedSections.push_back(Section); }
    void UpdateGridInfo() override { ++GridInfoUpdates; }
    void SelectNextObject() override { ++NextObjects; }
    void FocusMainTree() override { ++TreeFocused; }
    void ConfirmCommands() override { ++Confirmed; }
    void RefreshLevelProperties(bool) override { ++PropertiesRefreshed; }
    void RecalculateLevel(TLevel *Level) override { Recalculated.push_back(Level); }

    bool PageShown = true;
    int Period = 1;
    bool SectionsShown = false;
    bool DrawingMode = false;
    bool AssignMode = false;
    TCustomer *Customer = nullptr;
    TGridManager *Grids = nullptr;
    bool SymbolPlacement = false;
    std::vector<TSection *> SelectedSections;
    int GridInfoUpdates = 0;
    int NextObjects = 0;
    int TreeFocused = 0;
    int Confirmed = 0;
    int PropertiesRefreshed = 0;
    std::vector<TLevel *> Recalculated;
    std::vector<QModelIndex> Nodes;
    QStringList TreeCalls;
    QSize Window{1000, 800};
    QSize Viewport{600, 400};
    std::vector<QModelIndex> Selected;
    QModelIndex Focused;
    std::set<QPersistentModelIndex> Expanded;
    QStringList Checked;
    std::vector<TCAD_StatusTexts> Shown;
};

class TRecordingRoomInfo : public ICADRoomInfoPort {
public:
    void ShowLevelUnderMouse(TLevel *Level) override { Levels.push_back(Level); }
    void RefreshSelection() override { ++Refreshes; }
    std::vector<TLevel *> Levels;
    int Refreshes = 0;
};

// A point table of Corners: the first of type First, the others of the type after it.
inline TCAD_BasePtInfoTblRec PointTable(std::initializer_list<TCAD_XYRec> Corners,
                                        TCAD_PointType First = TCAD_PointType::ptPlusWallStart)
{
    TCAD_BasePtInfoTblRec t;
    for (const TCAD_XYRec &c : Corners) {
        TCAD_PtInfoRec p;
        // Only the first pass sees an empty table, so four corners give First once and then three
        // times the enumerator with the next value. First must therefore have a successor in the
        // enum.
        p.PointType = t.Points.empty() ? First : TCAD_PointType(int(First) + 1);
        p.Pt = c;
        t.Points.push_back(p);
    }
    t.Count = int(t.Points.size());
    return t;
}

// Shows the page offscreen with room for its scroll bars, takes its viewport's size into the host
// and starts the engine on it; false when the page did not come up.
inline bool ShowPageForHost(TCAD_Page &Page, TRecordingHost &Host)
{
    // Only the taller of the two counts: hints of 17 and 24 add 24 pixels to the height.
    const int bottom = std::max(Page.HorizScrollBar()->sizeHint().height(), Page.ZoomPercentage()->sizeHint().height());
    Page.resize(Host.Viewport + QSize(Page.VertScrollBar()->sizeHint().width(), bottom));
    Page.show();
    if (!QTest::qWaitForWindowExposed(&Page))
        return false;
    // The layout may grant another size than asked for, so the host takes the real one before
    // CAD_Initialize runs.
    Host.Viewport = Page.Viewport()->size();
    CAD_Initialize();
    // This replaces the fixture's CmInch: from here on the function returns a fixed 0, and changes
    // to unitSystem no longer reach it.
    CAD_Engine().CmInch = std::make_unique<TCmInch>([] { return 0; });
    return true;
}

inline QApplication &TestApplication()
{
    // QApplication keeps references to argc and argv, so they have to live as long as it does;
    // static storage ensures that.
    static int argc = 1;
    static char name[] = "cad_engine_tests";
    static char *argv[] = {name, nullptr};
    // The platform plugin is chosen in the constructor, so the variable has to be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qApp)
        new QApplication(argc, argv);
    return *static_cast<QApplication *>(qApp);
}

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        cad = settings.GetCAD();
        cad->SetGridShow(false);
        cad->SetAxisShow(false);
        cad->SetGuidelinesShow(false);
        CAD_SetSettingsSource([this] { return cad; });
        CAD_SetHost(&host);
        CAD_SetRoomInfoPort(&roomInfo);
        CAD_State = {TCAD_GeneralStates::gsSelect, TCAD_DrawStates::dsNone};
        // A new EngineState drops what the last one held, Host included, so Host is set after it
        // and before CAD_Initialize.
        CAD_Engine() = EngineState{};
        CAD_Engine().Host = &host;
        CAD_Initialize();
        // The lambda reads unitSystem when it is called, so a test can switch units by changing
        // the field.
        CAD_Engine().CmInch = std::make_unique<TCmInch>([this] { return unitSystem; });
    }
    void TearDown() override
    {
        // The engine stops while host, room info and settings are still in place. Afterwards the
        // settings source and CmInch must go, as both hold lambdas that capture this fixture,
        // which is destroyed after TearDown.
        CAD_Finalize();
        CAD_Painters() = {};
        CAD_SetRoomInfoPort(nullptr);
        CAD_SetSettingsSource({});
        CAD_Engine() = EngineState{};
        CAD_State = {TCAD_GeneralStates::gsSelect, TCAD_DrawStates::dsNone};
    }
    // The back buffer's pixel at a world point.
    QRgb pixelAt(double X, double Y) const
    {
        // The conversion depends on the engine's current view, so a test sets that up first; the
        // point has to fall inside the bitmap.
        const QPoint p = CAD_WorldToScreen({X, Y});
        return CAD_Engine().Bitmap.pixel(p);
    }
    // The probe image beside the test results, for a look when a case fails.
    static void saveProbe(const char *Name)
    {
        CAD_Engine().Bitmap.save(QStringLiteral("%1.png").arg(QString::fromLatin1(Name)));
    }

    TRecordingHost host;
    TRecordingRoomInfo roomInfo;
    TUserSettings settings;
    TCADSettings *cad = nullptr;
    int unitSystem = 0;
};

} // namespace kv::test
