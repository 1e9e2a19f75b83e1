/*
 * Builds one row of check box, edge and depth for each side, and converts between a row and an
 * optional EdgeBand. Changing the edge refits the depth's range to the extent, through FitDepth.
 * OK runs through accept, which closes the dialog only if OnOk agrees or is not set.
 */
#include "editor/compare/EdgeZonesDialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>

#include "editor/Application.h"

namespace veldra {

namespace {

QString Text(const char* source) { return QCoreApplication::translate("EdgeZonesDialog", source); }

// In MapEdge's order.
const char* const kEdgeTexts[] = {
    QT_TRANSLATE_NOOP("EdgeZonesDialog", "west"),
    QT_TRANSLATE_NOOP("EdgeZonesDialog", "east"),
    QT_TRANSLATE_NOOP("EdgeZonesDialog", "north"),
    QT_TRANSLATE_NOOP("EdgeZonesDialog", "south"),
};

}  // namespace

EdgeZonesDialog::EdgeZonesDialog(QWidget* parent, GridExtent extent) : QDialog(parent), extent_(extent) {
    setObjectName("EdgeZonesDialog");
    setWindowTitle(Text(QT_TRANSLATE_NOOP("EdgeZonesDialog", "Deploy From Edges")));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(Text(QT_TRANSLATE_NOOP("EdgeZonesDialog", "Edge")), this), 0, 1);
    grid->addWidget(new QLabel(Text(QT_TRANSLATE_NOOP("EdgeZonesDialog", "Depth in cells")), this), 0, 2);
    German = AddRow(Text(QT_TRANSLATE_NOOP("EdgeZonesDialog", "German")), 1);
    Russian = AddRow(Text(QT_TRANSLATE_NOOP("EdgeZonesDialog", "Russian")), 2);
    German.on->setObjectName("GermanBand");
    German.edge->setObjectName("GermanEdge");
    German.depth->setObjectName("GermanDepth");
    Russian.on->setObjectName("RussianBand");
    Russian.edge->setObjectName("RussianEdge");
    Russian.depth->setObjectName("RussianDepth");
    grid->addWidget(
        new QLabel(Text(QT_TRANSLATE_NOOP("EdgeZonesDialog", "Every other cell of the map becomes neutral.")),
                   this),
        3, 0, 1, 3);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    grid->addWidget(Buttons, 4, 0, 1, 3);
    // accept is virtual, so the button reaches this class's override and with it OnOk.
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The sides face each other across the map, as most battles have them.
    SetBand(German, EdgeBand{MapEdge::West, 4});
    SetBand(Russian, EdgeBand{MapEdge::East, 4});
}

EdgeZonesDialog::SideRow EdgeZonesDialog::AddRow(const QString& side, int line) {
    // The constructor must have installed the grid as the dialog's layout before it adds rows.
    auto* grid = static_cast<QGridLayout*>(layout());
    SideRow row;
    row.on = new QCheckBox(side, this);
    row.edge = new QComboBox(this);
    // Filled before the edge's signal is connected: the first item moves the index from -1 to 0,
    // and the handler would then look for a row not yet stored in German or Russian.
    for (const char* edge : kEdgeTexts) row.edge->addItem(Text(edge));
    row.depth = new QSpinBox(this);
    grid->addWidget(row.on, line, 0);
    grid->addWidget(row.edge, line, 1);
    grid->addWidget(row.depth, line, 2);
    const auto enable = [row] {
        row.edge->setEnabled(row.on->isChecked());
        row.depth->setEnabled(row.on->isChecked());
    };
    connect(row.on, &QCheckBox::toggled, this, enable);
    // The row is copied into the member after this returns: find it again by its check box.
    connect(row.edge, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, on = row.on] { FitDepth(on == German.on ? German : Russian); });
    return row;
}

// The limit is the extent measured away from the edge: with 40 columns and 30 rows, west and east
// allow 1 to 40, north and south 1 to 30. Narrowing the range also pulls the present value down,
// so 35 becomes 30 on a change from west to north.
void EdgeZonesDialog::FitDepth(SideRow& row) {
    const auto edge = static_cast<MapEdge>(std::max(0, row.edge->currentIndex()));
    const int across = edge == MapEdge::West || edge == MapEdge::East ? extent_.columns : extent_.rows;
    // An extent of 0 still gives the valid range 1 to 1.
    row.depth->setRange(1, std::max(1, across));
}

std::optional<EdgeBand> EdgeZonesDialog::Band(const SideRow& row) {
    if (!row.on->isChecked()) return std::nullopt;
    return EdgeBand{static_cast<MapEdge>(row.edge->currentIndex()), row.depth->value()};
}

// Enables the fields itself because toggled is sent only on a change: clearing a box that is
// already clear would leave them enabled. Without a band, the edge and depth keep their values.
void EdgeZonesDialog::SetBand(SideRow& row, std::optional<EdgeBand> band) {
    row.on->setChecked(band.has_value());
    row.edge->setEnabled(band.has_value());
    row.depth->setEnabled(band.has_value());
    if (!band) return;
    // Sends no signal when the index stays the same, as for west on a new row, so the range cannot
    // be left to the edge's handler.
    row.edge->setCurrentIndex(static_cast<int>(band->edge));
    // A depth past the extent is held at its edge: the range is the edge's first.
    FitDepth(row);
    row.depth->setValue(band->depth);
}

// close is set only after OnOk has returned, so an OnOk that throws leaves it false and the dialog
// open.
void EdgeZonesDialog::accept() {
    bool close = false;
    ReportErrors([&] { close = !OnOk || OnOk(); });
    if (close) QDialog::accept();
}

}  // namespace veldra
