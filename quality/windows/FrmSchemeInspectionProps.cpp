/*
 * Turns a scheme's editable-properties text into buttons on tabs, lets the user rearrange them
 * with the mouse, and turns the buttons back into text. LoadList parses the lines and fills the
 * tabs; from then on the buttons hold the arrangement, and Result reads it from them. Image index
 * 0 on a button means read-only. The lists report the button under the mouse, which is kept in
 * m_pointed for the press handlers and the Read Only menu, so whatever moves or rebuilds buttons
 * has to reset it. The available list is filled after the tabs, because it leaves out what they
 * hold.
 */
#include "quality/windows/FrmSchemeInspectionProps.h"
#include "quality/windows/EditablePropsText.h"
#include "quality/windows/FrameBase.h"
#include "quality/windows/PropertyDesignParts.h"

#include "app/properties/columns/LevelPropManagers.h"
#include "persistence/collector/Collector.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace kv::quality {

namespace {
constexpr QChar kQuote = u'"';
// The profile menu asks the collector for selections 1 up to this number; numbers without a stored
// selection leave no entry.
constexpr int kHighestSelection = 20;

QLabel *header(QWidget *Parent, const QString &Text, int Left, int Top, int Width)
{
    auto *l = new QLabel(Text, Parent);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    l->setGeometry(Left, Top, Width, 20);
    return l;
}

// The text of Line from From up to the next quote (all of it without one); From is moved behind
// that quote.
QString quoted(const QString &Line, qsizetype &From)
{
    // With From at 8 in 'Name = "Kitchen"' the next quote is at 15, so the text is 'Kitchen' and
    // From becomes 16. Without a further quote, length -1 makes mid() take the rest and From ends
    // at the line's size.
    const qsizetype end = Line.indexOf(kQuote, From);
    const QString text = Line.mid(From, end < 0 ? -1 : end - From);
    From = end < 0 ? Line.size() : end + 1;
    return text;
}
} // namespace

void InstallSchemeInspectionPropsDialog()
{
    SetEditablePropertiesDialogMaker(
        [](QWidget *Owner) -> std::unique_ptr<IEditablePropertiesDialog> { return std::make_unique<TFormSchemeInspectionProps>(Owner); });
}

TFormSchemeInspectionProps::TFormSchemeInspectionProps(QWidget *Owner)
    : TDialogMainBase(QStringLiteral("FormSchemeInspectionProps"), Owner),
      m_catalogue(props::TPropManager::Create<props::TLevelPropManager>(QStringLiteral("SchemeInspectionProps"), true)),
      m_balloon(new TPageBalloon(this))
{
    setWindowFlag(Qt::Tool);
    setWindowTitle(ResourceString("Editable Properties (on portable device)"));
    resize(800, 505);
    // The controls must exist before the two calls below use them. No tab holds a property yet, so
    // nothing needs excluding, and the one blank tab makes the dialog usable even if no list is
    // ever loaded.
    buildControls();
    FillAvailable(false);
    ensureOneTab();
}

TFormSchemeInspectionProps::~TFormSchemeInspectionProps() = default;

void TFormSchemeInspectionProps::buildControls()
{
    header(this, ResourceString("Editable Properties (on portable device)"), 8, 6, 500);
    header(this, ResourceString("Property Selection"), 8, 32, 380);
    cbDataFields = new components::TCategoryButtons(this);
    cbDataFields->setGeometry(8, 54, 380, 400);
    header(this, ResourceString("Assigned properties"), 400, 32, 160);
    cbTabFields = new components::TCategoryButtons(this);
    cbTabFields->setGeometry(400, 54, 392, 400);
    design::SetUpLists(*cbDataFields, *cbTabFields);
    cbDataFields->AddCategory(ResourceString("AVAILABLE PROPERTIES"));

    auto *selector = new QLabel(ResourceString("Tab amount selector"), this);
    selector->setGeometry(560, 32, 148, 20);
    selector->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cbTabSelect = design::MakeTabSelector(this);
    cbTabSelect->setGeometry(712, 30, 80, 22);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so LoadList
    // and ensureOneTab can set the box without adding or removing tabs.
    connect(cbTabSelect, &QComboBox::activated, this, &TFormSchemeInspectionProps::cbTabSelectChange);

    btFromProfile = new QPushButton(ResourceString("Load Profile"), this);
    btFromProfile->setObjectName(QStringLiteral("btFromProfile"));
    btFromProfile->setGeometry(8, 468, 110, 27);
    connect(btFromProfile, &QPushButton::clicked, this, &TFormSchemeInspectionProps::btFromProfileClick);
    btnOk = new QPushButton(ResourceString("&OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setToolTip(ResourceString("Save changes"));
    btnOk->setDefault(true);
    btnOk->setGeometry(540, 468, 80, 27);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    btnCancel = new QPushButton(ResourceString("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setToolTip(ResourceString("Don't save changes"));
    btnCancel->setGeometry(626, 468, 80, 27);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    ButtonHelp = new QPushButton(ResourceString("&Help"), this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonHelp->setGeometry(712, 468, 80, 27);

    pmFunctions = new QMenu(this);
    acReadOnly = pmFunctions->addAction(ResourceString("Read Only"));
    acReadOnly->setCheckable(true);
    // The triggered signal is not sent by setChecked, so acReadOnlyUpdate can set the tick without
    // toggling the property.
    connect(acReadOnly, &QAction::triggered, this, &TFormSchemeInspectionProps::acReadOnlyExecute);
    connect(pmFunctions, &QMenu::aboutToShow, this, &TFormSchemeInspectionProps::acReadOnlyUpdate);
    pmProfiles = new QMenu(this);

    TimerDoubleClick = design::MakeDoubleClickTimer(this);
    Timer1 = new QTimer(this);
    // The timer repeats every 5 seconds until Timer1Timer finds enough assigned properties and
    // stops it.
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &TFormSchemeInspectionProps::Timer1Timer);
    Timer1->start();

    cbDataFields->OnHotButton = [this](components::TButtonPlace Place) { m_pointed = {cbDataFields, Place}; };
    cbTabFields->OnHotButton = [this](components::TButtonPlace Place) { m_pointed = {cbTabFields, Place}; };
    cbDataFields->OnMouseDown = [this](Qt::MouseButton Button, QPoint Point) { dataFieldsMouseDown(Button, Point); };
    cbTabFields->OnMouseDown = [this](Qt::MouseButton Button, QPoint Point) { tabFieldsMouseDown(Button, Point); };
    // Places change with every move: the pointed-at button is known again at the next pointing.
    cbDataFields->OnDropped = [this](int, components::TButtonPlace) { m_pointed = {}; };
    // A drop makes the receiving tab the current one, so the next double-clicked property lands
    // there too.
    cbTabFields->OnDropped = [this](int Category, components::TButtonPlace) {
        m_currentTab = Category;
        m_pointed = {};
    };
}

// --- The catalogue -------------------------------------------------------------------------------

void TFormSchemeInspectionProps::FillAvailable(bool ExcludeAssigned)
{
    cbDataFields->ClearCategories();
    cbDataFields->AddCategory(ResourceString("AVAILABLE PROPERTIES"));
    for (const props::TColumn *column : m_catalogue->Columns().InRegistrationOrder()) {
        // A column without a property name has no key that Result could write, so it is not
        // offered.
        if (column->GetPropName().isEmpty())
            continue;
        // Buttons of this dialog carry no key, so an assigned property is recognised by its
        // caption. This needs the tabs to be filled already.
        if (ExcludeAssigned && cbTabFields->FindCaption(column->GetCaption()).IsValid())
            continue;
        cbDataFields->AddButton(0, {column->GetCaption(), column->GetCaption(), -1, {}});
    }
    m_pointed = {};
}

// --- Tabs ----------------------------------------------------------------------------------------

void TFormSchemeInspectionProps::AddTab(const QString &Caption) { design::AddTab(*cbTabFields, Caption); }

void TFormSchemeInspectionProps::SetTabCount(int N)
{
    design::SetTabCount(*cbTabFields, N, m_currentTab);
    m_pointed = {};
}

// Entry 0 of the selector stands for one tab: choosing entry 3 gives four tabs.
void TFormSchemeInspectionProps::cbTabSelectChange(int Index) { SetTabCount(Index + 1); }

// Keeps at least one tab on the right, so that a double-clicked property has somewhere to go. It
// does nothing when a loaded list already brought tabs.
void TFormSchemeInspectionProps::ensureOneTab()
{
    if (cbTabFields->CategoryCount() > 0)
        return;
    cbTabSelect->setCurrentIndex(0);
    AddTab(QString());
}

// The tab becomes current only when RenameTab reports success; otherwise the current tab stays as
// it was.
void TFormSchemeInspectionProps::renameTab(int Tab)
{
    if (design::RenameTab(*cbTabFields, Tab))
        m_currentTab = Tab;
}

// --- Reading and writing the text ----------------------------------------------------------------

void TFormSchemeInspectionProps::AddAssignedProperty(QString Key)
{
    const int last = cbTabFields->CategoryCount() - 1;
    // Without a tab there is no place for the property, so it is dropped.
    if (last < 0)
        return;
    int image = -1;
    // Brackets mark a read-only property: '[Floor]' becomes the key 'Floor' with image 0, while a
    // plain 'Floor' keeps image -1. They must go before the catalogue is asked, which knows the
    // bare key.
    if (Key.contains(QLatin1Char('['))) {
        Key.remove(Key.indexOf(QLatin1Char('[')), 1);
        if (const qsizetype close = Key.indexOf(QLatin1Char(']')); close >= 0)
            Key.remove(close, 1);
        image = 0;
    }
    const QString caption = m_catalogue->Columns().CaptionOfPropName(Key);
    cbTabFields->AddButton(last, {caption, caption, image, {}});
}

void TFormSchemeInspectionProps::LoadList(const QStringList &Lines)
{
    m_result = Lines;
    // The old tabs, the current tab and the pointed-at button all go together, since the last two
    // are positions in the lists being replaced.
    cbTabFields->ClearCategories();
    m_currentTab = -1;
    m_pointed = {};
    const std::vector<TEditableTab> tabs = ReadEditableProps(Lines);
    for (const TEditableTab &tab : tabs) {
        AddTab(tab.Caption);
        // AddAssignedProperty takes the bracketed form, so the parsed read-only flag is put back
        // into the key here.
        for (const TEditableProperty &p : tab.Properties)
            AddAssignedProperty(p.ReadOnly ? QLatin1Char('[') + p.Key + QLatin1Char(']') : p.Key);
    }
    // Three tabs select entry 2, and a number above MaxTabs selects the last entry. An empty text
    // gives -1, which ensureOneTab below turns into entry 0 as it adds the blank tab.
    cbTabSelect->setCurrentIndex(tabs.empty() ? -1 : int(std::min<size_t>(tabs.size(), design::MaxTabs)) - 1);
    FillAvailable(true);
    ensureOneTab();
}

void TFormSchemeInspectionProps::LoadSelection(int No)
{
    // The blank entry passes -1 and so loads an empty list, which leaves one blank tab. Number 0,
    // the last settings, is fetched from the collector like the numbered ones.
    LoadList(No >= 0 ? TCollectorFactory::GetCollector()->GetInspectionPropertySelectionList(No) : QStringList());
}

QStringList TFormSchemeInspectionProps::Result() const
{
    std::vector<TEditableTab> tabs;
    for (int tab = 0; tab < cbTabFields->CategoryCount(); ++tab) {
        tabs.push_back({cbTabFields->CategoryCaption(tab), {}});
        for (int i = 0; i < cbTabFields->ButtonCount(tab); ++i) {
            const components::TCategoryButton button = cbTabFields->Button({tab, i});
            // The key is found again through the button's caption, the reverse of the lookup in
            // AddAssignedProperty, and image 0 becomes the read-only flag.
            tabs.back().Properties.push_back({m_catalogue->Columns().PropNameOfCaption(button.Caption), button.ImageIndex == 0});
        }
    }
    return WriteEditableProps(tabs);
}

bool TFormSchemeInspectionProps::Execute() { return exec() == QDialog::Accepted; }

// --- The mouse -----------------------------------------------------------------------------------

bool TFormSchemeInspectionProps::secondPress() { return design::SecondPress(*TimerDoubleClick); }

void TFormSchemeInspectionProps::dataFieldsMouseDown(Qt::MouseButton Button, QPoint Point)
{
    if (Button == Qt::RightButton) {
        showFunctions(cbDataFields, Point);
        return;
    }
    // Two left presses within the timer's time make a double click: the first starts the timer and
    // returns here, the second goes on to move the property.
    if (Button != Qt::LeftButton || !secondPress())
        return;
    if (m_pointed.List != cbDataFields || !m_pointed.Place.IsValid())
        return;
    // No tab has been chosen yet when m_currentTab is -1; the last tab then takes the property.
    const int tab = m_currentTab >= 0 ? m_currentTab : cbTabFields->CategoryCount() - 1;
    const components::TButtonPlace placed =
        cbDataFields->MoveButton(m_pointed.Place, *cbTabFields, tab, cbTabFields->ButtonCount(tab));
    m_pointed = {};
    cbTabFields->ScrollIntoView(placed);
}

void TFormSchemeInspectionProps::tabFieldsMouseDown(Qt::MouseButton Button, QPoint Point)
{
    if (Button == Qt::RightButton) {
        if (const int tab = cbTabFields->HeaderAt(Point); tab >= 0)
            renameTab(tab);
        else
            showFunctions(cbTabFields, Point);
        return;
    }
    if (Button != Qt::LeftButton)
        return;
    // A single press already makes the tab under the mouse current, which decides where properties
    // from the left list go.
    if (const int tab = cbTabFields->CategoryAt(Point); tab >= 0)
        m_currentTab = tab;
    // secondPress stands first because it starts the timer: a press has to count even when no
    // button is pointed at.
    if (!secondPress() || m_pointed.List != cbTabFields || !m_pointed.Place.IsValid())
        return;
    m_currentTab = m_pointed.Place.Category;
    cbTabFields->MoveButton(m_pointed.Place, *cbDataFields, 0, 0);
    m_pointed = {};
    cbDataFields->ScrollIntoView({0, 0});
}

void TFormSchemeInspectionProps::showFunctions(components::TCategoryButtons *List, QPoint Point)
{
    // The place must also lie below the category's button count; one at or behind the end has no
    // button for the menu to act on.
    if (!List->ButtonAt(Point).IsValid() || List->ButtonAt(Point).Index >= List->ButtonCount(List->ButtonAt(Point).Category))
        return;
    pmFunctions->popup(List->viewport()->mapToGlobal(Point));
}

void TFormSchemeInspectionProps::acReadOnlyUpdate()
{
    const bool pointed = m_pointed.List && m_pointed.Place.IsValid();
    acReadOnly->setEnabled(pointed);
    acReadOnly->setChecked(pointed && m_pointed.List->Button(m_pointed.Place).ImageIndex == 0);
}

void TFormSchemeInspectionProps::acReadOnlyExecute()
{
    if (!m_pointed.List || !m_pointed.Place.IsValid())
        return;
    design::ToggleReadOnly(*m_pointed.List, m_pointed.Place);
}

// --- Timers and menus ----------------------------------------------------------------------------

void TFormSchemeInspectionProps::Timer1Timer()
{
    // Five assigned properties still wait for the next tick; the sixth brings the hint. Stopping
    // the timer then keeps the hint from returning in this dialog.
    if (AssignedCount() <= 5)
        return;
    Timer1->stop();
    m_balloon->Show(cbTabFields, ResourceString("Read-Only"),
                    ResourceString("Right-click on the properties to toggle the Read-Only mode on each property."), true);
}

void TFormSchemeInspectionProps::btFromProfileClick()
{
    pmProfiles->clear();
    // No is captured by value, because the menu's choice runs after this method and its loop have
    // ended.
    const auto add = [this](const QString &Caption, int No) {
        connect(pmProfiles->addAction(Caption), &QAction::triggered, this, [this, No] { LoadSelection(No); });
    };
    add(ResourceString("[Blank]"), -1);
    if (m_offerLastSettings)
        add(ResourceString("[Last Settings]"), 0);
    ICollector *collector = TCollectorFactory::GetCollector();
    for (int no = 1; no <= kHighestSelection; ++no) {
        if (!collector->InspectionPropertySelectionExists(no))
            continue;
        QString name;
        for (const QString &line : collector->GetInspectionPropertySelectionList(no))
            if (line.startsWith(QLatin1String("Name = "))) {
                // 'Name = "' has 8 characters, so the name starts at index 8. A line that ends
                // before that gives an empty name, and if there are several such lines the last
                // one counts.
                qsizetype at = 8;
                name = at <= line.size() ? quoted(line, at) : QString();
            }
        add(QString::number(no) + QStringLiteral(": ") + name, no);
    }
    pmProfiles->popup(QCursor::pos());
}

} // namespace kv::quality
