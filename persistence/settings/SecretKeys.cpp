#include "persistence/settings/SecretKeys.h"

#include "persistence/settings/DecryptEncrypt.h"
#include "platform/registry/Registry.h"

#include <QRegularExpression>

namespace kv {

namespace {

const QString kProgramKey = QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora");

QString machineValue(const QString &Name)
{
    TRegistry reg;
    reg.SetRootKey(TRootKey::HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly(kProgramKey) || !reg.ValueExists(Name))
        return {};
    switch (reg.GetDataType(Name)) {
    case TRegDataType::rdInteger: return QString::number(reg.ReadInteger(Name));
    case TRegDataType::rdString:
    case TRegDataType::rdExpandString: return reg.ReadString(Name);
    default: return {};
    }
}

QString matching(const QString &Value, const QRegularExpression &Form)
{
    return Form.match(Value).hasMatch() ? Value : QString();
}

} // namespace

QString TSecretKeys::StoredSecretKey()
{
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    return matching(machineValue(kStoredSecretKeyName), fourDigits);
}

QString TSecretKeys::InternalKey()
{
    static const QRegularExpression sevenLetters(QStringLiteral("^[A-Za-z]{7}$"));
    return matching(machineValue(kInternalSecretKeyName), sevenLetters);
}

bool TSecretKeys::IsMarked(const QString &Stored) { return Stored.startsWith(kSecretMarker); }

QString TSecretKeys::EncodeMarked(const QString &Secret, const QString &Key)
{
    if (Key.isEmpty())
        return {};
    return kSecretMarker + TEncryption::Encrypt(Secret, Key);
}

QString TSecretKeys::DecodeMarked(const QString &Stored, const QString &Key)
{
    if (!IsMarked(Stored))
        return Stored;
    if (Key.isEmpty())
        return {};
    return TEncryption::Decryption(Stored.mid(kSecretMarker.size()), Key);
}

} // namespace kv
