#include "domain/helpers/TextHelpers.h"

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <array>

namespace kv {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

bool StartsWithDigit(const QString &s)
{
    return !s.isEmpty() && s.at(0) >= u'0' && s.at(0) <= u'9';
}

// One part of a version text as a number: 0 when it is missing (a short form), -1 when it is no number.
int VersionPart(const QString &part, bool present)
{
    return present ? StrToIntDef(part, -1) : 0;
}

std::array<int, 4> VersionParts(const QString &version)
{
    // The first three parts end at a point; the fourth is the whole rest.
    std::array<int, 4> parts{};
    QString rest = version;
    bool present = true;
    for (int i = 0; i < 3; ++i) {
        const qsizetype dot = rest.indexOf(u'.');
        if (dot < 0) {
            parts[i] = VersionPart(rest, present);
            present = false;
            rest.clear();
        } else {
            parts[i] = VersionPart(rest.left(dot), present);
            rest = rest.mid(dot + 1);
        }
    }
    parts[3] = VersionPart(rest, present);
    return parts;
}

} // namespace

int CompareTextEx(const QString &A, const QString &B)
{
    // Two digit-led texts: the shorter first (what padding the shorter with blanks gives), so 9
    // comes before 10. Padding only one side, against a text that is not digit-led, made the
    // order depend on the pair and broke sorted searches; such pairs compare as plain text, which
    // puts digit-led texts as one block after texts that begin with a blank or a mark below "0"
    // and before texts that begin with a letter.
    if (StartsWithDigit(A) && StartsWithDigit(B) && A.size() != B.size())
        return A.size() < B.size() ? -1 : 1;
    return QString::compare(A, B, Qt::CaseInsensitive);
}

int CompareTextExPlusGroup(const QString &A, const QString &B, const QString &C, const QString &D, bool EmptyFirst)
{
    const int result = CompareTextEx(A, B);
    if (result == 0)
        return CompareTextEx(C, D);
    if (!EmptyFirst) {
        if (A.isEmpty())
            return 1;
        if (B.isEmpty())
            return -1;
    }
    return result;
}

int CompareVersion(const QString &A, const QString &B)
{
    if (A.isEmpty() || B.isEmpty())
        return 0;
    // Compared as numbers part by part, so that a part wider than its usual digits (build 1000)
    // still ranks after a narrower one.
    const std::array<int, 4> a = VersionParts(A);
    const std::array<int, 4> b = VersionParts(B);
    if (a == b)
        return 0;
    return a > b ? 1 : -1;
}

QString BracketText(const QString &S)
{
    return u'[' + S + u']';
}

QString BracketText(const QString &S, const QString &T)
{
    return u'[' + S + QStringLiteral(": ") + T + u']';
}

QString VarToStr(const QVariant &Value)
{
    if (Value.metaType() == QMetaType::fromType<Currency>())
        return DateTimeToStr(Value.value<Currency>().ToDouble());
    switch (Value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return Value.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        return DateTimeToStr(Value.toDouble());
    case QMetaType::QDateTime:
        return DateTimeToStr(QDateTimeToDateTime(Value.toDateTime()));
    case QMetaType::QDate:
        return DateTimeToStr(QDateToDateTime(Value.toDate()));
    case QMetaType::QString:
        return Value.toString();
    case QMetaType::Bool:
        return Value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return QString();
    }
}

int OccurencesOfChar(const QString &S, QChar C)
{
    return int(S.count(C, Qt::CaseInsensitive));
}

bool ExhangeText(QString &S, const QString &Old, const QString &New)
{
    if (Old.isEmpty())
        return false;
    const qsizetype at = S.indexOf(Old);
    if (at < 0)
        return false;
    S.replace(at, Old.size(), New);
    return true;
}

QString PropertyStrippedValue(const QString &S)
{
    const qsizetype at = S.indexOf(QStringLiteral("= "));
    return Trim(at < 0 ? S : S.mid(at + 1));
}

bool IsOnlyEmptySpaces(QString &S)
{
    qsizetype first = 0;
    qsizetype last = S.size();
    while (first < last && S.at(first) == u' ')
        ++first;
    while (last > first && S.at(last - 1) == u' ')
        --last;
    S = S.mid(first, last - first);
    return S.isEmpty();
}

QString ReplaceBannedFileNameChars(const QString &S, bool ReplaceComma, bool ReplaceDot)
{
    static const QString banned = QStringLiteral("\\/:*?\"<>|");
    QString result = S;
    for (QChar &c : result) {
        if (banned.contains(c))
            c = u'_';
        else if (ReplaceComma && c == u',')
            c = u' ';
        else if (ReplaceDot && c == u'.')
            c = QChar(0x00B7); // the middle dot of Windows-1252 (code 183)
    }
    return result;
}

void SplitTextWithSeparatorsToList(const QString &S, QChar Separator, std::unique_ptr<TStringList> &List)
{
    if (!List)
        List = std::make_unique<TStringList>();
    SplitTextWithSeparatorsToList(S, Separator, *List);
}

void SplitTextWithSeparatorsToList(const QString &S, QChar Separator, TStringList &List)
{
    List.Clear();
    List.SetDelimiter(Separator);
    List.SetQuoteChar(u'"');
    List.SetStrictDelimiter(false);
    List.SetDelimitedText(S);
}

std::unique_ptr<TStringList> SplitTextToListUnknownSeparator(const QString &S)
{
    if (S.isEmpty())
        return nullptr;
    QChar quote = u'"';
    if (S.contains(u'\''))
        quote = u'\'';
    if (S.contains(u'"'))
        quote = u'"';

    static const QString candidates = QStringLiteral("/,;\\#|");
    QChar separator = u',';
    bool quoted = false;
    for (const QChar c : S) {
        if (c == quote)
            quoted = !quoted;
        else if (!quoted && candidates.contains(c)) {
            separator = c;
            break;
        }
    }
    auto list = std::make_unique<TStringList>();
    list->SetDelimiter(separator);
    list->SetQuoteChar(quote);
    list->SetDelimitedText(S);
    return list;
}

QString SplittingMemo(const QString &Text, const QString &Separator)
{
    // A line feed followed by a carriage return (and not preceded by one) is a line break too.
    QString text = Text;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'\n' && text.at(i + 1) == u'\r' && (i == 0 || text.at(i - 1) != u'\r')) {
            text[i] = u'\r';
            text[i + 1] = u'\n';
            ++i;
        }
    }
    const QStringList pieces = text.split(kCRLF);
    QString result;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // The text after the last break counts only when it holds something.
        if (i == pieces.size() - 1 && pieces.at(i).isEmpty())
            break;
        if (!result.isEmpty())
            result += Separator;
        result += pieces.at(i);
    }
    return result;
}

QString JoiningMemo(const QString &Text, const QString &Separator)
{
    if (Separator.isEmpty())
        return Text;
    const QStringList pieces = Text.split(Separator);
    QString result;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i == pieces.size() - 1 && pieces.at(i).isEmpty())
            break;
        if (!result.isEmpty())
            result += kCRLF;
        result += pieces.at(i);
    }
    return result;
}

double DivideWithoutError(double Dividend, double Divisor)
{
    return Divisor == 0.0 ? 0.0 : Dividend / Divisor;
}

} // namespace kv
