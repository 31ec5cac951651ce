#pragma once
// The modal dialog in which the inspector enters the answer to one additional requirement of a
// sampled room: a value of the kind the question asks for, a sample lot number and whether the
// result of a taken sample is still awaited. It only shows and collects values; the caller writes
// them into the answer after OK.
//
// Ownership: the caller creates and frees the dialog; the answer or question it is given stays
// the caller's (the dialog only reads it).

#include "app/shell/bases/FormBase.h"
#include "domain/vocabulary/InspectionEnums.h"

#include <QList>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kv {
class TAdditionalRequirement;
class TAdditionalRequirementInspection;
class TFnpNumericEdit;
} // namespace kv

namespace kv::quality {

// A list of check boxes (or radio buttons) laid out in columns, filled column by column.
class TColumnChoices : public QWidget {
    Q_OBJECT
public:
    // Radio: the items are exclusive radio buttons, else check boxes.
    TColumnChoices(bool Radio, QWidget *Parent);
    // Replaces the items by Texts, none ticked.
    void SetItems(const QStringList &Texts);
    int Count() const { return int(m_items.size()); }
    int Columns() const { return m_columns; }
    // At least 1; lays the items out again.
    void SetColumns(int Value);
    bool Checked(int Index) const;
    void SetChecked(int Index, bool Value);
    // The first ticked item; -1 when none.
    int ItemIndex() const;
    QAbstractButton *Item(int Index) const { return m_items.value(Index); }

protected:
    void resizeEvent(QResizeEvent *Event) override;

private:
    void arrange();
    bool m_radio;
    int m_columns = 1;
    QList<QAbstractButton *> m_items;
};

class TFrEnterAdditionalRequirementResult : public TDialogMainBase {
    Q_OBJECT
public:
    // Is-answer false, no answer, no question, not compact; Owner owns the dialog when given.
    explicit TFrEnterAdditionalRequirementResult(QWidget *Owner = nullptr);

    // Loads the dialog from Answer unless it is the answer already held.
    void SetRequirementInspection(TAdditionalRequirementInspection *Answer);
    // Loads the dialog from Question's defaults unless it is the question already held.
    void SetRequirement(TAdditionalRequirement *Question);
    TAdditionalRequirementInspection *RequirementInspection() const { return m_answer; }
    bool IsRequirementInspection() const { return m_isAnswer; }
    // The value entered, by question type (0 for yes/no).
    double ResultValue() const;
    // Hides (or shows again) the objective-sample area and resizes the dialog.
    void SetHideObjectiveSample(bool Hide);
    TAddReqQuestionType QuestionType() const { return m_type; }
    // Shows the controls of Type and arranges the dialog for it.
    void SetQuestionType(TAddReqQuestionType Type);

    // Handlers, public so that the dialog can be driven as the inspector would.
    void edMinMaxEnter();
    // Turns Key into the character the edit accepts.
    QChar edMinMaxKeyPress(QChar Key) const;
    void fnPercentageExit();
    void btnAutoGenerateLotNoClick();
    void edSampleLotNoKeyPress();

    QLabel *paHeaderBase, *lbEnterResult;
    QLineEdit *edMinMax;
    QLabel *lbMinMax;
    TFnpNumericEdit *fnPercentage;
    QLabel *lbPercentage;
    QLabel *lbCheckpoints;
    TColumnChoices *clbCheckpoints;
    QGroupBox *rgRejectionPoint;
    TColumnChoices *rgItems;
    QWidget *paObjectiveSample;
    QLabel *lbSampleLotNo;
    QLineEdit *edSampleLotNo;
    QPushButton *btnAutoGenerateLotNo;
    QLabel *lbAwait;
    QCheckBox *cbAwaitResult;
    QLabel *lbExpectedResult;
    QDateEdit *dtpExpectedResult;
    QLabel *lbComment;
    QPlainTextEdit *meComment;
    QPushButton *btnOK, *btnCancel, *btnHelp;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // Columns of a list of Count items: check list (CheckList) or radio group.
    static int columnsFor(int Count, bool CheckList);
    void load(const QString &Text, TAddReqQuestionType Type, const QString &Checkpoints, double MinValue,
              double MaxValue, int Decimals, std::optional<double> Value, bool SetXtoY);
    void arrange();
    QChar clamp(QChar Key) const;

    TAddReqQuestionType m_type = TAddReqQuestionType::arqYesNo;
    TAdditionalRequirementInspection *m_answer = nullptr;
    TAdditionalRequirement *m_question = nullptr;
    bool m_isAnswer = false;
    bool m_compact = false;
    unsigned char m_lowChar = 0, m_highChar = 255;
    double m_lowValue = 0, m_highValue = 0;
};

} // namespace kv::quality
