// The dialog of Edit -> Deploy From Edges...: for each side whether it gets
// a band, the edge of the map's extent it runs along and its depth in
// cells (at most the extent across that edge). OK asks its owner first, so
// that bands the owner refuses leave the dialog open to be mended.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QSpinBox>
#include <functional>
#include <optional>

#include "session/EdgeZones.h"
#include "session/GridCell.h"

namespace veldra {

class EdgeZonesDialog : public QDialog {
public:
    EdgeZonesDialog(QWidget* parent, GridExtent extent);

    struct SideRow {
        QCheckBox* on = nullptr;
        QComboBox* edge = nullptr;  // west, east, north, south, in MapEdge's order
        QSpinBox* depth = nullptr;
    };
    SideRow German, Russian;
    QDialogButtonBox* Buttons;

    // The row's band; nothing when its side gets none.
    static std::optional<EdgeBand> Band(const SideRow& row);
    void SetBand(SideRow& row, std::optional<EdgeBand> band);

    // Asked at OK: true lets the dialog close.
    std::function<bool()> OnOk;
    void accept() override;

private:
    SideRow AddRow(const QString& side, int line);
    void FitDepth(SideRow& row);

    GridExtent extent_;
};

}  // namespace veldra
