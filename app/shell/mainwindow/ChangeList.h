#pragma once
// The property controls the user edited since the last save or cancel, each once, in the order of
// its first edit. Confirming replays each control's apply operation once per level, with the list
// as the sender: the control's handler sees that sender and writes its value into GetLevel instead
// of recording itself again. A control that is destroyed drops out of the list.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace kv {

class TCustomer;
class TLevel;

class TChangeList : public QObject {
    Q_OBJECT
public:
    // The control's change handler, run with the change list as sender.
    using TApply = std::function<void(QObject *Sender)>;
    // The recalculation and the mark of the customer that the list calls; set by the main window.
    struct TRecalculation {
        // True when the active user's temporary behaviours and the policy allow automatic calculation.
        std::function<bool()> AutomaticAllowed;
        // Recalculates the level and stores its sums (mode 1 adjusts the totals, 0 rebuilds them).
        std::function<void(TLevel &Level, int Mode)> RecalculateLevel;
        std::function<void(TCustomer &Customer)> MarkCustomerNeedsRecalc;
    };

    explicit TChangeList(QObject *Parent = nullptr);

    // Appends the control when it is not yet in the list; nothing while a replay runs.
    void RecordControl(QWidget *Control, TApply Apply);
    // Takes the control out (the edit no longer needs saving).
    void ForgetControl(QWidget *Control);
    void Clear();
    int Count() const { return int(m_items.size()); }
    QWidget *GetControl(int Index) const { return m_items.at(Index).Control; }
    TLevel *GetLevel() const { return m_level; }
    QWidget *CurrentControl() const { return m_control; }
    bool GetRecalcNeeded() const { return m_recalcNeeded; }
    void SetRecalcNeeded(bool Value) { m_recalcNeeded = Value; }
    void SetRecalculation(TRecalculation Recalculation) { m_recalculation = std::move(Recalculation); }

    // Replays every recorded edit onto Level, then Recalculate(Level, false, 1).
    void ApplyToLevel(TLevel &Level);
    // Recalculates the level when forced or needed and allowed; otherwise, when needed, marks its customer.
    void Recalculate(TLevel &Level, bool Force, int Mode);

private:
    struct TItem {
        QPointer<QWidget> Control;
        TApply Apply;
    };
    QList<TItem> m_items;
    TLevel *m_level = nullptr;
    QWidget *m_control = nullptr;
    bool m_recalcNeeded = false;
    TRecalculation m_recalculation;
};

} // namespace kv
