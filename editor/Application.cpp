#include "editor/Application.h"

#include <QDirIterator>
#include <QIcon>
#include <QMessageBox>
#include <new>

#include "editor/Fonts.h"
#include "editor/QtUi.h"
#include "platform/MessageText.h"

namespace veldra {

namespace {

// Not owned: whoever installs a Ui must reset this before destroying it.
Ui* g_reportUi = nullptr;

std::string TextOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const MessageError& e) {
        return Substitute(TranslatedText(e.Context(), e.Source()), e.Values());
    } catch (const std::bad_alloc&) {
        // Never the library's bare "std::bad_alloc".
        return ToCoreText(
            QCoreApplication::translate("Application", "There was not enough memory to finish this"));
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return ToCoreText(QCoreApplication::translate("Application", "An unexpected error occurred"));
    }
}

// Every size of the icon that the program holds.
QIcon WindowIcon() {
    QIcon icon;
    for (QDirIterator it(":/icons"); it.hasNext();) icon.addFile(it.next());
    return icon;
}

}  // namespace

void SetErrorReportUi(Ui* ui) { g_reportUi = ui; }

void ReportError(const std::exception_ptr& error) {
    const std::string text = TextOf(error);
    if (g_reportUi) {
        g_reportUi->ShowMessage(text);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), FromCoreText(text));
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Veldra");
    setApplicationVersion(VELDRA_VERSION);
    setDesktopFileName("org.example.Veldra");  // the desktop entry, for the icon on Wayland
    // Every pointer position reaches the window: merged while the window is
    // busy (X11 merges them by default), a curved stroke would paint a chord.
    setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    setWindowIcon(WindowIcon());
    RegisterEmbeddedFonts();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportError(std::current_exception());
        return false;
    }
}

}  // namespace veldra
