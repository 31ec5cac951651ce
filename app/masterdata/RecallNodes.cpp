#include "app/masterdata/RecallNodes.h"

#include "platform/rtl/Translate.h"

namespace kv {

TBatchTexts RecallTexts(const QString &Caption, const QString &SelectAllCaption)
{
    return {Caption,
            QStringLiteral("Recall following informations"),
            QStringLiteral("Set info to the following plantype(s)"),
            QStringLiteral("Do NOT recall on locked levels!"),
            SelectAllCaption,
            QStringLiteral("All levels?"),
            QStringLiteral("Recall will affect all customer related levels!\r\nIs that correct?")};
}

QString KeyCaption(const QString &Key) { return ResourceString(Key.toUtf8().constData()); }

int AddBatchNode(std::vector<TBatchNode> &Nodes, const QString &Caption, int Parent, int Item)
{
    Nodes.push_back({Caption, Parent, Item});
    return int(Nodes.size()) - 1;
}

void AddFloorMethodNodes(std::vector<TBatchNode> &Nodes, int Parent, const QString &HeadingSuffix, const QString &ItemSuffix)
{
    const char *methods[] = {"Normal method 1", "Normal method 2", "Thorough method 1", "Thorough method 2", "Trim method 1", "Trim method 2"};
    int field = 8;
    for (int p = 1; p <= 3; ++p) {
        const int heading = AddBatchNode(Nodes, QStringLiteral("Methods, Period %1").arg(p) + HeadingSuffix, Parent);
        for (const char *method : methods)
            AddBatchNode(Nodes, QString::fromLatin1(method) + QStringLiteral(", Period %1").arg(p) + ItemSuffix, heading, field++);
    }
    const std::pair<const char *, const char *> others[] = {{"Methods, Periodic 1", "Periodic 1, Method %1"},
                                                            {"Methods, Periodic 2", "Periodic 2, Method %1"},
                                                            {"Methods, Spring cleaning", "Spring Cleaning, Method %1"}};
    for (const auto &[heading, method] : others) {
        const int h = AddBatchNode(Nodes, QString::fromLatin1(heading) + HeadingSuffix, Parent);
        for (int m = 1; m <= 2; ++m)
            AddBatchNode(Nodes, QString::fromLatin1(method).arg(m) + ItemSuffix, h, field++);
    }
}

void AddServiceInfoNodes(std::vector<TBatchNode> &Nodes, int Parent, const QString &HeadingSuffix, const QString &ItemSuffix)
{
    const int program = AddBatchNode(Nodes, QStringLiteral("Programcode info") + HeadingSuffix, Parent);
    for (int p = 1; p <= 3; ++p) {
        const int h = AddBatchNode(Nodes, QStringLiteral("Programcodes, Period %1").arg(p) + HeadingSuffix, program);
        AddBatchNode(Nodes, QStringLiteral("Period %1 program id").arg(p) + ItemSuffix, h, 30 + 3 * p);
        AddBatchNode(Nodes, QStringLiteral("Period %1 program Code").arg(p) + ItemSuffix, h, 31 + 3 * p);
        AddBatchNode(Nodes, QStringLiteral("Period %1 alternative program id").arg(p) + ItemSuffix, h, 32 + 3 * p);
    }
    AddBatchNode(Nodes, QStringLiteral("Quality profile id") + HeadingSuffix, Parent, 42);
    const int freq = AddBatchNode(Nodes, QStringLiteral("Frequencyprofiles") + HeadingSuffix, Parent);
    const char *kinds[] = {"floor", "inventory", "walls", "ceiling", "windows", "suppl.time", "outdoor"};
    for (int k = 0; k < 7; ++k)
        AddBatchNode(Nodes, QStringLiteral("Frequency %1 id").arg(QString::fromLatin1(kinds[k])) + ItemSuffix, freq, 43 + k);
}

} // namespace kv
