/*
 * Shows master sheets in a list with the summed result fields of the selected ones below it, and
 * opens the dialogs that create, edit or pick a sheet. Data flows from the selection: a change
 * runs RefreshResultFields, which fills the result list, and ExportEconomics later writes those
 * same rows to text files. The calculation period is kept on the customer found up the owner
 * chain, so a new choice is stored there and the results are read again. While m_dialogRunning is
 * set, selection changes start no refresh. The frame and the dialog both reach the editor through
 * OpenEditor, which starts out as EditMasterSheet.
 */
#include "app/sheets/SheetLists.h"

#include "app/sheets/FrmSheet.h"
#include "app/shell/bases/CollSort.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/bases/UserRights.h"
#include "domain/levels/Customers.h"
#include "domain/planning/Sheets.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextStream>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace kv::sheets {

namespace {

// The position in this table stands for the TCalcPeriod value: periodChanged casts the chosen
// index to the enum, and RefreshResultFields casts the enum back to an index. Moving an entry here
// without the same move in the enum would store the wrong period on the customer.
const char *const kCalcPeriods[] = {KV_TR_NOOP("Average daily time"), KV_TR_NOOP("Time per week"),    KV_TR_NOOP("Time per 2 weeks"),
                                    KV_TR_NOOP("Time per 3 weeks"),   KV_TR_NOOP("Time per 4 weeks"), KV_TR_NOOP("Time per month"),
                                    KV_TR_NOOP("Time per quarter year"), KV_TR_NOOP("Time per half year"), KV_TR_NOOP("Time per year")};

// Walks up the owner chain to the nearest customer. The search starts at the owner, so Obj itself
// is not tested. A null Obj and a chain without a customer both give null, which lets callers pass
// in the result of a failed cast unchecked.
TCustomer *customerOf(const TBaseObject *Obj)
{
    for (TBaseObject *o = Obj ? Obj->OwnerRef() : nullptr; o; o = o->OwnerRef())
        if (auto *c = dynamic_cast<TCustomer *>(o))
            return c;
    return nullptr;
}

// One field of an economy line: quoted when it holds the separator, so the line still splits right.
QString field(const QString &Text)
{
    // The separator is a semicolon with a space, so a lone semicolon or a comma, as in 1,234.50,
    // needs no quoting. A quote in the text does, or a reader would take it for the start of a
    // quoted field.
    if (!Text.contains(QLatin1String("; ")) && !Text.contains(QLatin1Char('"')))
        return Text;
    QString quoted = Text;
    // Inner quotes are doubled before the outer pair goes on, so the closing quote stays
    // recognisable: Ward "A"; East becomes "Ward ""A""; East".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool appendLines(const QString &Path, const QStringList &Lines)
{
    QFile file(Path);
    // Append mode keeps the lines of earlier exports. When the file can't be opened the user sees
    // the reason with the path, and the caller gets false.
    if (!file.open(QIODevice::Append | QIODevice::Text)) {
        ShowMessage(file.errorString() + QStringLiteral(": ") + Path);
        return false;
    }
    QTextStream out(&file);
    for (const QString &line : Lines)
        out << line << '\n';
    return out.status() == QTextStream::Ok;
}

} // namespace

void EditMasterSheet(TMasterCustomSheet *Master, QWidget *Owner)
{
    if (!Master)
        return;
    auto *editor = new TFormSheet(Owner);
    // The window deletes itself when it closes, so the pointer must not be used after ShowModal.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->SetMasterSheet(Master);
    editor->ShowModal();
}

// --- The frame -----------------------------------------------------------------------------------

TFrameSheets::TFrameSheets(QWidget *Parent) : TFrameStdList(QStringLiteral("TFrameSheets"), Parent)
{
    pnHeader->setText(ResourceString("Economy"));
    obGen->SetPDClassName(QStringLiteral("TMasterSheet"));
    // The base frame's obGen watches TMasterSheet; this second observer watches
    // TMasterSystemSheet. It passes updates to the same obGenUpdate and takes over obGen's
    // selection and owner handlers, so both kinds of sheet are treated alike. The handlers are
    // taken as they stand here, so a later change to obGen's must be repeated for this one.
    obSystemSheet = new shell::TObserver(this);
    obSystemSheet->setObjectName(QStringLiteral("obSystemSheet"));
    obSystemSheet->SetPDClassName(QStringLiteral("TMasterSystemSheet"));
    obSystemSheet->SetParentList(osList);
    obSystemSheet->SetAssociateControl(lvList);
    obSystemSheet->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) { obGenUpdate(Obj, Kind); };
    obSystemSheet->OnGetSelected = obGen->OnGetSelected;
    obSystemSheet->OnSetSelected = obGen->OnSetSelected;
    obSystemSheet->OnGetOwner = obGen->OnGetOwner;

    lvResultField = new QTreeWidget(pnBack);
    lvResultField->setObjectName(QStringLiteral("lvResultField"));
    lvResultField->setRootIsDecorated(false);
    lvResultField->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvResultField->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvResultField->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvResultField->setHeaderLabels({ResourceString("ID"), ResourceString("Name"), ResourceString("Result")});
    lvResultField->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    lvResultField->header()->setStretchLastSection(false);
    lvResultField->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    lvResultField->setColumnWidth(0, 100);
    lvResultField->setColumnWidth(2, 75);
    lvResultField->header()->setSectionsClickable(true);
    connect(lvResultField->header(), &QHeaderView::sectionClicked, this,
            [this](int Column) { CollSort().SortByColumn(lvResultField, Column); });

    paResize = new QFrame(pnBack);
    paResize->setObjectName(QStringLiteral("paResize"));
    paResize->setFrameShape(QFrame::HLine);
    paResize->setCursor(Qt::SizeVerCursor);
    // The bar is a plain frame without drag logic of its own; its mouse events are handled in
    // eventFilter.
    paResize->installEventFilter(this);

    cbCalcPeriod = new QComboBox(pnBack);
    cbCalcPeriod->setObjectName(QStringLiteral("cbCalcPeriod"));
    for (const char *p : kCalcPeriods)
        cbCalcPeriod->addItem(ResourceString(p));
    cbCalcPeriod->setCurrentIndex(0);
    // The activated signal comes from a choice by the user and not from setCurrentIndex.
    // RefreshResultFields can therefore set the box to the customer's period without calling
    // periodChanged, which would refresh again.
    connect(cbCalcPeriod, &QComboBox::activated, this, [this](int Index) { periodChanged(Index); });

    acEditSheet = new QAction(ResourceString("Edit Sheet"), this);
    acEditSheet->setObjectName(QStringLiteral("acEditSheet"));
    acEditSheet->setToolTip(ResourceString("Edit Sheet"));
    connect(acEditSheet, &QAction::triggered, this, [this] { EditSheet(); });
    btnEditSheet = new QPushButton(ResourceString("Edit Sheet"), pnButtons);
    btnEditSheet->setObjectName(QStringLiteral("btnEditSheet"));
    btnEditSheet->setToolTip(ResourceString("Edit Sheet"));
    btnEditSheet->setGeometry(btnDelete->geometry());
    btnEditSheet->hide();
    connect(btnEditSheet, &QPushButton::clicked, acEditSheet, &QAction::trigger);

    Button1 = new QPushButton(ResourceString("Ex"), pnButtons);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->hide();
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (ChooseFolder)
            if (const QString folder = ChooseFolder(); !folder.isEmpty())
                ExportEconomics(folder);
    });

    // Changes made while a dialog runs or the list is busy are skipped. FillList, ShowEditDialog
    // and EditSheet each call RefreshResultFields themselves at the end, so the sums are worked
    // out once, on the final selection.
    connect(lvList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_dialogRunning && !GetBusy())
            RefreshResultFields();
    });

    SetWriteArea(TRightArea::raEconomy);
    // The three steps that wait for the user are replaceable functions, so the logic around them
    // can run without a real dialog, editor or folder box.
    RunModal = [](QDialog &Dialog) { return Dialog.exec(); };
    OpenEditor = [this](TMasterCustomSheet *Master) { EditMasterSheet(Master, this); };
    ChooseFolder = [this] {
        return QFileDialog::getExistingDirectory(this, ResourceString("Ex"),
                                                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    };

    // The stored splitter place: under "Top"; a place stored under the translated name is read as well.
    TRegistry reg;
    if (reg.OpenKeyReadOnly(registryKey())) {
        const QString translated = ResourceString("Top");
        try {
            // The fixed name wins when both are stored. The translated one depends on the current
            // language and is looked up just as a fallback; with neither present the splitter
            // keeps its default of 250.
            if (reg.ValueExists(QStringLiteral("Top")))
                m_splitterTop = reg.ReadInteger(QStringLiteral("Top"));
            else if (reg.ValueExists(translated))
                m_splitterTop = reg.ReadInteger(translated);
        } catch (const std::exception &) {
            // A damaged value leaves the default place.
        }
    }
}

TFrameSheets::~TFrameSheets()
{
    // An exception that left a destructor would end the program, so a registry failure is
    // swallowed here.
    try {
        TRegistry reg;
        if (reg.OpenKey(registryKey(), true))
            reg.WriteInteger(QStringLiteral("Top"), m_splitterTop);
    } catch (const std::exception &) {
        // The place is a convenience: a registry that refuses it loses nothing else.
    }
}

QString TFrameSheets::registryKey() const { return TFormBase::SettingsRoot() + QLatin1Char('\\') + objectName(); }

// The kind of list is read from its type on each call, so it follows whatever SetList put in.
// Without a list the cast gives null and the answer is false.
bool TFrameSheets::systemList() const { return dynamic_cast<TMasterSystemSheetList *>(GetList()) != nullptr; }

void TFrameSheets::SetButtons(TStdButtons Buttons)
{
    // The base call comes first because the code below starts from the button places and panel
    // height it finds afterwards.
    TFrameStdList::SetButtons(Buttons);
    if (Buttons.Contains(TStdButton::sbSelect)) {
        btnEditSheet->hide();
        return;
    }
    // Edit Sheet takes Delete's place; Delete, Help and Close move one step down.
    btnEditSheet->setGeometry(btnDelete->geometry());
    btnEditSheet->show();
    for (QPushButton *b : {btnDelete, btnHelp, btnClose})
        b->move(b->x(), b->y() + 30);
    pnButtons->resize(pnButtons->width(), pnButtons->height() + 30);
    // This sets the place of Button1 but does not show it; the constructor hid it.
    Button1->setGeometry(btnDelete->x(), btnDelete->y() + SmallStep, btnDelete->width(), btnDelete->height());
    pnButtons->resize(pnButtons->width(), pnButtons->height() + SmallStep);
}

void TFrameSheets::FillList()
{
    const int columns = lvList->columnCount();
    // The columns are settled before the rows are made, because AddListItem fills the "Auto
    // create" column just when a third column exists. The tests on the column count leave a header
    // that already fits untouched, so a reload keeps the widths the user has set.
    if (systemList()) {
        if (columns < 3) {
            lvList->setColumnCount(3);
            lvList->headerItem()->setText(2, ResourceString("Auto create"));
            lvList->headerItem()->setTextAlignment(2, Qt::AlignCenter);
            lvList->header()->setStretchLastSection(false);
            lvList->header()->setSectionResizeMode(1, QHeaderView::Stretch);
            lvList->setColumnWidth(2, 68);
        }
    } else if (columns > 2) {
        lvList->setColumnCount(2);
        lvList->header()->setStretchLastSection(true);
    }
    TFrameStdList::FillList();
    RefreshResultFields();
    layoutSheets();
    show();
}

QTreeWidgetItem *TFrameSheets::AddListItem(TBaseObject *Obj)
{
    QTreeWidgetItem *row = TFrameStdList::AddListItem(Obj);
    // The base method may return no row, and a list with two columns has no place for the text, so
    // both are checked before column 2 is written.
    if (auto *system = dynamic_cast<TMasterSystemSheet *>(Obj); system && row && lvList->columnCount() > 2) {
        row->setText(2, system->GetAutoCreate() ? ResourceString("Yes") : ResourceString("No"));
        row->setTextAlignment(2, Qt::AlignCenter);
    }
    return row;
}

void TFrameSheets::UpdateListItem(TBaseObject *Obj)
{
    TFrameStdList::UpdateListItem(Obj);
    if (auto *system = dynamic_cast<TMasterSystemSheet *>(Obj); system && lvList->columnCount() > 2)
        if (QTreeWidgetItem *row = FindItem(Obj))
            row->setText(2, system->GetAutoCreate() ? ResourceString("Yes") : ResourceString("No"));
}

// Builds the result list anew from the selected master sheets. Each sheet under them is asked for
// its fields, and a field met again adds to its existing row instead of getting a new one. The
// method also sets the edit buttons by selection and write right, and moves the period box to the
// customer of the current item.
void TFrameSheets::RefreshResultFields()
{
    TBusyCursor busy;
    lvResultField->clear();
    acEditSheet->setEnabled(GetSelectedCount() > 0 && MayWrite());
    btnEditSheet->setEnabled(acEditSheet->isEnabled());
    // Per field: its row and the sum over the sheets met so far.
    std::map<const TResultField *, std::pair<QTreeWidgetItem *, double>> rows;
    const bool mayWash = MayWrite();
    for (int n = 0; TBaseObject *o = GetSelectedObject(n); ++n) {
        auto *master = dynamic_cast<TMasterCustomSheet *>(o);
        if (!master)
            continue;
        TSheetList *sheets = master->GetSheetList();
        for (int s = 0; s < sheets->GetCount(); ++s) {
            TSheet *sheet = sheets->GetItems(s);
            TResultFieldList *fields = sheet->GetResultFieldList();
            for (int f = 0; fields && f < fields->GetCount(); ++f) {
                auto *field = static_cast<TResultField *>(fields->GetItem(f));
                auto at = rows.find(field);
                if (at == rows.end()) {
                    // The first sheet's value is shown in the text that sheet supplies. From the
                    // second sheet on the row shows the formatted sum: 1,200.50 and 34.25 give
                    // 1,234.75.
                    auto *row = new QTreeWidgetItem(lvResultField, {field->GetUserID(), field->GetText(), sheet->GetStrValue(field)});
                    row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
                    rows.emplace(field, std::make_pair(row, sheet->GetFloatValue(field)));
                } else {
                    at->second.second += sheet->GetFloatValue(field);
                    at->second.first->setText(2, FormatFloat(QStringLiteral("#,##0.00"), at->second.second));
                }
            }
        }
        // The cleanup writes: a user who may only read leaves the sheets as they are.
        if (mayWash) {
            try {
                master->WashSheetCells();
            } catch (const std::exception &) {
                // A failed cleanup leaves cells without data; the sums stand.
            }
        }
    }
    // Sorting by ID compares text, so "10" comes before "2". It runs on each refresh and replaces
    // an order chosen by a click on the header.
    lvResultField->sortItems(0, Qt::AscendingOrder);
    // The selection can hold sheets of several customers, but the box shows the period of the
    // current item's customer. Without one it keeps its last entry.
    if (auto *master = dynamic_cast<TMasterCustomSheet *>(GetSelectedItem()))
        if (TCustomer *c = customerOf(master))
            cbCalcPeriod->setCurrentIndex(int(c->GetActiveCalcFactor()));
}

// Stores the period on the customer, not on the sheet, so it holds for the customer's other sheets
// too. Without a customer above the current item nothing is stored.
void TFrameSheets::periodChanged(int Index)
{
    auto *master = dynamic_cast<TMasterCustomSheet *>(GetSelectedItem());
    TCustomer *c = customerOf(master);
    if (!c || Index < 0)
        return;
    c->SetActiveCalcFactor(TCalcPeriod(Index));
    RefreshResultFields();
}

bool TFrameSheets::ShowEditDialog(bool New)
{
    // A new sheet needs the write right before the dialog opens. An existing one may be opened
    // without it, but there must be a selected item.
    if (New && !MayWrite())
        return false;
    TBaseObject *selected = New ? nullptr : GetSelectedItem();
    if (!New && !selected)
        return false;
    TFormEditSheet dialog(this);
    // The dialog gets the frame's editor function in place of its own default, so a replacement
    // set on the frame also works from inside the dialog.
    dialog.OpenEditor = OpenEditor;
    dialog.SetList(GetList());
    if (selected)
        dialog.SetObject(selected);
    dialog.SetNewMode(New);
    m_dialogRunning = true;
    const int result = RunModal(dialog);
    m_dialogRunning = false;
    // The dialog can leave an object behind even when it is cancelled, because its "Edit sheet"
    // button saves a new sheet and stays open. The list is therefore brought up to date whenever
    // there is an object, while the return value still tells whether the user accepted.
    if (result == QDialog::Accepted || dialog.GetObject())
        if (TBaseObject *object = dialog.GetObject()) {
            // The row may already be there, so it is looked up first; adding blindly could list
            // the same sheet twice.
            if (!FindItem(object))
                AddListItem(object);
            else
                UpdateListItem(object);
            SelectObject(object);
        }
    RefreshResultFields();
    return result == QDialog::Accepted;
}

void TFrameSheets::EditSheet()
{
    auto *master = dynamic_cast<TMasterCustomSheet *>(GetSelectedItem());
    // Unlike ShowEditDialog, this path has no read-only use: without the write right the editor is
    // not opened.
    if (!master || !MayWrite())
        return;
    m_dialogRunning = true;
    OpenEditor(master);
    m_dialogRunning = false;
    update();
    RefreshResultFields();
}

// Writes the rows as the result list shows them, without working anything out again. They cover
// all selected master sheets, while the customer on the line comes from the current item. For
// customer 12, Ward, with field 7, Hours, 3.50, the first file gets "[New]", "12; Ward" and "7;
// Hours; 3.50" on separate lines, and the second gets "12; Ward; 7; Hours; 3.50" on one.
bool TFrameSheets::ExportEconomics(const QString &Folder)
{
    auto *master = dynamic_cast<TMasterCustomSheet *>(GetSelectedItem());
    TCustomer *c = customerOf(master);
    if (!c || Folder.isEmpty())
        return false;
    const QString who = field(c->GetUserID()) + QStringLiteral("; ") + field(c->GetText());
    QStringList lines{QStringLiteral("[New]"), who};
    QString summary = who;
    for (int i = 0; i < lvResultField->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = lvResultField->topLevelItem(i);
        const QString entry = field(row->text(0)) + QStringLiteral("; ") + field(row->text(1)) + QStringLiteral("; ") + field(row->text(2));
        lines << entry;
        summary += QStringLiteral("; ") + entry;
    }
    const QDir dir(Folder);
    // The second file is tried after the first has succeeded. Lines already added to the first
    // stay there if the second fails.
    return appendLines(dir.filePath(QStringLiteral("Economics.txt")), lines)
           && appendLines(dir.filePath(QStringLiteral("Economics2.txt")), {summary});
}

void TFrameSheets::SetSplitterTop(int Top)
{
    // A place out of range is dropped, not moved to the nearest limit. With a back panel 600 high,
    // 200 to 550 is accepted; a drag beyond that leaves the bar at the last accepted place.
    if (Top < 200 || Top > pnBack->height() - 50)
        return;
    m_splitterTop = Top;
    layoutSheets();
}

void TFrameSheets::layoutSheets()
{
    // isVisibleTo asks whether the list would show once the frame does, so the layout also works
    // before the frame is on screen. It is false after an explicit hide, as in the picker, and
    // then the sheet list keeps the size the base frame gave it.
    if (!lvResultField->isVisibleTo(this)) {
        paResize->hide();
        return;
    }
    paResize->show();
    const QRect list = lvList->geometry();
    // With the splitter at 250 and a back panel 500 high, the sheet list is 205 high, the bar sits
    // at 250, and the result list starts at 256 and is 500 - 205 - 60 = 235 high. The lower limit
    // of 20 keeps both lists from getting a zero or negative height in a small window.
    const int listHeight = std::max(20, m_splitterTop - 45);
    lvList->setGeometry(list.left(), list.top(), list.width(), listHeight);
    paResize->setGeometry(list.left(), m_splitterTop, list.width(), 5);
    const int resultHeight = std::max(20, pnBack->height() - listHeight - 60);
    lvResultField->setGeometry(list.left(), m_splitterTop + 6, list.width(), resultHeight);
    cbCalcPeriod->setGeometry(pnButtons->x() + 5, m_splitterTop + 6 + 9, pnButtons->width() - 10, 22);
}

void TFrameSheets::resizeEvent(QResizeEvent *Event)
{
    // The base frame lays out its own controls first; layoutSheets then reads the list's left, top
    // and width from that result.
    TFrameStdList::resizeEvent(Event);
    layoutSheets();
}

bool TFrameSheets::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == paResize) {
        // The position is converted to the back panel because the bar itself moves during the
        // drag. The cast to a mouse event is valid just in the mouse cases below, so the
        // conversion is a function called there and not a value worked out up front.
        const auto at = [&] { return paResize->mapTo(pnBack, static_cast<QMouseEvent *>(Event)->position().toPoint()).y(); };
        switch (Event->type()) {
        case QEvent::MouseButtonPress: m_dragging = true; return true;
        case QEvent::MouseMove:
            if (m_dragging)
                SetSplitterTop(at());
            // Moves are consumed even without a drag, so they don't reach the bar's own handling.
            return true;
        case QEvent::MouseButtonRelease:
            if (m_dragging)
                SetSplitterTop(at());
            m_dragging = false;
            return true;
        default: break;
        }
    }
    return TFrameStdList::eventFilter(Watched, Event);
}

// --- The master-sheet dialog ---------------------------------------------------------------------

TFormEditSheet::TFormEditSheet(QWidget *Owner) : TFormEditBase(QStringLiteral("FormEditSheet"), Owner)
{
    panelHeader->setText(ResourceString("Sheet"));
    SetWriteArea(TRightArea::raEconomy);
    btnEditSheet = new QPushButton(ResourceString("Edit sheet"), this);
    btnEditSheet->setObjectName(QStringLiteral("btnEditSheet"));
    btnEditSheet->setToolTip(ResourceString("Don't save object"));
    ButtonRow()->insertWidget(0, btnEditSheet);
    connect(btnEditSheet, &QPushButton::clicked, this, [this] { btnEditSheetClick(); });
    // This default opens the editor over the dialog. TFrameSheets replaces it before it runs the
    // dialog.
    OpenEditor = [this](TMasterCustomSheet *Master) { EditMasterSheet(Master, this); };
}

void TFormEditSheet::btnEditSheetClick()
{
    if (GetNewMode()) {
        if (!MayWrite())
            return;
        // The editor needs an existing master sheet, so a new one is saved first. Leaving new mode
        // is the sign that Save made it.
        Save();
        if (GetNewMode())
            return; // nothing was made (no list, or the ID was taken)
    }
    if (auto *master = dynamic_cast<TMasterCustomSheet *>(GetObject()))
        OpenEditor(master);
}

// --- The sheet window ----------------------------------------------------------------------------

TFormSheets::TFormSheets(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormSheets"), Owner)
{
    setWindowTitle(ResourceString("Sheets"));
    resize(560, 460);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FrameSheets = new TFrameSheets(this);
    FrameSheets->setObjectName(QStringLiteral("FrameSheets"));
    layout->addWidget(FrameSheets);
    using B = TFrameStdList::TStdButton;
    FrameSheets->SetButtons({B::sbNew, B::sbEdit, B::sbDelete, B::sbClose});
}

void TFormSheets::SetSheetList(TBaseList *List)
{
    // The list must be set before the reload, since FillList picks its columns by the list's type.
    FrameSheets->SetList(List);
    FrameSheets->Reload();
}

void TFormSheets::SetupAsPicker()
{
    FrameSheets->SetupAsPicker(false);
    // Hiding the result list is what keeps the splitter away: layoutSheets runs again on a resize
    // or reload and would show the bar if the result list were still visible.
    FrameSheets->lvResultField->hide();
    FrameSheets->paResize->hide();
    FrameSheets->cbCalcPeriod->hide();
    // No dialog is running here. The flag stays set so that selecting a row in the picker doesn't
    // start a refresh of the hidden result list, which could also clean up cells.
    FrameSheets->SetDialogRunning(true);
}

TMasterCustomSheet *TFormSheets::GetSelectedSheet() const
{
    // Gives null when nothing is selected or the item is no master sheet.
    return dynamic_cast<TMasterCustomSheet *>(FrameSheets->GetSelectedItem());
}

} // namespace kv::sheets
