#include "platform/rtl/Translate.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>

namespace kv {
namespace {

// Every text served, with its source: open windows hold only the texts, and a change of language
// needs the sources back. A few thousand short texts at most.
struct TServedTexts {
    QMutex lock;
    QHash<QString, QByteArray> sources;
};

TServedTexts &served()
{
    static TServedTexts texts;
    return texts;
}

} // namespace

QString ResourceString(const char *source)
{
    QString text = QCoreApplication::translate("Kalvora", source);
    TServedTexts &texts = served();
    QMutexLocker locker(&texts.lock);
    texts.sources.insert(text, QByteArray(source));
    return text;
}

QByteArray ResourceSourceOf(const QString &shown)
{
    TServedTexts &texts = served();
    QMutexLocker locker(&texts.lock);
    return texts.sources.value(shown);
}

} // namespace kv
