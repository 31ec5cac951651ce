#pragma once
// The option-tree parts the recall windows share: the floor-method slots (fields 8 to 31) and the
// service information (program codes, quality and frequency profiles, fields 33 to 49), each with
// the suffixes a window gives its headings and items.

#include "app/masterdata/FrmBatchBase.h"

#include <vector>

namespace kv {

// The six headings of the floor-method slots with their items below Parent.
void AddFloorMethodNodes(std::vector<TBatchNode> &Nodes, int Parent, const QString &HeadingSuffix, const QString &ItemSuffix);
// "Programcode info" with its three periods, "Quality profile id" and "Frequencyprofiles" below Parent.
void AddServiceInfoNodes(std::vector<TBatchNode> &Nodes, int Parent, const QString &HeadingSuffix, const QString &ItemSuffix);
// The captions of a recall window: its own caption and select-all caption, the rest shared.
TBatchTexts RecallTexts(const QString &Caption, const QString &SelectAllCaption);
// The display text of a caption key ("_list_Name"): keys are looked up in the translations.
QString KeyCaption(const QString &Key);
// Appends a node; answers its index.
int AddBatchNode(std::vector<TBatchNode> &Nodes, const QString &Caption, int Parent, int Item = -1);

} // namespace kv
