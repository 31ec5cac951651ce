#pragma once
// The "W.C." page: a level's window data (windows and panes, window area, circumference, length
// and width), the eight window parameters with their texts, the window basis model that supplies
// default values and texts, and the window frequencies the preview calculation derives. Its edits
// follow the pages' edit protocol; a replay writes the window information's published properties.
//
// OWNERSHIP: a child of its panel; the controls belong to the panel.

#include "app/properties/PagePresenter.h"
#include "app/properties/columns/PropManagers.h"

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;

namespace kv {

class TBaseObject;
class TFnpNumericEdit;
class TWPParameterInfo;
namespace calc {
class TCalcRoom;
}
namespace components {
class TGridBox;
class TZVRNumEdit;
} // namespace components

class TWindowCleaningPage : public TPagePresenter {
public:
    static constexpr int ParameterCount = 8;
    // LevelModel: the level's basis-model box, whose model's texts come first.
    TWindowCleaningPage(IPageHost &Host, QWidget &Panel, components::TGridBox &LevelModel);

    QLabel *PanelHeaderWindowCleaning = nullptr;
    TFnpNumericEdit *fnWindowsAmount = nullptr;
    TFnpNumericEdit *fnWindowPanesNormal = nullptr, *fnWindowPanesSmall = nullptr, *fnWindowPanesLarge = nullptr;
    components::TZVRNumEdit *neWindowsArea = nullptr, *neWindowsCircumference = nullptr;
    components::TZVRNumEdit *neWindowsLength = nullptr, *neWindowsWidth = nullptr;
    std::array<TFnpNumericEdit *, ParameterCount> fnWPParam{};
    std::array<QLineEdit *, ParameterCount> eWPParamTxt{};
    std::array<QLabel *, ParameterCount> lbWPParamWarning{};
    components::TGridBox *cbWPBasisModel = nullptr;
    QLineEdit *edWPBasisModelText = nullptr;
    QToolButton *sbWPBasisModel = nullptr;
    QTreeWidget *tgWPResults = nullptr;

    // The basis-model choice behind "..." for the current model: the chosen one, none when cancelled.
    std::function<TBaseObject *(TBaseObject *Current)> PickModel;

    // The value handlers: a replay writes the field, a user change refreshes the frequencies.
    void fnWindowsAmountValidChange(QObject *Sender);
    void fnWindowPanesNormalValidChange(QObject *Sender);
    void fnWindowPanesSmallValidChange(QObject *Sender);
    void fnWindowPanesLargeValidChange(QObject *Sender);
    void neWindowsAreaValidChange(QObject *Sender);
    void neWindowsCircumferenceValidChange(QObject *Sender);
    void fnWPParamValidChange(int N, QObject *Sender);
    // Length and width also give area and circumference, both recorded as if typed.
    void neWindowsLengthValidChange(QObject *Sender);
    void neWindowsWidthValidChange(QObject *Sender);
    void cbWPBasisModelChange(QObject *Sender);
    void cbWPBasisModelEnter();
    void cbWPBasisModelExit();
    // F2 or Space clicks "..." when it is enabled: true when the key was taken.
    bool cbWPBasisModelKeyDown(int Key);
    void sbWPBasisModelClick();

    // The preview's window frequencies of period 1, one row per frequency and a "Total" row.
    void FillWorkTypeFrequencyGrid();
    // The model's window parameter values into W1 … W8 under the runtime switches, unrecorded.
    void ApplyWPModelValues(TBaseObject *Model);
    // The texts of W1 … W8 from the window model, the level model's first, with the warning marks.
    void RefreshWPParameterTexts(TBaseObject *WindowModel, TBaseObject *LevelModel);
    // Shows the level's window data (none: empty) without recording anything.
    void Fill(TLevel *Level);
    // The level the shown data are of; nullptr once it is freed.
    TBaseObject *FilledFor() const { return m_filledFor->Object(); }
    // The window data into the preview: only while they are the focused level's or a new level's.
    void FeedPreview(calc::TCalcRoom &Preview) const;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    using THandler = void (TWindowCleaningPage::*)(QObject *);
    // The protocol of one value: Property of the level's window information gets Value() on a replay.
    void valueChanged(QObject *Sender, const char *Property, const std::function<double()> &Value, THandler Handler);
    void sizeChanged();
    TBaseObject *chosenModel() const;

    components::TGridBox &m_levelModel;
    // The level whose data the page shows: forgotten when that level is freed, so that a level
    // made later at the same address is not taken for it.
    TOwned<props::TObjectHold> m_filledFor{new props::TObjectHold};
};

} // namespace kv
