#include "persistence/settings/DecryptEncrypt.h"

#include "persistence/settings/SecretKeys.h"
#include "platform/codepage/CodePages.h"
#include "utilities/Diamond.h"
#include "utilities/Sapphire.h"

namespace kv {

QString TEncryption::Encrypt(const QString &Text, const QString &Key)
{
    TSapphire cipher;
    cipher.SetKey(EncodeCodePage(Key, cpWindows1252));
    QByteArray bytes = EncodeCodePage(Text, cpWindows1252);
    cipher.EncryptString(bytes);
    return TDiamond::Base64Encode(bytes);
}

QString TEncryption::Decryption(const QString &Text, const QString &Key)
{
    TSapphire cipher;
    cipher.SetKey(EncodeCodePage(Key, cpWindows1252));
    QByteArray bytes = TDiamond::Base64Decode(Text);
    cipher.DecryptString(bytes);
    return DecodeCodePage(bytes, cpWindows1252);
}

QString TEncryption::InternalEncrypt(const QString &Text, bool Encipher)
{
    if (!Encipher)
        return Text;
    const QString key = TSecretKeys::InternalKey();
    return key.isEmpty() ? QString() : Encrypt(Text, key);
}

QString TEncryption::InternalDecryption(const QString &Text, bool Enciphered)
{
    if (!Enciphered)
        return Text;
    const QString key = TSecretKeys::InternalKey();
    return key.isEmpty() ? QString() : Decryption(Text, key);
}

} // namespace kv
