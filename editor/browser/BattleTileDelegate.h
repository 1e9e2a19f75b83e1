// How a tile of the battles browser is drawn: the thumbnail (or a waiting
// placeholder, or the reason the battle cannot be shown) above the battle's
// file name, its map and extent, and its counts beside the side markers.
#pragma once

#include <QImage>
#include <QStyledItemDelegate>

namespace veldra {

class BattleTileDelegate : public QStyledItemDelegate {
public:
    explicit BattleTileDelegate(QObject* parent = nullptr);

    // Every tile has this size: the largest thumbnail (25 x 25 cells) and
    // three lines of text.
    static QSize TileSize();
    // Where the thumbnail's top-left pixel lies inside a tile at (0, 0), for
    // a thumbnail of the given size.
    static QPoint ThumbnailCorner(QSize thumbnail);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QImage cross_, star_;  // the side markers beside the counts
};

}  // namespace veldra
