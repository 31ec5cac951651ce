#pragma once
// The text of device-exchange files (inspection files out and back, customer files): building
// their lines and saving them in one step, and the small set of reading rules every reader of a
// returned file shares. Files are Windows-1252 with CR LF; decimals and the time separator follow
// the locale of FormatSettings().

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/StringList.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kv {

// Lines of one exchange file, built in memory and saved in one step.
class TExchangeFileLines {
public:
    // "[Name]".
    void Section(const QString &Name);
    // "Key = Value"; the value loses CR and LF (each becomes a blank) so one value stays one line
    // and cannot start a section of its own.
    void Add(const QString &Key, const QString &Value);
    void Add(const QString &Key, int Value);
    // A line exactly as given (the caller vouches for it).
    void AddRaw(const QString &Line);

    const QStringList &Lines() const { return FLines; }
    QStringList &Lines() { return FLines; }
    // Windows-1252 bytes, every line ended by CR LF.
    QByteArray Bytes() const;
    // Replaces FileName as a whole or leaves it as it was; raises EFCreateError when it cannot.
    void SaveTo(const QString &FileName) const;

private:
    QStringList FLines;
};

// The keys of the ten hygiene checks, in the order of the sample level's hygiene kinds.
inline constexpr const char *ExchangeHygieneKeys[] = {
    "Hygienic_PatientLight", "Hygienic_Bedside", "Hygienic_SinkAndFaucet", "Hygienic_Screen", "Hygienic_OtherSanitary",
    "Hygienic_Grip",         "Hygienic_Table",   "Hygienic_Stands",        "Hygienic_TechInst", "Hygienic_OtherTechInst"};

// Writing forms.
QString ExchangeSingleLine(const QString &Text);
// A field of a quoted list: the text between double quotes; a double quote inside becomes ''.
QString ExchangeQuoted(const QString &Text);
QString ExchangeFlag(bool Value);
// Up to 15 significant digits with the locale's decimal separator.
QString ExchangeDecimal(double Value);
// "dd-mm-yyyy hh:nn" with the locale's time separator; empty for 0.
QString ExchangeDateTime(TDateTime Value);
// The day number with the time as fraction, as a decimal.
QString ExchangeDateCode(TDateTime Value);
// The first Count characters.
QString ExchangeLeft(const QString &Text, int Count);

// Reading rules.
struct TExchangeKeyLine {
    QString Key, Value;
};
// Key before the first "=", value after it, both trimmed of blanks and control characters; both
// empty for a line without "=".
TExchangeKeyLine SplitExchangeKeyLine(const QString &Line);
// Value of a line, empty when it holds no "=".
QString ExchangeValue(const QString &Line);
// True when Line starts with Text, letter case as written.
bool ExchangeLineBegins(const QString &Line, const QString &Text);
// Fields of a quoted list separated by ";" (by "," in comma mode), numbered from 0.
QStringList ExchangeQuotedFields(const QString &Value, bool CommaMode = false);
// Field n (from 1) of a comma list of numbers; a list with fewer fields gives its last one.
QString ExchangeNumberField(const QString &Text, int N);
// True for "1" and, in any letter case, "TRUE".
bool ExchangeFlagValue(const QString &Text);
// Empty gives 0; "," and "." both count as the decimal separator; no number gives Default.
double ExchangeDecimalValue(const QString &Text, double Default);
// Whole number, Default when the text is none.
int ExchangeIntValue(const QString &Text, int Default);
// Whole number of field n of a comma list, Default when it is none.
int ExchangeNumberFieldValue(const QString &Text, int N, int Default);

// Loading a returned file.
// Files beyond this size are refused unread: no device writes inspection files anywhere near it.
inline constexpr qint64 MaxExchangeFileBytes = 32 * 1024 * 1024;
// Lines of Windows-1252 bytes, split at CR LF, LF or a lone CR.
QStringList ExchangeLinesFromBytes(const QByteArray &Bytes);
// False with a message when the file is missing, unreadable or too large.
bool LoadExchangeFileLines(const QString &FileName, QStringList &Lines, QString &Error);
// At least two lines and the last one holds "[End]".
bool ExchangeFileIsComplete(const QStringList &Lines);

// Photo names of an "Images" value (quoted names separated by ";"); names that are no plain file
// name (separators, "..", control characters) are left out.
QStringList ExchangeImageNames(const QString &Value);
// "Insp<ID>#<UniqueID>.<ext>": the inspection ID (−1 when no number) and unique ID; false for a
// name without "#".
bool ParseInspectionFileName(const QString &FileName, int &InspectionID, QString &UniqueID);
// The inspection's comment with every "\*\." turned back into CR LF.
QString ExchangeCommentValue(const QString &Value);

} // namespace kv
