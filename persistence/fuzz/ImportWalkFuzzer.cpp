// Object-text lines as an import brings them: each line read by a table mapper (values, the
// converter item, the object itself), then the whole text through the import walk into a list.
#include "persistence/mapping/tests/MapperEnv.h"

#include "domain/core/CollectionModifyers.h"

#include <cstdint>

using namespace kv;
using namespace kv::test;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::unique_ptr<TMapperEnv> env = MakeMemoryMapperEnv();
    SetProcessProxyList(&env->List);
    int read = 0;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        if (++read > 16)
            break;
        QString value;
        env->Items->ExtractValue(line, QStringLiteral("Text"), value);
        env->Items->ExtractValue(line, QStringLiteral("Owner"), value);
        TOwned<TBaseObject> copy(env->Items->CreateInstance(-1));
        try {
            env->Items->ImportObject(copy.get(), line);
        } catch (const Exception &) { // a malformed line is refused
        }
        copy->SetPersistent(false);
    }
    {
        TBaseObject *owner = env->Items->CreateInstance(env->StoreItemRow(QStringLiteral("OWNER"), QString(), 0));
        TOwned<TTestItemList> list(new TTestItemList(owner));
        TImportModifyer importer;
        importer.SetText(text);
        try {
            list->Modify(importer);
            env->List.Update(nullptr);
        } catch (const Exception &) {
        }
    }
    env->List.Reset(true, true);
    SetProcessProxyList(nullptr);
    return 0;
}
