// The formula language of cost-sheet cells: a left-to-right stack machine without precedence that
// reads references by putting their values, as text, in front of the text still to be read.
//
// One request (a value or display text asked for from outside) shares one set of cells under
// evaluation across all sheets, so that a cycle through another sheet or through a result field
// ends like a cycle within one sheet: the reference back is dropped. Within a request a cell's
// value is computed once when its evaluation dropped no reference anywhere below it; such a value
// does not depend on where it was asked for. A request is bounded in nesting and in the number of
// references it resolves, so no formula text can make it run without end.

#include "domain/planning/CellFormulas.h"

#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/Sheets.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace kv {

// The state one request shares across every cell it evaluates.
struct TEvalRequest {
    std::unordered_set<const TCell *> Active;
    std::unordered_map<const TCell *, double> Values;
    int Depth = 0;
    long long References = 0;
    long long Drops = 0;
    bool UseCache = true;
};

namespace {

// References one request may resolve; past them every further reference is dropped.
constexpr long long MaxRequestReferences = 1'000'000;
// Text still to be read may not grow beyond this through ranges.
constexpr qsizetype MaxPendingText = qsizetype(1) << 22;

TEvalRequest *g_request = nullptr;
bool g_cacheEnabled = true;

// The request under way, or a new one for the time of the guard.
class TRequestScope {
public:
    TRequestScope()
    {
        if (!g_request) {
            m_own = std::make_unique<TEvalRequest>();
            m_own->UseCache = g_cacheEnabled;
            g_request = m_own.get();
        }
    }
    ~TRequestScope()
    {
        if (m_own)
            g_request = nullptr;
    }
    TRequestScope(const TRequestScope &) = delete;
    TRequestScope &operator=(const TRequestScope &) = delete;
    TEvalRequest &operator*() const { return *g_request; }
    TEvalRequest *operator->() const { return g_request; }

private:
    std::unique_ptr<TEvalRequest> m_own;
};

bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

bool isDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= '0' && u <= '9';
}

bool isOperator(QChar c)
{
    switch (c.unicode()) {
    case '(': case ')': case '*': case '+': case '-': case '/':
        return true;
    default:
        return false;
    }
}

// A value as text that reads back as the same number: 15 significant digits as the general
// format has them, but never the exponent form, whose letter would start a reference.
QString numberText(double Value)
{
    if (!std::isfinite(Value) || Value == 0)
        return QStringLiteral("0");
    if (std::fabs(Value) < 1e15 && Value == std::trunc(Value))
        return QString::number(qint64(Value));
    const QString e = QString::number(std::fabs(Value), 'e', 14); // d.ddddddddddddddde±x
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    QString digits = e.left(ePos);
    digits.remove(1, 1); // the point
    int exponent = e.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    QString text;
    if (exponent < 0) {
        text = QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else if (exponent + 1 >= digits.size()) {
        text = digits + QString(exponent + 1 - digits.size(), QLatin1Char('0'));
    } else {
        text = digits.left(exponent + 1) + QLatin1Char('.') + digits.mid(exponent + 1);
    }
    return Value < 0 ? QLatin1Char('-') + text : text;
}

// A whole row number, -1 otherwise.
std::int32_t extractRow(const QString &Text)
{
    if (Text.isEmpty() || Text.size() > 5)
        return -1;
    for (QChar c : Text)
        if (!isDigit(c))
            return -1;
    const int row = Text.toInt();
    return ValidCellIndex(row) ? row : -1;
}

} // namespace

// --- Reference texts -----------------------------------------------------------------------------

QString TCellFunction::ColToStr(std::int32_t Col)
{
    if (Col <= 1)
        return QStringLiteral("A");
    QString text;
    for (std::int64_t n = Col; n > 0; n = (n - 1) / 26)
        text.prepend(QChar(char16_t('A' + (n - 1) % 26)));
    return text;
}

void TCellFunction::IncLetter(QString &Text, int Position)
{
    int pos = Position < 0 ? int(Text.size()) - 1 : std::min(Position, int(Text.size()) - 1);
    for (;;) {
        if (pos < 0) {
            Text.prepend(QLatin1Char('A'));
            return;
        }
        const char16_t c = Text[pos].unicode();
        if (c == 'Z' || c == 'z') {
            Text[pos] = QChar(char16_t(c - 25));
            --pos;
            continue;
        }
        Text[pos] = QChar(char16_t(c + 1));
        return;
    }
}

QString TCellFunction::CellToStr(std::int32_t Col, std::int32_t Row)
{
    return ColToStr(Col) + QString::number(Row);
}

QString TCellFunction::CellToStr(const TCell &Cell)
{
    return CellToStr(Cell.GetCol(), Cell.GetRow());
}

// --- Stack ---------------------------------------------------------------------------------------

bool TCalcStack::Pop(TCalcItem &Item)
{
    if (m_items.empty())
        return false;
    Item = m_items.back();
    m_items.pop_back();
    return true;
}

bool TCalcStack::Peek(TCalcItem &Item) const
{
    if (m_items.empty())
        return false;
    Item = m_items.back();
    return true;
}

// --- Dependents ----------------------------------------------------------------------------------

void TCellDepentList::Add(TCell *Cell)
{
    if (!Cell || Cell == m_owner || Contains(Cell))
        return;
    m_items.push_back(Cell);
    m_owner->FreeNotification(Cell);
}

void TCellDepentList::Remove(TCell *Cell)
{
    m_items.erase(std::remove(m_items.begin(), m_items.end(), Cell), m_items.end());
}

bool TCellDepentList::Contains(const TCell *Cell) const
{
    return std::find(m_items.begin(), m_items.end(), Cell) != m_items.end();
}

void TCellDepentList::ChangeRef(const QString &OldName, const QString &NewName, TCell *Cell)
{
    QString formula = Cell->GetFormula();
    const qsizetype at = UpperCase(formula).indexOf(OldName);
    if (at < 0)
        return;
    formula.replace(at, OldName.size(), NewName);
    Cell->SetFormula(formula);
}

void TCellDepentList::ChangeCol(std::int32_t NewCol)
{
    changePlace(NewCol, m_owner->GetRow(), true);
}

void TCellDepentList::ChangeRow(std::int32_t NewRow)
{
    changePlace(m_owner->GetCol(), NewRow, false);
}

void TCellDepentList::changePlace(std::int32_t NewCol, std::int32_t NewRow, bool ColMove)
{
    const std::int32_t oldCol = m_owner->GetCol(), oldRow = m_owner->GetRow();
    const QString oldName = TCellFunction::CellToStr(oldCol, oldRow);
    const QString newName = TCellFunction::CellToStr(NewCol, NewRow);
    const std::vector<TCell *> dependents = m_items;
    for (TCell *cell : dependents)
        ChangeRef(oldName, newName, cell);
    // The owner's own reference to the place it moves into now names the neighbour it passed.
    if (UpperCase(m_owner->GetFormula()).contains(newName)) {
        const QString mirrored = ColMove ? TCellFunction::CellToStr(2 * NewCol - oldCol, oldRow)
                                         : TCellFunction::CellToStr(oldCol, 2 * NewRow - oldRow);
        ChangeRef(newName, mirrored, m_owner);
    }
}

// --- Result cells --------------------------------------------------------------------------------

void TResultCellList::Add(TCell *Cell)
{
    if (!Cell || std::find(m_items.begin(), m_items.end(), Cell) != m_items.end())
        return;
    m_items.push_back(Cell);
    Cell->GetDependents().Add(m_owner);
}

void TResultCellList::Remove(TCell *Cell)
{
    m_items.erase(std::remove(m_items.begin(), m_items.end(), Cell), m_items.end());
}

TCell *TResultCellList::FindInList(const QString &Name) const
{
    for (TCell *cell : m_items)
        if (TResultField *field = cell->GetResultField(); field && field->GetUserID() == Name)
            return cell;
    return nullptr;
}

TMasterCustomSheet *TResultCellList::GetMasterSheet() const
{
    for (TBaseObject *o = m_owner->OwnerRef(); o; o = o->OwnerRef())
        if (auto *master = dynamic_cast<TMasterCustomSheet *>(o))
            return master;
    return nullptr;
}

TResultField *TResultCellList::GetResultField(const QString &Name)
{
    TBaseList *fields = TPDList::GetInstance()->GetResultFieldList();
    return fields ? dynamic_cast<TResultField *>(fields->GetItemByID(Name)) : nullptr;
}

TCell *TResultCellList::FindInOwner(const QString &Name)
{
    TMasterCustomSheet *master = GetMasterSheet();
    if (!master)
        return nullptr;
    TResultField *field = GetResultField(Name);
    if (!field)
        return nullptr;
    TCell *cell = master->GetResultFieldCell(field);
    Add(cell);
    return cell;
}

TCell *TResultCellList::Find(const QString &Name)
{
    if (TCell *cell = FindInList(Name))
        return cell;
    return FindInOwner(Name);
}

// --- Evaluation ----------------------------------------------------------------------------------

// The text still to be read: consumed from the front, values put in front of it. Putting text in
// front reuses the consumed part where it fits, so reading stays linear in what is read.
class TFormulaText {
public:
    explicit TFormulaText(QString Text) : m_text(std::move(Text)) {}
    bool Empty() const { return m_pos >= m_text.size(); }
    QChar Front() const { return m_text[m_pos]; }
    QChar At(qsizetype Offset) const { return m_pos + Offset < m_text.size() ? m_text[m_pos + Offset] : QChar(); }
    qsizetype Size() const { return m_text.size() - m_pos; }
    void Drop(qsizetype N = 1) { m_pos = std::min(m_text.size(), m_pos + N); }
    void Clear() { m_pos = m_text.size(); }
    bool StartsWith(QLatin1StringView Text) const { return QStringView(m_text).mid(m_pos).startsWith(Text); }
    qsizetype IndexOf(QChar C) const
    {
        const qsizetype at = m_text.indexOf(C, m_pos);
        return at < 0 ? -1 : at - m_pos;
    }
    QString Mid(qsizetype From, qsizetype N) const { return m_text.mid(m_pos + From, N); }
    // Takes the text up to the first character for which Stop is true.
    template <typename F> QString TakeUntil(F Stop)
    {
        qsizetype end = m_pos;
        while (end < m_text.size() && !Stop(m_text[end]))
            ++end;
        QString part = m_text.mid(m_pos, end - m_pos);
        m_pos = end;
        return part;
    }
    void Prepend(const QString &Text)
    {
        if (Text.size() <= m_pos) {
            m_pos -= Text.size();
            m_text.replace(m_pos, Text.size(), Text);
        } else {
            m_text = Text + m_text.mid(m_pos);
            m_pos = 0;
        }
    }

private:
    QString m_text;
    qsizetype m_pos = 0;
};

// One evaluation of a formula text as a formula of one cell.
class TCellEvaluator {
public:
    TCellEvaluator(TCell &Cell, TEvalRequest &Request) : m_cell(Cell), m_request(Request) {}

    double Run(const QString &Text)
    {
        TFormulaText text(TCell::PrepareFormula(Text));
        while (!text.Empty())
            if (read(text))
                evaluateNumber();
        TCalcItem top;
        if (!m_stack.Pop(top) || !top.IsNumber())
            return 0;
        return top.Value;
    }

private:
    bool read(TFormulaText &Text);
    void evaluateNumber();
    void convertCellValue(TFormulaText &Text);
    void getAutoSum(std::int32_t FirstCol, std::int32_t FirstRow, TFormulaText &Text);
    QString getCost(TFormulaText &Text);
    QString tokenValue(QChar Kind, const QString &Key);
    // Whether another reference may be resolved; a refused one counts as dropped.
    bool mayResolve()
    {
        if (++m_request.References <= MaxRequestReferences && m_request.Depth < MaxReferenceDepth)
            return true;
        ++m_request.Drops;
        return false;
    }
    bool underEvaluation(const TCell *Cell)
    {
        if (Cell != &m_cell && !m_request.Active.count(Cell))
            return false;
        ++m_request.Drops;
        return true;
    }
    // Period values, areas, other sheets, result fields and cost items.
    double getFactor(int Period);
    double getFactor(int Period, TCalcPeriod CalcPeriod);
    QString getFactorPerYear(int Period);
    double getPeriodTime(int Period);
    double getArea(const QString &Key);
    QString getParentValue(const QString &Key);
    QString getResultValue(const QString &Name);
    static TBaseList *getList(QChar Kind);
    static double getCostFromList(const QString &Key, QChar Kind);
    double getCostesFromList(const QString &First, const QString &Last, QChar Kind);

    TCell &m_cell;
    TEvalRequest &m_request;
    TCalcStack m_stack;
    // The terms a range has just put in front of the text, in reading order: its named end first,
    // then the cells between its ends. Only names the formula holds are made when missing, as only
    // those are rewritten when their cell moves; a cell between the ends counts 0 and stays unmade.
    bool m_rangeEndAhead = false;
    std::int32_t m_rangeInnerAhead = 0;
};

bool TCellEvaluator::read(TFormulaText &Text)
{
    QString number;
    bool negative = false;
    const QChar decimal = FormatSettings().DecimalSeparator;
    while (!Text.Empty()) {
        const QChar c = Text.Front();
        if (c == QLatin1Char(' ')) {
            Text.Drop();
        } else if (isOperator(c)) {
            if (!number.isEmpty())
                break;
            m_stack.Push(char(c.unicode()), 0);
            Text.Drop();
            if (c == QLatin1Char('(') || c == QLatin1Char(')'))
                break;
        } else if (isDigit(c) || c == QLatin1Char(',') || c == QLatin1Char('.')) {
            number += isDigit(c) ? c : decimal;
            Text.Drop();
        } else if (isLetter(c)) {
            convertCellValue(Text);
            if (!Text.Empty() && Text.Front() == QLatin1Char('-')) {
                Text.Drop();
                negative = true;
            }
        } else if (c == QLatin1Char('[')) {
            number = getCost(Text);
        } else {
            Text.Drop();
            if (!number.isEmpty())
                break;
        }
    }
    if (negative)
        number.prepend(QLatin1Char('-'));
    if (number.isEmpty())
        return true;
    double value = 0;
    if (!TryStrToFloat(number, value) || !std::isfinite(value))
        return false;
    m_stack.Push('0', value);
    return true;
}

void TCellEvaluator::evaluateNumber()
{
    for (;;) {
        TCalcItem top;
        if (m_stack.Count() < 2 || (m_stack.Peek(top), top.Operator == '('))
            return;
        TCalcItem t, s, r;
        m_stack.Pop(t);
        m_stack.Pop(s);
        const bool hasR = m_stack.Pop(r);
        if (hasR) {
            if (r.IsNumber()) {
                m_stack.Push('0', TCell::ApplyOperator(s.Operator, r.Value, t.Value));
                return;
            }
            if (t.Operator == ')' && r.Operator == '(') {
                m_stack.Push('0', s.Value);
                continue;
            }
            m_stack.Push(r);
            m_stack.Push(s);
            m_stack.Push(t);
            return;
        }
        if (s.Operator == '(' || s.Operator == '*' || s.Operator == '/') {
            m_stack.Push(s);
            m_stack.Push(t);
            return;
        }
        m_stack.Push('0', TCell::ApplyOperator(s.Operator, 0, t.Value));
        return;
    }
}

void TCellEvaluator::convertCellValue(TFormulaText &Text)
{
    const QString colText = Text.TakeUntil(isDigit);
    const QString rowText = Text.TakeUntil([](QChar c) { return c == QLatin1Char(' ') || isOperator(c) || c == QLatin1Char(':'); });
    const std::int32_t col = TCell::StrToCol(colText);
    const std::int32_t row = extractRow(rowText);
    if (col < 1 || row < 0)
        return; // no reference: dropped
    bool innerTerm = false;
    if (m_rangeEndAhead)
        m_rangeEndAhead = false;
    else if (m_rangeInnerAhead > 0) {
        --m_rangeInnerAhead;
        innerTerm = true;
    }
    TCellList *list = m_cell.GetCellList();
    TCell *cell = list ? list->GetCell(col, row) : nullptr;
    const bool range = !Text.Empty() && Text.Front() == QLatin1Char(':');
    if (!cell) {
        if (list && m_cell.GetFormula().toUpper().contains(QLatin1String("= SUM(")) && mayResolve()) {
            if (TCell *made = innerTerm ? nullptr : list->AddCell(col, row))
                made->GetDependents().Add(&m_cell);
            if (range)
                getAutoSum(col, row, Text);
        }
        Text.Prepend(QStringLiteral("0"));
        return;
    }
    if (underEvaluation(cell) || !mayResolve())
        return;
    cell->GetDependents().Add(&m_cell);
    if (range)
        getAutoSum(col, row, Text);
    double value = cell->AsFloat();
    if (cell->GetMask().contains(QLatin1Char('%')))
        value /= 100;
    Text.Prepend(numberText(value));
}

void TCellEvaluator::getAutoSum(std::int32_t FirstCol, std::int32_t FirstRow, TFormulaText &Text)
{
    Text.Drop(); // ":"
    const QString colText = Text.TakeUntil(isDigit);
    const QString rowText = Text.TakeUntil([](QChar c) { return c == QLatin1Char(' ') || isOperator(c) || c == QLatin1Char(':'); });
    const std::int32_t row = extractRow(rowText);
    const std::int32_t col = TCell::StrToCol(colText);
    if (row < 0 || colText.isEmpty() || col < 1)
        return;
    // Each term goes in front of the ones before it, so the farthest one is read first.
    QString terms;
    std::int32_t count = 0;
    if (col == FirstCol) {
        const int step = row >= FirstRow ? -1 : 1;
        for (std::int32_t r = row; r != FirstRow; r += step, ++count)
            terms += QLatin1Char('+') + TCellFunction::CellToStr(col, r);
    } else if (row == FirstRow) {
        const int step = col >= FirstCol ? -1 : 1;
        for (std::int32_t c = col; c != FirstCol; c += step, ++count)
            terms += QLatin1Char('+') + TCellFunction::ColToStr(c) + QString::number(row);
    }
    if (count == 0 || Text.Size() + terms.size() > MaxPendingText)
        return;
    Text.Prepend(terms);
    m_rangeEndAhead = true;
    m_rangeInnerAhead = count - 1;
}

QString TCellEvaluator::getCost(TFormulaText &Text)
{
    const qsizetype close = Text.IndexOf(QLatin1Char(']'));
    if (close < 0) {
        Text.Clear();
        return {};
    }
    const QChar kind = Text.At(1);
    // The key runs from the token's third character to its first "," or "]".
    const auto keyOf = [](const QString &Token) {
        qsizetype end = Token.indexOf(QLatin1Char(','));
        if (end < 0)
            end = Token.size();
        return Trim(Token.mid(2, end - 2));
    };
    const QString key = keyOf(Text.Mid(0, close));
    Text.Drop(close + 1);
    static const QString kinds = QStringLiteral("123456789AEPRY");
    if (!kinds.contains(kind) && Text.StartsWith(QLatin1String(":["))) {
        Text.Drop(1); // ":" — the second token starts at its "["
        const qsizetype close2 = Text.IndexOf(QLatin1Char(']'));
        if (close2 < 0) {
            Text.Clear();
            return {};
        }
        const QString last = keyOf(Text.Mid(0, close2));
        Text.Drop(close2 + 1);
        return numberText(getCostesFromList(key, last, kind));
    }
    return tokenValue(kind, key);
}

QString TCellEvaluator::tokenValue(QChar Kind, const QString &Key)
{
    const char16_t k = Kind.unicode();
    if (k >= '1' && k <= '9')
        return numberText(getPeriodTime(k - '0'));
    switch (k) {
    case 'A':
        return numberText(getArea(Key));
    case 'E':
        return getParentValue(Key);
    case 'P':
        return numberText(getFactor(StrToIntDef(Key, 0)));
    case 'R':
        return getResultValue(Key);
    case 'Y':
        return getFactorPerYear(StrToIntDef(Key, 0));
    case 'F': case 'I': case 'M': case 'S':
        return numberText(getCostFromList(Key, Kind));
    default:
        return QStringLiteral("0");
    }
}

double TCellEvaluator::getFactor(int Period)
{
    TCustomer *customer = m_cell.GetCustomer();
    if (!customer)
        return 1;
    return getFactor(Period, customer->GetActiveCalcFactor());
}

double TCellEvaluator::getFactor(int Period, TCalcPeriod CalcPeriod)
{
    TCustomer *customer = m_cell.GetCustomer();
    if (!customer)
        return 1;
    TPeriodProfile *profile = customer->GetPeriodProfile();
    if (Period >= 7 && Period <= 9) {
        const double rounds = Period == 7   ? customer->GetRoundsPerYearPeriodic1()
                              : Period == 8 ? customer->GetRoundsPerYearPeriodic2()
                                            : customer->GetRoundsPerYearSpring();
        if (!profile)
            return 1;
        const double perPeriod = profile->CalcPeriod(CalcPeriod);
        const double days = double(profile->GetDaysPerYear());
        if (perPeriod == 0 || days == 0 || days / perPeriod == 0)
            return 1;
        return rounds / (days / perPeriod);
    }
    if (!profile)
        return 1;
    const TPeriodType type = InEnumRange<TPeriodType>(Period) ? EnumValue<TPeriodType>(Period) : TPeriodType::ptNone;
    return profile->CalcPeriodFactor(CalcPeriod, type);
}

QString TCellEvaluator::getFactorPerYear(int Period)
{
    TCustomer *customer = m_cell.GetCustomer();
    if (!customer)
        return {};
    if (Period < 7 || Period > 9) {
        TPeriodProfile *profile = customer->GetPeriodProfile();
        if (!profile || !InEnumRange<TPeriodType>(Period) || !profile->PeriodActive(EnumValue<TPeriodType>(Period)))
            return {};
    }
    return numberText(getFactor(Period, TCalcPeriod::cpYear));
}

double TCellEvaluator::getPeriodTime(int Period)
{
    TCustomer *customer = m_cell.GetCustomer();
    if (!customer)
        return 0;
    TLevelTotalSumList *sums = customer->GetSumTotalList();
    TTimeCost *sum = sums ? sums->GetSum(TObjectType::otAllObjects, TWorkType::wtAllTypes,
                                         EnumValue<TPeriodType>(Period), customer->GetActivePlanType())
                          : nullptr;
    if (!sum)
        return 0;
    return sum->GetTime() * getFactor(Period) / 6000;
}

double TCellEvaluator::getArea(const QString &Key)
{
    TCustomer *customer = m_cell.GetCustomer();
    if (!customer || Key.isEmpty())
        return 0;
    switch (Key[0].unicode()) {
    case 'B':
        return customer->GetAreaTotalBrutto();
    case 'N':
        return customer->GetAreaTotalNetto();
    default:
        // The per-period working and production areas come with the areas of the sums.
        return 0;
    }
}

QString TCellEvaluator::getParentValue(const QString &Key)
{
    TSheet *own = m_cell.GetSheet();
    auto *master = own ? dynamic_cast<TMasterCustomSheet *>(own->OwnerRef()) : nullptr;
    if (!master)
        return QStringLiteral("0");
    const qsizetype blank = Key.indexOf(QLatin1Char(' '));
    const QString sheetID = Trim(blank < 0 ? Key : Key.left(blank));
    const QString rest = blank < 0 ? QString() : Key.mid(blank + 1);
    auto *sheet = dynamic_cast<TSheet *>(master->GetSheetList()->GetItemByID(sheetID));
    if (!sheet)
        return QStringLiteral("0");
    if (rest.startsWith(QLatin1String("R "), Qt::CaseInsensitive)) {
        const QString name = Trim(rest.mid(rest.indexOf(QLatin1Char(' ')) + 1));
        if (!mayResolve())
            return {};
        return numberText(sheet->GetFloatValue(name));
    }
    TFormulaText ref(rest);
    const std::int32_t col = TCell::StrToCol(ref.TakeUntil(isDigit));
    const std::int32_t row = extractRow(ref.TakeUntil([](QChar c) { return c == QLatin1Char(' ') || isOperator(c) || c == QLatin1Char(':'); }));
    TCell *cell = col >= 1 && row >= 0 ? sheet->GetCellList()->GetCell(col, row) : nullptr;
    if (!cell)
        return QStringLiteral("0");
    if (underEvaluation(cell) || !mayResolve())
        return {};
    return numberText(cell->AsFloat());
}

QString TCellEvaluator::getResultValue(const QString &Name)
{
    if (!m_cell.m_resultCells)
        m_cell.m_resultCells = std::make_unique<TResultCellList>(&m_cell);
    TCell *cell = m_cell.m_resultCells->Find(Name);
    if (!cell)
        return QStringLiteral("0");
    if (underEvaluation(cell) || !mayResolve())
        return {};
    return numberText(cell->AsFloat());
}

TBaseList *TCellEvaluator::getList(QChar Kind)
{
    TPDList &facade = *TPDList::GetInstance();
    switch (Kind.unicode()) {
    case 'F': return facade.GetVariableList();
    case 'I': return facade.GetInvestmentList();
    case 'M': return facade.GetMaterialList();
    case 'S': return facade.GetSalaryList();
    default: return nullptr;
    }
}

double TCellEvaluator::getCostFromList(const QString &Key, QChar Kind)
{
    TBaseList *list = getList(Kind);
    auto *item = list ? dynamic_cast<TCost *>(list->GetItemByID(Key)) : nullptr;
    return item ? item->GetCost() : 0;
}

double TCellEvaluator::getCostesFromList(const QString &First, const QString &Last, QChar Kind)
{
    TBaseList *list = getList(Kind);
    if (!list)
        return 0;
    double sum = 0;
    for (int i = 0, n = list->GetCount(); i < n; ++i) {
        auto *item = dynamic_cast<TCost *>(list->GetItem(i));
        if (!item)
            continue;
        const QString id = item->GetUserID();
        if (CompareText(id, Last) > 0)
            break;
        if (CompareText(id, First) < 0)
            continue;
        if (auto *variable = dynamic_cast<TVariable *>(item))
            sum += m_cell.Calculate(variable->GetFormula()); // a stack of its own
        else
            sum += item->GetCost();
    }
    return sum;
}

// --- TCell: values -------------------------------------------------------------------------------

void TCell::SetRequestCache(bool Value)
{
    g_cacheEnabled = Value;
}

double TCell::AsFloat()
{
    TRequestScope request;
    if (request->Active.count(this)) {
        ++request->Drops; // asked for again through another sheet or a result field
        return 0;
    }
    if (request->UseCache)
        if (const auto it = request->Values.find(this); it != request->Values.end())
            return it->second;
    const long long drops = request->Drops;
    const double value = Calculate(GetFormula());
    if (request->UseCache && request->Drops == drops)
        request->Values.emplace(this, value);
    return value;
}

double TCell::Calculate(const QString &Text)
{
    if (double number = 0; !Text.isEmpty() && TryStrToFloat(Text, number) && std::isfinite(number))
        return number; // IsNumber, read once
    if (!GetCalcCell() || Text.size() > MaxFormulaLength)
        return 0;
    TRequestScope request;
    if (request->Depth >= MaxReferenceDepth) {
        ++request->Drops;
        return 0;
    }
    const bool entered = request->Active.insert(this).second;
    ++request->Depth;
    const auto leave = OnScopeExit([&] {
        --request->Depth;
        if (entered)
            request->Active.erase(this);
    });
    return TCellEvaluator(*this, *request).Run(Text);
}

bool TCell::GetCalcCell() const
{
    return Trim(GetFormula()).startsWith(QLatin1Char('=')) || !GetMask().isEmpty();
}

bool TCell::IsNumber(const QString &Text)
{
    if (Trim(Text).isEmpty())
        return false;
    double value = 0;
    return TryStrToFloat(Text, value) && std::isfinite(value);
}

QString TCell::PrepareFormula(const QString &Text)
{
    QString text = Text;
    const qsizetype at = text.indexOf(QLatin1String("SUM("), 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.replace(at, 4, QLatin1String("("));
    return text;
}

double TCell::ApplyOperator(char Operator, double Left, double Right)
{
    double result = 0;
    switch (Operator) {
    case '*': result = Left * Right; break;
    case '+': result = Left + Right; break;
    case '-': result = Left - Right; break;
    case '/': result = Left > 0 && Right > 0 ? Left / Right : 0; break;
    default: return 0;
    }
    return std::isfinite(result) ? result : 0;
}

QString TCell::AsString()
{
    const QString formula = GetFormula();
    if (formula.isEmpty())
        return {};
    const QString mask = GetMask();
    if (!mask.isEmpty())
        return FormatValue(mask);
    if (GetCalcCell())
        return FloatToStr(AsFloat());
    return formula;
}

QString TCell::RemoveHeader(const QString &Mask)
{
    return Mask.mid(2);
}

QString TCell::FormatValue(const QString &Mask)
{
    if (Mask.isEmpty())
        return {};
    QString format = RemoveHeader(Mask);
    switch (Mask[0].unicode()) {
    case 'N': {
        if (const qsizetype blank = format.indexOf(QLatin1Char(' ')); blank >= 0 && !format.contains(QLatin1Char('%')))
            format = QLatin1Char('"') + format.left(blank) + QLatin1Char('"') + format.mid(blank);
        const double value = AsFloat();
        try {
            return FormatFloat(format, value);
        } catch (const Exception &) {
            return {};
        }
    }
    case 'D':
    case 'T': {
        const QString formula = GetFormula();
        TDateTime when = 0;
        if (!TryStrToDateTime(formula, when))
            return formula;
        try {
            return FormatDateTime(format, when);
        } catch (const Exception &) {
            return formula;
        }
    }
    case 'S':
        return GetFormula();
    default:
        return {};
    }
}

std::int32_t TCell::StrToCol(const QString &Text)
{
    if (Text.isEmpty())
        return -1;
    std::int64_t col = 0;
    for (QChar c : Text) {
        if (!isLetter(c))
            return -1;
        col = col * 26 + (c.toUpper().unicode() - 'A' + 1);
        if (col > MaxCellIndex)
            return -1;
    }
    return std::int32_t(col);
}

QString TCell::GetLetterCol() const
{
    return TCellFunction::ColToStr(GetCol());
}

QString TCell::ColRowToStr() const
{
    return TCellFunction::CellToStr(*this);
}

QString TCell::DecLetter(const QString &Text)
{
    return TCellFunction::ColToStr(StrToCol(Text) - 1);
}

} // namespace kv
