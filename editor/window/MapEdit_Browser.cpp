// The main window's side of the battles browser: opening it beside the
// window, and its battles opened here as Load opens them; the browser hears
// of the loads and saves from the session.
#include <QGuiApplication>
#include <QScreen>

#include "editor/window/MapEdit_.h"
#include "editor/window/MapEdit_Private.h"

namespace veldra {

BattleBrowser* TfrmMapEdit::Browser() const { return d_->browser; }

void TfrmMapEdit::MenuBrowseBattlesClick() {
    QPointer<BattleBrowser>& browser = d_->browser;
    if (!browser) {
        // A window of its own, modeless; it goes with the main window.
        browser = new BattleBrowser(
            InstallSetup(Background()),
            [this](const std::string& path) {
                LoadBattle(path);
                activateWindow();
                return Session.BattlePath == path ? std::optional<std::string>(path) : std::nullopt;
            },
            this);
        browser->setAttribute(Qt::WA_DeleteOnClose);
        // It hears of the loads and saves from here on, as the session announces them.
        browser->MarkOpened(Session.BattlePath);
        browser->Follow(Session);
        // Beside the main window, on its screen.
        const QRect frame = frameGeometry();
        QPoint place = frame.topRight() + QPoint(8, 0);
        if (const QScreen* screen = this->screen()) {
            const QRect free = screen->availableGeometry();
            place.setX(std::max(free.left(), std::min(place.x(), free.right() - browser->width())));
            place.setY(std::max(free.top(), std::min(place.y(), free.bottom() - browser->height())));
        }
        browser->move(place);
    }
    browser->show();
    browser->raise();
    browser->activateWindow();
}

}  // namespace veldra
