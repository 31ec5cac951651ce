#pragma once
// One risk point of a hygiene profile as a row: its ID and name, the highest count allowed for
// each of the profile's five impurities (0-99; a column switched off at this point is -1), the
// switches of the columns, and delete / re-add. The hygiene-profile editor stacks the rows; the
// quality-control windows use the same row. The header variant draws the impurity names rotated
// above the value columns.

#include <QFrame>
#include <QImage>

#include <array>
#include <functional>

class QLabel;
class QSpinBox;
class QTimer;
class QToolButton;

namespace kv {

class TBaseObject;
class TNIRProfileRel;

class TFrameNIRProfileRiscPoint : public QFrame {
    Q_OBJECT
public:
    static constexpr int Columns = 5;
    static constexpr int RowHeight = 41;
    // The panel colours of a deleted row and of a row added to a stored profile (in edit mode).
    static inline const QColor DeletedColour{255, 223, 228}, AddedColour{174, 198, 189};

    explicit TFrameNIRProfileRiscPoint(QWidget *Parent = nullptr);

    // Shows the point's ID and name ("??" and "???" when empty).
    void SetRiskPoint(TBaseObject *RiskPoint);
    TBaseObject *GetRiskPoint() const { return m_riskPoint; }
    // Keeps the relation and shows its point and five maxima.
    void SetRelation(TNIRProfileRel *Relation);
    TNIRProfileRel *GetRelation() const { return m_relation; }
    // Column 1-5: -1 switches the column off, another value goes into the box.
    void SetMax(int Column, int Value);
    // -1 while the column is off, else the box's value.
    int GetMax(int Column) const;
    void SetColumnUsed(int Column, bool Used);
    bool GetColumnUsed(int Column) const { return m_used[std::size_t(Column - 1)]; }
    bool GetColumnOff(int Column) const { return m_off[std::size_t(Column - 1)]; }
    void SetEditMode(bool Value);
    bool GetEditMode() const { return m_editMode; }
    bool IsChanged() const { return m_changed; }
    bool IsAdded() const { return m_added; }
    bool IsDeleted() const { return m_deleted; }
    void SetAdded(bool Value);
    void SetProfileIsNew(bool Value);
    // The ID label's text.
    QString RiskPointID() const;
    QColor PanelColour() const;

    // What the buttons do: switch a column off or on again, delete, re-add.
    void ToggleColumn(int Column);
    void DeletePressed();
    void ReAddPressed();

    QLabel *lbID, *lbName;
    std::array<QSpinBox *, Columns> edMax{};
    std::array<QToolButton *, Columns> btOff{}, btOn{};
    QToolButton *btDelete, *btReAdd;
    QTimer *tmFree;

protected:
    void resizeEvent(QResizeEvent *Event) override;
    // Recomputes which boxes, switches and the row itself show, and the colour.
    void updateState();

private:
    TBaseObject *m_riskPoint = nullptr;
    TNIRProfileRel *m_relation = nullptr;
    bool m_editMode = false, m_changed = false, m_added = false, m_deleted = false, m_profileIsNew = false;
    bool m_hiddenAsDeleted = false;
    std::array<bool, Columns> m_used{}, m_off{};
};

// The column header above the rows: the five impurity names rotated by 65 degrees.
class TFrameNIRProfileRiscPointHeader : public TFrameNIRProfileRiscPoint {
    Q_OBJECT
public:
    static constexpr int HeaderHeight = 107;
    explicit TFrameNIRProfileRiscPointHeader(QWidget *Parent = nullptr);
    void SetImpurityNames(const std::array<QString, Columns> &Names);
    const std::array<QString, Columns> &ImpurityNames() const { return m_names; }
    const QImage &Image() const { return m_image; }

private:
    QLabel *m_picture;
    QImage m_image;
    std::array<QString, Columns> m_names;
};

} // namespace kv
