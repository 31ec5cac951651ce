/*
 * Edits the numbered property profiles in the user's settings, writing changes back while the user
 * works instead of waiting for a confirmation. LoadProfile reads a profile's lines from the
 * collector into the name field and the tabs, and SaveProfile builds the lines from them again.
 * Both work with m_profile as the number on screen, so the old profile has to be saved before that
 * number changes. Each button carries its property name as key and image index 0 when read-only.
 * The pointed-at button is remembered between mouse events and forgotten whenever buttons move.
 */
#include "quality/windows/FrmSelectHBTInspectionProps.h"

#include "quality/windows/FrameBase.h"
#include "quality/windows/PropertyDesignParts.h"

#include "app/properties/columns/LevelPropManagers.h"
#include "persistence/collector/Collector.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace kv::quality {

namespace {
QLabel *caption(QWidget *Parent, const QString &Text, int Left, int Top, int Width)
{
    auto *l = new QLabel(Text, Parent);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    l->setGeometry(Left, Top, Width, 20);
    return l;
}
} // namespace

TFormSelectHBTInspectionProps::TFormSelectHBTInspectionProps(QWidget *Owner)
    : TDialogMainBase(QStringLiteral("FormSelectHBTInspectionProps"), Owner),
      m_catalogue(props::TPropManager::Create<props::TLevelPropManager>(QStringLiteral("SelectHBTInspectionProps"), true)),
      m_balloon(new TPageBalloon(this))
{
    setWindowFlag(Qt::Tool);
    setWindowTitle(ResourceString("Properties Profile Editor"));
    setFixedSize(800, 570);
    buildControls();
    const int stored = TCollectorFactory::GetCollector()->GetInspectionPropertyPage();
    // A stored number outside 1 to ProfileCount, such as 0, opens profile 1, which keeps the array
    // index below in range.
    m_profile = stored >= 1 && stored <= ProfileCount ? stored : 1;
    // setChecked does not send clicked, so SpeedButtonClick does not run and the profile is loaded
    // explicitly. That also avoids a save before anything has been loaded.
    SpeedButtons[size_t(m_profile - 1)]->setChecked(true);
    LoadProfile(m_profile);
}

TFormSelectHBTInspectionProps::~TFormSelectHBTInspectionProps() = default;

void TFormSelectHBTInspectionProps::buildControls()
{
    panelHeader = caption(this, ResourceString("Properties Profile Editor"), 8, 6, 500);
    panelHeader->setObjectName(QStringLiteral("panelHeader"));
    caption(this, ResourceString("Property Profile Selector (1-15)"), 8, 32, 400);
    m_profileButtons = new QButtonGroup(this);
    m_profileButtons->setExclusive(true);
    for (int no = 1; no <= ProfileCount; ++no) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(no));
        b->setText(QString::number(no));
        b->setCheckable(true);
        // Buttons stand 30 pixels apart and are 28 wide: number 3 starts at 8 + 2 * 30 = 68.
        // Numbers start at 1, but the array at 0, hence the subtraction below.
        b->setGeometry(8 + (no - 1) * 30, 54, 28, 24);
        m_profileButtons->addButton(b, no);
        SpeedButtons[size_t(no - 1)] = b;
        connect(b, &QToolButton::clicked, this, [this, no] { SpeedButtonClick(no); });
    }
    caption(this, ResourceString("Profile Name"), 470, 32, 200);
    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMaxLength(50);
    edName->setGeometry(470, 54, 322, 24);

    caption(this, ResourceString("Property Selection"), 8, 88, 380);
    cbDataFields = new components::TCategoryButtons(this);
    cbDataFields->setGeometry(8, 110, 380, 410);
    caption(this, ResourceString("Profile design"), 400, 88, 160);
    cbTabFields = new components::TCategoryButtons(this);
    cbTabFields->setGeometry(400, 110, 392, 410);
    design::SetUpLists(*cbDataFields, *cbTabFields);

    auto *selector = new QLabel(ResourceString("Tab amount selector"), this);
    selector->setGeometry(560, 88, 148, 20);
    selector->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cbTabSelect = design::MakeTabSelector(this);
    cbTabSelect->setGeometry(712, 86, 80, 22);
    connect(cbTabSelect, &QComboBox::activated, this, &TFormSelectHBTInspectionProps::cbTabSelectChange);

    btClose = new QPushButton(ResourceString("&Close"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setGeometry(626, 534, 80, 27);
    // Leaves through close(), so that closeEvent saves the profile and remembers its number.
    connect(btClose, &QPushButton::clicked, this, &QDialog::close);
    bitbtnHelp = new QPushButton(ResourceString("&Help"), this);
    bitbtnHelp->setObjectName(QStringLiteral("bitbtnHelp"));
    bitbtnHelp->setGeometry(712, 534, 80, 27);

    pmFunctions = new QMenu(this);
    acReadOnly = pmFunctions->addAction(ResourceString("Read Only"));
    acReadOnly->setObjectName(QStringLiteral("acReadOnly"));
    acReadOnly->setCheckable(true);
    connect(acReadOnly, &QAction::triggered, this, &TFormSelectHBTInspectionProps::acReadOnlyExecute);
    // The menu is shared by both lists, so its tick and enabled state are set from the pointed-at
    // button just before it appears.
    connect(pmFunctions, &QMenu::aboutToShow, this, &TFormSelectHBTInspectionProps::acReadOnlyUpdate);

    TimerDoubleClick = design::MakeDoubleClickTimer(this);
    Timer1 = new QTimer(this);
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &TFormSelectHBTInspectionProps::Timer1Timer);
    Timer1->start();

    cbDataFields->OnHotButton = [this](components::TButtonPlace Place) { m_pointed = {cbDataFields, Place}; };
    cbTabFields->OnHotButton = [this](components::TButtonPlace Place) { m_pointed = {cbTabFields, Place}; };
    cbDataFields->OnMouseDown = [this](Qt::MouseButton Button, QPoint Point) { dataFieldsMouseDown(Button, Point); };
    cbTabFields->OnMouseDown = [this](Qt::MouseButton Button, QPoint Point) { tabFieldsMouseDown(Button, Point); };
    cbDataFields->OnDropped = [this](int, components::TButtonPlace) { m_pointed = {}; };
    // The tab that receives a drop becomes current, and the remembered button is dropped because
    // its place may now belong to another one.
    cbTabFields->OnDropped = [this](int Category, components::TButtonPlace) {
        m_currentTab = Category;
        m_pointed = {};
    };
}

// --- Lists ---------------------------------------------------------------------------------------

void TFormSelectHBTInspectionProps::FillAvailableProperties(bool ExcludePlaced)
{
    cbDataFields->ClearCategories();
    cbDataFields->AddCategory(ResourceString("AVAILABLE PROPERTIES"));
    for (const props::TColumn *column : m_catalogue->Columns().InRegistrationOrder()) {
        const QString name = column->GetPropName();
        if (name.isEmpty())
            continue;
        // Compares property names and not captions, so properties with the same caption are kept
        // apart. Both loops end at the first match.
        if (ExcludePlaced) {
            bool placed = false;
            for (int tab = 0; tab < cbTabFields->CategoryCount() && !placed; ++tab)
                for (int i = 0; i < cbTabFields->ButtonCount(tab) && !placed; ++i)
                    placed = cbTabFields->Button({tab, i}).Key == name;
            if (placed)
                continue;
        }
        // The name travels with the button as its key; after a move to a tab, BuildSelectionList
        // can write it without looking up the caption.
        cbDataFields->AddButton(0, {column->GetCaption(), column->GetCaption(), -1, name});
    }
    m_pointed = {};
}

void TFormSelectHBTInspectionProps::addTab(const QString &Caption) { design::AddTab(*cbTabFields, Caption); }

void TFormSelectHBTInspectionProps::addPlaced(const TEditableProperty &Property)
{
    const int last = cbTabFields->CategoryCount() - 1;
    // Needs a tab to have been added first; without one the property is not placed.
    if (last < 0)
        return;
    // A name the catalogue does not know shows as itself, so that it can be seen and kept.
    QString title = m_catalogue->Columns().CaptionOfPropName(Property.Key);
    if (title.isEmpty())
        title = Property.Key;
    // Image 0 marks read-only and -1 editable. The key keeps the name as it was read, even when
    // the catalogue has no caption for it.
    cbTabFields->AddButton(last, {title, title, Property.ReadOnly ? 0 : -1, Property.Key});
}

void TFormSelectHBTInspectionProps::SetTabCount(int N)
{
    design::SetTabCount(*cbTabFields, N, m_currentTab);
    // Removing tabs moves their buttons, so the remembered place may no longer be right.
    m_pointed = {};
}

void TFormSelectHBTInspectionProps::cbTabSelectChange(int Index)
{
    // The selector's entry 0 means one tab. The new arrangement is saved at once, even with no
    // property placed, since the tabs themselves are part of the profile.
    SetTabCount(Index + 1);
    SaveProfile();
}

// --- Profiles ------------------------------------------------------------------------------------

void TFormSelectHBTInspectionProps::loadSelectionList(const QStringList &Lines)
{
    cbTabFields->ClearCategories();
    m_currentTab = -1;
    m_pointed = {};
    const TPropertySelection selection = ReadPropertySelection(Lines);
    edName->setText(selection.Name);
    for (const TEditableTab &tab : selection.Tabs) {
        // Stops at the highest number of tabs that the design allows; later tabs of the list are
        // not shown.
        if (cbTabFields->CategoryCount() == design::MaxTabs)
            break;
        addTab(tab.Caption);
        for (const TEditableProperty &p : tab.Properties)
            addPlaced(p);
    }
    // Keeps the box silent while it follows the tabs. With no tabs the index becomes -1, which
    // LoadProfile corrects when it adds the blank tab.
    const QSignalBlocker quiet(cbTabSelect);
    cbTabSelect->setCurrentIndex(cbTabFields->CategoryCount() - 1);
    // Must come after the tabs are filled, because it leaves out what they hold.
    FillAvailableProperties(true);
}

void TFormSelectHBTInspectionProps::LoadProfile(int No)
{
    // While this is set SaveProfile returns at once, so a half-filled window cannot overwrite the
    // stored profile.
    m_loading = true;
    edName->clear();
    loadSelectionList(TCollectorFactory::GetCollector()->GetInspectionPropertySelectionList(No));
    // A profile stored without a name gets one from its number, for example 'Profile 4' before
    // translation. The name reaches the settings with the next save.
    if (edName->text().isEmpty())
        edName->setText(ResourceString("Profile") + QLatin1Char(' ') + QString::number(No));
    // An empty profile still gets one tab, so that a double-clicked property has a target.
    if (cbTabFields->CategoryCount() == 0) {
        const QSignalBlocker quiet(cbTabSelect);
        cbTabSelect->setCurrentIndex(0);
        addTab(QString());
    }
    m_loading = false;
}

QStringList TFormSelectHBTInspectionProps::BuildSelectionList() const
{
    TPropertySelection selection{edName->text(), {}};
    for (int tab = 0; tab < cbTabFields->CategoryCount(); ++tab) {
        selection.Tabs.push_back({cbTabFields->CategoryCaption(tab), {}});
        for (int i = 0; i < cbTabFields->ButtonCount(tab); ++i) {
            const components::TCategoryButton button = cbTabFields->Button({tab, i});
            // The key is preferred, which also preserves names unknown to the catalogue. The
            // caption lookup serves buttons without a key.
            const QString name = button.Key.isEmpty() ? m_catalogue->Columns().PropNameOfCaption(button.Caption) : button.Key;
            selection.Tabs.back().Properties.push_back({name, button.ImageIndex == 0});
        }
    }
    return WritePropertySelection(selection);
}

void TFormSelectHBTInspectionProps::SaveProfile()
{
    if (m_loading)
        return;
    // Writes to the number in m_profile, which must therefore still belong to what is on screen.
    TCollectorFactory::GetCollector()->SetInspectionPropertySelectionList(m_profile, BuildSelectionList());
}

void TFormSelectHBTInspectionProps::saveIfPlaced()
{
    // Leaving a profile with nothing placed writes nothing here, so paging through unused numbers
    // does not by itself store blank profiles.
    if (PlacedCount() > 0)
        SaveProfile();
}

void TFormSelectHBTInspectionProps::SpeedButtonClick(int No)
{
    // The order matters: going from profile 2 to 5, the window's content is saved under 2 before
    // m_profile becomes 5 and its content is loaded. Changing the number first would put the
    // content of 2 into 5.
    saveIfPlaced();
    // Keeps numbers within the existing buttons: 0 becomes 1, and one above ProfileCount becomes
    // the last.
    m_profile = std::clamp(No, 1, ProfileCount);
    SpeedButtons[size_t(m_profile - 1)]->setChecked(true);
    LoadProfile(m_profile);
}

void TFormSelectHBTInspectionProps::closeEvent(QCloseEvent *Event)
{
    saveIfPlaced();
    // The constructor reads this number back, so the editor opens next time with the profile shown
    // last.
    TCollectorFactory::GetCollector()->SetInspectionPropertyPage(m_profile);
    TDialogMainBase::closeEvent(Event);
}

// --- The mouse -----------------------------------------------------------------------------------

bool TFormSelectHBTInspectionProps::secondPress() { return design::SecondPress(*TimerDoubleClick); }

void TFormSelectHBTInspectionProps::dataFieldsMouseDown(Qt::MouseButton Button, QPoint Point)
{
    if (Button == Qt::RightButton) {
        if (cbDataFields->ButtonAt(Point).IsValid())
            pmFunctions->popup(cbDataFields->viewport()->mapToGlobal(Point));
        SaveProfile();
        return;
    }
    // secondPress is asked before the pointed-at button is checked, so that a first press starts
    // the timer wherever it falls.
    if (Button == Qt::LeftButton && secondPress() && m_pointed.List == cbDataFields && m_pointed.Place.IsValid()) {
        // Until a tab has been pressed, renamed or dropped on, m_currentTab is -1 and the last tab
        // receives the property, behind its existing buttons.
        const int tab = m_currentTab >= 0 ? m_currentTab : cbTabFields->CategoryCount() - 1;
        const components::TButtonPlace placed =
            cbDataFields->MoveButton(m_pointed.Place, *cbTabFields, tab, cbTabFields->ButtonCount(tab));
        m_pointed = {};
        cbTabFields->ScrollIntoView(placed);
    }
    SaveProfile();
}

void TFormSelectHBTInspectionProps::tabFieldsMouseDown(Qt::MouseButton Button, QPoint Point)
{
    if (Button == Qt::RightButton) {
        // A right press on a tab's header asks for a new caption; on a button it opens the Read
        // Only menu, and elsewhere it does nothing.
        if (const int tab = cbTabFields->HeaderAt(Point); tab >= 0) {
            renameTab(tab);
            SaveProfile();
        } else if (cbTabFields->ButtonAt(Point).IsValid()) {
            pmFunctions->popup(cbTabFields->viewport()->mapToGlobal(Point));
        }
        return;
    }
    if (Button == Qt::LeftButton) {
        // One press is enough to make a tab current; taking a property off it needs the second
        // press below.
        if (const int tab = cbTabFields->CategoryAt(Point); tab >= 0)
            m_currentTab = tab;
        if (secondPress() && m_pointed.List == cbTabFields && m_pointed.Place.IsValid()) {
            m_currentTab = m_pointed.Place.Category;
            // The property returns to the top of the available list, category 0 and index 0, which
            // is then scrolled into view.
            cbTabFields->MoveButton(m_pointed.Place, *cbDataFields, 0, 0);
            m_pointed = {};
            cbDataFields->ScrollIntoView({0, 0});
        }
    }
    // Runs after single presses as well, so edits made since the last save, such as a changed
    // name, are stored along with a move.
    SaveProfile();
}

void TFormSelectHBTInspectionProps::renameTab(int Tab)
{
    if (design::RenameTab(*cbTabFields, Tab))
        m_currentTab = Tab;
}

void TFormSelectHBTInspectionProps::acReadOnlyUpdate()
{
    // With no valid button pointed at, the entry is greyed and unticked; the check also keeps the
    // null List from being used in the line that sets the tick.
    const bool pointed = m_pointed.List && m_pointed.Place.IsValid();
    acReadOnly->setEnabled(pointed);
    acReadOnly->setChecked(pointed && m_pointed.List->Button(m_pointed.Place).ImageIndex == 0);
}

void TFormSelectHBTInspectionProps::acReadOnlyExecute()
{
    if (!m_pointed.List || !m_pointed.Place.IsValid())
        return;
    design::ToggleReadOnly(*m_pointed.List, m_pointed.Place);
}

void TFormSelectHBTInspectionProps::Timer1Timer()
{
    // Six placed properties are needed before the hint appears. Timer1 keeps asking until then,
    // whichever profile is loaded, and is stopped once so the hint shows a single time per window.
    if (PlacedCount() <= 5)
        return;
    Timer1->stop();
    m_balloon->Show(cbTabFields, ResourceString("Read-Only"),
                    ResourceString("Right-click on the properties to toggle the Read-Only mode on each property."), true);
}

} // namespace kv::quality
