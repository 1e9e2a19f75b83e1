// Veldra: start-up. The application, the data module with its dialogs, the
// main window; then the event loop until Exit or the window's closing.
#include "editor/Application.h"
#include "editor/Data_.h"
#include "editor/MapEdit_.h"
#include "editor/QtUi.h"
#include "platform/RunLayout.h"

int main(int argc, char** argv) {
    veldra::TApplication application(argc, argv);
    veldra::CurrentRunLayout();  // where the work goes is decided once, now
    veldra::TData data;
    veldra::QtUi ui(data);
    veldra::SetErrorReportUi(&ui);
    veldra::TfrmMapEdit frmMapEdit(ui);
    frmMapEdit.show();
    const int status = application.exec();
    veldra::SetErrorReportUi(nullptr);
    return status;
}
