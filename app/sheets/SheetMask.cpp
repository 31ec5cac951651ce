/*
 * Lets the user build a format mask from a type, a number of decimals, a currency and a list of
 * ready formats, and trades it with the caller as one string. Edits run both ways: the currency
 * and decimal boxes rewrite the mask text, and typing in the mask sets the boxes. The shared
 * m_updating flag, set through quietly, stops one side's change from coming back as a change of
 * the other. SetMask and GetMask convert between the controls and the string, a type letter, a
 * space and the format.
 */
#include "app/sheets/SheetMask.h"

#include "app/sheets/DialogParts.h"
#include "platform/rtl/Translate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace kv::sheets {

namespace {

// The currencies of the Valuta box after its empty entry, in their listed order.
const char *const kCurrencies[] = {"kr", "\u00a3", "$", "\u20ac"};

// A ready-made mask for one type. The label is a translation key, turned into the user's language
// when the list is filled.
struct TReadyFormat {
    TFormMask::TMaskType Type;
    const char *Label;
    const char *Format;
};
const TReadyFormat kFormats[] = {
    {TFormMask::mtText, KV_TR_NOOP("Empty string"), ""},
    {TFormMask::mtNumber, KV_TR_NOOP("Decimal number default"), "0.00"},
    {TFormMask::mtNumber, KV_TR_NOOP("Decimal number"), "#.##"},
    {TFormMask::mtNumber, KV_TR_NOOP("Thousand and decimal separator"), "#,##0.00"},
    {TFormMask::mtNumber, KV_TR_NOOP("Thousand and decimal separator"), "#,##0.00;(#,##0.00)"},
    {TFormMask::mtNumber, KV_TR_NOOP("Percentage"), "0.00%"},
    {TFormMask::mtDate, KV_TR_NOOP("Danish short date"), "dd/mm/yy"},
    {TFormMask::mtDate, KV_TR_NOOP("Danish long date"), "d. mmmm yyyy"},
    {TFormMask::mtDate, KV_TR_NOOP("Swedich short date"), "yyyy/mm/dd"},
    {TFormMask::mtDate, KV_TR_NOOP("Swedich long date"), "\"den \"d mmmm yyyy"},
    {TFormMask::mtDate, KV_TR_NOOP("Norwegian short date"), "dd.mm.yy"},
    {TFormMask::mtDate, KV_TR_NOOP("Norwegian long date"), "d. mmmm yyyy"},
    {TFormMask::mtDate, KV_TR_NOOP("Englich short date"), "dd/mm/yyyy"},
    {TFormMask::mtDate, KV_TR_NOOP("Englich long date"), "dd mmmm yyyy"},
    {TFormMask::mtTime, KV_TR_NOOP("Nordich short date"), "hh:nn:ss"},
    {TFormMask::mtTime, KV_TR_NOOP("Englich short date"), "hh:nn:ss am/pm"},
};

// Indexed by the type box: the order must match both the box's entries and TMaskType, since
// SetMask uses the found position as the box index and GetMask goes the other way.
const char kTypeLetters[] = {'S', 'N', 'D', 'T'};

// The first listed currency Text contains; empty when none.
QString currencyIn(const QString &Text)
{
    // Gives the first match in table order, not in text order, and finds it anywhere in the text.
    for (const char *c : kCurrencies)
        if (Text.contains(QString::fromUtf8(c)))
            return QString::fromUtf8(c);
    return {};
}

bool placeholder(QChar C) { return C == QLatin1Char('#') || C == QLatin1Char('0'); }

} // namespace

// Cuts as many characters as the currency has from the front, so it relies on the currency
// standing first, as valutaChanged writes it: "kr 0.00" loses two characters, is trimmed and
// becomes "0.00". A format without a currency comes back unchanged, spaces included.
QString TFormMask::WithoutCurrency(const QString &Format)
{
    const QString currency = currencyIn(Format);
    return currency.isEmpty() ? Format : Format.mid(currency.size()).trimmed();
}

// Replaces the run of placeholders after the first point with Count new ones and keeps what
// follows: "0.00%" with 1 gives "0.0%". A format without a point gets one at the end, so "0" with
// 2 gives "0.00".
QString TFormMask::WithDecimals(const QString &Format, int Count)
{
    QString format = WithoutCurrency(Format);
    int point = format.indexOf(QLatin1Char('.'));
    if (point < 0) {
        format += QLatin1Char('.');
        point = format.size() - 1;
    }
    int end = point + 1;
    while (end < format.size() && placeholder(format[end]))
        ++end;
    // New decimals copy the first one present, so "#.##" with 3 becomes "#.###" and optional
    // digits stay optional. With none to copy, "0" is used.
    const QChar kind = end > point + 1 ? format[point + 1] : QLatin1Char('0');
    return format.left(point + 1) + QString(Count, kind) + format.mid(end);
}

TFormMask::TFormMask(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormMask"), Owner)
{
    setWindowTitle(ResourceString("Mask"));
    auto *grid = new QGridLayout(this);
    QLabel *header = internal::DialogHeader(this, KV_TR_NOOP("Mask"));
    grid->addWidget(header, 0, 0, 1, 4);

    cbType = new QComboBox(this);
    cbType->setObjectName(QStringLiteral("cbType"));
    for (const char *t : {KV_TR_NOOP("Text"), KV_TR_NOOP("Number"), KV_TR_NOOP("Date"), KV_TR_NOOP("Time")})
        cbType->addItem(ResourceString(t));
    edtMask = new QLineEdit(this);
    edtMask->setObjectName(QStringLiteral("edtMask"));
    auto *typeLabel = new QLabel(ResourceString("Type"), this);
    typeLabel->setBuddy(cbType);
    auto *maskLabel = new QLabel(ResourceString("Mask"), this);
    maskLabel->setBuddy(edtMask);
    grid->addWidget(typeLabel, 1, 0);
    grid->addWidget(cbType, 1, 1, 1, 3);
    grid->addWidget(maskLabel, 2, 0);
    grid->addWidget(edtMask, 2, 1, 1, 3);

    udComma = new QSpinBox(this);
    udComma->setObjectName(QStringLiteral("udComma"));
    udComma->setRange(0, 10);
    udComma->setValue(2);
    // With its inner text field read-only, the count changes by stepping and not by typing.
    udComma->findChild<QLineEdit *>()->setReadOnly(true);
    cbValuta = new QComboBox(this);
    cbValuta->setObjectName(QStringLiteral("cbValuta"));
    cbValuta->addItem(QString());
    for (const char *c : kCurrencies)
        cbValuta->addItem(QString::fromUtf8(c));
    auto *commaLabel = new QLabel(ResourceString("Comma count"), this);
    commaLabel->setObjectName(QStringLiteral("lbComma"));
    commaLabel->setBuddy(udComma);
    auto *valutaLabel = new QLabel(ResourceString("Valuta"), this);
    valutaLabel->setObjectName(QStringLiteral("lbValuta"));
    valutaLabel->setBuddy(cbValuta);
    grid->addWidget(commaLabel, 3, 0);
    grid->addWidget(udComma, 3, 1);
    grid->addWidget(valutaLabel, 3, 2);
    grid->addWidget(cbValuta, 3, 3);

    // Label at the left, format 175 pixels to the right: two columns, the first 175 wide.
    lbFormats = new QTreeWidget(this);
    lbFormats->setObjectName(QStringLiteral("lbFormats"));
    lbFormats->setColumnCount(2);
    lbFormats->setHeaderHidden(true);
    lbFormats->setRootIsDecorated(false);
    lbFormats->setColumnWidth(0, 175);
    grid->addWidget(lbFormats, 4, 0, 1, 4);

    QHBoxLayout *buttons = internal::OkCancelRow(this, KV_TR_NOOP("Ok"), btnOK, btnCancel);
    grid->addLayout(buttons, 5, 0, 1, 4);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    connect(cbType, &QComboBox::currentIndexChanged, this, [this] { typeChanged(); });
    connect(cbValuta, &QComboBox::currentIndexChanged, this, [this] { valutaChanged(); });
    connect(udComma, &QSpinBox::valueChanged, this, [this] { commaChanged(); });
    connect(edtMask, &QLineEdit::textChanged, this, [this] { maskEdited(); });
    connect(lbFormats, &QTreeWidget::itemDoubleClicked, this, [this] { formatChosen(); });

    // The signals are connected by now, so this may already run typeChanged. The direct call
    // covers the case where the index did not change; running twice does no harm, because the list
    // is cleared first.
    cbType->setCurrentIndex(mtNumber);
    typeChanged();
}

// Runs Work with the change handlers muted. The former flag value is put back instead of false, so
// a nested call doesn't unmute the outer one.
template <typename F> void TFormMask::quietly(F Work)
{
    const bool was = m_updating;
    m_updating = true;
    Work();
    m_updating = was;
}

void TFormMask::typeChanged()
{
    const auto type = TMaskType(cbType->currentIndex());
    const bool number = type == mtNumber;
    for (QWidget *w : {static_cast<QWidget *>(udComma), static_cast<QWidget *>(cbValuta)})
        w->setVisible(number);
    // The two labels are not kept as members, so they are found by the object names given in the
    // constructor; renaming them there would leave them visible for the other types.
    for (const char *name : {"lbComma", "lbValuta"})
        if (auto *l = findChild<QLabel *>(QLatin1String(name)))
            l->setVisible(number);
    udComma->setEnabled(number);
    lbFormats->clear();
    for (const TReadyFormat &f : kFormats)
        if (f.Type == type) {
            auto *row = new QTreeWidgetItem(lbFormats, {ResourceString(f.Label), QString::fromUtf8(f.Format)});
            // The entry as the list keeps it: its label, ":", its format.
            row->setData(0, Qt::UserRole, ResourceString(f.Label) + QLatin1Char(':') + QString::fromUtf8(f.Format));
        }
}

void TFormMask::valutaChanged()
{
    if (m_updating)
        return;
    // The old currency is removed before the new one goes in front, so choosing "$" on "kr 0.00"
    // gives "$ 0.00" and not both.
    const QString rest = WithoutCurrency(edtMask->text());
    quietly([&] { edtMask->setText(cbValuta->currentText() + QLatin1Char(' ') + rest); });
}

void TFormMask::commaChanged()
{
    if (m_updating)
        return;
    quietly([&] { edtMask->setText(WithDecimals(edtMask->text(), udComma->value())); });
}

// Carries a typed mask back into the boxes, for numbers only: "kr #,##0.00" selects "kr" and sets
// two decimals. It works under quietly because the boxes would otherwise rewrite the text while
// the user is typing.
void TFormMask::maskEdited()
{
    if (m_updating || cbType->currentIndex() != mtNumber)
        return;
    const QString text = edtMask->text();
    quietly([&] {
        // Without a currency the search text is empty and matches the box's empty first entry.
        const int at = cbValuta->findText(currencyIn(text));
        cbValuta->setCurrentIndex(at < 0 ? 0 : at);
        if (udComma->isEnabled()) {
            const int point = text.indexOf(QLatin1Char('.'));
            int count = 0;
            // A point at -1 fails the loop's test, so a mask without a point counts as zero
            // decimals.
            for (int i = point + 1; point >= 0 && i < text.size() && placeholder(text[i]); ++i)
                ++count;
            udComma->setValue(count);
        }
    });
}

void TFormMask::formatChosen()
{
    QTreeWidgetItem *row = lbFormats->currentItem();
    if (!row)
        return;
    if (cbType->currentIndex() == mtText) {
        edtMask->clear();
        return;
    }
    const QString entry = row->data(0, Qt::UserRole).toString();
    // The cut is at the first colon, so colons in the format survive: a label followed by
    // ":hh:nn:ss" gives "hh:nn:ss". Labels and their translations must therefore hold no colon.
    // The text is set unmuted, so maskEdited brings the decimal count along.
    edtMask->setText(entry.mid(entry.indexOf(QLatin1Char(':')) + 1));
    // Muted, because valutaChanged would otherwise rewrite the mask just set.
    quietly([&] { cbValuta->setCurrentIndex(0); });
}

// Takes "N 0.00" apart into the type Number and the format "0.00". The type goes first, since
// maskEdited reads the format into the boxes just for numbers. An unknown letter leaves the type
// as it was, and an empty mask also clears the text.
void TFormMask::SetMask(const QString &Mask)
{
    if (!Mask.isEmpty()) {
        const int type = int(std::find(std::begin(kTypeLetters), std::end(kTypeLetters), Mask[0].toLatin1()) -
                             std::begin(kTypeLetters));
        if (type < 4) {
            cbType->setCurrentIndex(type);
            // Called directly because setCurrentIndex sends no signal when the type is already the
            // current one.
            typeChanged();
        }
    }
    edtMask->setText(Mask.mid(2));
}

QString TFormMask::GetMask() const
{
    // The lower bound keeps a box without a selection, index -1, from reading before the table; it
    // then counts as text.
    return QString(QLatin1Char(kTypeLetters[std::max(0, cbType->currentIndex())])) + QLatin1Char(' ') + edtMask->text();
}

} // namespace kv::sheets
