/*
 * Builds the option tree of a recall window as a flat vector: a node names its parent by index,
 * and its item is the recall field number it switches. Pure headings keep item -1. The numbers
 * given here must agree with RecallSlot and RecallRecordValue, which turn a checked field back
 * into a slot or a record value.
 */
#include "app/masterdata/RecallNodes.h"

#include "platform/rtl/Translate.h"

namespace kv {

TBatchTexts RecallTexts(const QString &Caption, const QString &SelectAllCaption)
{
    return {Caption,
            ResourceString("Recall following informations"),
            ResourceString("Set info to the following plantype(s)"),
            ResourceString("Do NOT recall on locked levels!"),
            SelectAllCaption,
            ResourceString("All levels?"),
            ResourceString("Recall will affect all customer related levels!\r\nIs that correct?")};
}

// The temporary UTF-8 array lives until the full expression ends, so the pointer is valid during
// the call.
QString KeyCaption(const QString &Key) { return ResourceString(Key.toUtf8().constData()); }

// The index is the node's position in Nodes. It serves as Parent for later nodes, so a heading
// must be added before its items, and nothing may be inserted ahead of it afterwards.
int AddBatchNode(std::vector<TBatchNode> &Nodes, const QString &Caption, int Parent, int Item)
{
    Nodes.push_back({Caption, Parent, Item});
    return int(Nodes.size()) - 1;
}

void AddFloorMethodNodes(std::vector<TBatchNode> &Nodes, int Parent, const QString &HeadingSuffix, const QString &ItemSuffix)
{
    const char *methods[] = {KV_TR_NOOP("Normal method 1"), KV_TR_NOOP("Normal method 2"), KV_TR_NOOP("Thorough method 1"),
                             KV_TR_NOOP("Thorough method 2"), KV_TR_NOOP("Trim method 1"), KV_TR_NOOP("Trim method 2")};
    // Counts through both loops, so the order of the captions decides which field each one
    // switches. The periods take 8 to 25, six each, and the periodic and spring cleaning methods
    // 26 to 31; "Thorough method 1" of period 2 is 8 + 6 + 2 = 16.
    int field = 8;
    for (int p = 1; p <= 3; ++p) {
        const int heading = AddBatchNode(Nodes, QStringLiteral("Methods, Period %1").arg(p) + HeadingSuffix, Parent);
        for (const char *method : methods)
            AddBatchNode(Nodes, ResourceString("%1, Period %2").arg(ResourceString(method)).arg(p) + ItemSuffix, heading, field++);
    }
    const std::pair<const char *, const char *> others[] = {{KV_TR_NOOP("Methods, Periodic 1"), KV_TR_NOOP("Periodic 1, Method %1")},
                                                            {KV_TR_NOOP("Methods, Periodic 2"), KV_TR_NOOP("Periodic 2, Method %1")},
                                                            {KV_TR_NOOP("Methods, Spring cleaning"), KV_TR_NOOP("Spring Cleaning, Method %1")}};
    for (const auto &[heading, method] : others) {
        const int h = AddBatchNode(Nodes, ResourceString(heading) + HeadingSuffix, Parent);
        for (int m = 1; m <= 2; ++m)
            AddBatchNode(Nodes, ResourceString(method).arg(m) + ItemSuffix, h, field++);
    }
}

void AddServiceInfoNodes(std::vector<TBatchNode> &Nodes, int Parent, const QString &HeadingSuffix, const QString &ItemSuffix)
{
    const int program = AddBatchNode(Nodes, ResourceString("Programcode info") + HeadingSuffix, Parent);
    for (int p = 1; p <= 3; ++p) {
        const int h = AddBatchNode(Nodes, ResourceString("Programcodes, Period %1").arg(p) + HeadingSuffix, program);
        // Three fields per period: period 1 has 33 to 35, period 3 has 39 to 41.
        AddBatchNode(Nodes, ResourceString("Period %1 program id").arg(p) + ItemSuffix, h, 30 + 3 * p);
        AddBatchNode(Nodes, ResourceString("Period %1 program Code").arg(p) + ItemSuffix, h, 31 + 3 * p);
        AddBatchNode(Nodes, ResourceString("Period %1 alternative program id").arg(p) + ItemSuffix, h, 32 + 3 * p);
    }
    AddBatchNode(Nodes, ResourceString("Quality profile id") + HeadingSuffix, Parent, 42);
    const int freq = AddBatchNode(Nodes, ResourceString("Frequencyprofiles") + HeadingSuffix, Parent);
    const char *kinds[] = {KV_TR_NOOP("floor"), KV_TR_NOOP("inventory"), KV_TR_NOOP("walls"), KV_TR_NOOP("ceiling"),
                           KV_TR_NOOP("windows"), KV_TR_NOOP("suppl.time"), KV_TR_NOOP("outdoor")};
    // The position in kinds is the frequency profile's index: "windows" is k = 4, field 47, which
    // RecallRecordValue turns back into 4.
    for (int k = 0; k < 7; ++k)
        AddBatchNode(Nodes, ResourceString("Frequency %1 id").arg(ResourceString(kinds[k])) + ItemSuffix, freq, 43 + k);
}

} // namespace kv
