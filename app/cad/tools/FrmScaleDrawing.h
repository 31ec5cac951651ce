#pragma once
// The rescale dialog of the marked drawing parts: one linear factor, derived from an old and a new
// drawing scale, from a new area of the marked parts, from a new area of the rooms selected in the
// tree or from a percentage. Editing one row recomputes the others and checks that row's radio
// button; OK is open only while the factor is above 0, since 0 would collapse the marked parts.

#include "app/cad/tools/ScaleDrawing.h"
#include "app/shell/bases/FormBase.h"

#include <QFrame>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kv {

class TFnpNumericEdit;
namespace components {
class TZVRNumEdit;
}

class TFrameScaleDrawing : public QFrame {
    Q_OBJECT
public:
    explicit TFrameScaleDrawing(QWidget *Parent = nullptr);
    ~TFrameScaleDrawing() override;

    // Net area of the marked parts, square metres: shown as current and new area; factor 1.
    void SetMarkedArea(double Area);
    // Summed net area of the rooms the computation refers to, square metres; factor 1.
    void SetRoomArea(double Area);
    double GetScaleFactor() const { return m_factor; }
    // After every recomputation (the dialog opens and closes its OK button).
    std::function<void()> OnFactorChanged;

    QRadioButton *rbScale = nullptr, *rbArea = nullptr, *rbRoomArea = nullptr, *rbProcentage = nullptr;
    TFnpNumericEdit *neCurrentDrawingScale = nullptr, *neFutureDrawingScale = nullptr, *neProcentage = nullptr;
    components::TZVRNumEdit *neCurrentArea1 = nullptr, *neFutureArea1 = nullptr, *neCurrentArea2 = nullptr,
                            *neFutureArea2 = nullptr, *neCurrentRoomArea = nullptr, *neFutureRoomArea = nullptr;
    QLabel *lbArea1 = nullptr, *lbArea2 = nullptr, *lbArea3 = nullptr, *lbArea4 = nullptr;
    QToolButton *sbCurrentDrawingScale = nullptr, *sbFutureDrawingScale = nullptr;
    QMenu *PopupMenu1 = nullptr;

private:
    void sbCurrentDrawingScaleClick();
    void sbFutureDrawingScaleClick();
    void N501Click(QAction *Item);
    void neCurrentDrawingScaleValidChange();
    void neFutureArea2ValidChange();
    void neFutureRoomAreaValidChange();
    void neProcentageValidChange();
    // With the guard set: the row's radio button checked, the other rows shown from what Edited
    // computes, the factor stored and announced; nothing while the guard is set.
    void recompute(QRadioButton *Row, const std::function<TScaleDrawingRows(const TScaleDrawingBase &)> &Edited);

    double m_markedArea = 0;
    double m_roomArea = 0;
    double m_factor = 1.0;
    bool m_updating = false;
    // 0: the menu sets the current scale, 1: the new scale.
    int m_popupTag = 0;
};

class TFormScaleDrawing : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormScaleDrawing(QWidget *Owner = nullptr);
    ~TFormScaleDrawing() override;

    TFrameScaleDrawing *FrameScaleDrawing = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
};

} // namespace kv
