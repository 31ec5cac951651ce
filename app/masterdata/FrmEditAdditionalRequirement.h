#pragma once
// The "Additional Requirement" dialog: one question of a basis set's additional requirements with
// its input type (a letter or digit range, a number range, check marks or selection points), the
// accepted answers, the default answer and the effect of a failed answer. The rules it follows are
// the plain functions of AddReqRules.h; the bar of the range is painted here. Check marks and
// selection points take at most 32 items, the marks being kept in 32-bit masks.

#include "app/masterdata/AddReqRules.h"
#include "app/shell/bases/FormEditBase.h"
#include "domain/vocabulary/InspectionEnums.h"

#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QPlainTextEdit;
class QRadioButton;
class QSlider;
class QStackedWidget;

namespace kv {

// A check list or a radio group over item texts, laid out in columns.
class TMarkGroup : public QWidget {
    Q_OBJECT
public:
    TMarkGroup(bool Exclusive, QWidget *Parent = nullptr);
    // New items (the marks are cleared) in Columns columns.
    void SetItems(const QStringList &Items, int Columns);
    int Count() const { return int(m_buttons.size()); }
    int Columns() const { return m_columns; }
    QAbstractButton *Button(int Index) const { return m_buttons.at(std::size_t(Index)); }
    QList<bool> Marks() const;
    void SetMarks(const QList<bool> &Marks);
    // The checked item of a radio group; -1 when none.
    int Index() const;
    void SetIndex(int Index);
    // A mark the user set or cleared.
    std::function<void()> OnUserChange;

private:
    bool m_exclusive;
    int m_columns = 1;
    QGridLayout *m_grid;
    std::vector<QAbstractButton *> m_buttons;
};

// The range bar: the whole range, the acceptance part and the default marker.
class TAddReqBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int BarWidth = 384;
    explicit TAddReqBar(QWidget *Parent = nullptr);
    void SetSpans(addreq::TBarSpan Acceptance, addreq::TBarSpan Marker);
    addreq::TBarSpan Acceptance() const { return m_acceptance; }
    addreq::TBarSpan Marker() const { return m_marker; }
    // Reverted, the accepted part is the range outside the acceptance bar.
    void SetReverted(bool Value);
    QColor AcceptanceColour() const;
    QColor RangeColour() const;

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    addreq::TBarSpan m_acceptance, m_marker;
    bool m_reverted = false;
};

class TFormEditAdditionalRequirement : public TFormEditBase {
    Q_OBJECT
public:
    // The items of the input type, in drop-down order.
    enum TInputItem { itLetters, itPercentage, itCheckmarks, itSelection };

    explicit TFormEditAdditionalRequirement(QWidget *Owner = nullptr);

    void ShowObject() override;
    void StoreObject() override;

    // The handlers of the min-max controls (connected to them; tests call them as the user would).
    void MinCharChanged();
    void MaxCharChanged();
    void NumberMinChanged();
    void NumberMaxLeft();
    void AcceptanceMinLeft();
    void AcceptanceMaxLeft();
    void Redraw();
    // The input type chosen by the user.
    void InputTypeChosen(int Item);
    // The memo's lines became the items of the four mark lists.
    void CheckpointsChanged();

    QComboBox *cbDefinitionType, *cbImpact;
    QStackedWidget *pcPages;
    QWidget *pgMinMax, *pgCheckmarks, *pgSelection, *pnLetters, *pnNumbers;
    QLabel *lbValuesBar;
    QCheckBox *cbSampleTaking, *cbAutoInspect, *cbRevert, *cbNeededForAcceptance;
    QLineEdit *edtMinChar, *edtMaxChar;
    QSlider *tbAccMin, *tbAccMax, *tbDefault, *tbDecimals;
    QLabel *lbAccMinChar, *lbAccMaxChar, *lbDefaultChar;
    QDoubleSpinBox *neMin, *neMax, *neAccMin, *neAccMax, *neDefault;
    QLabel *lbInputMin, *lbInputMax, *lbInputDefault, *lbAccHeader, *lbAccMinCaption, *lbAccMaxCaption, *lbAccMin,
        *lbAccMax;
    TAddReqBar *pbBar;
    QPlainTextEdit *meCheckpoints;
    QLabel *lbCheckpointsNote, *lbRejectionMarks;
    TMarkGroup *clbRejection, *clbDefault, *rgRejectionPoint, *rgDefaultPoint;
    QRadioButton *rbAboveInList, *rbBelowInList;
    QAction *acEnableInputType;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    bool letters() const;
    addreq::TNumberRange numbers() const;
    void setNumbers(const addreq::TNumberRange &R);
    void setDecimals(int Decimals);
    void setLetterLimits();
    void rememberMarks();
    void showPage(int Item);

    bool m_loading = false;
    bool m_typeChosen = false; // the user picked an input type since the requirement was shown
    TAddReqQuestionType m_shownType = TAddReqQuestionType::arqXtoY;
    std::uint32_t m_rejectMask = 0, m_defaultMask = 0;
    int m_rejectPoint = 0, m_defaultPoint = 0;
};

} // namespace kv
