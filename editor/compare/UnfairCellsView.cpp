#include "editor/compare/UnfairCellsView.h"

#include <QCoreApplication>

#include "deploy/DeploymentText.h"
#include "editor/compare/OutlineLayer.h"
#include "editor/window/MapEdit_.h"
#include "editor/window/StatusLine.h"

namespace veldra {

namespace {

QString Text(const char* source) { return QCoreApplication::translate("UnfairCellsView", source); }

}  // namespace

UnfairCellsView::UnfairCellsView(TfrmMapEdit& window) : window_(window) {
    ShowUnfairCells =
        window.AddCommand(TfrmMapEdit::MenuPlace{"MenuView"},
                          Text(QT_TRANSLATE_NOOP("UnfairCellsView", "Show &Unfair Cells")), [this] { Follow(); });
    ShowUnfairCells->setObjectName("MenuShowUnfairCells");
    ShowUnfairCells->setCheckable(true);
    Status = window.Status->AddNote("StatusFairness");
    layer_ = new OutlineLayer(window, "UnfairLayer", kUnfairOutline);
    window.Session.AddListener(*this);
    StateChanged();
}

UnfairCellsView::~UnfairCellsView() {
    window_.Session.RemoveListener(*this);
    // The window may go on without the feature: its items, texts and rings go with it.
    delete ShowUnfairCells;
    delete Status;
    delete layer_;
}

bool UnfairCellsView::On() const {
    const EditorSession& session = window_.Session;
    return ShowUnfairCells->isChecked() && session.SymmetryInForce() != Symmetry::None &&
           session.DeployCells.size() == static_cast<std::size_t>(kCellCount);
}

void UnfairCellsView::Follow() {
    const EditorSession& session = window_.Session;
    unfair_.clear();
    DeploymentBytes bytes{};
    wasOn_ = On();
    followed_ = session.SymmetryInForce();
    if (wasOn_ && CellsToBytes(session.DeployCells, bytes))
        unfair_ = UnfairCells(bytes, followed_, session.Extent());
    std::vector<GridCell> cells;
    cells.reserve(unfair_.size());
    for (const UnfairCell& u : unfair_) cells.push_back(u.cell);
    layer_->SetCells(cells);
    if (!wasOn_) {
        Status->SetNote(QString());
        return;
    }
    // The count in a variable of its own: lupdate does not read a cast
    // among a translate call's arguments.
    const int count = static_cast<int>(unfair_.size());
    const QString text = count == 0
                             ? Text(QT_TRANSLATE_NOOP("UnfairCellsView", "fair"))
                             : QCoreApplication::translate("UnfairCellsView", "%n cells unfair", nullptr, count);
    Status->SetNote(text);
}

void UnfairCellsView::CellsChanged(const CellEdits&, bool) {
    if (wasOn_) Follow();
}

void UnfairCellsView::StateChanged() {
    const EditorSession& session = window_.Session;
    ShowUnfairCells->setEnabled(session.SymmetryInForce() != Symmetry::None);
    // The state changes at every step of a drag: the rings are found again
    // only when what they depend on beside the cells has changed.
    if (On() != wasOn_ || session.SymmetryInForce() != followed_) Follow();
}

}  // namespace veldra
