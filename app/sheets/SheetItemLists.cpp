/*
 * Turns one table row per item kind into a list window, its list frame and an edit dialog. The
 * window passes its list to the frame; the frame opens the dialog through RunModal and, once it is
 * accepted, adds or refreshes the item's row. In the dialog, the constructor creates just the
 * controls its kind needs, and ShowObject and StoreObject use those pointers, null or not, to
 * decide what to copy. The formula dialog in turn opens the result-field window as a picker
 * through RunPicker. Marked and hidden rows are kept in the frame, so they survive a reload, and
 * the window's done reads the marks to refuse a choice.
 */
#include "app/sheets/SheetItemLists.h"

#include "app/components/values/CurrencyEdit.h"
#include "app/components/values/GridBox.h"
#include "app/shell/StdFunctions.h"
#include "domain/core/PDInterface.h"
#include "domain/planning/SheetCosts.h"
#include "domain/planning/Sheets.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace kv::sheets {

namespace {

using K = TSheetItemKind;

// The rows must stand in the order of TSheetItemKind, because SheetItemFamily uses the enum value
// as the index: skVariables is 4 and so takes the fifth row. Captions are only tagged for
// translation here; ResourceString looks them up when a window is built.
const std::array<TSheetItemFamily, 5> kFamilies = {{
    {K::skMaterials, "TFormMaterials", KV_TR_NOOP("Materials"), "TFrameMaterials", KV_TR_NOOP("Materials"), "TMaterial",
     "TFormEditMaterial", KV_TR_NOOP("Material")},
    {K::skSalaries, "TFormSalaries", KV_TR_NOOP("Salaries"), "TFrameSalaries", KV_TR_NOOP("Salaries"), "TSalary", "TFormEditSalary",
     KV_TR_NOOP("Salary")},
    {K::skInvestments, "TFormInvestments", KV_TR_NOOP("Investments"), "TFrameInvestments", KV_TR_NOOP("Investments"), "TInvestment",
     "TFormEditInvestment", KV_TR_NOOP("Investment")},
    {K::skResultFields, "TFormResultFields", KV_TR_NOOP("Result fields"), "TFrameResultFields", KV_TR_NOOP("Result fields"), "TResultField",
     "TFormEditResultField", ""},
    {K::skVariables, "TFormVariables", KV_TR_NOOP("Formulas"), "TFrameVariables", KV_TR_NOOP("Formulas"), "TVariable",
     "TFormEditVariable", KV_TR_NOOP("Formula")},
}};

// The component name of a class name: without its leading T.
QString componentName(const char *ClassName) { return QString::fromLatin1(ClassName + 1); }

// Also guards the static_cast to TCost in subItems, so a kind may be listed here only if its
// objects are TCost.
bool isCostFamily(K Kind) { return Kind == K::skMaterials || Kind == K::skSalaries || Kind == K::skInvestments; }

// Climbs the owner chain, starting with the sheet itself, until an object is a master sheet. A
// null sheet, or a chain that ends without a master, gives nullptr.
TMasterCustomSheet *masterOf(TSheet *Sheet)
{
    for (TBaseObject *o = Sheet; o; o = o->OwnerRef())
        if (auto *master = dynamic_cast<TMasterCustomSheet *>(o))
            return master;
    return nullptr;
}

QLabel *caption(QWidget *Parent, const QString &Text, QWidget *Buddy)
{
    auto *label = new QLabel(Text, Parent);
    label->setBuddy(Buddy);
    return label;
}

QToolButton *toolButton(QWidget *Parent, const char *Name, const char *Text, const QString &Hint)
{
    auto *button = new QToolButton(Parent);
    button->setObjectName(QLatin1String(Name));
    button->setText(QLatin1String(Text));
    button->setToolTip(Hint);
    return button;
}

} // namespace

// The index is not checked, so Kind must be one of the five enumerators.
const TSheetItemFamily &SheetItemFamily(TSheetItemKind Kind) { return kFamilies[std::size_t(Kind)]; }

// The comparison is case-sensitive and includes the leading T that componentName drops:
// "TFormSalaries" gives skSalaries, "FormSalaries" gives nothing.
std::optional<TSheetItemKind> SheetItemKindOfForm(const QString &ClassName)
{
    for (const TSheetItemFamily &family : kFamilies)
        if (ClassName == QLatin1String(family.FormName))
            return family.Kind;
    return std::nullopt;
}

// --- The edit dialog -----------------------------------------------------------------------------

TFormEditSheetItem::TFormEditSheetItem(TSheetItemKind Kind, QWidget *Owner)
    : TFormEditBase(componentName(SheetItemFamily(Kind).DialogName), Owner), m_kind(Kind)
{
    const TSheetItemFamily &family = SheetItemFamily(Kind);
    // Result fields have an empty header text; for them the panel keeps what the base class put
    // there.
    if (*family.DialogHeader)
        panelHeader->setText(ResourceString(family.DialogHeader));
    SetWriteArea(TRightArea::raEconomy);
    RunPicker = [](QDialog &Dialog) { return Dialog.exec(); };

    QGridLayout *grid = FieldGrid();
    int row = 3;
    // The helper lambdas run only in the branches that need the control, so the other kinds keep a
    // null pointer. Decimals of 0 means "leave the editor's own precision", not "no decimals".
    const auto costEdit = [this](int Decimals) {
        edtCost = new components::TZVRCurrencyEdit(this);
        edtCost->setObjectName(QStringLiteral("edtCost"));
        edtCost->SetEnterAs(components::TCurrency::cDKK);
        edtCost->SetValueEnteredAs(components::TCurrency::cDKK);
        edtCost->SetPopupCurrency(true);
        edtCost->SetPeriodType(TPeriodType::ptNone);
        edtCost->SetAutoHint(false);
        if (Decimals > 0)
            edtCost->SetDecimals(Decimals);
    };
    const auto unitEdit = [this] {
        edtUnit = new QLineEdit(this);
        edtUnit->setObjectName(QStringLiteral("edtUnit"));
        edtUnit->setMaxLength(12);
        // A changed unit is a change like a changed name.
        connect(edtUnit, &QLineEdit::textChanged, this, [this] { UpdateOKButton(); });
    };
    // Caption and field share one grid line: row is raised only after the field has been placed.
    // The calls therefore fix the order on screen, independent of the order in which the controls
    // were created.
    const auto addRow = [&](const QString &Text, QWidget *Field) {
        grid->addWidget(caption(this, Text, Field), row, 0);
        grid->addWidget(Field, row++, 1);
    };

    switch (Kind) {
    case K::skMaterials:
        unitEdit();
        // Material costs are entered with five decimals, finer than the two the list column shows.
        costEdit(5);
        addRow(ResourceString("Unit"), edtUnit);
        addRow(ResourceString("Cost"), edtCost);
        setFixedSize(440, 360);
        break;
    case K::skInvestments:
        unitEdit();
        costEdit(0);
        addRow(ResourceString("Cost"), edtCost);
        addRow(ResourceString("Unit"), edtUnit);
        setFixedSize(440, 360);
        break;
    case K::skSalaries: {
        costEdit(0);
        cbPeriod = new QComboBox(this);
        cbPeriod->setObjectName(QStringLiteral("cbPeriod"));
        static const char *const periods[] = {KV_TR_NOOP("Period 1"), KV_TR_NOOP("Period 1 Trim"), KV_TR_NOOP("Period 2"), KV_TR_NOOP("Period 2 Trim"), KV_TR_NOOP("Period 3"),
                                              KV_TR_NOOP("Period 3 Trim"), KV_TR_NOOP("Periodic 1"), KV_TR_NOOP("Periodic 2"), KV_TR_NOOP("Spring")};
        // The box index is the numeric TPeriodType value, which ShowObject and StoreObject cast
        // directly. The blank entries at 0 and 10 to 30 keep that mapping intact: index 1 shows
        // periods[0], "Period 1", and index 9 shows periods[8], "Spring". Removing a blank before
        // a named entry would shift the stored periods.
        for (int i = 0; i < 31; ++i)
            cbPeriod->addItem(i >= 1 && i <= 9 ? ResourceString(periods[i - 1]) : QString());
        cbVariable = new QCheckBox(this);
        cbVariable->setObjectName(QStringLiteral("cbVariable"));
        addRow(ResourceString("Cost"), edtCost);
        addRow(ResourceString("Period"), cbPeriod);
        lbVariable = caption(this, ResourceString("Variable"), cbVariable);
        grid->addWidget(lbVariable, row, 0);
        grid->addWidget(cbVariable, row++, 1);
        // The check box is hidden but still in use: ShowObject loads the salary's flag into it and
        // StoreObject writes it back, so editing a salary leaves the flag as it was.
        lbVariable->hide();
        cbVariable->hide();
        setFixedSize(440, 360);
        break;
    }
    // No controls of its own: the fields of the base dialog are enough, and all the family
    // pointers stay null.
    case K::skResultFields: break;
    case K::skVariables: {
        edtFormula = new QLineEdit(this);
        edtFormula->setObjectName(QStringLiteral("edtFormula"));
        edtFormula->setMaxLength(200);
        btnResultField = toolButton(this, "btnResultField", "R", ResourceString("Insert result field"));
        btnVariable = toolButton(this, "btnVariable", "V", ResourceString("Insert own formula"));
        auto *formula = new QHBoxLayout;
        formula->addWidget(edtFormula, 1);
        formula->addWidget(btnResultField);
        formula->addWidget(btnVariable);
        grid->addWidget(caption(this, ResourceString("Formula"), edtFormula), row, 0);
        grid->addLayout(formula, row++, 1);

        cbResultField = new components::TGridBox(this);
        cbResultField->setObjectName(QStringLiteral("cbResultField"));
        btnBrowse = toolButton(this, "btnBrowse", "...", ResourceString("Browse..."));
        auto *field = new QHBoxLayout;
        field->addWidget(cbResultField, 1);
        field->addWidget(btnBrowse);
        grid->addWidget(caption(this, ResourceString("Result field"), cbResultField), row, 0);
        grid->addLayout(field, row++, 1);

        costEdit(0);
        addRow(ResourceString("Cost"), edtCost);
        cbPercentCost = new QCheckBox(ResourceString("Percent"), this);
        cbPercentCost->setObjectName(QStringLiteral("cbPercentCost"));
        grid->addWidget(cbPercentCost, row++, 1);

        TStringList fields;
        TStdFunctions::FillStrings(fields, TPDList::GetInstance()->GetResultFieldList(), true);
        // Each entry carries its result field as the attached object; that is how StoreObject and
        // the pickers get from the text in the box back to the field.
        for (int i = 0; i < fields.Count(); ++i)
            cbResultField->Items().AddObject(fields[i], fields.Objects(i));
        connect(btnResultField, &QToolButton::clicked, this, &TFormEditSheetItem::btnResultFieldClick);
        connect(btnBrowse, &QToolButton::clicked, this, &TFormEditSheetItem::btnBrowseClick);
        connect(btnVariable, &QToolButton::clicked, this, &TFormEditSheetItem::btnVariableClick);
        setFixedSize(500, 420);
        break;
    }
    }
}

void TFormEditSheetItem::ShowObject()
{
    TFormEditBase::ShowObject();
    TBaseObject *object = GetObject();
    // Without an object the family's controls keep their initial state.
    if (!object)
        return;
    if (auto *cost = dynamic_cast<TCost *>(object); cost && edtCost)
        edtCost->SetValue(cost->GetCost());
    // The unit line exists only for materials and investments, both cost kinds, which is what
    // allows the unchecked cast.
    if (edtUnit)
        edtUnit->setText(static_cast<TCost *>(object)->GetUnitType());
    if (auto *salary = dynamic_cast<TSalary *>(object); salary && cbPeriod) {
        cbPeriod->setCurrentIndex(int(salary->GetPeriod()));
        cbVariable->setChecked(salary->GetVariable());
    }
    if (auto *formula = dynamic_cast<TVariable *>(object); formula && edtFormula) {
        edtFormula->setText(formula->GetFormula());
        // A formula without a result field shows an empty box. The index is then matched to the
        // text, since setting the text and selecting the entry are separate steps.
        cbResultField->setText(formula->GetResultField() ? formula->GetResultField()->GetUserID() : QString());
        cbResultField->UpdateItemIndexFromText();
        cbPercentCost->setChecked(formula->GetPercentCost());
    }
}

// Counterpart of ShowObject, with the same tests on the controls. The object is fetched after the
// base class has stored its part, and there is no early return for a missing one, so the kinds
// with a unit line need an object at this point.
void TFormEditSheetItem::StoreObject()
{
    TFormEditBase::StoreObject();
    TBaseObject *object = GetObject();
    if (auto *cost = dynamic_cast<TCost *>(object); cost && edtCost)
        cost->SetCost(edtCost->GetValue());
    if (edtUnit)
        static_cast<TCost *>(object)->SetUnitType(edtUnit->text());
    if (auto *salary = dynamic_cast<TSalary *>(object); salary && cbPeriod) {
        // A combo box without a selection reports -1; the lower bound stores that as period 0.
        salary->SetPeriod(TPeriodType(std::max(0, cbPeriod->currentIndex())));
        salary->SetVariable(cbVariable->isChecked());
    }
    if (auto *formula = dynamic_cast<TVariable *>(object); formula && edtFormula) {
        formula->SetFormula(edtFormula->text());
        // The user may have typed an ID instead of choosing an entry, so the index is matched to
        // the text before the object is read. If no object is selected, the cast passes the null
        // on and the formula's result field is cleared.
        cbResultField->UpdateItemIndexFromText();
        formula->SetResultField(dynamic_cast<TResultField *>(cbResultField->GetSelectedObject()));
        formula->SetPercentCost(cbPercentCost->isChecked());
    }
}

// No sheet is set on this picker, so no row is marked and the refusal in done cannot occur here.
// The returned field belongs to the global list and stays valid after the local picker is gone.
TResultField *TFormEditSheetItem::pickResultField(TResultField *Without)
{
    TFormSheetItems picker(TSheetItemKind::skResultFields, this);
    picker.SetItemList(TPDList::GetInstance()->GetResultFieldList());
    picker.SetupAsPicker();
    if (Without)
        picker.RemoveFieldRow(Without);
    if (RunPicker(picker) != QDialog::Accepted)
        return nullptr;
    return picker.GetSelectedResultField();
}

void TFormEditSheetItem::insertAtCaret(const QString &Text)
{
    ClipboardPort().SetText(Text);
    // QLineEdit::insert replaces a selection if there is one, and the line's limit of 200
    // characters still applies, so a long text can be cut off.
    edtFormula->insert(ClipboardPort().Text());
    edtFormula->setFocus();
}

void TFormEditSheetItem::btnResultFieldClick()
{
    // Matches the index to the typed text first, so that the field now in the box is the one left
    // out of the picker.
    cbResultField->UpdateItemIndexFromText();
    if (TResultField *field = pickResultField(dynamic_cast<TResultField *>(cbResultField->GetSelectedObject())))
        insertAtCaret(QStringLiteral("= [R ") + field->GetUserID() + QLatin1Char(']'));
}

void TFormEditSheetItem::btnBrowseClick()
{
    cbResultField->UpdateItemIndexFromText();
    if (TResultField *field = pickResultField(dynamic_cast<TResultField *>(cbResultField->GetSelectedObject()))) {
        // Only the box changes here; the formula gets the field when StoreObject runs.
        cbResultField->setText(field->GetUserID());
        cbResultField->UpdateItemIndexFromText();
    }
}

// Takes the ID as it stands in the edit line, even if it is not stored yet: "12" gives "[F 12]".
void TFormEditSheetItem::btnVariableClick() { insertAtCaret(QStringLiteral("[F ") + edtID->text() + QLatin1Char(']')); }

// --- The list frame ------------------------------------------------------------------------------

TFrameSheetItems::TFrameSheetItems(TSheetItemKind Kind, QWidget *Parent)
    : TFrameStdList(componentName(SheetItemFamily(Kind).FrameName), Parent), m_kind(Kind)
{
    const TSheetItemFamily &family = SheetItemFamily(Kind);
    setObjectName(componentName(family.FrameName));
    obGen->SetPDClassName(QLatin1String(family.ObjectClass));
    pnHeader->setText(ResourceString(family.Header));
    QHeaderView *header = lvList->header();
    // The column numbers set up here must match those in subItems: cost in column 2 for the cost
    // kinds, formula in 2 and value in 3 for formulas. Result fields keep the base class's columns
    // and only get a width.
    if (isCostFamily(Kind)) {
        lvList->setHeaderLabels({ResourceString("ID"), ResourceString("Name"), ResourceString("Cost")});
        lvList->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        header->setStretchLastSection(false);
        header->setSectionResizeMode(1, QHeaderView::Stretch);
        lvList->setColumnWidth(0, 100);
        lvList->setColumnWidth(2, 75);
    } else if (Kind == K::skVariables) {
        lvList->setHeaderLabels({ResourceString("ID"), ResourceString("Name"), ResourceString("Formula"), ResourceString("Value")});
        lvList->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        header->setStretchLastSection(false);
        header->setSectionResizeMode(2, QHeaderView::Stretch);
        lvList->setColumnWidth(0, 80);
        lvList->setColumnWidth(1, 150);
        lvList->setColumnWidth(3, 75);
    } else {
        lvList->setColumnWidth(0, 100);
    }
    SetWriteArea(TRightArea::raEconomy);
    RunModal = [](QDialog &Dialog) { return Dialog.exec(); };
}

bool TFrameSheetItems::ShowEditDialog(bool New)
{
    // The button is off without the right; the command may still come by a key.
    if (New && !MayWrite())
        return false;
    // For a new item the selection is ignored; editing without a selected row ends here with
    // false.
    TBaseObject *selected = New ? nullptr : GetSelectedItem();
    if (!New && !selected)
        return false;
    TFormEditSheetItem dialog(m_kind, this);
    dialog.SetList(GetList());
    if (selected)
        dialog.SetObject(selected);
    dialog.SetNewMode(New);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    TBaseObject *object = dialog.GetObject();
    // The dialog was confirmed, so the answer is true even when there is no object to show in the
    // list.
    if (!object)
        return true;
    if (New) {
        // The lookup prevents a second row if the object has already got one by the time the
        // dialog closes.
        if (!FindItem(object))
            AddListItem(object);
        SelectObject(object);
    } else {
        UpdateListItem(object);
    }
    // Only salaries record that something was added or edited; TFormSheetItems::ItemEdited passes
    // the edited mark on to the caller.
    if (m_kind == K::skSalaries) {
        if (New)
            MarkAdded();
        else
            MarkEdited();
    }
    return true;
}

// Fills the columns after ID and name. Result fields match neither branch and get nothing more.
void TFrameSheetItems::subItems(QTreeWidgetItem &Row, TBaseObject &Obj)
{
    if (isCostFamily(m_kind)) {
        // The text is for display only: a material cost of 1.23456 appears with two decimals as
        // 1.23, while the object keeps its full value.
        Row.setText(2, FormatFloat(QStringLiteral("#,##0.00"), static_cast<TCost &>(Obj).GetCost()));
        Row.setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    } else if (auto *formula = dynamic_cast<TVariable *>(&Obj)) {
        Row.setText(2, formula->GetFormula());
        Row.setText(3, FloatToStr(formula->GetCost()));
        Row.setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Rows created after SetMarkSheet get their mark here; rows that already exist are handled by
// SetMarkSheet itself.
QTreeWidgetItem *TFrameSheetItems::AddListItem(TBaseObject *Obj)
{
    QTreeWidgetItem *row = TFrameStdList::AddListItem(Obj);
    subItems(*row, *Obj);
    applyMark(*row);
    return row;
}

void TFrameSheetItems::UpdateListItem(TBaseObject *Obj)
{
    TFrameStdList::UpdateListItem(Obj);
    // An object without a row, such as a hidden one, is skipped.
    if (QTreeWidgetItem *row = FindItem(Obj))
        subItems(*row, *Obj);
}

// Filling the list again would bring hidden rows back, so they are removed afterwards. Deleting a
// QTreeWidgetItem also takes it out of its tree, and deleting the null of a row not found does
// nothing. The count is written last so that it matches the rows left.
void TFrameSheetItems::FillList()
{
    TFrameStdList::FillList();
    for (const TBaseObject *hidden : m_hidden)
        delete FindItem(hidden);
    lbCount->setText(QString::number(lvList->topLevelItemCount()));
}

// The master sheet is looked up and asked on each call, so the answer follows its current state.
// An object that is not a result field, a null one, or a frame without a mark sheet gives false.
bool TFrameSheetItems::IsMarked(const TBaseObject *Obj) const
{
    auto *field = dynamic_cast<const TResultField *>(Obj);
    TMasterCustomSheet *master = m_markSheet ? masterOf(m_markSheet) : nullptr;
    return field && master && master->ResultFieldExists(field);
}

void TFrameSheetItems::applyMark(QTreeWidgetItem &Row)
{
    const bool marked = IsMarked(ObjectOf(&Row));
    for (int c = 0; c < lvList->columnCount(); ++c) {
        // Starts from the list's own font, so repeated calls do not build on an earlier mark.
        QFont font = lvList->font();
        font.setItalic(marked);
        Row.setFont(c, font);
        if (marked)
            Row.setForeground(c, lvList->palette().color(QPalette::Disabled, QPalette::WindowText));
        else
            Row.setData(c, Qt::ForegroundRole, QVariant());
    }
}

void TFrameSheetItems::SetMarkSheet(TSheet *Sheet)
{
    // Only the pointer is kept, and later fills and checks use it, so the sheet must outlive its
    // use here or be replaced. Passing nullptr clears the marks.
    m_markSheet = Sheet;
    for (int i = 0; i < lvList->topLevelItemCount(); ++i)
        applyMark(*lvList->topLevelItem(i));
}

// Remembering the object keeps its row away on later fills; deleting the row takes effect on the
// list shown now.
void TFrameSheetItems::HideObject(const TBaseObject *Obj)
{
    m_hidden.push_back(Obj);
    DeleteListItem(const_cast<TBaseObject *>(Obj));
}

// --- The list window -----------------------------------------------------------------------------

TFormSheetItems::TFormSheetItems(TSheetItemKind Kind, QWidget *Owner)
    : TDialogMainBase(componentName(SheetItemFamily(Kind).FormName), Owner), m_kind(Kind)
{
    setWindowTitle(ResourceString(SheetItemFamily(Kind).Caption));
    resize(560, 400);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Frame = new TFrameSheetItems(Kind, this);
    layout->addWidget(Frame);
    using B = TFrameStdList::TStdButton;
    Frame->SetButtons({B::sbNew, B::sbEdit, B::sbDelete, B::sbClose});
}

// May be called before or after SetSheet and RemoveFieldRow, because the frame applies its marks
// and hidden rows again when it fills.
void TFormSheetItems::SetItemList(TBaseList *List)
{
    Frame->SetList(List);
    Frame->Reload();
}

void TFormSheetItems::SetupAsPicker()
{
    // Only result fields switch on the check in done; the other kinds can be accepted with
    // whatever is selected.
    if (m_kind == K::skResultFields) {
        Frame->SetupAsPicker(true);
        m_closeCheck = true;
    } else {
        Frame->SetupAsPickerWithEdit(true);
    }
}

void TFormSheetItems::SetupAsPickerWithEdit()
{
    Frame->SetupAsPickerWithEdit(true);
    m_closeCheck = m_kind == K::skResultFields;
}

void TFormSheetItems::SetSheet(TSheet *Sheet) { Frame->SetMarkSheet(Sheet); }

TResultField *TFormSheetItems::GetSelectedResultField() const
{
    // Gives nullptr without a selection, and also in the windows of the other kinds.
    return dynamic_cast<TResultField *>(Frame->GetSelectedItem());
}

void TFormSheetItems::RemoveFieldRow(TResultField *Field) { Frame->HideObject(Field); }

// QDialog's accept and reject both end in done, so this one override covers the ways of
// confirming. Closing with another result is never held up, even with a marked row selected.
void TFormSheetItems::done(int Result)
{
    // A field that the master sheet delivers already cannot become another cell's.
    if (Result == QDialog::Accepted && m_closeCheck) {
        TResultField *field = GetSelectedResultField();
        if (field && Frame->IsMarked(field)) {
            MessageDlgCaption(ResourceString("Warning"),
                              ResourceString("The Result Field exists on this sheet or on one of the sub sheets!"),
                              TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
            // Returning without calling the base class keeps the window open, so the user can
            // choose another field or close it.
            return;
        }
    }
    TDialogMainBase::done(Result);
}

} // namespace kv::sheets
