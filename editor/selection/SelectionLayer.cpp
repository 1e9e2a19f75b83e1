/*
 * Keeps a picture of the selection and paints it over the map view. A change of the session's
 * state leads to Follow, which makes a fresh picture, compares it with the kept one and requests a
 * repaint only if they differ; paintEvent then draws the kept one. An event filter on the parent
 * view keeps the layer at the view's size.
 */
#include "editor/selection/SelectionLayer.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "editor/Application.h"
#include "editor/window/MapEdit_.h"

namespace veldra {

SelectionLayer::SelectionLayer(TfrmMapEdit& window) : QWidget(window.PaintBox), window_(window) {
    setObjectName("SelectionLayer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window.PaintBox->rect());
    window.PaintBox->installEventFilter(this);
    window.Session.AddListener(*this);
    picture_ = SelectionPictureOf(window.Session);
    show();
}

SelectionLayer::~SelectionLayer() { window_.Session.RemoveListener(*this); }

bool SelectionLayer::eventFilter(QObject* watched, QEvent* event) {
    // The view changes size with the zoom and the map.
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    // The event is only watched; the view still handles its own resize.
    return false;
}

void SelectionLayer::StateChanged() { Follow(); }

// A Load's cells come with the state that clears the selection; the map
// picture under cells a move leaves behind may be new.
void SelectionLayer::CellsChanged(const CellEdits&, bool wholeView) {
    if (wholeView && !picture_.vacated.empty()) update();
}

void SelectionLayer::Follow() {
    SelectionPicture picture = SelectionPictureOf(window_.Session);
    if (picture == picture_) return;
    const int zoom = window_.Zoom();
    // Bounds are in view pixels at 1x: at zoom 3, a 30 by 40 rectangle at (10, 20) becomes 90 by
    // 120 at (30, 60).
    const auto widget = [zoom](const QRect& view) { return QRect(view.topLeft() * zoom, view.size() * zoom); };
    // Taken before the picture is replaced, so that the old outline is wiped too.
    QRegion changed = widget(SelectionPictureBounds(picture_));
    picture_ = std::move(picture);
    changed += widget(SelectionPictureBounds(picture_));
    update(changed);
}

void SelectionLayer::paintEvent(QPaintEvent* event) {
    if (picture_.Empty()) return;
    ReportErrors([&] {
        QPainter painter(this);
        painter.setClipRegion(event->region());
        DrawSelectionPicture(painter, picture_, window_.Zoom(), window_.MapImage->Image(),
                             window_.palette().color(QPalette::Window), window_.DeployList->Images);
    });
}

}  // namespace veldra
