#pragma once
// The base of the record importers: it frames one record line (code, separator, code page fix-up,
// field splitting, padding), reads numbers and program digits, and keeps the importer's log row,
// counters and error lines.

#include "import/engine/ImportList.h"
#include "platform/rtl/Exception.h"

#include <QString>
#include <QStringList>

namespace kv {

// Raised by an importer with the message its handler turns into an error line.
KV_DECLARE_EXCEPTION(EImportException, Exception)

class TImportBase {
public:
    TImportBase(TImportList &List, const QString &RecordCode, int MinFieldCount);
    virtual ~TImportBase() = default;

    // The current record's name and user index, for error lines.
    virtual QString GetRecordName() = 0;
    virtual QString GetRecordUserID() = 0;
    // Frames and splits a line; every importer calls it first and then reads Fields.
    virtual void ImportLine(const QString &Line, int LineNo);

    const QString &RecordCode() const { return m_recordCode; }
    int MinFieldCount() const { return m_minFieldCount; }
    const QStringList &Fields() const { return m_fields; }
    QString Field(int Index) const { return m_fields.value(Index); }
    const QString &LineNumberText() const { return m_lineNumberText; }
    const QString &LineText() const { return m_lineText; }
    int ImportedCount() const { return m_importedCount; }
    int NotImportedCount() const { return m_notImportedCount; }
    TImportList &ImportList() const { return m_list; }
    TProblemDomain *ProblemDomain() const { return m_list.ProblemDomain(); }

    // Blanks dropped; with both '.' and ',' the last one is the decimal mark, a single one of a
    // kind is the decimal mark, a repeated one groups. Unreadable text gives 0.
    static double ParseNumber(const QString &Text);
    // The value of one character of a program code ('-' -2, digits, 'A'..'E' 10..14, X -3, Y -4,
    // Z -6, M -7, others 0).
    static int ProgramDigit(QChar Ch);
    // The old format's bytes (code page 850) of a line that holds 0x08, read as Windows-1252.
    static QString FixOldCodePage(const QString &Text);

    void AddError(const QString &Message);
    void CountImported();
    void CountNotImported();
    void SetOverwriteAll();
    void SetCancelRequest(bool Value);
    bool IsXMLImport() const;
    bool MayWriteField(TURLTempFieldDef Field) const;
    bool MayWriteLockedLevels() const;
    // The log caption of the record code.
    const QString &GetTypeCaption();
    // The log caption of a record code; empty for codes without an importer.
    static QString CaptionOfCode(const QString &Code);

    // The field read as a whole number; empty or not a number gives Default.
    int IntegerField(int Index, int Default) const;
    // An integer field above 0.
    bool BooleanField(int Index) const { return IntegerField(Index, 0) > 0; }

protected:
    // Pads Fields to Count empty fields.
    void PadFields(int Count);
    // Replaces one field of the current line (an importer's preparation of its fields).
    void SetField(int Index, const QString &Value);
    void ReplaceFields(const QStringList &Fields) { m_fields = Fields; }

private:
    QString logRowText();
    void writeLogRow();

    TImportList &m_list;
    QString m_recordCode;
    int m_minFieldCount;
    QStringList m_fields;
    QString m_lineNumberText;
    QString m_lineText;
    QString m_typeCaption;
    int m_importedCount = 0;
    int m_notImportedCount = 0;
    int m_logRow = -1;
};

} // namespace kv
