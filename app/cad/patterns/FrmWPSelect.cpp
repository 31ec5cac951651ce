/*
 * Builds a dialog of two radio groups and turns the pressed buttons into enum values and back.
 * Button ids count up from 0 in caption order and index two lookup tables, so captions and tables
 * must stay in step. The display mode also decides whether the second group can be used, which is
 * worked out on each click and again when the dialog is shown.
 */
#include "app/cad/patterns/FrmWPSelect.h"

#include "app/cad/patterns/OptionDialogParts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv {

namespace {

// The position is the button id and the content the TDisplayModes value: button 0, short texts,
// gives 3, and button 3, symbols, gives 2.
constexpr int DisplayModes[] = {3, 4, 5, 2, 1};
constexpr int ThoroughTexts[] = {0, 1, 2, 3, 4, 6, 0};

// Items must not be empty, since button 0 is looked up and checked straight away. Box and group
// are children of Parent, which deletes them.
QGroupBox *radioGroup(const QString &Title, std::initializer_list<const char *> Items, QButtonGroup *&Group,
                      QWidget *Parent)
{
    auto *box = new QGroupBox(Title, Parent);
    auto *layout = new QVBoxLayout(box);
    Group = new QButtonGroup(Parent);
    int id = 0;
    for (const char *caption : Items) {
        auto *item = new QRadioButton(ResourceString(caption), box);
        Group->addButton(item, id++);
        layout->addWidget(item);
    }
    Group->button(0)->setChecked(true);
    return box;
}

} // namespace

TFormWPSelect::TFormWPSelect(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormWPSelect"), Owner)
{
    setWindowTitle(ResourceString("Weekplan selection"));
    auto *main = new QVBoxLayout(this);
    patterns::AddHeader(this, main, ResourceString("Weekplanning display mode"));
    main->addWidget(new QLabel(ResourceString("Weekplanning"), this));
    auto *groups = new QHBoxLayout;
    boxDisplayMode = radioGroup(ResourceString("Show as"),
                                {KV_TR_NOOP("Texts, short"), KV_TR_NOOP("Texts, partly short"), KV_TR_NOOP("Texts, long"), KV_TR_NOOP("Symbols"), KV_TR_NOOP("Pictogram")},
                                grDisplayMode, this);
    boxThoroughTxt = radioGroup(ResourceString("Pattern Type"),
                                {KV_TR_NOOP("Thorough floor"), KV_TR_NOOP("Thorough inventory"), KV_TR_NOOP("Thorough floor and inventory"),
                                 KV_TR_NOOP("Thorough floor or inventory"), KV_TR_NOOP("Thorough floor or inventory, devided"), KV_TR_NOOP("Cleaning days"),
                                 KV_TR_NOOP("Thourogh work on: (NOT YET IMPLEMENTED)")},
                                grThoroughTxt, this);
    groups->addWidget(boxDisplayMode);
    groups->addWidget(boxThoroughTxt);
    main->addLayout(groups);
    patterns::AddOptionButtons(this, main, true);
    connect(grDisplayMode, &QButtonGroup::idClicked, this, [this] { grDisplayModeClick(); });
}

void TFormWPSelect::SetDisplayMode(TDisplayModes Mode)
{
    // A mode without an entry in the table checks button 0.
    int item = 0;
    for (int i = 0; i < 5; ++i)
        if (DisplayModes[i] == int(Mode))
            item = i;
    grDisplayMode->button(item)->setChecked(true);
}

TDisplayModes TFormWPSelect::GetDisplayMode() const
{
    // checkedId is -1 when no button is checked; max turns that into 0 and so keeps the index in
    // range.
    return TDisplayModes(DisplayModes[std::max(grDisplayMode->checkedId(), 0)]);
}

void TFormWPSelect::SetThoroughText(TWeekPlanningThoroughTxt Value)
{
    int item = 0;
    // Starts at 1 because item already stands for button 0. Value 6 is found at i = 5, the
    // cleaning days button.
    for (int i = 1; i < 6; ++i)
        if (ThoroughTexts[i] == int(Value))
            item = i;
    grThoroughTxt->button(item)->setChecked(true);
}

TWeekPlanningThoroughTxt TFormWPSelect::GetThoroughText() const
{
    return TWeekPlanningThoroughTxt(ThoroughTexts[std::max(grThoroughTxt->checkedId(), 0)]);
}

void TFormWPSelect::grDisplayModeClick()
{
    const int mode = int(GetDisplayMode());
    boxThoroughTxt->setEnabled(mode != 1 && mode != 2);
}

void TFormWPSelect::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    // setChecked does not emit idClicked, so a mode set through SetDisplayMode has not yet enabled
    // or disabled the second group.
    grDisplayModeClick();
}

} // namespace kv
