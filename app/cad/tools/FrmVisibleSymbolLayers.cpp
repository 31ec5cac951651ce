/*
 * Shows nine checkable rows, one per symbol layer, and writes their check states back to the data
 * settings. The constructor builds the widgets and loads the rows once, so list row n - 1 stands
 * for layer n from then on. Save copies the checks into the layer object, saves the settings and
 * then runs the repaint callback; Cancel closes without touching the settings.
 */
#include "app/cad/tools/FrmVisibleSymbolLayers.h"

#include "persistence/settings/DataSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

namespace {
// Null when the factory has no data settings or they are of another class; LoadLayers and
// SaveLayers both test for that.
TDataSettings *dataSettings() { return dynamic_cast<TDataSettings *>(TSettingsFactory::GetData()); }
} // namespace

TFormVisibleSymbolLayers::TFormVisibleSymbolLayers(QWidget *Owner, std::function<void()> Repaint)
    : TDialogMainBase(QStringLiteral("FormVisibleSymbolLayers"), Owner), m_repaint(std::move(Repaint))
{
    setWindowTitle(ResourceString("Visible layers"));
    auto *column = new QVBoxLayout(this);
    clbLayers = new QListWidget(this);
    clbLayers->setObjectName(QStringLiteral("clbLayers"));
    column->addWidget(clbLayers);
    auto *row = new QHBoxLayout;
    row->addStretch();
    btSave = new QPushButton(ResourceString("Save"), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    btSave->setToolTip(ResourceString("Save all changes to option values."));
    bitbtnCancel = new QPushButton(ResourceString("Cancel"), this);
    bitbtnCancel->setObjectName(QStringLiteral("bitbtnCancel"));
    bitbtnCancel->setToolTip(ResourceString("Don't save changes."));
    row->addWidget(btSave);
    row->addWidget(bitbtnCancel);
    column->addLayout(row);
    connect(btSave, &QPushButton::clicked, this, [this] {
        SaveLayers();
        accept();
    });
    connect(bitbtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    LoadLayers();
}

void TFormVisibleSymbolLayers::LoadLayers()
{
    clbLayers->clear();
    const TDataSettings *data = dataSettings();
    const TDBSymbolLayer *layers = data ? data->GetSymbolLayers() : nullptr;
    for (int n = 1; n <= 9; ++n) {
        auto *item = new QListWidgetItem(QStringLiteral("%1: %2").arg(n).arg(layers ? layers->GetLayerName(n) : QString()), clbLayers);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Without a layer object each row is checked and has an empty name, so layer 3 reads "3:
        // ".
        item->setCheckState(!layers || layers->GetLayerVisible(n) ? Qt::Checked : Qt::Unchecked);
    }
}

void TFormVisibleSymbolLayers::SaveLayers()
{
    TDataSettings *data = dataSettings();
    TDBSymbolLayer *layers = data ? data->GetSymbolLayers() : nullptr;
    if (!layers)
        return;
    // Layers count from 1 and list rows from 0: row 0 holds layer 1, row 8 layer 9.
    for (int n = 1; n <= 9; ++n)
        layers->SetLayerVisible(clbLayers->item(n - 1)->checkState() == Qt::Checked, n);
    try {
        data->Save();
    } catch (const Exception &Error) {
        ShowErrorBox(Error.Message());
        // Leaving here skips the repaint, which runs only after the settings were stored.
        return;
    }
    if (m_repaint)
        m_repaint();
}

} // namespace kv
