#pragma once
// INI files with the rules of the Windows private-profile functions: sections and keys found
// regardless of case, kept in file order, values trimmed, no escaping, text in the file's code page.
// A write changes only the line of that key (or adds one); every other byte of the file, comments
// and line endings included, stays as it was. New files get CR LF line endings.
//
// TIniFile reads the file afresh when it changed on disk and writes it on every change, as the
// Windows functions do; TMemIniFile keeps the file in memory until UpdateFile.

#include "platform/codepage/CodePages.h"
#include "platform/rtl/Exception.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace kv {

// A settings file that cannot be written (folder missing, no permission).
KV_DECLARE_EXCEPTION(EIniFileException, Exception)

namespace ini_detail {
class IniDocument;
}

class TCustomIniFile {
public:
    explicit TCustomIniFile(QString fileName);
    virtual ~TCustomIniFile();
    TCustomIniFile(const TCustomIniFile &) = delete;
    TCustomIniFile &operator=(const TCustomIniFile &) = delete;

    // The file name given at construction.
    const QString &FileName() const { return m_fileName; }

    // Value of ident in section, trimmed of surrounding blanks; defaultValue when absent.
    virtual QString ReadString(const QString &section, const QString &ident, const QString &defaultValue) const = 0;
    // Sets ident in section (both created when missing); raises EIniFileException when the file cannot be written.
    virtual void WriteString(const QString &section, const QString &ident, const QString &value) = 0;
    // Key names of section in file order; empty when the section is missing.
    virtual QStringList ReadSection(const QString &section) const = 0;
    // Section names in file order.
    virtual QStringList ReadSections() const = 0;
    // "key=value" lines of section in file order (values trimmed); empty when the section is missing.
    virtual QStringList ReadSectionValues(const QString &section) const = 0;
    // Removes section with all its lines; nothing when missing. Raises EIniFileException when the file cannot be written.
    virtual void EraseSection(const QString &section) = 0;
    // Removes the line of ident in section; nothing when missing. Raises EIniFileException when the file cannot be written.
    virtual void DeleteKey(const QString &section, const QString &ident) = 0;
    // Writes pending changes to disk (nothing to do for TIniFile); raises EIniFileException on failure.
    virtual void UpdateFile() = 0;

    // True when the file has a section of that name (even an empty one).
    virtual bool SectionExists(const QString &section) const = 0;
    // True when section holds ident.
    virtual bool ValueExists(const QString &section, const QString &ident) const = 0;

    // Integer value, decimal or hexadecimal ("0x1F", "$1F"); defaultValue when absent or not a number.
    virtual int ReadInteger(const QString &section, const QString &ident, int defaultValue) const;
    // Writes value in decimal.
    virtual void WriteInteger(const QString &section, const QString &ident, int value);
    // ReadInteger(…) != 0, defaultValue when absent or not a number.
    bool ReadBool(const QString &section, const QString &ident, bool defaultValue) const;
    // Writes "1" or "0".
    void WriteBool(const QString &section, const QString &ident, bool value);
    // Number in the process number format (FormatSettings); defaultValue when absent or not a number.
    double ReadFloat(const QString &section, const QString &ident, double defaultValue) const;
    // Writes value as FloatToStr gives it in the process number format.
    void WriteFloat(const QString &section, const QString &ident, double value);

private:
    QString m_fileName;
};

// The whole file in memory; changes reach the disk only through UpdateFile.
class TMemIniFile : public TCustomIniFile {
public:
    // Loads fileName (a missing or unreadable file reads as empty); codePage as in CodePages.h,
    // raises ECodePageError for an unsupported one.
    explicit TMemIniFile(const QString &fileName, int codePage = cpWindows1252);
    ~TMemIniFile() override;

    QString ReadString(const QString &section, const QString &ident, const QString &defaultValue) const override;
    void WriteString(const QString &section, const QString &ident, const QString &value) override;
    QStringList ReadSection(const QString &section) const override;
    QStringList ReadSections() const override;
    QStringList ReadSectionValues(const QString &section) const override;
    void EraseSection(const QString &section) override;
    void DeleteKey(const QString &section, const QString &ident) override;
    bool SectionExists(const QString &section) const override;
    bool ValueExists(const QString &section, const QString &ident) const override;
    // Writes the file when anything changed since loading or the last UpdateFile.
    void UpdateFile() override;

private:
    std::unique_ptr<ini_detail::IniDocument> m_doc;
};

// Reads through to the file (reloading it when it changed on disk) and writes it on every change.
class TIniFile : public TCustomIniFile {
public:
    // codePage as in CodePages.h; raises ECodePageError for an unsupported one.
    explicit TIniFile(const QString &fileName, int codePage = cpWindows1252);
    ~TIniFile() override;

    QString ReadString(const QString &section, const QString &ident, const QString &defaultValue) const override;
    void WriteString(const QString &section, const QString &ident, const QString &value) override;
    QStringList ReadSection(const QString &section) const override;
    QStringList ReadSections() const override;
    QStringList ReadSectionValues(const QString &section) const override;
    void EraseSection(const QString &section) override;
    void DeleteKey(const QString &section, const QString &ident) override;
    bool SectionExists(const QString &section) const override;
    bool ValueExists(const QString &section, const QString &ident) const override;
    // Nothing to do: every change is already on disk.
    void UpdateFile() override;

private:
    // The document, reloaded first when the file changed on disk since it was last read or written.
    ini_detail::IniDocument &current() const;
    std::unique_ptr<ini_detail::IniDocument> m_doc;
};

} // namespace kv
