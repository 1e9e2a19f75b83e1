// The battles browser's tiles as an item model: one row per battle file of
// the folder, waiting until its survey result comes, then its summary and
// thumbnail or its reason; and the filter and sort the window puts over it.
#pragma once

#include <QAbstractListModel>
#include <QImage>
#include <QSortFilterProxyModel>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "editor/browser/BattleSurvey.h"

namespace veldra {

struct BattleTile {
    std::string path;
    QString file;         // the file name, as shown
    bool waiting = true;  // no result yet (or asked again)
    bool opened = false;  // the battle the main window has loaded from here
    SurveyResult result;
};

class BattleTileModel : public QAbstractListModel {
public:
    enum Role {
        TileRole = Qt::UserRole + 1,  // const BattleTile* as a quintptr
        MapRole,                      // the map name, as shown ("" until read)
        SortCountRole,                // the count SortKey names (-1 when not known)
    };

    explicit BattleTileModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // A fresh list: one waiting tile per path.
    void SetBattles(const std::vector<std::string>& paths);
    // The folder's files now: tiles of files gone go, new files get waiting
    // tiles, the others stay as they are. The paths that were added.
    std::vector<std::string> Merge(const std::vector<std::string>& paths);
    // A result in its tile (none when the tile has gone meanwhile).
    void Fill(SurveyResult result);
    // The tile waits for a fresh survey; false when there is no such tile.
    bool AskAgain(const std::string& path);
    // Marks the battle the main window has opened; other tiles lose the mark.
    void MarkOpened(const std::string& path);

    const BattleTile* Tile(int row) const;
    int RowOf(const std::string& path) const;  // -1 when none
    const std::vector<BattleTile>& Tiles() const { return tiles_; }
    std::size_t WaitingCount() const { return waiting_; }

    // Which count SortCountRole gives: 0 German, 1 Russian, 2 neutral.
    void SetCountSide(int side);

private:
    void Reindex();

    std::vector<BattleTile> tiles_;
    std::map<std::string, int> rows_;
    std::size_t waiting_ = 0;
    int countSide_ = 0;
};

// How the tiles are ordered.
enum class TileOrder { Name, Map, German, Russian, Neutral };

// The tiles whose battle or map name holds the filter's text (ignoring
// case), in the chosen order; name breaks every tie.
class BattleTileFilter : public QSortFilterProxyModel {
public:
    explicit BattleTileFilter(BattleTileModel& tiles, QObject* parent = nullptr);
    void SetText(const QString& text);
    void SetOrder(TileOrder order);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    BattleTileModel& tiles_;
    QString text_;
    TileOrder order_ = TileOrder::Name;
};

// The texts of a tile, as the tile and its tool tip show them.
QString TileExtentText(const BattleTile& tile);
QString TileCountsText(const BattleTile& tile);
// The tile's figure for the other cells, "· other 3" (shown only when there are any).
QString TileOtherText(const CellCounts& counts);
QString TileToolTip(const BattleTile& tile);

}  // namespace veldra
