/*
 * Builds the controls of the search tool window and turns its buttons and shortcuts into calls on
 * the session's current manager, which holds the criteria, the candidate levels and the options.
 * The controls mirror that state: syncLooks brings the frames in line with the criteria, and
 * updateActions the buttons. A search runs inside runSearch, which sets the busy flag and the
 * cursor and reports a failure, while the step it is given does the work. Frames leave listArea
 * before their criteria are removed or the manager is replaced. The child order of listArea is the
 * vertical order of the frames, and the layout methods depend on it.
 */
#include "app/search/FrmSearch.h"

#include "app/search/FraSearch.h"
#include "app/search/FrmSearchPerSelect.h"
#include "app/search/FrmSearchSelect.h"
#include "persistence/collector/ICollector.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

using namespace search;

namespace {

// Kept untranslated here; ResourceString is applied where the text is used, as the tooltip of
// sbInfo and as the message shown when it is clicked.
const char *const InfoText = KV_TR_NOOP("Please be aware that you have selected customers that uses different basissets and because most "
                                        "search items (basismodels, serviceprofiles etc.) uses id as a criteria, these may conflict "
                                        "with each other!");
// Shared by the open and the save dialog. The double semicolon is Qt's separator between two
// filters.
const char *const ProfileFilter = KV_TR_NOOP("Search files (*.seh);;All files (*.*)");

// Restores the cursor however the block ends.
class TOverrideCursor {
public:
    // Qt keeps override cursors on a stack, so each push here needs exactly one pop. A copy of
    // this object would pop twice, which is why copying is deleted.
    TOverrideCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TOverrideCursor() { QApplication::restoreOverrideCursor(); }
    TOverrideCursor(const TOverrideCursor &) = delete;
    TOverrideCursor &operator=(const TOverrideCursor &) = delete;
};

// Clears a flag however the block ends.
class TFlagScope {
public:
    // Holds a reference, so the flag must outlive the scope. The end writes false and not the
    // earlier value: an inner scope on the same flag would clear it while the outer one still
    // runs.
    explicit TFlagScope(bool &Flag) : m_flag(Flag) { m_flag = true; }
    ~TFlagScope() { m_flag = false; }
    TFlagScope(const TFlagScope &) = delete;
    TFlagScope &operator=(const TFlagScope &) = delete;

private:
    bool &m_flag;
};

// With an Action the button takes its text, tooltip and enabled state from it, and Text is
// ignored; Text counts only when Action is null.
QToolButton *sideButton(QWidget *Parent, const char *Name, QAction *Action, const QString &Text)
{
    auto *b = new QToolButton(Parent);
    b->setObjectName(QLatin1String(Name));
    if (Action)
        b->setDefaultAction(Action);
    else
        b->setText(Text);
    b->setFixedSize(26, 22);
    return b;
}

} // namespace

TFormSearchCriterias::TFormSearchCriterias(ISearchWindowTree *Tree, ICollector *Collector, QWidget *Owner)
    : TFormMainBase(QStringLiteral("FormSearchCriterias"), Owner), m_tree(Tree), m_collector(Collector), m_session(Tree)
{
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setWindowTitle(ResourceString("Search"));
    setWindowOpacity(230.0 / 255.0);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(this->font().pointSize());
    setFont(font);
    // Set before the controls are built, and so before frameOf can ask a criterion for its frame.
    // The unique_ptr hands the new frame over to the caller; the window keeps no ownership.
    SetSearchFrameFactory([](TSearch &Criterion) -> std::unique_ptr<ISearchFrame> { return CreateSearchFrame(Criterion); });
    buildControls();
    resize(307, 434);
    setMinimumSize(255, 358);
    // Both updates need the actions and buttons that buildControls creates, so they come last.
    UpdateQuickRefActions();
    updateActions();
}

// The body runs while listArea still exists; m_session is destroyed after it, and the child
// widgets go last, with the QWidget base.
TFormSearchCriterias::~TFormSearchCriterias()
{
    // The frames belong to the criteria, which the session frees.
    ClearFrames();
}

void TFormSearchCriterias::buildControls()
{
    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(3);

    // Makes an action and adds it to the window itself, so that its shortcut works even when no
    // menu or button carries it. An empty Key leaves the action without a shortcut.
    const auto action = [this](const char *Name, const QString &Text, QKeySequence Key, auto Slot) {
        auto *a = new QAction(Text, this);
        a->setObjectName(QLatin1String(Name));
        if (!Key.isEmpty())
            a->setShortcut(Key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, Slot);
        addAction(a);
        return a;
    };
    acMoveUp = action("acMoveUp", ResourceString("Move up"), {}, [this] { moveCurrent(-1); });
    acMoveDown = action("acMoveDown", ResourceString("Move down"), {}, [this] { moveCurrent(1); });
    acOpen = action("acOpen", ResourceString("Open"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { openProfile(); });
    acSave = action("acSave", ResourceString("Save to disc"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saveProfile(); });
    acDelete = action("acDelete", ResourceString("Delete"), QKeySequence(Qt::Key_Delete), [this] { deleteSelected(); });
    acSelectAll = action("acSelectAll", ResourceString("Select all"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] { selectAllCriteria(); });
    acClear = action("acClear", ResourceString("Clear"), {}, [this] { clearCriteria(); });
    acSearch = action("acSearch", ResourceString("Search"), {}, [this] { acSearchExecute(); });
    // Return and the keypad's Enter are different keys in Qt, so the action needs both.
    acSearch->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acPrevious = action("acPrevious", ResourceString("Previous"), {}, [this] { acPreviousExecute(); });
    // Slots count from 1 and the arrays from 0: slot 1 is acQuickRef[0], slot 6 is acQuickRef[5].
    // The arrays hold six entries, so QuickSearchSlots must not grow beyond that without them. The
    // lambda copies n, since the loop variable is gone when the action fires.
    for (int n = 1; n <= QuickSearchSlots; ++n) {
        const QByteArray name = "acQuickRef" + QByteArray::number(n);
        QAction *a = action(name.constData(), QString::number(n), {}, [this, n] { LoadFromQuickRef(n); });
        a->setData(n);
        a->setToolTip(ResourceString("Load previous saved quick search profile."));
        acQuickRef[std::size_t(n - 1)] = a;
    }
    acMoveUp->setToolTip(ResourceString("Move up"));
    acMoveDown->setToolTip(ResourceString("Move down"));
    acOpen->setToolTip(ResourceString("Open"));

    // The list with its side buttons.
    auto *listRow = new QHBoxLayout;
    auto *listColumn = new QVBoxLayout;
    Panel3 = new QLabel(ResourceString("Search list"), central);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3->installEventFilter(this);
    listColumn->addWidget(Panel3);
    scList = new QScrollArea(central);
    scList->setObjectName(QStringLiteral("scList"));
    // The list area is sized by hand, in ShowCriterion, RelayoutFrom and ClearFrames. With a
    // resizable widget the scroll area would impose its own size.
    scList->setWidgetResizable(false);
    listArea = new QWidget;
    listArea->setObjectName(QStringLiteral("listArea"));
    listArea->resize(244, 10);
    listArea->installEventFilter(this);
    scList->setWidget(listArea);
    // The list area is only as tall as its frames, so a press below the last one reaches the
    // viewport instead and needs its own filter.
    scList->viewport()->installEventFilter(this);
    listColumn->addWidget(scList, 1);
    listRow->addLayout(listColumn, 1);
    auto *side = new QVBoxLayout;
    side->setSpacing(1);
    SpeedButton1 = sideButton(central, "SpeedButton1", acMoveUp, {});
    SpeedButton1->setArrowType(Qt::UpArrow);
    SpeedButton2 = sideButton(central, "SpeedButton2", acMoveDown, {});
    SpeedButton2->setArrowType(Qt::DownArrow);
    side->addWidget(SpeedButton1);
    side->addWidget(SpeedButton2);
    side->addSpacing(6);
    for (int i = 0; i < QuickSearchSlots; ++i) {
        // The numbering goes on after the two move buttons: i = 0 gives SpeedButton3.
        const QByteArray name = "SpeedButton" + QByteArray::number(i + 3);
        quickButtons[std::size_t(i)] = sideButton(central, name.constData(), acQuickRef[std::size_t(i)], {});
        side->addWidget(quickButtons[std::size_t(i)]);
    }
    side->addSpacing(6);
    sbLoad = sideButton(central, "sbLoad", acOpen, {});
    // Replaces the caption taken from acOpen. A tool button copies its default action again when
    // that action changes, so a later change to acOpen would bring the full caption back.
    sbLoad->setText(QStringLiteral("O"));
    // Has no default action because a click opens the pmSave menu, where the user picks the disc
    // or a slot.
    sbSave = sideButton(central, "sbSave", nullptr, QStringLiteral("S"));
    sbSave->setToolTip(ResourceString("Save search profile,\nto either disc or\nthe quick search profile buttons."));
    sbInfo = sideButton(central, "sbInfo", nullptr, QStringLiteral("!"));
    sbInfo->setToolTip(ResourceString(InfoText));
    // Stays hidden until LoadSearchScope finds mixed basis sets.
    sbInfo->hide();
    side->addWidget(sbLoad);
    side->addWidget(sbSave);
    side->addWidget(sbInfo);
    side->addStretch();
    listRow->addLayout(side);
    outer->addLayout(listRow, 1);

    pmSave = new QMenu(this);
    pmSave->setObjectName(QStringLiteral("pmSave"));
    pmSave->addAction(acSave);
    pmSave->addSeparator();
    for (int n = 1; n <= QuickSearchSlots; ++n) {
        QAction *a = pmSave->addAction(ResourceString("Save to quick ref. %1").arg(n));
        a->setObjectName(QStringLiteral("miSaveQuickRef%1").arg(n));
        a->setData(n);
        // The slot number is captured by value, so each menu entry keeps its own.
        connect(a, &QAction::triggered, this, [this, n] { SaveToQuickRef(n); });
    }
    connect(sbSave, &QToolButton::clicked, this, [this] { pmSave->popup(QCursor::pos()); });
    connect(sbInfo, &QToolButton::clicked, this, [] { MessageDlg(ResourceString(InfoText), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}); });

    // The list commands.
    auto *commands = new QHBoxLayout;
    const auto push = [central](const char *Name, const QString &Text) {
        auto *b = new QPushButton(Text, central);
        b->setObjectName(QLatin1String(Name));
        return b;
    };
    btnAdd = push("btnAdd", ResourceString("&Add"));
    btnAdd->setToolTip(ResourceString("Search"));
    btnDelete = push("btnDelete", acDelete->text());
    btnSelectAll = push("btnSelectAll", acSelectAll->text());
    btnClear = push("btnClear", acClear->text());
    for (QPushButton *b : {btnAdd, btnDelete, btnSelectAll, btnClear})
        commands->addWidget(b);
    outer->addLayout(commands);
    connect(btnAdd, &QPushButton::clicked, this, [this] { addCriteria(); });
    connect(btnDelete, &QPushButton::clicked, acDelete, &QAction::trigger);
    connect(btnSelectAll, &QPushButton::clicked, acSelectAll, &QAction::trigger);
    connect(btnClear, &QPushButton::clicked, acClear, &QAction::trigger);

    // The options.
    auto *groups = new QHBoxLayout;
    // A group of two choices, the first one chosen.
    const auto choices = [central](const char *Name, const char *Caption, std::pair<const char *, const char *> First,
                                   std::pair<const char *, const char *> Second, QRadioButton *&FirstButton,
                                   QRadioButton *&SecondButton) {
        // Radio buttons exclude one another within the same parent, so a group box for each pair
        // keeps the select mode and the start mode independent.
        auto *group = new QGroupBox(ResourceString(Caption), central);
        group->setObjectName(QLatin1String(Name));
        auto *layout = new QVBoxLayout(group);
        FirstButton = new QRadioButton(ResourceString(First.second), group);
        FirstButton->setObjectName(QLatin1String(First.first));
        SecondButton = new QRadioButton(ResourceString(Second.second), group);
        SecondButton->setObjectName(QLatin1String(Second.first));
        // Checked before a signal is connected, so this first choice triggers no handler while
        // later controls are still missing.
        FirstButton->setChecked(true);
        layout->addWidget(FirstButton);
        layout->addWidget(SecondButton);
        return group;
    };
    gbSelect = choices("gbSelect", KV_TR_NOOP("Select"), {"rbSelectAll", KV_TR_NOOP("All")}, {"rbSelectOne", KV_TR_NOOP("One at a time")},
                       rbSelectAll, rbSelectOne);
    GroupBox1 = choices("GroupBox1", KV_TR_NOOP("Search from"), {"rbLastKnownStart", KV_TR_NOOP("Last known start")},
                        {"rbNewStart", KV_TR_NOOP("New start")},
                        rbLastKnownStart, rbNewStart);
    groups->addWidget(gbSelect);
    groups->addWidget(GroupBox1);
    outer->addLayout(groups);
    // Connected only now because selectModeChosen uses btnSearch and other buttons created further
    // down. A switch toggles both buttons and so runs the handler twice; it derives everything
    // from the buttons' state, so the second run settles on the same result.
    connect(rbSelectAll, &QRadioButton::toggled, this, [this] { selectModeChosen(); });
    connect(rbSelectOne, &QRadioButton::toggled, this, [this] { selectModeChosen(); });

    cbRoomTypesOnly = new QCheckBox(ResourceString("Include only room groups, rooms and room parts in result."), central);
    cbRoomTypesOnly->setObjectName(QStringLiteral("cbRoomTypesOnly"));
    cbRoomTypesOnly->setChecked(true);
    // The caption is wider than the window's first width.
    cbRoomTypesOnly->setToolTip(cbRoomTypesOnly->text());
    cbInvertedSearch = new QCheckBox(ResourceString("Inverted Search (Opposite Of Search Criteria)"), central);
    cbInvertedSearch->setObjectName(QStringLiteral("cbInvertedSearch"));
    outer->addWidget(cbRoomTypesOnly);
    outer->addWidget(cbInvertedSearch);
    // The box was checked before this connection, so the manager has not heard of the initial
    // value; the end of this method passes it on. Manager() is called at each toggle, so the value
    // reaches the manager current at that moment, also after a profile was loaded.
    connect(cbRoomTypesOnly, &QCheckBox::toggled, this, [this](bool On) { Manager().SetRoomTypesOnly(On); });
    connect(cbInvertedSearch, &QCheckBox::toggled, this, [this](bool On) { Manager().SetInvertedSearch(On); });

    auto *run = new QHBoxLayout;
    btnSearch = push("btnSearch", acSearch->text());
    btnSearch->setDefault(true);
    btnPreviousX = push("btnPreviousX", acPrevious->text());
    bitbtnCancel = push("bitbtnCancel", ResourceString("&Close"));
    bitbtnCancel->setToolTip(ResourceString("Don't save object"));
    bitbtnHelp = push("bitbtnHelp", ResourceString("Help"));
    bitbtnHelp->setToolTip(ResourceString("Help (F1)"));
    bitbtnHelp->hide();
    for (QPushButton *b : {btnSearch, btnPreviousX, bitbtnCancel, bitbtnHelp})
        run->addWidget(b);
    outer->addLayout(run);
    connect(btnSearch, &QPushButton::clicked, acSearch, &QAction::trigger);
    connect(btnPreviousX, &QPushButton::clicked, acPrevious, &QAction::trigger);
    connect(bitbtnCancel, &QPushButton::clicked, this, &QWidget::close);

    // The wait panel over the list.
    pnInfo = new QFrame(central);
    pnInfo->setObjectName(QStringLiteral("pnInfo"));
    pnInfo->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnInfo->setAutoFillBackground(true);
    auto *infoLayout = new QVBoxLayout(pnInfo);
    lbInfo = new QLabel(ResourceString("Please wait, while loading\nand expanding data."), pnInfo);
    lbInfo->setAlignment(Qt::AlignCenter);
    infoLayout->addWidget(lbInfo);
    pnInfo->setGeometry(40, 120, 220, 70);
    pnInfo->hide();

    // Brings the manager in line with the initial state of the controls, which was set before
    // their signals were connected. selectModeChosen does the same for the select mode and needs
    // all buttons to exist.
    Manager().SetRoomTypesOnly(cbRoomTypesOnly->isChecked());
    Manager().SetInvertedSearch(cbInvertedSearch->isChecked());
    selectModeChosen();
}

// ---- showing and the mouse ------------------------------------------------------------------------

void TFormSearchCriterias::showEvent(QShowEvent *Event)
{
    TFormMainBase::showEvent(Event);
    // Set at every showing and not just the first, so a window closed and opened again treats its
    // next search as a first one; see startStep.
    m_firstSearch = true;
}

void TFormSearchCriterias::mousePressEvent(QMouseEvent *Event)
{
    // Only the left button deselects. The press goes on to the base class in either case.
    if (Event->button() == Qt::LeftButton)
        DeselectAllCriteria();
    TFormMainBase::mousePressEvent(Event);
}

bool TFormSearchCriterias::eventFilter(QObject *Watched, QEvent *Event)
{
    // A press on the list's background or on its header deselects every criterion.
    if (Event->type() == QEvent::MouseButtonPress && (Watched == listArea || Watched == Panel3 || Watched == scList->viewport()))
        if (static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton)
            DeselectAllCriteria();
    // The press is not swallowed here: the base class decides whether it goes on to the watched
    // widget.
    return TFormMainBase::eventFilter(Watched, Event);
}

// ---- the candidate list ---------------------------------------------------------------------------

void TFormSearchCriterias::RefreshSearchScope()
{
    pnInfo->raise();
    pnInfo->show();
    // Draws at once. The load that follows blocks the event loop, so a mere request to update
    // would be served only after the panel is hidden again.
    pnInfo->repaint();
    // Hides the panel also when LoadSearchScope throws; runSearch catches the exception further
    // up.
    struct THide {
        QWidget *Panel;
        ~THide() { Panel->hide(); }
    } hide{pnInfo};
    LoadSearchScope();
}

void TFormSearchCriterias::LoadSearchScope()
{
    // A nested call returns at once, so the candidate list is not cleared while an outer call is
    // filling it. Without a tree the list stays as it is.
    if (m_loadingScope || !m_tree)
        return;
    TFlagScope loading(m_loadingScope);
    // A kept start selection wins over what is selected in the tree by now. For example, if the
    // start was {5, 9} and the user has since selected 12, "Last known start" rebuilds from {5, 9}
    // and "New start" from {12}.
    if (rbNewStart->isChecked() || m_startSelection.empty())
        m_startSelection = m_tree->SelectedNodes();
    TLevelSelectedList &candidates = Manager().Candidates();
    candidates.Clear();
    candidates.AddSelection(m_startSelection);
    sbInfo->setVisible(Manager().HasMixedBasisSets());
}

// Entries without an object are left out, so the result can be shorter than Candidates() and its
// positions need not match. The pointers are borrowed from the candidate list's entries.
std::vector<TLevel *> TFormSearchCriterias::candidateLevels()
{
    std::vector<TLevel *> levels;
    TLevelSelectedList &candidates = Manager().Candidates();
    for (int i = 0; i < candidates.Count(); ++i)
        if (TLevel *level = candidates.GetItemObject(i))
            levels.push_back(level);
    return levels;
}

// ---- searching ------------------------------------------------------------------------------------

void TFormSearchCriterias::runSearch(const std::function<bool(QString &Error)> &Step)
{
    // Step reports through its return value and through this text; an exception fills the text and
    // leaves done false.
    QString error;
    bool done = false;
    {
        // The inner block ends before the error box opens, so the box appears with the normal
        // cursor and with Searching() false again.
        TFlagScope searching(m_searching);
        TOverrideCursor hourglass;
        try {
            if (m_tree)
                m_tree->FocusTree();
            done = Step(error);
        } catch (const Exception &e) {
            error = e.Message();
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
        // Reached after a failed step too, since its exceptions were caught above. Both scopes are
        // still open here, so a listener that asks Searching() gets true.
        if (m_tree)
            m_tree->RaiseSelectionChanged();
    }
    // A step that returns false without a text ends quietly; only a failure with a text is shown.
    if (!done && !error.isEmpty())
        ShowErrorBox(error);
}

// Called inside runSearch by both the search and the backward step. It switches "New start" back,
// so anything that depends on that choice, such as RefreshSearchScope, has to run before it.
void TFormSearchCriterias::startStep()
{
    // "New start" serves one search; the first search after showing drops the user's own marks.
    if (rbNewStart->isChecked()) {
        rbLastKnownStart->setChecked(true);
        Manager().Criteria().ResetCursor();
    }
    // The callers clear m_firstSearch after their step. If the step throws, it stays true and the
    // next attempt drops the marks again.
    if (m_firstSearch)
        Manager().Candidates().ClearSelection();
}

void TFormSearchCriterias::acSearchExecute()
{
    runSearch([this](QString &Error) {
        const bool one = rbSelectOne->isChecked();
        // With "All" the candidates are rebuilt for each search. One at a time, they are built for
        // the first click and then kept, so that "Next" goes on through the same list. If nothing
        // was selected in the tree, the start selection stays empty and the next click tries
        // again.
        if (!one || rbNewStart->isChecked() || m_startSelection.empty())
            RefreshSearchScope();
        startStep();
        const bool ran = Manager().RunSearch(&Error);
        m_firstSearch = false;
        return ran;
    });
}

void TFormSearchCriterias::acPreviousExecute()
{
    // Stepping back exists only one at a time. updateActions disables the action for "All", and
    // this check covers direct calls.
    if (!rbSelectOne->isChecked())
        return;
    runSearch([this](QString &) {
        startStep();
        Manager().Criteria().Previous();
        m_firstSearch = false;
        // Returns true whatever Previous found, so only an exception leads to a message.
        return true;
    });
}

void TFormSearchCriterias::FindStep(int Step)
{
    if (Step < 1 || Step > 3)
        return;
    // As a search: the main window skips its refreshes until the step is done.
    runSearch([this, Step](QString &) {
        // Moves through the criteria directly: unlike the window's own search, it neither rebuilds
        // the candidates nor calls startStep, so "New start" and the first-search mark stay as
        // they are.
        TSearchList &criteria = Manager().Criteria();
        if (Step == 1)
            criteria.First();
        else if (Step == 2)
            criteria.Next();
        else
            criteria.Previous();
        return true;
    });
}

// ---- frames ---------------------------------------------------------------------------------------

TFrameSearch *TFormSearchCriterias::frameOf(TSearch *Criterion)
{
    if (!Criterion)
        return nullptr;
    auto *frame = dynamic_cast<TFrameSearch *>(Criterion->GetFrame());
    // An empty OnPress marks a frame not yet hooked up, so the handlers are set once per frame
    // however often this is called. They capture this window, which owns the session and through
    // it the criteria with their frames.
    if (frame && !frame->OnPress) {
        frame->OnPress = [this](TFrameSearch &Pressed, Qt::KeyboardModifiers Keys) {
            if (Pressed.Search())
                SelectCriterion(*Pressed.Search(), Keys);
        };
        if (auto *object = dynamic_cast<TFrameObjectSearch *>(frame))
            object->OnBrowse = [this](TFrameObjectSearch &Browsed) { browse(Browsed); };
    }
    return frame;
}

// Qt appends a new child at the end, so the order is that in which ShowCriterion added the frames,
// from top to bottom. The result is a copy, which lets ClearFrames remove children while it loops.
std::vector<TFrameSearch *> TFormSearchCriterias::shownFrames() const
{
    std::vector<TFrameSearch *> frames;
    for (QObject *child : listArea->children())
        if (auto *frame = qobject_cast<TFrameSearch *>(child))
            frames.push_back(frame);
    return frames;
}

void TFormSearchCriterias::ShowCriterion(TSearch *Criterion)
{
    TFrameSearch *frame = frameOf(Criterion);
    if (!frame)
        return;
    // Read before the new frame joins the list area; afterwards the frame itself would be the last
    // one.
    const std::vector<TFrameSearch *> frames = shownFrames();
    // Qt's bottom() is the last row inside the widget. A first frame at 1 with height 60 ends in
    // row 60, so the next starts at 64, three empty rows below.
    const int top = frames.empty() ? 1 : frames.back()->geometry().bottom() + 1 + 3;
    frame->setParent(listArea);
    // The width is fixed first so that adjustSize finds the height for it, and the bottom edge
    // used below is right only after the move. Changing the parent hides a widget, hence the
    // explicit show.
    frame->setFixedWidth(240);
    frame->adjustSize();
    frame->move(1, top);
    frame->show();
    listArea->resize(244, std::max(frame->geometry().bottom() + 2, 10));
}

// Appends below what is already shown, so callers empty the area with ClearFrames first.
void TFormSearchCriterias::ShowAllCriteria()
{
    TSearchList &criteria = Manager().Criteria();
    for (int i = 0; i < criteria.Count(); ++i)
        ShowCriterion(criteria.GetItem(i));
    syncLooks();
}

void TFormSearchCriterias::ClearFrames()
{
    for (TFrameSearch *frame : shownFrames()) {
        frame->hide();
        // Only detaches the frame, without deleting it; a widget without parent is no longer freed
        // with the window, and its criterion still owns it.
        frame->setParent(nullptr);
    }
    listArea->resize(244, 10);
}

// Called after a removal with the removed criterion's old index: the criteria behind it have moved
// up by one, so the first frame to shift is the one now at Index.
void TFormSearchCriterias::RelayoutFrom(int Index)
{
    TSearchList &criteria = Manager().Criteria();
    int top = 1;
    for (TFrameSearch *frame : shownFrames()) {
        const int index = frame->Search() ? criteria.IndexOf(frame->Search()) : -1;
        if (index >= Index)
            frame->move(frame->x(), top);
        top += frame->height() + 2;
    }
    listArea->resize(244, std::max(top, 10));
}

// ---- selecting criteria ---------------------------------------------------------------------------

void TFormSearchCriterias::SelectCriterion(TSearch &Criterion, Qt::KeyboardModifiers Keys)
{
    TSearchList &criteria = Manager().Criteria();
    const bool ctrl = Keys.testFlag(Qt::ControlModifier);
    // Ctrl on a selected criterion only takes it out of the selection. On an unselected one, Ctrl
    // alone passes both branches below, so the criterion joins the selection and the others keep
    // their state.
    if (ctrl && Criterion.GetSelected()) {
        Criterion.SetSelected(false);
        syncLooks();
        updateActions();
        return;
    }
    if (Keys == Qt::NoModifier) {
        criteria.DeselectAll();
        criteria.SetCurrent(&Criterion);
    } else if (Keys.testFlag(Qt::ShiftModifier)) {
        // Without a current criterion the pressed one serves as start. From and to are then equal,
        // and the loop does not run.
        if (!criteria.Current())
            criteria.SetCurrent(&Criterion);
        const int from = criteria.IndexOf(criteria.Current()), to = criteria.IndexOf(&Criterion);
        const int step = to >= from ? 1 : -1;
        // Flips everything from the neighbour of the current criterion up to the pressed one, in
        // either direction. With current 1 and a press on 4, it flips 2, 3 and 4; with current 4
        // and a press on 1, it flips 3, 2 and 1. The pressed one is selected afterwards in any
        // case.
        for (int i = from + step; from != to && i != to + step; i += step) {
            TSearch *c = criteria.GetItem(i);
            c->SetSelected(!c->GetSelected());
        }
    }
    Criterion.SetSelected(true);
    syncLooks();
    // syncLooks skips a frame that already looks selected; the pressed one gets ShowSelected
    // regardless.
    if (TFrameSearch *frame = frameOf(&Criterion))
        frame->ShowSelected();
    updateActions();
}

void TFormSearchCriterias::DeselectAllCriteria()
{
    Manager().Criteria().DeselectAll();
    syncLooks();
    updateActions();
}

// The selection lives in the criteria and the frames only display it, so this follows a change of
// selection. Frames that already match are left alone.
void TFormSearchCriterias::syncLooks()
{
    TSearchList &criteria = Manager().Criteria();
    for (int i = 0; i < criteria.Count(); ++i) {
        TSearch *c = criteria.GetItem(i);
        auto *frame = dynamic_cast<TFrameSearch *>(c->Frame());
        if (!frame || frame->IsShownSelected() == c->GetSelected())
            continue;
        if (c->GetSelected())
            frame->ShowSelected();
        else
            frame->ShowUnselected();
    }
}

void TFormSearchCriterias::selectAllCriteria()
{
    Manager().Criteria().SelectAllCriteria();
    syncLooks();
    updateActions();
}

// ---- list commands --------------------------------------------------------------------------------

void TFormSearchCriterias::updateActions()
{
    const TSearchList &criteria = Manager().Criteria();
    const int count = criteria.Count(), selected = criteria.SelectedCount();
    TSearch *current = criteria.Current();
    const int index = current ? criteria.IndexOf(current) : -1;
    // Moving acts on the current criterion, so it must be the one selected; one selected criterion
    // that is not the current one allows no move.
    const bool single = selected == 1 && current && current->GetSelected();
    acDelete->setEnabled(selected > 0);
    acMoveUp->setEnabled(single && index > 0);
    // With three criteria, index 0 can only move down and index 2 only up, as 2 < 2 fails.
    acMoveDown->setEnabled(single && index >= 0 && index < count - 1);
    acClear->setEnabled(count > 0);
    acSelectAll->setEnabled(count > 0);
    acSave->setEnabled(count > 0);
    acPrevious->setEnabled(rbSelectOne->isChecked());
    // The push buttons are linked to the actions by their clicks alone, so their enabled state has
    // to be copied.
    btnDelete->setEnabled(acDelete->isEnabled());
    btnSelectAll->setEnabled(acSelectAll->isEnabled());
    btnClear->setEnabled(acClear->isEnabled());
    btnPreviousX->setEnabled(acPrevious->isEnabled());
}

void TFormSearchCriterias::addCriteria()
{
    TFormSearchSelect dialog(this);
    QStringList kinds;
    TSearchManager::ListKinds(kinds);
    for (const QString &kind : kinds)
        dialog.AddEntry(kind);
    if (dialog.exec() != QDialog::Accepted)
        return;
    TSearchList &criteria = Manager().Criteria();
    // The chosen texts are the kinds that ListKinds gave, and AddByName finds the criterion by
    // them. A text it cannot resolve gives null and is skipped.
    for (const QString &text : dialog.SelectedTexts()) {
        TSearch *added = criteria.AddByName(text);
        if (!added)
            continue;
        ShowCriterion(added);
        added->SetSelected(true);
    }
    syncLooks();
    updateActions();
}

void TFormSearchCriterias::deleteSelected()
{
    TSearchList &criteria = Manager().Criteria();
    while (criteria.SelectedCount() > 0) {
        // The current one only while it is selected: a criterion the user deselected stays.
        TSearch *gone = criteria.Current() && criteria.Current()->GetSelected() ? criteria.Current() : criteria.LastSelected();
        // Ends the loop when no criterion can be found although the count is still above zero;
        // otherwise it would never finish.
        if (!gone)
            break;
        // Taken before Remove, because RelayoutFrom needs the old place and the criterion is no
        // longer in the list by then.
        const int index = criteria.IndexOf(gone);
        // The frame leaves the window before Remove, since it belongs to the criterion. After
        // Remove the pointer gone must not be used.
        if (QWidget *frame = dynamic_cast<TFrameSearch *>(gone->Frame())) {
            frame->hide();
            frame->setParent(nullptr);
        }
        gone->SetSelected(false);
        criteria.Remove(gone);
        RelayoutFrom(index);
    }
    updateActions();
}

void TFormSearchCriterias::moveCurrent(int By)
{
    TSearchList &criteria = Manager().Criteria();
    TSearch *current = criteria.Current();
    // The same condition as in updateActions. The target index is not checked here: the enabled
    // state of the two move actions keeps it within the list.
    if (!current || criteria.SelectedCount() != 1 || !current->GetSelected())
        return;
    const int index = criteria.IndexOf(current);
    criteria.Move(index, index + By);
    // All frames are taken out and added again, because the child order of listArea must follow
    // the new order of the criteria; moving the widgets alone would not change it.
    ClearFrames();
    ShowAllCriteria();
    updateActions();
}

void TFormSearchCriterias::clearCriteria()
{
    // Must come before Clear, as the frames belong to the criteria being removed.
    ClearFrames();
    Manager().Criteria().Clear();
    updateActions();
}

void TFormSearchCriterias::selectModeChosen()
{
    const bool all = rbSelectAll->isChecked();
    // Only the button's caption changes; the acSearch action behind it serves both modes.
    btnSearch->setText(all ? ResourceString("Search") : ResourceString("Next"));
    Manager().SetSelectAll(all);
    updateActions();
}

// ---- pick lists -----------------------------------------------------------------------------------

void TFormSearchCriterias::browse(TFrameObjectSearch &Frame)
{
    auto *criterion = dynamic_cast<TSearchObject *>(Frame.Search());
    if (!criterion)
        return;
    TOverrideCursor hourglass;
    // The selection is replaced only when the user confirms a new one; the choice itself is made
    // with the normal cursor.
    const auto pick = [&Frame](TFormSearchSelect &Dialog) {
        // Takes the hourglass off for the dialog and puts it back afterwards, so that the
        // destructor of hourglass finds the cursor it expects to remove.
        QApplication::restoreOverrideCursor();
        const bool chosen = Dialog.exec() == QDialog::Accepted;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (chosen) {
            Frame.edtSelected->clear();
            Frame.AddSelection(*Dialog.lbSearch);
        }
    };
    // Tested before the general path, which would accept a method as well. Its dialog works on the
    // candidates as they stand.
    if (auto *method = dynamic_cast<TSearchMethod *>(criterion)) {
        TFormSearchPerSelect dialog(this);
        dialog.SetMethodSearch(method, candidateLevels());
        pick(dialog);
        return;
    }
    TFormSearchSelect dialog(this);
    // The candidates are brought up to date before candidateLevels reads them, as the entries
    // offered come from those levels.
    LoadSearchScope();
    std::vector<std::pair<QString, TBaseObject *>> entries;
    criterion->FillList(candidateLevels(), entries);
    for (const auto &[text, object] : entries)
        dialog.AddEntry(text, object);
    dialog.lbSearch->sortItems();
    pick(dialog);
}

// ---- profiles -------------------------------------------------------------------------------------

void TFormSearchCriterias::showLoadedManager()
{
    ClearFrames();
    // Fetched after the load, when the session already holds the new manager. A reference taken
    // earlier could point to the old one.
    TSearchLevel &manager = Manager();
    (manager.GetSelectAll() ? rbSelectAll : rbSelectOne)->setChecked(true);
    // Called directly because setChecked sends no signal when the button was already checked; the
    // caption and the actions must follow the new manager in that case too.
    selectModeChosen();
    cbRoomTypesOnly->setChecked(manager.GetRoomTypesOnly());
    cbInvertedSearch->setChecked(manager.GetInvertedSearch());
    ShowAllCriteria();
    updateActions();
}

bool TFormSearchCriterias::LoadFromFile(const QString &FileName)
{
    // The frames leave the list area before their criteria go with the old manager.
    ClearFrames();
    // The frames are already out of the list area, so showLoadedManager runs after a failed load
    // too and shows whatever manager the session holds then.
    const bool loaded = m_session.LoadFromFile(FileName);
    showLoadedManager();
    return loaded;
}

bool TFormSearchCriterias::LoadFromQuickRef(int Slot)
{
    // Leaves before the frames are taken out, so the window keeps its list when there is no
    // collector.
    if (!m_collector)
        return false;
    ClearFrames();
    const bool loaded = m_session.LoadFromQuickRef(*m_collector, Slot);
    showLoadedManager();
    return loaded;
}

void TFormSearchCriterias::SaveToQuickRef(int Slot)
{
    if (!m_collector)
        return;
    m_session.SaveToQuickRef(*m_collector, Slot);
    // The slot just written may have been empty before, so its load button has to become
    // available.
    UpdateQuickRefActions();
}

void TFormSearchCriterias::UpdateQuickRefActions()
{
    // Without a collector all slots are disabled. Slot n belongs to array entry n - 1.
    for (int n = 1; n <= QuickSearchSlots; ++n)
        acQuickRef[std::size_t(n - 1)]->setEnabled(m_collector && m_collector->QuickSearchExists(n));
}

void TFormSearchCriterias::openProfile()
{
    QFileDialog dialog(this, ResourceString("Load search list"), QString(), ResourceString(ProfileFilter));
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // front() needs a non-empty list, so that is checked besides the dialog's answer.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        LoadFromFile(dialog.selectedFiles().front());
}

void TFormSearchCriterias::saveProfile()
{
    if (Manager().Criteria().Count() == 0)
        return;
    QFileDialog dialog(this, ResourceString("Save search list"), QString(), ResourceString(ProfileFilter));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the user types a name without a suffix: "rooms" becomes "rooms.seh".
    dialog.setDefaultSuffix(QStringLiteral("seh"));
    // Cancelling does nothing; only a failed write brings up the error box, with the chosen file
    // name.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        if (!m_session.SaveToFile(dialog.selectedFiles().front()))
            ShowErrorBox(ResourceString("Cannot write the file. %1").arg(dialog.selectedFiles().front()));
}

} // namespace kv
