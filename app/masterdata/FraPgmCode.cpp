#include "app/masterdata/FraPgmCode.h"

#include "domain/timestandards/ProgramInfos.h"
#include "domain/users/Users.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"
#include "utilities/EditAlign.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>

namespace kv {

namespace {

constexpr std::int8_t kNotSet = -1;
constexpr std::int8_t kNone = -2;
constexpr std::int8_t kFirstSymbol = -3;
constexpr std::int8_t kLastSymbol = -12;

// The user's character of a symbol code; empty without an active user or for an empty symbol.
QString symbolText(std::int8_t Code)
{
    return TUserList::GetActiveUser() ? PgmPartAsString(Code) : QString();
}

bool allDigits(const QString &Text)
{
    for (QChar c : Text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !Text.isEmpty();
}

} // namespace

QString TFrPgmCode::CodeText(std::int8_t Code, bool TwoDigits)
{
    if (Code == kNone)
        return TwoDigits ? QStringLiteral(" -") : QStringLiteral("-");
    if (Code <= kFirstSymbol && Code >= kLastSymbol) {
        const QString symbol = symbolText(Code);
        return TwoDigits && !symbol.isEmpty() ? QLatin1Char(' ') + symbol : symbol;
    }
    if (Code >= 0 && Code <= 9)
        return TwoDigits ? QLatin1Char('0') + QString::number(Code) : QString::number(Code);
    if (Code >= 10 && Code <= 99)
        return TwoDigits ? QString::number(Code) : QStringLiteral("9");
    return QString();
}

std::optional<std::int8_t> TFrPgmCode::ParseCodeText(const QString &Text)
{
    if (Text.isEmpty())
        return kNotSet;
    if (Text == QLatin1String("-") || Text == QLatin1String(" -"))
        return kNone;
    // The first symbol wins when two share a character.
    for (std::int8_t code = kFirstSymbol; code >= kLastSymbol; --code) {
        const QString symbol = symbolText(code);
        if (!symbol.isEmpty() && (Text == symbol || Text == QLatin1Char(' ') + symbol))
            return code;
    }
    if (allDigits(Text) && Text.size() <= 2)
        return std::int8_t(Text.toInt());
    return std::nullopt;
}

TFrPgmCode::TFrPgmCode(QWidget *Parent) : QFrame(Parent)
{
    setObjectName(QStringLiteral("FrPgmCode"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    const char *names[] = {"P1", "P2", "P3"};
    std::array<TEditAlign *, 3> edits{};
    for (std::size_t i = 0; i < 3; ++i) {
        auto *e = new TEditAlign(this);
        e->setObjectName(QLatin1String(names[i]));
        e->SetAlignment(TAlignment::taCenter);
        e->setMaxLength(1); // designed in one-digit mode
        e->setFixedWidth(30);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->setAcceptDrops(false);
        e->installEventFilter(this);
        layout->addWidget(e);
        const int part = int(i);
        connect(e, &QLineEdit::textEdited, this, [this, part](const QString &Text) { edited(part, Text); });
        edits[i] = e;
    }
    P1 = edits[0];
    P2 = edits[1];
    P3 = edits[2];
    layout->addStretch();
    showCodes();
}

TEditAlign *TFrPgmCode::edit(int Part) const { return Part == 0 ? P1 : Part == 1 ? P2 : P3; }

int TFrPgmCode::partOf(QObject *Edit) const
{
    return Edit == P1 ? 0 : Edit == P2 ? 1 : Edit == P3 ? 2 : -1;
}

bool TFrPgmCode::GetTwoDigits() const { return P1->maxLength() == 2; }

std::array<std::int8_t, 3> TFrPgmCode::currentParts() const
{
    std::array<std::int8_t, 3> parts{m_codes.GetDays(), m_codes.GetFloorThorough(), m_codes.GetInventoryThorough()};
    for (std::size_t i = 0; i < 3; ++i)
        if (m_typed[i])
            parts[i] = *m_typed[i];
    return parts;
}

TPgmCodes TFrPgmCode::current() const
{
    if (!m_typed[0] && !m_typed[1] && !m_typed[2])
        return {m_codes.GetDays(), m_codes.GetFloorThorough(), m_codes.GetInventoryThorough()};
    const auto parts = currentParts();
    return FitPgmCodes(m_codes.GetPeriodDays(), parts[0], parts[1], parts[2]);
}

void TFrPgmCode::setAll(std::int8_t Days, std::int8_t FloorThorough, std::int8_t InventoryThorough)
{
    m_typed = {};
    m_codes.SetCodes(Days, FloorThorough, InventoryThorough);
    checkDigitMode();
    showCodes();
}

void TFrPgmCode::SetPeriodDays(std::uint8_t Days)
{
    if (Days == m_codes.GetPeriodDays())
        return;
    m_codes.SetPeriodDays(Days);
    showCodes();
}

void TFrPgmCode::SetDays(std::int8_t Value)
{
    const auto parts = currentParts();
    setAll(Value, parts[1], parts[2]);
}

void TFrPgmCode::SetFloorThorough(std::int8_t Value)
{
    const auto parts = currentParts();
    setAll(parts[0], Value, parts[2]);
}

void TFrPgmCode::SetInventoryThorough(std::int8_t Value)
{
    const auto parts = currentParts();
    setAll(parts[0], parts[1], Value);
}

void TFrPgmCode::SetCodes(std::int8_t Days, std::int8_t FloorThorough, std::int8_t InventoryThorough)
{
    setAll(Days, FloorThorough, InventoryThorough);
}

void TFrPgmCode::SetProgramCode(const TProgramCode *Code)
{
    if (!Code) {
        Clear();
        return;
    }
    SetCodes(std::int8_t(Code->GetDays()), std::int8_t(Code->GetFloorThorough()), std::int8_t(Code->GetInventoryThorough()));
}

void TFrPgmCode::Clear()
{
    m_typed = {};
    m_codes.Clear();
    showCodes();
}

bool TFrPgmCode::CheckDaysInPeriod(std::uint8_t PeriodDays)
{
    const bool fits = PeriodDays != 254 && PeriodDays != 255 && int(GetDays()) <= int(PeriodDays);
    for (TEditAlign *e : {P1, P2, P3}) {
        QFont font = e->font();
        font.setBold(!fits);
        e->setFont(font);
        QPalette palette = e->palette();
        palette.setColor(QPalette::Text, fits ? QPalette().color(QPalette::Text) : QColor(Qt::red));
        e->setPalette(palette);
    }
    return fits;
}

void TFrPgmCode::checkDigitMode()
{
    const TPgmCodes codes = current();
    if (!GetTwoDigits() && (codes.Days > 9 || codes.ThoFlo > 9 || codes.ThoInv > 9))
        SwitchDigitMode();
}

bool TFrPgmCode::SwitchDigitMode()
{
    const TPgmCodes codes = current();
    const bool two = GetTwoDigits();
    if (two && (codes.Days >= 10 || codes.ThoFlo >= 10 || codes.ThoInv >= 10))
        return false;
    m_updating = true;
    for (TEditAlign *e : {P1, P2, P3})
        e->setMaxLength(two ? 1 : 2);
    m_updating = false;
    showCodes();
    return true;
}

void TFrPgmCode::showCodes()
{
    // Only what the user types is parsed: the edits' own writes leave the values alone.
    m_updating = true;
    const TPgmCodes codes = current();
    const bool two = GetTwoDigits();
    const std::int8_t parts[] = {codes.Days, codes.ThoFlo, codes.ThoInv};
    for (int i = 0; i < 3; ++i)
        if (!m_typed[std::size_t(i)])
            edit(i)->setText(CodeText(parts[i], two));
    m_updating = false;
    CheckDaysInPeriod(m_codes.GetPeriodDays());
}

void TFrPgmCode::edited(int Part, QString Text)
{
    if (m_updating)
        return;
    TEditAlign *e = edit(Part);
    if (GetTwoDigits() && Text.size() == 1) {
        // A dash or a symbol alone fills its edit: a blank goes before it.
        const std::optional<std::int8_t> code = ParseCodeText(Text);
        if (code && *code <= kNone) {
            Text.prepend(QLatin1Char(' '));
            m_updating = true;
            e->setText(Text);
            m_updating = false;
        }
    }
    const std::optional<std::int8_t> code = ParseCodeText(Text);
    if (!code) {
        // A digit typed before or after a dash or a symbol: the part keeps its code.
        ShowMessage(ResourceString("'%1' is not a valid integer value").arg(Text));
        m_typed[std::size_t(Part)].reset();
        showCodes();
        return;
    }
    if (Text.size() < e->maxLength()) {
        m_typed[std::size_t(Part)] = *code;
        return;
    }
    take(Part, *code);
    const std::int8_t days = GetDays();
    if (Part < 2 && days != kNotSet && days != kNone) {
        edit(Part + 1)->setFocus();
        edit(Part + 1)->selectAll();
    }
}

void TFrPgmCode::take(int Part, std::int8_t Value)
{
    m_typed[std::size_t(Part)] = Value;
    const auto parts = currentParts();
    m_typed = {};
    m_codes.SetCodes(parts[0], parts[1], parts[2]);
    showCodes();
    if (OnChange)
        OnChange();
}

void TFrPgmCode::left(int Part)
{
    const auto parts = currentParts();
    std::int8_t value = parts[std::size_t(Part)];
    // A thorough part left empty under a days code counts no thorough days.
    if (Part > 0 && parts[0] != kNotSet && value == kNotSet)
        value = 0;
    if (value == parts[std::size_t(Part)] && !m_typed[std::size_t(Part)]) {
        showCodes();
        return;
    }
    take(Part, value);
}

bool TFrPgmCode::keyAccepted(const QKeyEvent &Key) const
{
    if (Key.key() == Qt::Key_Backspace)
        return false;
    if (Key.matches(QKeySequence::Paste) || Key.matches(QKeySequence::Cut) || Key.matches(QKeySequence::Undo)
        || Key.matches(QKeySequence::Redo))
        return false;
    const QString text = Key.text();
    if (text.isEmpty() || Key.key() == Qt::Key_Delete || Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter
        || Key.key() == Qt::Key_Escape || Key.key() == Qt::Key_Tab || Key.key() == Qt::Key_Backtab)
        return true;
    if (Key.modifiers() & Qt::ControlModifier)
        return Key.matches(QKeySequence::Copy) || Key.matches(QKeySequence::SelectAll);
    if (text.size() == 1 && ((text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9')) || text == QLatin1String("-")))
        return true;
    for (std::int8_t code = kFirstSymbol; code >= kLastSymbol; --code) {
        const QString symbol = symbolText(code);
        if (!symbol.isEmpty() && symbol == text)
            return true;
    }
    return false;
}

bool TFrPgmCode::eventFilter(QObject *Watched, QEvent *Event)
{
    const int part = partOf(Watched);
    if (part < 0)
        return QFrame::eventFilter(Watched, Event);
    TEditAlign *e = edit(part);
    switch (Event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(Event);
        if (key->key() == Qt::Key_F2) {
            SwitchDigitMode();
            e->selectAll();
            return true;
        }
        if (!keyAccepted(*key)) {
            Beep();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        e->selectAll();
        break;
    case QEvent::MouseButtonRelease:
        QTimer::singleShot(0, e, [e] { e->selectAll(); });
        break;
    case QEvent::FocusOut:
        left(part);
        break;
    default:
        break;
    }
    return QFrame::eventFilter(Watched, Event);
}

} // namespace kv
