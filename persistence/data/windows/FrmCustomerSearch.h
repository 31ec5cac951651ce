#pragma once
// The "Customer Search" box: a user index and a name to look for, whole word and match case; its
// Find Next hands the criteria to the caller's event. One box, kept and reused.

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kv {

// Locate options of a search: letters compare without case; a criterion may lie inside the value.
struct TLocateOptions {
    bool CaseInsensitive = false;
    bool PartialKey = false;
};

using TFindEvent = std::function<void(QObject *sender, const QString &userIndex, TLocateOptions options, const QString &name)>;

class TFormCustomerSearch : public QDialog {
    Q_OBJECT
public:
    // Shows the box (made on first use) with onFind as its event, centred on owner.
    static TFormCustomerSearch *Execute(TFindEvent onFind, QWidget *owner);
    // Frees the kept box.
    static void Release();

    void FindNextClick();

    QLineEdit *edUserID = nullptr;
    QLineEdit *edName = nullptr;
    QCheckBox *cbWholeWord = nullptr;
    QCheckBox *cbMatchCase = nullptr;
    QPushButton *btnFindNext = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    TFormCustomerSearch();
    TFindEvent m_onFind;
};

} // namespace kv
