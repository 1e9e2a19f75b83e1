/*
 * Paints one battle tile from a BattleTile that the index hands over as a raw pointer, so the
 * delegate keeps no tile data of its own. TileSize, ThumbnailCorner and paint all measure from the
 * largest thumbnail, so a change to the layout in one has to be made in the others. Within paint
 * the picture area takes one of three branches, waiting, thumbnail or reason, and the three text
 * rows below it then move down one line height at a time.
 */
#include "editor/browser/BattleTileDelegate.h"

#include <QApplication>
#include <QPainter>

#include "editor/browser/BattleThumbnail.h"
#include "editor/browser/BattleTiles.h"
#include "view/Markers.h"

namespace veldra {

namespace {

constexpr int kMargin = 6;
constexpr int kLines = 3;

// Taken for the full grid, so the layout is the same before and after a tile's result arrives.
QSize LargestThumbnail() { return ThumbnailSize(kGridSize, kGridSize); }

}  // namespace

BattleTileDelegate::BattleTileDelegate(QObject* parent)
    : QStyledItemDelegate(parent), cross_(CrossMarker()), star_(StarMarker()) {}

QSize BattleTileDelegate::TileSize() {
    const QSize thumbnail = LargestThumbnail();
    const int line = QFontMetrics(QApplication::font()).height();
    return QSize(thumbnail.width() + 2 * kMargin + 16, thumbnail.height() + 2 * kMargin + kLines * line + 4);
}

QPoint BattleTileDelegate::ThumbnailCorner(QSize thumbnail) {
    const QSize tile = TileSize();
    // The bottom edge stays fixed: a thumbnail 40 pixels lower than the largest starts at 6 + 40 =
    // 46.
    const QSize largest = LargestThumbnail();
    // Centred across, standing on the text below it.
    return QPoint((tile.width() - thumbnail.width()) / 2, kMargin + largest.height() - thumbnail.height());
}

QSize BattleTileDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return TileSize(); }

void BattleTileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // The pointer leads into the model's own vector, so it is good only until tiles are added or
    // removed; it is used within this call and not kept.
    const auto* tile =
        reinterpret_cast<const BattleTile*>(index.data(BattleTileModel::TileRole).value<quintptr>());
    if (!tile) return;
    // The view's painter serves other tiles too, so pen and font changes are undone by the restore
    // at the end; the early return stands before this so the two stay paired.
    painter->save();
    const QRect box = option.rect;
    const QPalette& palette = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(box.adjusted(1, 1, -1, -1), selected ? palette.highlight() : palette.base());
    if (tile->opened) {
        // The battle that the main window shows: a frame of its own.
        painter->setPen(QPen(palette.color(QPalette::Link), 3));
        // The 3 pixel pen reaches one pixel to either side of its line: in a box 100 wide it
        // covers 1 to 3 and 96 to 98, just inside the fill, which covers 1 to 98.
        painter->drawRect(box.adjusted(2, 2, -3, -3));
    }

    const QSize largest = LargestThumbnail();
    const QRect pictureBox(box.left() + (box.width() - largest.width()) / 2, box.top() + kMargin, largest.width(),
                           largest.height());
    const QColor text = selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
    const BattleSummary& summary = tile->result.summary;
    // Tested first, since a tile that was asked again still holds its former thumbnail.
    if (tile->waiting) {
        painter->fillRect(pictureBox, palette.color(QPalette::Midlight));
    } else if (!tile->result.thumbnail.isNull()) {
        const QImage& thumbnail = tile->result.thumbnail;
        painter->drawImage(box.topLeft() + ThumbnailCorner(thumbnail.size()), thumbnail);
    } else {
        // The reason in place of the picture.
        painter->fillRect(pictureBox, palette.color(QPalette::AlternateBase));
        painter->setPen(palette.color(QPalette::Mid));
        painter->drawRect(pictureBox.adjusted(0, 0, -1, -1));
        painter->setPen(text);
        QFont small = option.font;
        small.setPointSizeF(small.pointSizeF() * 0.85);
        painter->setFont(small);
        // The tile names the file already, and its tool tip the whole path.
        const QString reason =
            QString::fromLocal8Bit(summary.reason).replace(QString::fromLocal8Bit(tile->path), tile->file);
        painter->drawText(pictureBox.adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, reason);
        painter->setFont(option.font);
    }

    const QFontMetrics metrics(option.font);
    const int line = metrics.height();
    // Measured from the largest picture, not from this tile's thumbnail, so that names line up
    // across a row of tiles.
    QRect row(box.left() + kMargin, pictureBox.bottom() + 4, box.width() - 2 * kMargin, line);
    painter->setPen(text);
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    // Cut by the bold font's own metrics, as the plain ones would measure the name too narrow.
    painter->drawText(row, Qt::AlignHCenter,
                      QFontMetrics(bold).elidedText(tile->file, Qt::ElideMiddle, row.width()));
    painter->setFont(option.font);
    row.translate(0, line);
    // Reading is enough for the map name, while the counts below need a good summary. A line left
    // out still takes its row, so the others keep their places.
    if (!tile->waiting && summary.Read()) {
        QString mapLine = index.data(BattleTileModel::MapRole).toString();
        if (summary.HasExtent()) mapLine += QStringLiteral(" · ") + TileExtentText(*tile);
        painter->drawText(row, Qt::AlignHCenter, metrics.elidedText(mapLine, Qt::ElideRight, row.width()));
    }
    row.translate(0, line);
    if (!tile->waiting && summary.Good()) {
        // Each side's marker with its count, neutral as a plain figure, and
        // by the catalog's rule the other cells when there are any.
        const CellCounts& counts = summary.counts;
        const QString german = QString::number(counts.german), russian = QString::number(counts.russian);
        const QString neutral = QStringLiteral("· ") + QString::number(counts.neutral);
        const QString other = counts.ShowsOther() ? TileOtherText(counts) : QString();
        const int gap = 8;
        int width = 2 * (kMarkerSize + 3) + metrics.horizontalAdvance(german) +
                    metrics.horizontalAdvance(russian) + metrics.horizontalAdvance(neutral) + 2 * gap;
        if (!other.isEmpty()) width += gap + metrics.horizontalAdvance(other);
        // A line wider than its row starts at the left edge instead of before it.
        int x = row.left() + std::max(0, (row.width() - width) / 2);
        const int markerTop = row.top() + (line - kMarkerSize) / 2;
        // Each call moves x past what it drew, so the order of the calls is the order on screen,
        // and the widths and gaps here must match the sum above or the line is no longer centred.
        const auto figure = [&](const QImage* marker, const QString& number) {
            if (marker) {
                painter->drawImage(x, markerTop, *marker);
                x += kMarkerSize + 3;
            }
            painter->drawText(QRect(x, row.top(), metrics.horizontalAdvance(number) + 1, line), Qt::AlignLeft,
                              number);
            x += metrics.horizontalAdvance(number) + gap;
        };
        figure(&cross_, german);
        figure(&star_, russian);
        figure(nullptr, neutral);
        if (!other.isEmpty()) figure(nullptr, other);
    }
    painter->restore();
}

}  // namespace veldra
