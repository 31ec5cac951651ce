#pragma once
// The criterion frames of the search window: one small editor per criterion family, placed in the
// window's list area. A frame shows its criterion's values (the criterion reads them back live, see
// Search.h) and reports presses of the left mouse button to the window, which selects criteria.
//
// OWNERSHIP: the criterion owns its frame (through ISearchFrame); the list area only shows it, and
// takes it out again before the criterion goes.

#include "app/search/Search.h"

#include <QFrame>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace kv::search {

class TFrameSearch : public QFrame, public ISearchFrame {
    Q_OBJECT
public:
    explicit TFrameSearch(TSearch &Search, QWidget *Parent = nullptr);

    // The selected look (highlight, white label) and the focus of the family's main control.
    virtual void ShowSelected();
    // The normal look.
    virtual void ShowUnselected();
    TSearch *Search() const { return m_search; }
    void SetSearch(TSearch *Search) { m_search = Search; }
    // The plus mark's vertical bars: the criterion's Added.
    bool GetPlusVisible() const;
    void SetPlusVisible(bool Visible);
    bool IsShownSelected() const { return m_shownSelected; }

    QVariant FrameValue(const QString &Property) const override;
    void SetFrameValue(const QString &Property, const QVariant &Value) override;

    // A press of the left button on the frame or one of its controls, with the keys held.
    std::function<void(TFrameSearch &, Qt::KeyboardModifiers)> OnPress;

    QFrame *paSearch = nullptr;
    QLabel *lbName = nullptr;
    QFrame *paAdder = nullptr;
    QFrame *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr;

protected:
    // True when a control of the frame has the focus: a selection by a click keeps it there.
    bool focusInside() const;
    // Paints the look without moving the focus.
    virtual void paintLook(bool Selected);
    // Adds a control below the name; its presses count as presses on the frame.
    void addControl(QWidget *Control);
    void addRow(QLayout *Row);
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;

private:
    TSearch *m_search;
    QVBoxLayout *m_body;
    bool m_shownSelected = false;
};

// From and To, and "Outside (not between)". To follows From until the user changes To.
class TFrameIntervalSearch : public TFrameSearch {
    Q_OBJECT
public:
    explicit TFrameIntervalSearch(TSearch &Search, QWidget *Parent = nullptr);
    void ShowSelected() override;
    bool GetBetween() const;
    void SetBetween(bool Between);
    QVariant FrameValue(const QString &Property) const override;
    void SetFrameValue(const QString &Property, const QVariant &Value) override;

    QLineEdit *edtFrom = nullptr, *edtTo = nullptr;
    QCheckBox *cbOutside = nullptr;

protected:
    void paintLook(bool Selected) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void fromChanged(const QString &Text);
    QString m_previousFromText;
};

// "ON" / "OFF" with the criterion's own captions.
class TFrameBooleanSearch : public TFrameSearch {
    Q_OBJECT
public:
    explicit TFrameBooleanSearch(TSearchBoolean &Search, QWidget *Parent = nullptr);
    void ShowSelected() override;
    QVariant FrameValue(const QString &Property) const override;
    void SetFrameValue(const QString &Property, const QVariant &Value) override;

    QRadioButton *rbON = nullptr, *rbOFF = nullptr;
};

// The chosen user IDs separated by ";" (typed or picked with "...").
class TFrameObjectSearch : public TFrameSearch {
    Q_OBJECT
public:
    explicit TFrameObjectSearch(TSearchObject &Search, QWidget *Parent = nullptr);
    void ShowSelected() override;
    QVariant FrameValue(const QString &Property) const override;
    void SetFrameValue(const QString &Property, const QVariant &Value) override;
    // Appends the chosen entries of a pick list: each one's object's UserID, else its text.
    void AddSelection(const class QListWidget &List);

    // The "..." button's pick list, run by the window.
    std::function<void(TFrameObjectSearch &)> OnBrowse;

    QLineEdit *edtSelected = nullptr;
    QPushButton *btnBrows = nullptr;
};

// An object frame that also keeps the method criterion's period type.
class TFrameMethodSearch : public TFrameObjectSearch {
    Q_OBJECT
public:
    explicit TFrameMethodSearch(TSearchMethod &Search, QWidget *Parent = nullptr);
    void SetPeriodType(TPeriodType Value) { m_periodType = Value; }
    TPeriodType PeriodType() const { return m_periodType; }
    QVariant FrameValue(const QString &Property) const override;
    void SetFrameValue(const QString &Property, const QVariant &Value) override;

private:
    TPeriodType m_periodType = TPeriodType::ptPeriod1;
};

class TFrameWorkStateSearch : public TFrameSearch {
    Q_OBJECT
public:
    explicit TFrameWorkStateSearch(TSearch &Search, QWidget *Parent = nullptr);
    // wsNone when no item is chosen.
    TWorkState GetWorkstate() const;
    // A work state without an item shows none chosen.
    void SetWorkstate(TWorkState Value);
    QVariant FrameValue(const QString &Property) const override;
    void SetFrameValue(const QString &Property, const QVariant &Value) override;

    QComboBox *cbeWorkstate = nullptr;
};

class TFrameLevelTypeSearch : public TFrameSearch {
    Q_OBJECT
public:
    explicit TFrameLevelTypeSearch(TSearch &Search, QWidget *Parent = nullptr);
    TLevelTypeSet GetLevelTypes() const;
    void SetLevelTypes(TLevelTypeSet Value);
    QVariant FrameValue(const QString &Property) const override;
    void SetFrameValue(const QString &Property, const QVariant &Value) override;

    QListWidget *cblSelections = nullptr;
};

// The family's frame for the criterion; the caller owns it.
std::unique_ptr<TFrameSearch> CreateSearchFrame(TSearch &Search);

} // namespace kv::search
