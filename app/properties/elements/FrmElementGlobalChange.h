#pragma once
// "Global change": the window in which the shared values of one object method (times, cost, work
// type, comment) and its frequency for one profile are changed; its values and their write-back
// are the TElementGlobalChangeModel's. OK is refused with a message while the frequency text
// names no frequency.

#include "app/properties/elements/GlobalChangeModel.h"
#include "app/shell/bases/FormBase.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QDoubleSpinBox;
class QTimer;

namespace kv::components {
class TZVRComboBox;
class TZVRNumEdit;
} // namespace kv::components

namespace kv::elements {

class TElementGlobalChangeForm : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TElementGlobalChangeForm(QWidget *Owner = nullptr);

    TElementGlobalChangeModel &Data() { return m_data; }
    void ShowMethod(TObjectMethod *Method, TObjectFreq *Frequency, const TPeriodProfile *Profile);
    // Writes the window back; false when the frequency text names no frequency.
    bool StoreMethod(TObjectMethod *Method, TObjectFreq *Frequency);
    void FreqKeyUp();
    void Timer1Timer();
    void bitbtnOKClick();

    QLineEdit *ObjID, *ObjName, *MetID, *MetName, *Freq;
    std::array<components::TZVRNumEdit *, 5> Times{};
    QDoubleSpinBox *Cost;
    components::TZVRComboBox *cbWorkType;
    QPlainTextEdit *Comment;
    QComboBox *cboxPeriodDefinition;
    QLabel *Label2, *Image1, *Image2;
    QTimer *Timer1;
    QPushButton *bitbtnOK, *bitbtnCancel;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void showData();
    void takeData();
    TElementGlobalChangeModel m_data;
    TObjectFreq *m_frequency = nullptr; // the shown one, not owned
};

} // namespace kv::elements
