#pragma once
// The mask dialog of the cost-sheet editor: composes a cell mask (type letter, a blank, the format
// FormatFloat or FormatDateTime reads) from a type, a ready-made format or a typed one, and for
// numbers a currency in front and the count of decimals.

#include "app/shell/bases/FormBase.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace kv::sheets {

class TFormMask : public TDialogMainBase {
    Q_OBJECT
public:
    enum TMaskType { mtText, mtNumber, mtDate, mtTime };
    explicit TFormMask(QWidget *Owner = nullptr);

    // Shows Mask: the format from its third character, the type by its first letter (an empty mask
    // keeps the type).
    void SetMask(const QString &Mask);
    // "S", "N", "D" or "T" by the type, a blank, the format.
    QString GetMask() const;

    // The format without the currency in front of it (the first listed currency it contains).
    static QString WithoutCurrency(const QString &Format);
    // Format without its currency, with exactly Count placeholders after the point.
    static QString WithDecimals(const QString &Format, int Count);

    QComboBox *cbType, *cbValuta;
    QLineEdit *edtMask;
    QTreeWidget *lbFormats;
    QSpinBox *udComma;
    QPushButton *btnOK, *btnCancel;

private:
    void typeChanged();
    void valutaChanged();
    void commaChanged();
    void maskEdited();
    void formatChosen();
    // Runs Work without the controls' own change events writing back.
    template <typename F> void quietly(F Work);
    bool m_updating = false;
};

} // namespace kv::sheets
