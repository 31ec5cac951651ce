#include "persistence/settings/CustomSettings.h"

#include "platform/rtl/SysUtils.h"

#include <QFile>
#include <QSaveFile>

namespace kv {

KV_IMPLEMENT_CLASS(TSettings, TObject, nullptr)

TSettings::~TSettings() = default;

namespace {

// Money as exact invariant text ("-12.3456"): through a double the largest amounts would lose
// digits or be refused.
QString valueText(const TPropInfo &prop, const QVariant &value)
{
    if (prop.Kind == TTypeKind::tkCurrency)
        return CurrToStr(value.value<Currency>(), TFormatSettings::Invariant());
    return value.toString();
}

QVariant textValue(const TPropInfo &prop, const QString &text)
{
    Currency money;
    if (prop.Kind == TTypeKind::tkCurrency && TryStrToCurr(text, money, TFormatSettings::Invariant()))
        return QVariant::fromValue(money);
    return text; // the property's own conversion accepts or refuses it
}

// The stream is one "Name=Value" line per published property; a property holding an object is
// written as its own properties under "Name.".
void writeObject(const TObject &object, const QString &prefix, QStringList &lines)
{
    for (const TPropInfo *prop : object.ClassType()->Properties()) {
        const QVariant value = prop->Get(object);
        if (prop->Kind == TTypeKind::tkClass) {
            if (const TObject *child = value.value<TObject *>())
                writeObject(*child, prefix + prop->Name + QLatin1Char('.'), lines);
            continue;
        }
        if (prop->ReadOnly())
            continue;
        QString text = valueText(*prop, value);
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"))
            .replace(QLatin1Char('\r'), QLatin1String("\\r"));
        lines << prefix + prop->Name + QLatin1Char('=') + text;
    }
}

QString unescape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar c = text[++i];
            out += c == QLatin1Char('n') ? QChar(u'\n') : c == QLatin1Char('r') ? QChar(u'\r') : c;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

void TSettings::SaveToFile(const QString &fileName) const
{
    QStringList lines{QStringLiteral("object ") + ClassName()};
    writeObject(*this, QString(), lines);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Cannot create file \"%1\"").arg(fileName));
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    if (!file.commit())
        throw Exception(QStringLiteral("Cannot create file \"%1\"").arg(fileName));
}

void TSettings::LoadFromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open file \"%1\"").arg(fileName));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (lines.isEmpty() || !lines.first().startsWith(QLatin1String("object ")))
        throw Exception(QStringLiteral("Invalid stream format"));
    for (int i = 1; i < lines.size(); ++i) {
        const int eq = lines[i].indexOf(QLatin1Char('='));
        if (eq < 0)
            throw Exception(QStringLiteral("Invalid stream format"));
        QStringList path = lines[i].left(eq).split(QLatin1Char('.'));
        TObject *target = this;
        while (path.size() > 1) {
            target = GetPropValue(*target, path.takeFirst()).value<TObject *>();
            if (!target)
                throw Exception(QStringLiteral("Error reading %1: property does not exist").arg(lines[i].left(eq)));
        }
        const QString text = unescape(lines[i].mid(eq + 1));
        const TPropInfo *prop = target->ClassType()->FindProperty(path.first());
        SetPropValue(*target, path.first(), prop ? textValue(*prop, text) : QVariant(text));
    }
}

} // namespace kv
