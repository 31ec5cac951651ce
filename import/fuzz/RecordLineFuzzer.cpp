// Any bytes as an import file of record lines: decoded, framed and split as a record file and as a
// CSV file, each field read as a number and as program digits.
#include "import/engine/ImportBase.h"

#include <cstddef>
#include <cstdint>

namespace {

class TFramer : public kv::TImportBase {
public:
    explicit TFramer(kv::TImportList &List) : TImportBase(List, QStringLiteral("20"), 5) {}
    QString GetRecordName() override { return Field(2); }
    QString GetRecordUserID() override { return Field(0); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    kv::TImportList list(nullptr);
    list.Lines = kv::TImportList::DecodeLines(QByteArray(reinterpret_cast<const char *>(Data), qsizetype(Size)));
    TFramer framer(list);
    for (const kv::TImportKind kind : {kv::TImportKind::ikRecordFile, kv::TImportKind::ikCSVFile}) {
        list.Kind = kind;
        for (int i = 0; i < list.Lines.size(); ++i) {
            framer.ImportLine(list.Lines.at(i), i + 1);
            for (const QString &field : framer.Fields()) {
                (void)kv::TImportBase::ParseNumber(field);
                if (!field.isEmpty())
                    (void)kv::TImportBase::ProgramDigit(field.at(0));
            }
            if (framer.Fields().size() > 3)
                framer.AddError(QStringLiteral("probe"));
        }
    }
    return 0;
}
