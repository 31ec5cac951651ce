#pragma once
// The in-cell editors of the grid and the interface through which the grid's editor host talks
// to them: give me the control that really takes the focus, load from the cell, store into the
// cell, take the cell's layout. Each editor class is registered for the value classes it edits;
// a cell's Editor is the index into that list, so the registration order is part of the sheets.

#include "app/components/grid/XLCells.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWidget>

namespace kv {

class IXLCellEditor {
public:
    // The editor control itself (the host places, shows and frees it).
    virtual QWidget *Control() = 0;
    virtual const TXLEditorClass &EditorClass() const = 0;
    // The control that really takes the focus and whose keys the host hooks.
    virtual QWidget *EditInit() { return Control(); }
    // Shows the cell's value.
    virtual void EditLoad(TXLCell &cell) = 0;
    // Writes the edited value into the cell; raises what the cell or the editor raises.
    virtual void EditStore(TXLCell &cell) = 0;
    // Aligns and indents the text like the cell.
    virtual void EditStyle(const TXLLayout &layout) = 0;
    // Typing starts on the cell: the text goes, so that the typed character replaces it.
    virtual void EditClear();

protected:
    ~IXLCellEditor() = default;
};

// An editor class as the registry lists it, with the way to make its control.
struct TXLEditorControlClass : TXLEditorClass {
    IXLCellEditor *(*Create)(QWidget *parent);
};

// The control class behind a registered editor class; nullptr for one these widgets do not supply.
const TXLEditorControlClass *FindEditorControlClass(const TXLEditorClass *editorClass);
// A new editor control, child of parent; nullptr for an editor class these widgets do not supply.
IXLCellEditor *CreateCellEditor(const TXLEditorClass *editorClass, QWidget *parent);
// Registers the editors per value class (done when the library loads; repeating changes nothing).
void RegisterCellEditors(TXLManager &manager);

// Margins of a text by alignment: the left one is Indent unless right-aligned; the right one is
// the extra width, plus Indent unless left-aligned.
QMargins EditorTextMargins(THorzAlign align, int indent, int extra);
// Height to show text word-wrapped in width (less the indents), in font, at most maxHeight.
int EditorAutoHeight(const QFont &font, const QString &text, int width, THorzAlign align, int indent,
                     int maxHeight);

// Text with the cell's format as edit mask.
class TXLMaskEdit : public QLineEdit, public IXLCellEditor {
    Q_OBJECT
public:
    static const TXLEditorControlClass &Class();
    explicit TXLMaskEdit(QWidget *parent = nullptr);

    QWidget *Control() override { return this; }
    const TXLEditorClass &EditorClass() const override { return Class(); }
    void EditLoad(TXLCell &cell) override;
    void EditStore(TXLCell &cell) override;
    void EditStyle(const TXLLayout &layout) override;

    int Indent() const { return m_indent; }
    void SetIndent(int value);
    THorzAlign TextAlignment() const { return m_alignment; }
    void SetTextAlignment(THorzAlign value);
    QString EditMask() const { return m_mask; }
    // The text laid out by the mask; an empty mask edits freely.
    void SetEditMask(const QString &mask);
    // The text as the cell keeps it: blank places become spaces, and the literals stay only when
    // the mask saves them.
    QString MaskedValue() const;
    // Pastes text at the caret; with a mask it is typed into the places one character after the
    // other, so that the layout stays.
    void PasteText(const QString &text);

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    // Width kept free at the right edge (the spinner of the number edit).
    virtual int ExtraWidth() const { return 0; }
    void ApplyMargins();
    void AdjustHeight();
    void PostDeselect();

private:
    bool TypeMasked(QKeyEvent *e);
    // Types text over the selection or at the caret; false when no character found a place.
    bool TypeIntoMask(const QString &text);
    // Blanks the selected places (Cut and Delete of a masked text).
    void BlankSelection();
    int m_indent = 0;
    THorzAlign m_alignment = THorzAlign::haLeft;
    QString m_mask;
};

// Numbers, with an optional spinner.
class TXLNumEdit : public TXLMaskEdit {
    Q_OBJECT
public:
    static const TXLEditorControlClass &Class();
    explicit TXLNumEdit(QWidget *parent = nullptr);

    const TXLEditorClass &EditorClass() const override { return Class(); }
    void EditLoad(TXLCell &cell) override;
    void EditStore(TXLCell &cell) override;

    // Commits the text; raises EXLGridError "Value out of range!" outside an active range and
    // EConvertError for a text that is still no number.
    double Value();
    void SetValue(double value);
    QString Format() const { return m_format; }
    void SetFormat(const QString &value);
    double MinValue() const { return m_min; }
    double MaxValue() const { return m_max; }
    void SetMinValue(double value) { m_min = value; }
    void SetMaxValue(double value) { m_max = value; }
    bool Spinner() const { return m_spinner != nullptr; }
    void SetSpinner(bool value);
    double Increment() const { return m_increment; }
    void SetIncrement(double value) { m_increment = value; }
    bool WholeNumbers() const { return m_whole; }
    QScrollBar *SpinnerBar() const { return m_spinner; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    int ExtraWidth() const override;

private:
    bool RangeActive() const { return m_min < m_max; }
    bool AcceptsKey(QChar c) const;
    void Step(double delta);
    void PlaceSpinner();
    double m_value = 0;
    double m_min = 0, m_max = 0;
    QString m_format;
    bool m_whole = true;
    double m_increment = 1;
    QScrollBar *m_spinner = nullptr;
    bool m_busy = false;
};

// Multi-line text.
class TXLMemo : public QPlainTextEdit, public IXLCellEditor {
    Q_OBJECT
public:
    static const TXLEditorControlClass &Class();
    explicit TXLMemo(QWidget *parent = nullptr);

    QWidget *Control() override { return this; }
    const TXLEditorClass &EditorClass() const override { return Class(); }
    void EditLoad(TXLCell &cell) override;
    void EditStore(TXLCell &cell) override;
    void EditStyle(const TXLLayout &layout) override;

    int Indent() const { return m_indent; }
    void SetIndent(int value);
    THorzAlign TextAlignment() const { return m_alignment; }
    void SetTextAlignment(THorzAlign value);

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void ApplyMargins();
    void AdjustHeight();
    int m_indent = 0;
    THorzAlign m_alignment = THorzAlign::haLeft;
};

// The inner combo box of the pick edit.
class TPickList : public QComboBox {
    Q_OBJECT
public:
    explicit TPickList(QWidget *parent = nullptr);
    void showPopup() override;

signals:
    void DropDown();
};

// Text with a drop-down list of suggestions, its button clipped off, so that it looks like a
// plain edit whose list opens from the keyboard.
class TXLPickEdit : public QWidget, public IXLCellEditor {
    Q_OBJECT
public:
    static const TXLEditorControlClass &Class();
    explicit TXLPickEdit(QWidget *parent = nullptr);

    QWidget *Control() override { return this; }
    const TXLEditorClass &EditorClass() const override { return Class(); }
    QWidget *EditInit() override { return m_list; }
    void EditLoad(TXLCell &cell) override;
    void EditStore(TXLCell &cell) override;
    void EditStyle(const TXLLayout &layout) override;

    TPickList *PickList() const { return m_list; }
    QStringList Items() const;
    void SetItems(const QStringList &items);
    // The selected index, or with no selection the item equal to the text (−1 when none).
    int ItemIndex() const;
    void SetItemIndex(int value);
    QString Text() const { return m_list->currentText(); }
    void SetText(const QString &value);
    int MaxLength() const;
    void SetMaxLength(int value);
    bool Sorted() const { return m_sorted; }
    void SetSorted(bool value);

signals:
    void Change();
    void DropDown();

protected:
    explicit TXLPickEdit(bool editable, QWidget *parent);
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    // Takes the height of "Aj" in the control's width.
    void AdjustHeight();
    void PlaceList();

private:
    void Complete();
    TPickList *m_list;
    bool m_sorted = false;
};

class TFixedHeightItems;

// A choice from a fixed list, drawn by its own item delegate with every item as high as the
// control.
class TXLComboBox : public TXLPickEdit {
    Q_OBJECT
public:
    static const TXLEditorControlClass &Class();
    explicit TXLComboBox(QWidget *parent = nullptr);

    const TXLEditorClass &EditorClass() const override { return Class(); }
    void EditLoad(TXLCell &cell) override;
    void EditStore(TXLCell &cell) override;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    TFixedHeightItems *m_items;
};

// Hosts a date-time edit in up-down mode, 3 pixels larger than itself on every side.
class TXLDateTimePicker : public QWidget, public IXLCellEditor {
    Q_OBJECT
public:
    explicit TXLDateTimePicker(QWidget *parent = nullptr);

    QWidget *Control() override { return this; }
    QWidget *EditInit() override { return m_picker; }
    void EditStore(TXLCell &cell) override;
    void EditStyle(const TXLLayout &) override {}
    QDateTimeEdit *Picker() const { return m_picker; }

protected:
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    // Shows value (days since 30 December 1899) in the picker's mode.
    void LoadDateTime(double value);
    void AdjustHeight();
    QDateTimeEdit *m_picker;
};

class TXLDateEdit : public TXLDateTimePicker {
    Q_OBJECT
public:
    static const TXLEditorControlClass &Class();
    explicit TXLDateEdit(QWidget *parent = nullptr);
    const TXLEditorClass &EditorClass() const override { return Class(); }
    void EditLoad(TXLCell &cell) override;
};

class TXLTimeEdit : public TXLDateTimePicker {
    Q_OBJECT
public:
    static const TXLEditorControlClass &Class();
    explicit TXLTimeEdit(QWidget *parent = nullptr);
    const TXLEditorClass &EditorClass() const override { return Class(); }
    void EditLoad(TXLCell &cell) override;
};

} // namespace kv
