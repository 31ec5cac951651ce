#pragma once
// The basis model of a level with what choosing one fills in, the twenty calculation parameters
// with the model's names for them, and the floor type with its twenty-four floor-method boxes.
// The basis-model and floor boxes are shared between pages; the parameters lie on the "Parameters"
// page, the method boxes on the floor page. Every change is previewed.

#include "app/properties/PagePresenter.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kv {

namespace calc {
class TCalcRoom;
}
class TAreaPage;
class TBasisModel;
class TFloorObject;
class TFloorRelation;
class TFnpNumericEdit;
class TKeyInfoPage;
class TQualityPage;
class TServiceLevelPage;
namespace components {
class TGridBox;
}

class TBasisModelPage : public TPagePresenter {
public:
    struct TShared {
        components::TGridBox *cbBasisModel, *cbFloor;
        QLineEdit *edBasisModelText, *edFloorTypeTxt;
    };
    // The other pages whose controls a chosen model fills.
    struct TPages {
        TKeyInfoPage &KeyInfo;
        TAreaPage &Areas;
        TQualityPage &Quality;
        TServiceLevelPage &ServiceLevel;
    };
    // Makes the parameters on ParameterPanel and the method boxes on FloorPanel.
    TBasisModelPage(IPageHost &Host, QWidget &ParameterPanel, QWidget &FloorPanel, const TShared &Shared, const TPages &Pages);

    static constexpr int ParameterCount = 20;
    static constexpr int MethodCount = 24;

    components::TGridBox *cbBasisModel, *cbFloor;
    QLineEdit *edBasisModelText, *edFloorTypeTxt;
    std::array<TFnpNumericEdit *, ParameterCount> fnParam{};
    std::array<QLineEdit *, ParameterCount> eParamTxt{};
    std::array<QLabel *, ParameterCount> lbParamMultiCount{};
    // In slot order: normal 1 and 2, thorough 1 and 2, trim 1 and 2 of periods 1, 2, 3, then
    // periodic 1, periodic 2 and spring with two methods each; each box's "Tag" is its slot.
    std::array<components::TGridBox *, MethodCount> cbMethod{};
    std::array<QLabel *, 3> pnPeriodHeader{};

    // Set when the user picks a basis model; read by the preview.
    bool BasisModelChosen = false;

    void cbBasisModelEnter();
    void cbBasisModelChange(QObject *Sender);
    void ShowBasisModelDefaults(TBasisModel *Model);
    void ShowBasisModelParameterTexts(TBasisModel *Model);
    // The UserID of the model's method in Slot; empty without a floor line or method.
    static QString GetModelFloorMethodID(TBasisModel *Model, TModelFloorType Slot);
    // Parameter 1 … 20.
    void fnParamValidChange(int N, QObject *Sender);

    void cbFloorEnter();
    void cbFloorChange(QObject *Sender);
    void cbMethodEnter(components::TGridBox &Box);
    void cbMethodChange(QObject *Sender);
    void ShowFloorRelationMethods(TFloorRelation *Relation);
    void ShowFloorObjectMethods(TFloorObject *Floor);
    void ApplyFloorDefaults(TFloorObject *Floor);
    void SetMethodBox(TBaseObject *Method, components::TGridBox &Box);
    void EnterMethodBoxes();
    void ClearMethodBoxes();
    // The six boxes and the header of period 1 … 3: enabled exactly with a customer selected.
    void EnableFloorMethods(int Period);

    // Shows the level's model, parameters, floor and methods (none: empty) without recording anything.
    void Fill(TLevel *Level);
    // Several levels selected: the parameters and methods keep what they showed, which need not be
    // the current level's, so the preview takes them only once they are changed.
    void FillMulti();
    // The preview's floor methods and parameters: what the boxes and edits show where it stands for
    // the current level (or was changed since), else the level's own.
    void FeedFloorMethods(calc::TCalcRoom &Preview, TLevel *Current) const;
    void FeedParameters(calc::TCalcRoom &Preview, TLevel *Current) const;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    TModelFloorType slotOf(const QObject *Box) const;
    // The model's names of the parameters; the empty model's placeholder text; none without one.
    void showParameterNames(TBasisModel *Model);

    TPages m_pages;
    // Whether a method box or parameter edit shows what the preview is to take.
    std::array<bool, MethodCount> m_methodShown{};
    std::array<bool, ParameterCount> m_paramShown{};
};

} // namespace kv
