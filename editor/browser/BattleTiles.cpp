/*
 * Holds the battles of a folder with the survey state of each, and filters and sorts them for
 * display. SetBattles and Merge lay out waiting tiles, Fill puts a result in by its path, and
 * AskAgain sets a tile waiting again. The tile vector, the map from path to row and the waiting
 * count must agree, so adding or removing tiles ends with a rebuilt map. The filter reads tiles
 * straight from the model, while the model's signals tell it when to look again.
 */
#include "editor/browser/BattleTiles.h"

#include <QCoreApplication>
#include <QDir>
#include <set>

#include "mappicture/MapName.h"
#include "platform/FileSystem.h"

namespace veldra {

namespace {

// The path stays in its original bytes, as it is the key for lookups; only the file name is
// converted, for display.
BattleTile WaitingTile(const std::string& path) {
    BattleTile tile;
    tile.path = path;
    tile.file = QString::fromLocal8Bit(fs::FileNameOf(path));
    return tile;
}

// Shared by the map role, the filter, the sort and the tool tip, so a search matches the name as
// it is shown.
QString MapNameText(const BattleTile& tile) {
    return QString::fromLatin1(PrintableMapName(tile.result.summary.mapName));
}

}  // namespace

BattleTileModel::BattleTileModel(QObject* parent) : QAbstractListModel(parent) {}

int BattleTileModel::rowCount(const QModelIndex& parent) const {
    // A list's rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : static_cast<int>(tiles_.size());
}

QVariant BattleTileModel::data(const QModelIndex& index, int role) const {
    const BattleTile* tile = Tile(index.row());
    if (!tile || index.parent().isValid()) return QVariant();
    switch (role) {
    case Qt::DisplayRole: return tile->file;
    case Qt::ToolTipRole: return TileToolTip(*tile);
    // Points into tiles_, so a receiver must use it at once: adding or removing tiles can move or
    // destroy what it points to.
    case TileRole: return QVariant::fromValue(reinterpret_cast<quintptr>(tile));
    case MapRole: return tile->waiting ? QString() : MapNameText(*tile);
    case SortCountRole: {
        const BattleSummary& summary = tile->result.summary;
        // Below any real count, so a battle with 0 cells of a side still sorts ahead of one whose
        // counts are not known.
        if (tile->waiting || !summary.Good()) return -1;
        return countSide_ == 0   ? summary.counts.german
               : countSide_ == 1 ? summary.counts.russian
                                 : summary.counts.neutral;
    }
    default: return QVariant();
    }
}

void BattleTileModel::SetBattles(const std::vector<std::string>& paths) {
    beginResetModel();
    tiles_.clear();
    tiles_.reserve(paths.size());
    for (const std::string& path : paths) tiles_.push_back(WaitingTile(path));
    waiting_ = tiles_.size();
    // Before the reset ends, because listeners may look up rows as soon as they hear of it.
    Reindex();
    endResetModel();
}

// With tiles a, b, c and paths a, c, d, tile b goes, c moves from row 2 to row 1, and d is added
// at row 2 and returned for the caller to survey.
std::vector<std::string> BattleTileModel::Merge(const std::vector<std::string>& paths) {
    const std::set<std::string> present(paths.begin(), paths.end());
    // From the end, so that the rows still to look at keep their numbers.
    for (int row = static_cast<int>(tiles_.size()) - 1; row >= 0; --row) {
        if (present.count(tiles_[static_cast<std::size_t>(row)].path)) continue;
        beginRemoveRows(QModelIndex(), row, row);
        // Counted before the erase, since the waiting flag goes with the tile.
        if (tiles_[static_cast<std::size_t>(row)].waiting) --waiting_;
        tiles_.erase(tiles_.begin() + row);
        endRemoveRows();
    }
    // Rows after a removed tile have shifted, and the search for new paths below relies on the map
    // holding only the tiles that stayed.
    Reindex();
    std::vector<std::string> added;
    for (const std::string& path : paths)
        if (!rows_.count(path)) added.push_back(path);
    if (!added.empty()) {
        const int first = static_cast<int>(tiles_.size());
        // Qt wants the first and last new row, both included: 2 tiles added to 3 give rows 3 and
        // 4.
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(added.size()) - 1);
        for (const std::string& path : added) tiles_.push_back(WaitingTile(path));
        waiting_ += added.size();
        Reindex();
        endInsertRows();
    }
    return added;
}

// Found by path, not by row, because a merge may have moved or dropped the tile since it was asked
// for.
void BattleTileModel::Fill(SurveyResult result) {
    const int row = RowOf(result.path);
    if (row < 0) return;
    BattleTile& tile = tiles_[static_cast<std::size_t>(row)];
    // Only a waiting tile lowers the count, so a second result for the same path does not lower it
    // twice.
    if (tile.waiting) --waiting_;
    tile.waiting = false;
    tile.result = std::move(result);
    const QModelIndex at = index(row);
    emit dataChanged(at, at);
}

bool BattleTileModel::AskAgain(const std::string& path) {
    const int row = RowOf(path);
    if (row < 0) return false;
    BattleTile& tile = tiles_[static_cast<std::size_t>(row)];
    // The old result stays in the tile until Fill replaces it, which is why readers test waiting
    // before they use it.
    if (!tile.waiting) ++waiting_;
    tile.waiting = true;
    const QModelIndex at = index(row);
    emit dataChanged(at, at);
    return true;
}

void BattleTileModel::MarkOpened(const std::string& path) {
    for (std::size_t row = 0; row < tiles_.size(); ++row) {
        BattleTile& tile = tiles_[row];
        const bool opened = tile.path == path;
        // Only tiles whose mark changes are announced; a path that no tile has clears the mark.
        if (tile.opened == opened) continue;
        tile.opened = opened;
        const QModelIndex at = index(static_cast<int>(row));
        emit dataChanged(at, at);
    }
}

const BattleTile* BattleTileModel::Tile(int row) const {
    return row >= 0 && row < static_cast<int>(tiles_.size()) ? &tiles_[static_cast<std::size_t>(row)] : nullptr;
}

int BattleTileModel::RowOf(const std::string& path) const {
    const auto found = rows_.find(path);
    return found == rows_.end() ? -1 : found->second;
}

void BattleTileModel::SetCountSide(int side) {
    if (side == countSide_) return;
    countSide_ = side;
    // An empty list has no first or last index to announce.
    if (!tiles_.empty()) emit dataChanged(index(0), index(static_cast<int>(tiles_.size()) - 1), {SortCountRole});
}

void BattleTileModel::Reindex() {
    rows_.clear();
    // Should two tiles share a path, the later row wins.
    for (std::size_t row = 0; row < tiles_.size(); ++row) rows_[tiles_[row].path] = static_cast<int>(row);
}

BattleTileFilter::BattleTileFilter(BattleTileModel& tiles, QObject* parent)
    : QSortFilterProxyModel(parent), tiles_(tiles) {
    setSourceModel(&tiles);
    setDynamicSortFilter(true);
    // Until a sort column is set the proxy keeps the source's order, so dynamic sorting needs this
    // first call.
    sort(0);
}

void BattleTileFilter::SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    invalidateFilter();
}

void BattleTileFilter::SetOrder(TileOrder order) {
    order_ = order;
    // The order is stored first, as the model's signal may already cause a sort; the side is set
    // before the invalidation so that lessThan compares the right counts.
    if (order == TileOrder::German) tiles_.SetCountSide(0);
    if (order == TileOrder::Russian) tiles_.SetCountSide(1);
    if (order == TileOrder::Neutral) tiles_.SetCountSide(2);
    invalidate();
    sort(0);
}

bool BattleTileFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (text_.isEmpty()) return true;
    const BattleTile* tile = tiles_.Tile(sourceRow);
    if (!tile) return false;
    if (tile->file.contains(text_, Qt::CaseInsensitive)) return true;
    // A waiting tile can match by file name only, and may come into the list once its map is
    // known.
    return !tile->waiting && MapNameText(*tile).contains(text_, Qt::CaseInsensitive);
}

bool BattleTileFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const BattleTile* a = tiles_.Tile(left.row());
    const BattleTile* b = tiles_.Tile(right.row());
    if (!a || !b) return a < b;
    const auto byName = [&] {
        const int compared = a->file.compare(b->file, Qt::CaseInsensitive);
        // Names that differ only in case, such as Alpha and alpha, compare equal here, so the path
        // decides and the order stays definite.
        return compared != 0 ? compared < 0 : a->path < b->path;
    };
    switch (order_) {
    case TileOrder::Name: return byName();
    case TileOrder::Map: {
        // Battles whose map is not known yet come last.
        const QString mapA = a->waiting ? QString() : MapNameText(*a);
        const QString mapB = b->waiting ? QString() : MapNameText(*b);
        if (mapA.isEmpty() != mapB.isEmpty()) return !mapA.isEmpty();
        const int compared = mapA.compare(mapB, Qt::CaseInsensitive);
        return compared != 0 ? compared < 0 : byName();
    }
    case TileOrder::German:
    case TileOrder::Russian:
    case TileOrder::Neutral: {
        // The most cells first; battles without counts last.
        const int countA = tiles_.data(left, BattleTileModel::SortCountRole).toInt();
        const int countB = tiles_.data(right, BattleTileModel::SortCountRole).toInt();
        // Turned round for descending order: counts 12, 0 and -1 come in just that order.
        return countA != countB ? countA > countB : byName();
    }
    }
    return byName();
}

QString TileExtentText(const BattleTile& tile) {
    const BattleSummary& summary = tile.result.summary;
    if (!summary.HasExtent()) return QString();
    return QCoreApplication::translate("BattleBrowser", "%1 × %2 cells").arg(summary.columns).arg(summary.rows);
}

QString TileCountsText(const BattleTile& tile) {
    // The catalog's rule for every display: other only when there are such cells.
    const CellCounts& counts = tile.result.summary.counts;
    if (counts.ShowsOther())
        return QCoreApplication::translate("BattleBrowser", "German %1, Russian %2, neutral %3, other %4")
            .arg(counts.german)
            .arg(counts.russian)
            .arg(counts.neutral)
            .arg(counts.other);
    return QCoreApplication::translate("BattleBrowser", "German %1, Russian %2, neutral %3")
        .arg(counts.german)
        .arg(counts.russian)
        .arg(counts.neutral);
}

QString TileOtherText(const CellCounts& counts) {
    return QStringLiteral("· ") + QCoreApplication::translate("BattleBrowser", "other %1").arg(counts.other);
}

QString TileToolTip(const BattleTile& tile) {
    QString tip = QDir::toNativeSeparators(QString::fromLocal8Bit(tile.path));
    if (tile.waiting) return tip;
    const BattleSummary& summary = tile.result.summary;
    // A battle can be read without being good: its tip then has the path, the map and the reason,
    // but no extent or counts.
    if (summary.Read())
        tip += "\n" + QCoreApplication::translate("BattleBrowser", "Map: %1").arg(MapNameText(tile));
    if (summary.Good())
        tip += "\n" + TileExtentText(tile) + "\n" + TileCountsText(tile);
    else
        tip += "\n" + QString::fromLocal8Bit(summary.reason);
    return tip;
}

}  // namespace veldra
