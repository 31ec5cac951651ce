#pragma once
// What the editor's small dialogs share: a bold header line and the OK and Cancel row. Internal to
// the cost sheets' windows.

#include "platform/rtl/Translate.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kv::sheets::internal {

// A bold label named "panelHeader" on Dialog.
inline QLabel *DialogHeader(QDialog *Dialog, const char *Text)
{
    auto *header = new QLabel(ResourceString(Text), Dialog);
    header->setObjectName(QStringLiteral("panelHeader"));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    return header;
}

// "OK" (the default, with OkHint) and "Cancel" ("Cancelx") at the right of a new row; Cancel rejects.
inline QHBoxLayout *OkCancelRow(QDialog *Dialog, const char *OkHint, QPushButton *&Ok, QPushButton *&Cancel)
{
    auto *row = new QHBoxLayout;
    Ok = new QPushButton(ResourceString("OK"), Dialog);
    Ok->setObjectName(QStringLiteral("btnOK"));
    Ok->setToolTip(ResourceString(OkHint));
    Ok->setDefault(true);
    Cancel = new QPushButton(ResourceString("Cancel"), Dialog);
    Cancel->setObjectName(QStringLiteral("btnCancel"));
    Cancel->setToolTip(ResourceString("Cancelx"));
    row->addStretch();
    row->addWidget(Ok);
    row->addWidget(Cancel);
    QObject::connect(Cancel, &QPushButton::clicked, Dialog, &QDialog::reject);
    return row;
}

} // namespace kv::sheets::internal
