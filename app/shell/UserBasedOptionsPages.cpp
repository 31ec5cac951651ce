// The pages of the user options: their controls and how each reads and writes the settings.
#include "app/shell/UserBasedOptions.h"

#include "app/components/grid/XLCells.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLGrids.h"
#include "app/components/values/MemoMask.h"
#include "app/components/values/ShowTime.h"
#include "app/shell/OptionTree.h"
#include "app/shell/StdFunctions.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/Translate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace kv {

namespace {

// Platform colours keep red in the low byte, then green, then blue: 0x0000FF gives pure red and
// 0xFF0000 pure blue. Bits above the third byte are ignored here.
QColor toQColor(int Value) { return QColor(Value & 0xFF, (Value >> 8) & 0xFF, (Value >> 16) & 0xFF); }
// Inverse of toQColor. Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023, or 0x0080FF.
// Alpha is dropped, so the result stays within 24 bits.
int fromQColor(const QColor &C) { return C.red() | (C.green() << 8) | (C.blue() << 16); }

// A clickable colour box holding a platform colour (red in the low byte).
class TColorBox : public QPushButton {
public:
    // Changed is copied into the click handler and runs after a colour was accepted. It may be
    // left out: an empty std::function must not be called, hence the test before the call.
    explicit TColorBox(QWidget *Parent, std::function<void()> Changed = {}) : QPushButton(Parent)
    {
        setFixedSize(40, 20);
        connect(this, &QPushButton::clicked, this, [this, Changed] {
            // getColor blocks until the dialog closes and returns an invalid colour on cancel. The
            // early return then keeps the old value and skips Changed.
            const QColor chosen = QColorDialog::getColor(toQColor(m_value), this);
            if (!chosen.isValid())
                return;
            // The value is stored before Changed runs, so a callback that reads Value() or
            // repaints from it sees the new colour.
            SetValue(fromQColor(chosen));
            if (Changed)
                Changed();
        });
    }
    int Value() const { return m_value; }
    // Stores the value as given and colours the button from it. It doesn't call Changed, so code
    // that sets a box while loading must refresh dependent samples itself.
    void SetValue(int Value)
    {
        // Kept unconverted, so a stored colour that the user leaves alone is written back bit for
        // bit, even if its high byte is not zero.
        m_value = Value;
        setStyleSheet(QStringLiteral("background-color: %1").arg(toQColor(Value).name()));
    }

private:
    int m_value = 0;
};

// A pen-style sample 0..4 in a colour; a click steps the style, wrapping from 4 to 0.
class TStyleSample : public QLabel {
public:
    explicit TStyleSample(QWidget *Parent) : QLabel(Parent) { setFixedSize(60, 16); }
    int Style() const { return m_style; }
    // Anything outside 0..4 becomes 0, the solid line. This keeps m_style a valid index for the
    // pen table in paintEvent, whatever number the settings hold. Such a number is then saved back
    // as 0.
    void SetStyle(int Style)
    {
        m_style = Style < 0 || Style > 4 ? 0 : Style;
        update();
    }
    // Takes a platform colour, like the colour boxes, and converts it once for painting.
    void SetColor(int Color)
    {
        m_color = toQColor(Color);
        update();
    }

protected:
    // Styles 0 to 3 move up by one; style 4 gives (4 + 1) % 5 = 0. The new style reaches the
    // settings when the page is saved, through Style().
    void mousePressEvent(QMouseEvent *) override { SetStyle((m_style + 1) % 5); }
    void paintEvent(QPaintEvent *) override
    {
        // The array position is the stored style number, so reordering it would change how saved
        // settings look.
        static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                              Qt::DashDotDotLine};
        QPainter p(this);
        p.setPen(QPen(m_color, 1, styles[m_style]));
        p.drawLine(2, height() / 2, width() - 2, height() / 2);
    }

private:
    int m_style = 0;
    QColor m_color = Qt::black;
};

// The week-plan pictogram example: a code and two rows of five shapes coloured by codes
// (1 'No cleaning', 2 normal floor, 3 normal inventory, 4 thorough floor, 5 thorough inventory).
class TPictogramExample : public QWidget {
public:
    // Keeps pointers to the colour boxes instead of colour values, so each paint reads their
    // current colours. The boxes must therefore exist before the example and last as long as it is
    // painted.
    TPictogramExample(std::array<TColorBox *, 5> Boxes, QWidget *Parent) : QWidget(Parent), m_boxes(Boxes)
    {
        setMinimumSize(180, 70);
    }
    // Steps through the four examples and goes from the last, 3, back to 0. It only changes the
    // picture; no setting depends on it.
    void Next()
    {
        m_example = (m_example + 1) % 4;
        update();
    }

protected:
    void mousePressEvent(QMouseEvent *) override { Next(); }
    void paintEvent(QPaintEvent *) override
    {
        struct TExample {
            const char *Code;
            // Entries 0 to 4 form the upper row of shapes, 5 to 9 the lower one.
            int Shapes[10];
        };
        // The numbers are colour codes from 1 to 5, turned into box colours below. In the first
        // example the first shape has code 4, which reads m_boxes[4], the thorough floor colour.
        static const TExample examples[4] = {{"321", {4, 1, 2, 1, 4, 5, 1, 3, 1, 3}},
                                             {"511", {2, 4, 2, 2, 2, 3, 3, 3, 5, 3}},
                                             {"531", {4, 2, 4, 2, 4, 3, 3, 5, 3, 3}},
                                             {"211", {4, 2, 1, 1, 1, 5, 3, 1, 1, 1}}};
        // Box order: no cleaning, normal inventory, normal floor, thorough inventory, thorough floor.
        const auto colour = [this](int Code) {
            // The codes put floor before inventory while the boxes put inventory first, so codes 2
            // and 3 cross over to boxes 2 and 1, and codes 4 and 5 to boxes 4 and 3. Change this
            // mapping together with the box order on the planning page.
            switch (Code) {
            case 1: return toQColor(m_boxes[0]->Value());
            case 2: return toQColor(m_boxes[2]->Value());
            case 3: return toQColor(m_boxes[1]->Value());
            case 4: return toQColor(m_boxes[4]->Value());
            case 5: return toQColor(m_boxes[3]->Value());
            default: return QColor(128, 128, 128);
            }
        };
        QPainter p(this);
        const TExample &e = examples[m_example];
        p.drawText(4, 16, QString::fromLatin1(e.Code));
        for (int i = 0; i < 10; ++i) {
            // Five squares of 20 pixels per row at a pitch of 24. Shape 7 is column 2, row 1, so
            // it starts at x = 40 + 48 = 88 and y = 4 + 24 = 28. The last column ends at 156 and
            // the lower row at 48, inside the minimum size of 180 by 70.
            const QRect r(40 + (i % 5) * 24, 4 + (i / 5) * 24, 20, 20);
            p.fillRect(r, colour(e.Shapes[i]));
            // Drawn after the fill so that the outline stays visible; the painter has no brush
            // set, so the rectangle isn't filled again.
            p.drawRect(r);
        }
    }

private:
    std::array<TColorBox *, 5> m_boxes;
    int m_example = 0;
};

// Returns the box so that the page can capture it in its load and save functions. The parent
// widget owns it.
QCheckBox *check(const QString &Text, QWidget *Parent, QBoxLayout *Layout)
{
    auto *box = new QCheckBox(Text, Parent);
    Layout->addWidget(box);
    return box;
}

QSpinBox *spin(int Min, int Max, QWidget *Parent)
{
    auto *box = new QSpinBox(Parent);
    box->setRange(Min, Max);
    return box;
}

// Builds a captioned group of exclusive radio buttons. Each button's id is its position in Items,
// and those ids are what the pages load and store, so reordering the texts changes the meaning of
// saved values.
QButtonGroup *radios(const QString &Caption, const QStringList &Items, QWidget *Parent, QBoxLayout *Layout)
{
    auto *box = new QGroupBox(Caption, Parent);
    // Made a child of the box, so the group goes together with its buttons.
    auto *group = new QButtonGroup(box);
    auto *inner = new QVBoxLayout(box);
    for (int i = 0; i < Items.size(); ++i) {
        auto *b = new QRadioButton(Items[i], box);
        group->addButton(b, i);
        inner->addWidget(b);
    }
    Layout->addWidget(box);
    return group;
}

// An index without a button, for instance one from a damaged import, changes nothing. In a fresh
// group no button is then checked and checkedId() gives -1, which the save functions test for.
void checkRadio(QButtonGroup *Group, int Index)
{
    if (QAbstractButton *b = Group->button(Index))
        b->setChecked(true);
}

// Maps the group position on the texts page to its level. The order must match the group captions
// in buildPages, or a group would edit another level's settings.
const TLevelType TreeLevels[5] = {TLevelType::ltRegion, TLevelType::ltCustomer, TLevelType::ltBuilding,
                                  TLevelType::ltFloor, TLevelType::ltRoom};

} // namespace

// Builds the sixteen pages, one block each, and stores for a page with settings a Load and a Save
// function in m_io under the page number. These functions capture the controls and read m_settings
// when they run, so another settings object can be put in before a load; m_settings must be set by
// then. The method must run once per form, because the symbol edit groups are indexed by creation
// order.
void TUserBasedOptionsForm::buildPages()
{
    // --- 0 General options -------------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 0);
        auto *layout = OptionColumn(page);
        auto *row = new QHBoxLayout;
        auto *error = new TColorBox(page);
        row->addWidget(new QLabel(ResourceString("Error color, general errors in input/output"), page));
        row->addWidget(error);
        layout->addLayout(row);
        for (int i = 0; i < 4; ++i) {
            auto *other = new QHBoxLayout;
            other->addWidget(new QLabel(ResourceString("Other color...."), page));
            other->addWidget(new TColorBox(page));
            layout->addLayout(other);
        }
        // The first function is Load and the second Save, in the order of the TPageIO members. The
        // same form is used for the other pages.
        m_io[0] = {[this, error] { error->SetValue(m_settings->GetColorError()); },
                   [this, error] { m_settings->SetColorError(error->Value()); }};
    }
    // --- 1 Texts and sorting -----------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 1);
        auto *layout = OptionColumn(page);
        auto *tree = new QTreeWidget(page);
        tree->setObjectName(QStringLiteral("TreeTexts"));
        tree->setHeaderHidden(true);
        layout->addWidget(tree);
        const char *groups[5] = {KV_TR_NOOP("Regions"), KV_TR_NOOP("Customers"), KV_TR_NOOP("Buildings"), KV_TR_NOOP("Floors"), KV_TR_NOOP("Rooms")};
        const char *numbers[5] = {KV_TR_NOOP("Region number"), KV_TR_NOOP("Customer number"), KV_TR_NOOP("Building number"), KV_TR_NOOP("Floor number"), KV_TR_NOOP("Room number")};
        // Shown and Sorts hold the items in a fixed order that the load and save functions rely
        // on. The tree owns the items; these are plain pointers to them.
        struct TGroup {
            QTreeWidgetItem *Group;
            std::vector<QTreeWidgetItem *> Shown;
            std::vector<QTreeWidgetItem *> Sorts;
        };
        // Shared because the signal handler and both page functions go on using the data after
        // this method has returned. Each of them holds a copy of the pointer, so the array lives
        // as long as the last of them.
        auto groupsData = std::make_shared<std::array<TGroup, 5>>();
        for (int g = 0; g < 5; ++g) {
            TGroup &group = (*groupsData)[std::size_t(g)];
            group.Group = new QTreeWidgetItem(tree, {ResourceString(groups[g])});
            group.Group->setFlags(group.Group->flags() | Qt::ItemIsUserCheckable);
            QStringList shown{ResourceString("Index"), ResourceString(numbers[g]), ResourceString("Name"),
                              ResourceString("Short name")};
            QStringList sorts{ResourceString("Index"), ResourceString("User number"), ResourceString("Name"),
                              ResourceString("Short name")};
            // Only the rooms group gets a unique ID, as item 4 in both lists. The other four
            // groups have four entries, so code that touches index 4 must check the size.
            if (g == 4) {
                shown << ResourceString("Unique ID");
                sorts << ResourceString("Unique ID");
            }
            // The order index, number, name, short name, unique ID is the contract with the values
            // array in Load and the on(...) calls in Save.
            for (const QString &text : shown) {
                auto *item = new QTreeWidgetItem(group.Group, {text});
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(0, Qt::Unchecked);
                group.Shown.push_back(item);
            }
            // The sort items hang under a node of their own and go into Sorts, so they don't count
            // when the group's check state is worked out.
            auto *sorting = new QTreeWidgetItem(group.Group, {ResourceString("Tree text sorting (%1)").arg(ResourceString(groups[g]))});
            for (const QString &text : sorts) {
                auto *item = new QTreeWidgetItem(sorting, {text});
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(0, Qt::Unchecked);
                group.Sorts.push_back(item);
            }
        }
        tree->expandAll();
        KeepExpanded(tree);
        // Sets the group's box from its display items: none checked gives unchecked, all give
        // checked, anything between gives partial. With 1 of 4 checked, on is 1 and the box shows
        // partial.
        const auto groupState = [groupsData](int g) {
            TGroup &group = (*groupsData)[std::size_t(g)];
            int on = 0;
            for (auto *item : group.Shown)
                on += item->checkState(0) == Qt::Checked;
            group.Group->setCheckState(0, on == 0                         ? Qt::Unchecked
                                          : on == int(group.Shown.size()) ? Qt::Checked
                                                                          : Qt::PartiallyChecked);
        };
        // Connected after the items got their first check states, so building the tree doesn't run
        // this handler.
        connect(tree, &QTreeWidget::itemChanged, tree, [this, groupsData, groupState](QTreeWidgetItem *Item) {
            if (m_filling)
                return;
            // setCheckState sends itemChanged at once, so the changes made below would call this
            // handler again from within itself. The flag makes those nested calls return.
            m_filling = true;
            for (int g = 0; g < 5; ++g) {
                TGroup &group = (*groupsData)[std::size_t(g)];
                if (Item == group.Group) {
                    // The group switches between every display item and "Name" alone.
                    bool all = true;
                    // Looks at the display items and not at the group's own box, since the click
                    // has already changed that box.
                    for (auto *shown : group.Shown)
                        all = all && shown->checkState(0) == Qt::Checked;
                    // With all four checked, a click leaves only item 2, "Name", and the group
                    // ends up partial. With "Name" alone or any other incomplete choice, the same
                    // click checks them all.
                    for (std::size_t i = 0; i < group.Shown.size(); ++i)
                        group.Shown[i]->setCheckState(0, !all || i == 2 ? Qt::Checked : Qt::Unchecked);
                }
                // Makes the sort boxes exclusive: checking one clears the rest of its group. A
                // checked box can still be cleared by hand, which leaves none checked, and Save
                // then keeps the stored sort type.
                for (auto *sort : group.Sorts)
                    if (Item == sort && Item->checkState(0) == Qt::Checked)
                        for (auto *other : group.Sorts)
                            if (other != sort)
                                other->setCheckState(0, Qt::Unchecked);
                // Runs last, after the item changes, so the group's box reflects the final state
                // and replaces what the click put there.
                groupState(g);
            }
            m_filling = false;
        });
        m_io[1].Load = [this, groupsData, groupState] {
            // Keeps the handler out while the boxes are filled. Otherwise setting the first box of
            // a group would already trigger its group and sort rules on half-loaded data.
            m_filling = true;
            for (int g = 0; g < 5; ++g) {
                TGroup &group = (*groupsData)[std::size_t(g)];
                TLevelTreeSettings *s = m_settings->GetLevelTreeSettingsList()->GetItems(TreeLevels[g]);
                // A level without an entry in the settings is passed over; Save does the same.
                if (!s)
                    continue;
                // Five values are read for each level, but the loop below runs over Shown, so the
                // unique ID is used for rooms alone.
                const bool values[5] = {s->GetIndexShown(), s->GetNumber(), s->GetName(), s->GetShortName(),
                                        s->GetUniqueID()};
                for (std::size_t i = 0; i < group.Shown.size(); ++i)
                    group.Shown[i]->setCheckState(0, values[i] ? Qt::Checked : Qt::Unchecked);
                // The sort type's number is the position in Sorts: type 2 checks "Name". A type
                // beyond the end of the list checks nothing. Despite its name, GetRegionSortType
                // is read for all five levels.
                for (std::size_t i = 0; i < group.Sorts.size(); ++i)
                    group.Sorts[i]->setCheckState(0, int(i) == int(s->GetRegionSortType()) ? Qt::Checked : Qt::Unchecked);
                groupState(g);
            }
            m_filling = false;
        };
        m_io[1].Save = [this, groupsData] {
            for (int g = 0; g < 5; ++g) {
                TGroup &group = (*groupsData)[std::size_t(g)];
                TLevelTreeSettings *s = m_settings->GetLevelTreeSettingsList()->GetItems(TreeLevels[g]);
                if (!s)
                    continue;
                const auto on = [&group](std::size_t i) { return group.Shown[i]->checkState(0) == Qt::Checked; };
                s->SetIndexShown(on(0));
                s->SetNumber(on(1));
                s->SetName(on(2));
                s->SetShortName(on(3));
                // Groups with four items have no box 4. Reading it would go past the end of Shown,
                // and the stored unique ID flag of those levels is left as it is.
                if (group.Shown.size() > 4)
                    s->SetUniqueID(on(4));
                // Writes the position of the checked box as the sort type. If no box is checked,
                // the setter isn't called and the old type stays.
                for (std::size_t i = 0; i < group.Sorts.size(); ++i)
                    if (group.Sorts[i]->checkState(0) == Qt::Checked)
                        s->SetRegionSortType(TLevelSortType(i));
            }
        };
    }
    // --- 2 Timer behaviour -------------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 2);
        auto *layout = OptionColumn(page);
        // Makes a slider in a captioned box and returns both, the slider as the result and the box
        // through the reference, because the handlers below change the captions and colours of the
        // boxes.
        const auto slider = [page, layout](const QString &Caption, int Max, QGroupBox *&Box) {
            Box = new QGroupBox(Caption, page);
            auto *inner = new QHBoxLayout(Box);
            auto *s = new QSlider(Qt::Horizontal, Box);
            s->setRange(0, Max);
            s->setTickPosition(QSlider::TicksBelow);
            inner->addWidget(s);
            layout->addWidget(Box);
            return s;
        };
        QGroupBox *hideBox = nullptr, *showBox = nullptr, *refreshBox = nullptr;
        QSlider *hide = slider(ResourceString("Hide Time"), 10, hideBox);
        QSlider *show = slider(ResourceString("Visibility Time"), 10, showBox);
        QSlider *refresh = slider(ResourceString("Refresh Interval"), 12, refreshBox);
        refresh->setObjectName(QStringLiteral("RefreshInterval"));
        refreshBox->setObjectName(QStringLiteral("RefreshGroup"));
        auto *seconds = new QLabel(refreshBox);
        seconds->setObjectName(QStringLiteral("RefreshSeconds"));
        refreshBox->layout()->addWidget(seconds);
        QCheckBox *inList = check(ResourceString("Show hints in listview."), page, layout);
        connect(hide, &QSlider::valueChanged, page, [](int V) {
            // The application's hint pause follows the slider while it moves.
            Q_UNUSED(V);
        });
        // A visibility time of 0 turns the caption of the hide time box red; any other value
        // restores the normal style. A hint that is open at that moment is closed.
        connect(show, &QSlider::valueChanged, page, [hideBox](int V) {
            hideBox->setStyleSheet(V == 0 ? QStringLiteral("QGroupBox { color: red }") : QString());
            QToolTip::hideText();
        });
        // The track bar moves in tens of seconds, but a stored interval that is no multiple of ten
        // (the default is 5) is kept as it stands until the bar is moved: otherwise opening and
        // saving the options would turn it into 0, which stops the status being sent.
        auto kept = std::make_shared<int>(-1);
        // Shows the kept interval if there is one and the bar's position times ten otherwise. With
        // 5 kept the label reads [5]; after moving the bar to 3 it reads [30]. At 0 the caption
        // says that nothing is sent to other users.
        const auto showRefresh = [refreshBox, seconds, kept](int V) {
            const int shown = *kept >= 0 ? *kept : V * 10;
            seconds->setText(QStringLiteral("[") + QString::number(shown) + QStringLiteral("]"));
            refreshBox->setTitle(shown == 0 ? ResourceString("Refresh Interval (0: Info are NOT send to other users)")
                                            : ResourceString("Refresh Interval"));
        };
        // A move of the bar gives up the kept interval, so from then on label and Save follow the
        // bar. This must happen before showRefresh, which would otherwise still show the old
        // number.
        connect(refresh, &QSlider::valueChanged, page, [kept, showRefresh](int V) {
            *kept = -1;
            showRefresh(V);
        });
        m_io[2] = {[this, hide, show, refresh, inList, showRefresh, kept] {
                       TBehaviour *b = m_settings->GetBehaviour();
                       hide->setValue(b->GetHintWait());
                       show->setValue(b->GetHintShow());
                       // Limited to the bar's reach of 0 to 12 * 10 = 120 seconds. A stored 500 is
                       // therefore shown and saved as 120, and a negative one as 0.
                       const int stored = std::clamp(b->GetDBUpdate(), 0, refresh->maximum() * 10);
                       // Position 0 is reserved for a stored 0. An interval of 5 gives 5 / 10 = 0
                       // and is raised to 1, so the user can still move the bar down to 0 and have
                       // that noticed as a change. 25 gives position 2. setValue may call the
                       // handler that resets the kept interval, so the interval has to be kept
                       // after this line.
                       refresh->setValue(stored == 0 ? 0 : std::max(1, stored / 10));
                       *kept = stored;
                       // Called directly, because setValue sends no signal when the position
                       // didn't change, and when it did, the label was written from the bar and
                       // not from the kept interval.
                       showRefresh(refresh->value());
                       inList->setChecked(b->GetHintInListView());
                   },
                   [this, hide, show, refresh, inList, kept] {
                       TBehaviour *b = m_settings->GetBehaviour();
                       b->SetHintWait(hide->value());
                       b->SetHintShow(show->value());
                       // A kept 25 is saved as 25 although the bar stands at 2. Once the bar has
                       // been moved to 2, the result is 20.
                       b->SetDBUpdate(*kept >= 0 ? *kept : refresh->value() * 10);
                       b->SetHintInListView(inList->isChecked());
                   }};
    }
    // --- 3 Automation ------------------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 3);
        auto *layout = OptionColumn(page);
        QCheckBox *autoCreate = check(ResourceString("Remain in creationmode, until escape/cancel..."), page, layout);
        QCheckBox *acceptDelete = check(ResourceString("Automatically accept 'delete' actions..."), page, layout);
        auto *drag = new QTreeWidget(page);
        drag->setHeaderHidden(true);
        drag->setMaximumHeight(80);
        // The root only groups the two entries below it; loading and saving look at those two
        // alone.
        auto *dragRoot = new QTreeWidgetItem(drag, {ResourceString("Automatically accept 'drag and drop' actions...")});
        auto *dragLevels = new QTreeWidgetItem(dragRoot, {ResourceString("Level data")});
        auto *dragDeps = new QTreeWidgetItem(dragRoot, {ResourceString("Department data")});
        for (auto *item : {dragLevels, dragDeps}) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        }
        drag->expandAll();
        KeepExpanded(drag);
        layout->addWidget(drag);
        // The button ids 0 to 2 are converted directly to and from TIncludeMethods, so the texts
        // must stay in the order of that enumeration.
        QButtonGroup *connectMethods =
            radios(ResourceString("While connecting a new object to object details..."),
                   {ResourceString("Do not automatically connect any methods."),
                    ResourceString("Automatically get the 'standard methods'."),
                    ResourceString("Automatically get all the connected methods.")},
                   page, layout);
        auto *idRow = new QHBoxLayout;
        auto *autoID = new QCheckBox(ResourceString("Automatic suggest an id on creation of rooms."), page);
        QSpinBox *idSteps = spin(1, 1000, page);
        idRow->addWidget(autoID);
        idRow->addWidget(idSteps);
        layout->addLayout(idRow);
        auto *doorRow = new QHBoxLayout;
        auto *autoDoor = new QCheckBox(ResourceString("Automatic suggest an door no. on creation."), page);
        QSpinBox *doorSteps = spin(1, 1000, page);
        doorRow->addWidget(autoDoor);
        doorRow->addWidget(doorSteps);
        layout->addLayout(doorRow);
        // The controls are captured as copies of their pointers, which stay valid after this
        // method ends because the widgets belong to the page.
        m_io[3] = {[=, this] {
                       autoCreate->setChecked(m_settings->GetAutoCreate());
                       acceptDelete->setChecked(m_settings->GetAcceptDelete());
                       dragLevels->setCheckState(0, m_settings->GetAutoAcceptDragDropLevels() ? Qt::Checked : Qt::Unchecked);
                       dragDeps->setCheckState(0, m_settings->GetAutoAcceptDragDropDepartments() ? Qt::Checked : Qt::Unchecked);
                       checkRadio(connectMethods, int(m_settings->GetAutoConnectObjectMethods()));
                       autoID->setChecked(m_settings->GetAutomaticID());
                       idSteps->setValue(m_settings->GetAutomaticIDSteps());
                       autoDoor->setChecked(m_settings->GetAutomaticDoorNo());
                       doorSteps->setValue(m_settings->GetAutomaticDoorNoSteps());
                   },
                   [=, this] {
                       m_settings->SetAutoCreate(autoCreate->isChecked());
                       m_settings->SetAcceptDelete(acceptDelete->isChecked());
                       m_settings->SetAutoAcceptDragDropLevels(dragLevels->checkState(0) == Qt::Checked);
                       m_settings->SetAutoAcceptDragDropDepartments(dragDeps->checkState(0) == Qt::Checked);
                       // checkedId() is -1 while no button is checked. The test keeps that from
                       // being cast to an enumeration value and stored.
                       if (connectMethods->checkedId() >= 0)
                           m_settings->SetAutoConnectObjectMethods(TIncludeMethods(connectMethods->checkedId()));
                       m_settings->SetAutomaticID(autoID->isChecked());
                       m_settings->SetAutomaticIDSteps(idSteps->value());
                       m_settings->SetAutomaticDoorNo(autoDoor->isChecked());
                       m_settings->SetAutomaticDoorNoSteps(doorSteps->value());
                   }};
    }
    // --- 4 Warnings --------------------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 4);
        auto *layout = OptionColumn(page);
        QButtonGroup *warnings = radios(ResourceString("Customer are missing needed connections"),
                                        {ResourceString("Show warning by flashing customer options icon"),
                                         ResourceString("Show a warning symbol on customer options icon"),
                                         ResourceString("Show popup warning"), ResourceString("Don't show any warning")},
                                        page, layout);
        // The setting is the plain button number, 0 to 3 in the order of the texts.
        m_io[4] = {[this, warnings] { checkRadio(warnings, m_settings->GetWarningsCustomerConnections()); },
                   [this, warnings] {
                       if (warnings->checkedId() >= 0)
                           m_settings->SetWarningsCustomerConnections(warnings->checkedId());
                   }};
    }
    // --- 5 Level and tab options -------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 5);
        auto *layout = OptionColumn(page);
        // The form owns the sheet, while the grid below is only given a pointer to it. Load and
        // Save work on the sheet's cells, not on the grid widget.
        m_levelSheet = std::make_unique<TXLSheet>();
        TXLSheet &sheet = *m_levelSheet;
        // One title row and one title column are addressed with index -1; the data cells start at
        // 0, 0.
        sheet.SetTitleRows(1);
        sheet.SetTitleCols(1);
        sheet.SetColCount(7);
        sheet.SetRowCount(15);
        sheet.SetColDefWidth(44);
        // Line -1 is the title column with the level names, made wider than the 44 set for the
        // check columns.
        sheet.SetLineSize(-1, TXLAxis::sCols, 120);
        // Static, as are the hints and questions, so the click handler can use them after this
        // method has returned. The seven positions are the sheet's columns, and the same order is
        // used by Load and Save.
        static const char *headers[7] = {KV_TR_NOOP("Use"), "T1", "T2", "T3", "T4", "T5", "T6"};
        static const char *hints[7] = {KV_TR_NOOP("Use:  Used levels"),     KV_TR_NOOP("T1:  Secondary info tab"), KV_TR_NOOP("T2:  Floor info tab"),
                                       KV_TR_NOOP("T3:  Service profile tab"), KV_TR_NOOP("T4:  Adresses tab"),     KV_TR_NOOP("T5:  Contacts tab"),
                                       KV_TR_NOOP("T6:  Notes tab")};
        static const char *questions[7] = {KV_TR_NOOP("Which levels should be avalible, while creating elements?"),
                                           KV_TR_NOOP("Secondary info-tab visible?"), KV_TR_NOOP("Floor info-tab visible?"),
                                           KV_TR_NOOP("Service profile-tab visible?"), KV_TR_NOOP("Adresses-tab visible?"),
                                           KV_TR_NOOP("Contact-tab visible?"), KV_TR_NOOP("Notes-tab visible?")};
        for (int c = 0; c < 7; ++c) {
            sheet.SetCellValue(c, -1, ResourceString(headers[c]));
            // Only the title cells need this test, since they come from SetCellValue. The data
            // cells are made with PutCell further down, and Load and Save use them without
            // testing.
            if (TXLCell *cell = sheet.GetCell(c, -1))
                cell->SetHint(ResourceString(hints[c]));
        }
        // Row r stands for level type r + 1, so rows 0 to 14 cover types 1 to 15. Load, Save and
        // the flagged test use the same shift.
        for (int r = 0; r < 15; ++r) {
            sheet.SetCellValue(-1, r, TStdFunctions::GetLevelTypeName(TLevelType(r + 1)));
            // Without a format a check cell draws a check box instead of "True"/"False".
            for (int c = 0; c < 7; ++c)
                sheet.PutCell(c, r, &TXLCBoolean::Class())->SetFormat(QString());
        }
        m_levelGrid = new TXLGrid(page);
        m_levelGrid->SetSheet(&sheet);
        m_levelGrid->setMinimumHeight(260);
        layout->addWidget(m_levelGrid);
        auto *question = new QLabel(page);
        question->setObjectName(QStringLiteral("LevelQuestion"));
        layout->addWidget(question);
        sheet.OnCellClick = [question](TXLSheet *, TXLPoint P) {
            // Clicks on the title column have X = -1 and leave the question as it was; the test
            // also keeps the index within the seven texts.
            if (P.X >= 0 && P.X < 7)
                question->setText(ResourceString(questions[P.X]));
        };
        // The secondary, floor and service tabs exist from type 6 on.
        const auto flagged = [](int Col, int Row) { return Col < 1 || Col > 3 || Row + 1 >= 6; };
        // Copies the access flags of each level into its row. Cells of tabs that the level doesn't
        // have are left alone: row 4 is type 5 and gets columns 0, 4, 5 and 6; row 5 is type 6 and
        // gets all seven.
        m_io[5].Load = [this, flagged] {
            for (int r = 0; r < 15; ++r) {
                TLevelAccess *a = m_settings->GetLevelAccessList()->GetItems(TLevelType(r + 1));
                if (!a)
                    continue;
                // In the order of the columns "Use" and T1 to T6; the loop below uses the column
                // number as the index.
                const bool v[7] = {a->GetUsedLevel(), a->GetSecInfo(), a->GetFloorInfo(), a->GetService(),
                                   a->GetAdress(),    a->GetContact(), a->GetNotes()};
                for (int c = 0; c < 7; ++c)
                    if (flagged(c, r))
                        m_levelSheet->GetCell(c, r)->SetAsBoolean(v[c]);
            }
        };
        m_io[5].Save = [this, flagged] {
            for (int r = 0; r < 15; ++r) {
                TLevelAccess *a = m_settings->GetLevelAccessList()->GetItems(TLevelType(r + 1));
                if (!a)
                    continue;
                const auto v = [this, r](int c) { return m_levelSheet->GetCell(c, r)->AsBoolean(); };
                a->SetUsedLevel(v(0));
                // One test for column 1 is enough, as flagged treats columns 1 to 3 alike. For
                // types 1 to 5 the three stored flags stay untouched instead of being overwritten
                // from cells that Load didn't fill.
                if (flagged(1, r)) {
                    a->SetSecInfo(v(1));
                    a->SetFloorInfo(v(2));
                    a->SetService(v(3));
                }
                a->SetAdress(v(4));
                a->SetContact(v(5));
                a->SetNotes(v(6));
            }
        };
    }
    // --- 6 Time format -----------------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 6);
        auto *layout = OptionColumn(page);
        auto *decimals = new QGroupBox(ResourceString("No. of decimals"), page);
        auto *grid = new QGridLayout(decimals);
        const char *names[4] = {KV_TR_NOOP("Cmin - Centi minutes"), KV_TR_NOOP("Hrs - Hours"), KV_TR_NOOP("Min - Minutes"), KV_TR_NOOP("FTE - Full-time Equivalent")};
        std::array<QSpinBox *, 4> edits{};
        for (int i = 0; i < 4; ++i) {
            grid->addWidget(new QLabel(ResourceString(names[i]), decimals), i, 0);
            // FTE, the last row, allows up to six decimals, the others up to four. A larger stored
            // number is clamped on loading and saved that way.
            edits[std::size_t(i)] = spin(0, i == 3 ? 6 : 4, decimals);
            grid->addWidget(edits[std::size_t(i)], i, 1);
        }
        layout->addWidget(decimals);
        QCheckBox *zeroHours = check(ResourceString("Show hours, even if it's value is zero."), page, layout);
        QCheckBox *seconds = check(ResourceString("Show seconds"), page, layout);
        QCheckBox *nullChar = check(ResourceString("Show a 'null char', if value is zero."), page, layout);
        m_fteLabel = new QLabel(page);
        layout->addWidget(m_fteLabel);
        m_example = new components::TZVRShowTime(page);
        m_example->setReadOnly(true);
        auto *exampleName = new QLabel(page);
        auto *exampleRow = new QHBoxLayout;
        exampleRow->addWidget(m_example);
        exampleRow->addWidget(exampleName);
        auto *changeFormat = new QPushButton(ResourceString("Change format"), page);
        auto *changeValue = new QPushButton(ResourceString("Change value"), page);
        exampleRow->addWidget(changeFormat);
        exampleRow->addWidget(changeValue);
        layout->addLayout(exampleRow);
        // Switches the example to a format and value and writes the format's name beside it. The
        // handlers below go through here so that name and example stay together.
        const auto showAs = [this, exampleName](TShowAs As, double Value) {
            // Indexed by the number of the TShowAs value, so the names must follow the order of
            // the enumeration, not the order in which the button steps through the formats.
            static const char *formatNames[5] = {KV_TR_NOOP("Cmin"), KV_TR_NOOP("min:sec"), KV_TR_NOOP("Minutes"), KV_TR_NOOP("Hours"), KV_TR_NOOP("FTE")};
            m_example->SetShowAs(As);
            m_example->SetValue(Value);
            exampleName->setText(ResourceString(formatNames[int(As)]));
        };
        // Copies the seven settings from the controls into the example. They go to the example
        // only; the user's settings change when the page is saved.
        const auto sync = [this, edits, zeroHours, seconds, nullChar] {
            m_example->SetCminDecimals(edits[0]->value());
            m_example->SetHoursDecimals(edits[1]->value());
            m_example->SetMinDecimals(edits[2]->value());
            m_example->SetFTEDecimals(edits[3]->value());
            m_example->SetMinSecHours(zeroHours->isChecked());
            m_example->SetMinSecSecs(seconds->isChecked());
            m_example->SetShowNullChar(nullChar->isChecked());
        };
        // Pairs each decimals field with the format it affects. Here hours come before minutes, as
        // in the list of field names.
        const TShowAs decimalsAs[4] = {TShowAs::saCMin, TShowAs::saHours, TShowAs::saMins, TShowAs::saFTE};
        // Changing a field's decimals switches the example to that field's format, so the effect
        // is visible at once. The value shown stays the same.
        for (int i = 0; i < 4; ++i)
            connect(edits[std::size_t(i)], &QSpinBox::valueChanged, page, [=, this] {
                sync();
                showAs(decimalsAs[i], m_example->GetValue());
            });
        // These two options affect the min:sec format, so a change switches the example there with
        // a value other than zero.
        for (QCheckBox *box : {zeroHours, seconds})
            connect(box, &QCheckBox::toggled, page, [=] {
                sync();
                showAs(TShowAs::saMinSecs, 4500);
            });
        // The null character appears for a zero value only, so the example is set to 0 to show it.
        connect(nullChar, &QCheckBox::toggled, page, [=] {
            sync();
            showAs(TShowAs::saCMin, 0);
        });
        // Finds the present format in order and takes the entry at the same place in cycle, which
        // is its successor: Cmin, min:sec, hours, minutes, FTE and back to Cmin. From hours, at is
        // 2 and cycle[2] is minutes. Both arrays must be changed together.
        connect(changeFormat, &QPushButton::clicked, page, [=, this] {
            static const TShowAs cycle[5] = {TShowAs::saMinSecs, TShowAs::saHours, TShowAs::saMins, TShowAs::saFTE,
                                             TShowAs::saCMin};
            const TShowAs now = m_example->GetShowAs();
            int at = 0;
            const TShowAs order[5] = {TShowAs::saCMin, TShowAs::saMinSecs, TShowAs::saHours, TShowAs::saMins,
                                      TShowAs::saFTE};
            for (int i = 0; i < 5; ++i)
                if (order[i] == now)
                    at = i;
            showAs(cycle[at], m_example->GetValue());
        });
        connect(changeValue, &QPushButton::clicked, page, [=, this] {
            const double v = m_example->GetValue();
            // Steps through 0, 150, 4500 and 7348 and back to 0. Any value outside this row also
            // leads to 0, so the button gets back into the cycle from any start.
            showAs(m_example->GetShowAs(), v == 0 ? 150 : v == 150 ? 4500 : v == 4500 ? 7348 : 0);
        });
        // Setting the controls fires the handlers above for the ones that change, so the example
        // may also switch format and value during a load.
        m_io[6] = {[=, this] {
                       const TTimeFormat *f = m_settings->GetTimeFormat();
                       edits[0]->setValue(f->GetCminDecimals());
                       edits[1]->setValue(f->GetHrsDecimals());
                       edits[2]->setValue(f->GetMinDecimals());
                       edits[3]->setValue(f->GetFTEDecimals());
                       zeroHours->setChecked(f->GetShowZeroHours());
                       seconds->setChecked(f->GetShowSeconds());
                       nullChar->setChecked(f->GetShowNullChar());
                       // Needed at the end: controls whose value didn't change sent no signal, and
                       // handlers that ran earlier in this load saw a mix of old and new settings.
                       sync();
                   },
                   [=, this] {
                       TTimeFormat *f = m_settings->GetTimeFormat();
                       f->SetCminDecimals(edits[0]->value());
                       f->SetHrsDecimals(edits[1]->value());
                       f->SetMinDecimals(edits[2]->value());
                       f->SetFTEDecimals(edits[3]->value());
                       f->SetShowZeroHours(zeroHours->isChecked());
                       f->SetShowSeconds(seconds->isChecked());
                       f->SetShowNullChar(nullChar->isChecked());
                   }};
    }
    // --- 7 CAD options -----------------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 7);
        auto *layout = OptionColumn(page);
        QButtonGroup *cursor = radios(ResourceString("Type of drawing cursor"),
                                      {ResourceString("Arrow cursor"), ResourceString("Square cursor"),
                                       ResourceString("Sight cursor"), ResourceString("Cross cursor")},
                                      page, layout);
        auto *testArea = new QLabel(ResourceString("Test area"), page);
        testArea->setFrameShape(QFrame::Box);
        testArea->setMinimumHeight(50);
        testArea->setAlignment(Qt::AlignCenter);
        layout->addWidget(testArea);
        // When another button is chosen, the signal comes for the old button as well, with On
        // false. Only the newly checked one may set the cursor, and the range test protects the
        // table.
        connect(cursor, &QButtonGroup::idToggled, page, [testArea](int Id, bool On) {
            static const Qt::CursorShape shapes[4] = {Qt::ArrowCursor, Qt::BlankCursor, Qt::PointingHandCursor,
                                                      Qt::CrossCursor};
            if (On && Id >= 0 && Id < 4)
                testArea->setCursor(shapes[Id]);
        });
        QCheckBox *one = check(ResourceString("Accept only one drawn \"room\" per registration."), page, layout);
        QCheckBox *darken = check(ResourceString("Darken selected levels while grid is on."), page, layout);
        m_io[7] = {[=, this] {
                       checkRadio(cursor, m_settings->GetCAD()->GetDrawingCursor());
                       one->setChecked(m_settings->GetCAD()->GetOneDrawing());
                       darken->setChecked(m_settings->GetCAD()->GetDarkenSelection());
                   },
                   [=, this] {
                       // With no cursor button checked the stored cursor type stays, as with the
                       // other radio groups.
                       if (cursor->checkedId() >= 0)
                           m_settings->GetCAD()->SetDrawingCursor(cursor->checkedId());
                       m_settings->GetCAD()->SetOneDrawing(one->isChecked());
                       m_settings->GetCAD()->SetDarkenSelection(darken->isChecked());
                   }};
    }
    // --- 8 Axis, grids and guidelines --------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 8);
        auto *layout = OptionColumn(page);
        auto *grid = new QGridLayout;
        layout->addLayout(grid);
        auto *axisShow = new QCheckBox(ResourceString("Show x and y axis"), page);
        auto *axisColor = new TColorBox(page);
        grid->addWidget(axisShow, 0, 0);
        grid->addWidget(axisColor, 0, 1);
        auto *gridShow = new QCheckBox(ResourceString("Show grid_x"), page);
        auto *gridStyle = new TStyleSample(page);
        auto *gridColor = new TColorBox(page, [&] {});
        QSpinBox *gridDistance = spin(0, 1000, page);
        auto *gridUnit = new QLabel(QStringLiteral("cm"), page);
        gridUnit->setObjectName(QStringLiteral("GridDistanceUnit"));
        grid->addWidget(gridShow, 1, 0);
        grid->addWidget(gridColor, 1, 1);
        grid->addWidget(gridDistance, 1, 2);
        grid->addWidget(gridUnit, 1, 3);
        grid->addWidget(gridStyle, 1, 4);
        auto *guideSnap = new QCheckBox(ResourceString("Snap to guidelines"), page);
        auto *guideShow = new QCheckBox(ResourceString("Show guidelines"), page);
        auto *guideColor = new TColorBox(page);
        QSpinBox *guideDistance = spin(0, 1000, page);
        auto *guideUnit = new QLabel(QStringLiteral("cm"), page);
        auto *guideStyle = new TStyleSample(page);
        QSpinBox *invisibles = spin(0, 99, page);
        grid->addWidget(guideSnap, 2, 0);
        grid->addWidget(guideShow, 3, 0);
        grid->addWidget(guideColor, 3, 1);
        grid->addWidget(guideDistance, 3, 2);
        grid->addWidget(guideUnit, 3, 3);
        grid->addWidget(guideStyle, 3, 4);
        grid->addWidget(new QLabel(ResourceString("No. of invisible lines"), page), 4, 0);
        grid->addWidget(invisibles, 4, 1);
        // The two labels are kept in a member so that the form's other methods can change the unit
        // texts after this method's local pointers are gone.
        m_unitLabels = {gridUnit, guideUnit};
        // Qt calls the slots of a signal in the order they were connected. The box's own handler
        // was connected in its constructor and returns after the dialog has closed, so this one
        // reads the chosen colour. After a cancel it sets the old colour again.
        connect(gridColor, &QPushButton::clicked, page, [=] { gridStyle->SetColor(gridColor->Value()); });
        connect(guideColor, &QPushButton::clicked, page, [=] { guideStyle->SetColor(guideColor->Value()); });
        m_io[8] = {[=, this] {
                       TCADSettings *c = m_settings->GetCAD();
                       axisShow->setChecked(c->GetAxisShow());
                       axisColor->SetValue(c->GetAxisColor());
                       gridShow->setChecked(c->GetGridShow());
                       gridColor->SetValue(c->GetGridColor());
                       gridDistance->setValue(c->GetGridDistance());
                       // The sample needs both style and colour set here, because SetValue on the
                       // colour box doesn't tell the sample.
                       gridStyle->SetStyle(c->GetGridStyle());
                       gridStyle->SetColor(c->GetGridColor());
                       guideSnap->setChecked(c->GetGuidelinesSnap());
                       guideShow->setChecked(c->GetGuidelinesShow());
                       guideColor->SetValue(c->GetGuidelinesColor());
                       guideDistance->setValue(c->GetGuidelinesDistance());
                       guideStyle->SetStyle(c->GetGuidelinesStyle());
                       guideStyle->SetColor(c->GetGuidelinesColor());
                       invisibles->setValue(c->GetGuidelinesInvisibles());
                   },
                   [=, this] {
                       TCADSettings *c = m_settings->GetCAD();
                       c->SetAxisShow(axisShow->isChecked());
                       c->SetAxisColor(axisColor->Value());
                       // The page offers no grid snap.
                       c->SetGridSnap(false);
                       c->SetGridShow(gridShow->isChecked());
                       c->SetGridColor(gridColor->Value());
                       c->SetGridDistance(gridDistance->value());
                       // Writes the number held by the sample, which is within 0 to 4 even if the
                       // loaded one was not.
                       c->SetGridStyle(gridStyle->Style());
                       c->SetGuidelinesSnap(guideSnap->isChecked());
                       c->SetGuidelinesShow(guideShow->isChecked());
                       c->SetGuidelinesColor(guideColor->Value());
                       c->SetGuidelinesDistance(guideDistance->value());
                       c->SetGuidelinesStyle(guideStyle->Style());
                       c->SetGuidelinesInvisibles(invisibles->value());
                   }};
    }
    // --- 9 Symbols and characters ------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 9);
        auto *layout = OptionColumn(page);
        const char *texts[3] = {KV_TR_NOOP("Frequency Symbols"), KV_TR_NOOP("Program Symbols"), KV_TR_NOOP("Planning Symbols")};
        for (int i = 0; i < 3; ++i) {
            auto *button = new QPushButton(ResourceString(texts[i]), page);
            // The buttons lead to pages 10, 11 and 12, so the texts must stay in the order of
            // those pages. This page has no settings of its own and leaves its m_io entry empty.
            // Calling an empty std::function throws, so code that walks m_io has to test first.
            connect(button, &QPushButton::clicked, this, [this, i] { SelectPage(10 + i); });
            layout->addWidget(button);
        }
    }
    // --- 10 Frequency symbols ----------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 10);
        auto *grid = new QGridLayout(page);
        grid->setAlignment(Qt::AlignTop);
        // Position i is cast to TFrequencySymbols::TSymbol when loading and saving, so these names
        // must follow that enumeration.
        const char *kinds[12] = {KV_TR_NOOP("Period"), KV_TR_NOOP("Daily"),    KV_TR_NOOP("Weekly"),     KV_TR_NOOP("Every 14th day"), KV_TR_NOOP("Monthly"),    KV_TR_NOOP("Yearly"),
                                 KV_TR_NOOP("Trim"),   KV_TR_NOOP("Light"),    KV_TR_NOOP("Thorough"),   KV_TR_NOOP("Periodic 1"),     KV_TR_NOOP("Periodic 2"), KV_TR_NOOP("Spring cleaning")};
        struct TRow {
            TSymbolCharEdit *Char;
            QLineEdit *Short;
            QLineEdit *Long;
        };
        // Holds the three edits of each row for Load and Save. The group vector can't serve for
        // this, since Period is created without a group.
        auto rows = std::make_shared<std::array<TRow, 12>>();
        for (int i = 0; i < 12; ++i) {
            grid->addWidget(new QLabel(ResourceString(kinds[i]), page), i, 0);
            // Period's character is not compared with the others.
            auto *c = new TSymbolCharEdit(i == 0 ? nullptr : &m_freqGroup, QStringLiteral(" "), page);
            auto *s = new QLineEdit(page);
            // The limit also applies to setText: a stored short text longer than 12 characters is
            // cut on loading, and the cut text is what Save writes. The long text has the same
            // rule at 25.
            s->setMaxLength(12);
            auto *l = new QLineEdit(page);
            l->setMaxLength(25);
            grid->addWidget(c, i, 1);
            grid->addWidget(s, i, 2);
            grid->addWidget(l, i, 3);
            (*rows)[std::size_t(i)] = {c, s, l};
        }
        using S = TFrequencySymbols::TSymbol;
        // setText doesn't pass through keyPressEvent, so loaded characters are shown as stored,
        // without the checks made on typing.
        m_io[10] = {[this, rows] {
                        for (int i = 0; i < 12; ++i) {
                            (*rows)[std::size_t(i)].Char->setText(m_settings->GetFrequencyChar()->Symbol(S(i)));
                            (*rows)[std::size_t(i)].Short->setText(m_settings->GetFrequencyShortID()->Symbol(S(i)));
                            (*rows)[std::size_t(i)].Long->setText(m_settings->GetFrequencyLongID()->Symbol(S(i)));
                        }
                    },
                    [this, rows] {
                        for (int i = 0; i < 12; ++i) {
                            const TRow &row = (*rows)[std::size_t(i)];
                            // An emptied character keeps the old one.
                            if (!row.Char->text().isEmpty())
                                m_settings->GetFrequencyChar()->SetSymbol(S(i), row.Char->text());
                            // Unlike the character, the short and long texts are written even when
                            // empty, so the user can clear them.
                            m_settings->GetFrequencyShortID()->SetSymbol(S(i), row.Short->text());
                            m_settings->GetFrequencyLongID()->SetSymbol(S(i), row.Long->text());
                        }
                    }};
    }
    // --- 11 Program symbols ------------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 11);
        auto *grid = new QGridLayout(page);
        grid->setAlignment(Qt::AlignTop);
        const char *texts[10] = {KV_TR_NOOP("Every 2nd day"),  KV_TR_NOOP("Every 2nd period"), KV_TR_NOOP("Every 3rd period"), KV_TR_NOOP("Every 4th period"),
                                 KV_TR_NOOP("Monthly"),        KV_TR_NOOP("6 times a year"),   KV_TR_NOOP("4 times a year"),   KV_TR_NOOP("3 times a year"),
                                 KV_TR_NOOP("2 times a year"), KV_TR_NOOP("Yearly")};
        for (int i = 0; i < 10; ++i) {
            grid->addWidget(new QLabel(ResourceString(texts[i]), page), i, 0);
            // The edit's pointer isn't kept here. Load and Save find it as m_programGroup[i],
            // which requires each new edit to join the group in creation order.
            grid->addWidget(new TSymbolCharEdit(&m_programGroup, QStringLiteral(" -"), page), i, 1);
        }
        using P = TProgramSymbols;
        using Getter = QString (P::*)() const;
        using Setter = void (P::*)(const QString &);
        // Pairs of getter and setter, one for each row of texts. Row, label and group position
        // share one index: i = 4 is the monthly symbol in all three. The table is static, so the
        // lambdas can use it without capturing it.
        static const std::array<std::pair<Getter, Setter>, 10> access{{
            {&P::GetEvery2thDay, &P::SetEvery2thDay},     {&P::GetEvery2thPeriod, &P::SetEvery2thPeriod},
            {&P::GetEvery3rdPeriod, &P::SetEvery3rdPeriod}, {&P::GetEvery4thPeriod, &P::SetEvery4thPeriod},
            {&P::GetMonthly, &P::SetMonthly},             {&P::GetTimes6AYear, &P::SetTimes6AYear},
            {&P::GetTimes4AYear, &P::SetTimes4AYear},     {&P::GetTimes3AYear, &P::SetTimes3AYear},
            {&P::GetTimes2AYear, &P::SetTimes2AYear},     {&P::GetYearly, &P::SetYearly},
        }};
        m_io[11] = {[this] {
                        for (std::size_t i = 0; i < 10; ++i)
                            m_programGroup[i]->setText((m_settings->GetProgramSymbols()->*access[i].first)());
                    },
                    [this] {
                        // An emptied field is skipped, so the symbol stored before remains.
                        for (std::size_t i = 0; i < 10; ++i)
                            if (!m_programGroup[i]->text().isEmpty())
                                (m_settings->GetProgramSymbols()->*access[i].second)(m_programGroup[i]->text());
                    }};
    }
    // --- 12 Planning symbols -----------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 12);
        auto *layout = new QHBoxLayout(page);
        auto *grid = new QGridLayout;
        grid->setAlignment(Qt::AlignTop);
        layout->addLayout(grid);
        const char *texts[10] = {KV_TR_NOOP("No inventory, no floor"),       KV_TR_NOOP("No inventory, light floor"),
                                 KV_TR_NOOP("No inventory, thorough floor"), KV_TR_NOOP("Light inventory, no floor"),
                                 KV_TR_NOOP("Light inventory, light floor"), KV_TR_NOOP("Light inventory, thorough floor"),
                                 KV_TR_NOOP("Thorough inventory, no floor"), KV_TR_NOOP("Thorough inventory, light floor"),
                                 KV_TR_NOOP("Thorough inventory, thorough floor"), KV_TR_NOOP("No work")};
        for (int i = 0; i < 10; ++i) {
            grid->addWidget(new QLabel(ResourceString(texts[i]), page), i, 0);
            auto *edit = new TSymbolCharEdit(&m_planningGroup, QString(), page);
            // The last row, "No work", is shown but can't be edited. Load still fills it, and Save
            // writes the same text back if it isn't empty.
            edit->setEnabled(i != 9);
            grid->addWidget(edit, i, 1);
        }
        auto *right = new QVBoxLayout;
        right->setAlignment(Qt::AlignTop);
        layout->addLayout(right);
        auto *colours = new QGroupBox(ResourceString("Pictogram colors"), page);
        auto *colourGrid = new QGridLayout(colours);
        // The order of the labels is the order of the boxes, on which the pictogram's colour
        // mapping and the load and save functions of this page depend.
        const char *colourTexts[5] = {KV_TR_NOOP("'No cleaning'"), KV_TR_NOOP("Normal inventory"), KV_TR_NOOP("Normal floor"), KV_TR_NOOP("Thorough inventory"),
                                      KV_TR_NOOP("Thorough floor")};
        std::array<TColorBox *, 5> boxes{};
        // The boxes need a callback that repaints the example, and the example needs the finished
        // boxes. The shared pointer breaks this circle: the callbacks hold the slot now, and it is
        // filled once the example exists.
        auto example = std::make_shared<TPictogramExample *>(nullptr);
        for (int i = 0; i < 5; ++i) {
            colourGrid->addWidget(new QLabel(ResourceString(colourTexts[i]), colours), i, 0);
            boxes[std::size_t(i)] = new TColorBox(colours, [example] {
                // The slot is null until the example has been made.
                if (*example)
                    (*example)->update();
            });
            colourGrid->addWidget(boxes[std::size_t(i)], i, 1);
        }
        right->addWidget(colours);
        *example = new TPictogramExample(boxes, page);
        right->addWidget(*example);
        using P = TPlanningSymbols;
        using Getter = QString (P::*)() const;
        using Setter = void (P::*)(const QString &);
        // Same scheme as on the program symbols page: entry i belongs to label i and to
        // m_planningGroup[i].
        static const std::array<std::pair<Getter, Setter>, 10> access{{
            {&P::GetNoInvNoFlo, &P::SetNoInvNoFlo}, {&P::GetNoInvLtFlo, &P::SetNoInvLtFlo},
            {&P::GetNoInvThFlo, &P::SetNoInvThFlo}, {&P::GetLtInvNoFlo, &P::SetLtInvNoFlo},
            {&P::GetLtInvLtFlo, &P::SetLtInvLtFlo}, {&P::GetLtInvThFlo, &P::SetLtInvThFlo},
            {&P::GetThInvNoFlo, &P::SetThInvNoFlo}, {&P::GetThInvLtFlo, &P::SetThInvLtFlo},
            {&P::GetThInvThFlo, &P::SetThInvThFlo}, {&P::GetNoWork, &P::SetNoWork},
        }};
        m_io[12] = {[this, boxes, example] {
                        for (std::size_t i = 0; i < 10; ++i)
                            m_planningGroup[i]->setText((m_settings->GetPlanningSymbols()->*access[i].first)());
                        // The boxes are filled by fixed position. SetValue doesn't run their
                        // callbacks, so the example is repainted explicitly at the end.
                        const TPictoColor *c = m_settings->GetPictoColor();
                        boxes[0]->SetValue(c->GetNoCleaning());
                        boxes[1]->SetValue(c->GetLtInv());
                        boxes[2]->SetValue(c->GetLtFlo());
                        boxes[3]->SetValue(c->GetThoInv());
                        boxes[4]->SetValue(c->GetThoFlo());
                        (*example)->update();
                    },
                    [this, boxes] {
                        // Empty fields keep the stored symbol; the colours below are written in
                        // any case.
                        for (std::size_t i = 0; i < 10; ++i)
                            if (!m_planningGroup[i]->text().isEmpty())
                                (m_settings->GetPlanningSymbols()->*access[i].second)(m_planningGroup[i]->text());
                        TPictoColor *c = m_settings->GetPictoColor();
                        c->SetNoCleaning(boxes[0]->Value());
                        c->SetLtInv(boxes[1]->Value());
                        c->SetLtFlo(boxes[2]->Value());
                        c->SetThoInv(boxes[3]->Value());
                        c->SetThoFlo(boxes[4]->Value());
                    }};
    }
    // --- 13 Other ----------------------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 13);
        auto *layout = OptionColumn(page);
        // Kept in a member for ResetAllButton(). This page offers actions only and sets no load or
        // save function, so its m_io entry stays empty like that of page 9.
        m_resetAll = new QPushButton(ResourceString("Reset all option setup to default"), page);
        auto *fromUser = new QPushButton(ResourceString("Load option settings from user"), page);
        layout->addWidget(m_resetAll);
        layout->addWidget(fromUser);
        connect(m_resetAll, &QPushButton::clicked, this, &TUserBasedOptionsForm::resetAll);
        connect(fromUser, &QPushButton::clicked, this, &TUserBasedOptionsForm::loadFromUser);
    }
    // --- 14 Tips -----------------------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 14);
        auto *layout = OptionColumn(page);
        auto *tips = new QListWidget(page);
        // Load and Save address the two tips as items 0 and 1, so a new tip belongs at the end or
        // needs those numbers changed.
        for (const char *text : {KV_TR_NOOP("On creating customer, suggest setting data relations"),
                                 KV_TR_NOOP("Suggest recalculate while changing customer options")}) {
            auto *item = new QListWidgetItem(ResourceString(text), tips);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Gives the item a check state, without which the list would draw no check box. The
            // real state comes with Load.
            item->setCheckState(Qt::Unchecked);
        }
        layout->addWidget(tips);
        m_io[14] = {[this, tips] {
                        tips->item(0)->setCheckState(m_settings->GetTipCreateCustomer() ? Qt::Checked : Qt::Unchecked);
                        tips->item(1)->setCheckState(m_settings->GetTipCustomerOptionFactors() ? Qt::Checked : Qt::Unchecked);
                    },
                    [this, tips] {
                        m_settings->SetTipCreateCustomer(tips->item(0)->checkState() == Qt::Checked);
                        m_settings->SetTipCustomerOptionFactors(tips->item(1)->checkState() == Qt::Checked);
                    }};
    }
    // --- 15 Note & log options ---------------------------------------------------------------
    {
        QWidget *page = AddOptionPage(m_pages, 15);
        auto *layout = OptionColumn(page);
        layout->addWidget(new QLabel(ResourceString("Date mask"), page));
        auto *mask = new QLineEdit(page);
        mask->setToolTip(ResourceString("%1: Date\r\n%2: Time\r\n%3: Name").arg(QStringLiteral("#1"), QStringLiteral("#2"), QStringLiteral("#3")));
        auto *example = new QLabel(page);
        layout->addWidget(mask);
        layout->addWidget(example);
        // Made before the handler below is connected, so there is a mask to fall back on whenever
        // the text changes.
        m_ownMask = std::make_unique<components::TZVRMemoMask>();
        connect(mask, &QLineEdit::textChanged, page, [this, example](const QString &Text) {
            // Looked up on each change and not once, because MemoMask is a public member that may
            // be set after the form was built. The form doesn't own that mask; whoever sets it
            // must keep it alive while the form uses it.
            components::TZVRMemoMask *target = MemoMask ? MemoMask : m_ownMask.get();
            target->SetMask(Text);
            // The example is the text that the mask object itself makes, so it shows what the
            // target mask gives for the typed pattern.
            example->setText(target->GetMaskText());
        });
        m_io[15] = {[this, mask] {
                        components::TZVRMemoMask *target = MemoMask ? MemoMask : m_ownMask.get();
                        // The name is set before the mask text, because setText below can trigger
                        // the handler that builds the example, and the name should be in place by
                        // then. Without an active user the mask's name is left unchanged.
                        if (TUser *active = TUserList::GetActiveUser())
                            target->SetUserName(active->GetText());
                        // Changing the text runs the handler above, which passes the mask on and
                        // refreshes the example. If the field already holds the same text, no
                        // signal is sent and both stay as they are.
                        mask->setText(m_settings->GetNoteDateMask());
                    },
                    [this, mask] { m_settings->SetNoteDateMask(mask->text()); }};
    }
}

} // namespace kv
