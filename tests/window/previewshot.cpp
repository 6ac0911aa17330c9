// Saves a picture of the preview window to the PNG file named on the command line, in the
// editor's default colours of all its items with the comment's colour changed in the panel
// and not yet stored: a way to look at the sample without a display, and the picture of it in the
// README.
#include "model/coloritems.h"
#include "model/colortable.h"
#include "scriptedtoolkit.h"
#include "window/frmmain.h"
#include "window/itemlabel.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>

#include <cstdio>

using namespace pigmara;

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: preview_screenshot out.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedToolkit toolkit;
    frmMain window(toolkit);
    // Every item in the editor's own defaults, a few that it leaves off turned on.
    ColorTable table;
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        table(n) = ColorItems::defaultRecord(n);
        table.setPresent(n, true);
    }
    for (const char *code : {"NUM", "SPC", "BRC", "RK1", "CBK", "CVL", "EBK"})
        table(ColorItems::numberOfCode(QString::fromLatin1(code))).Disp = QStringLiteral("1");
    window.showLoadedColorFile(QStringLiteral("/tmp/sample.col"), table);
    window.show();
    window.findChild<QAction *>(QStringLiteral("mnuPreview"))->trigger();
    auto *preview = window.findChild<QWidget *>(QStringLiteral("frmPreview"));
    // The comment's colour changed in the panel, not yet stored.
    window.findChild<ItemLabel *>(QStringLiteral("lblCMT"))->click();
    window.findChild<QLineEdit *>(QStringLiteral("txtFontColor"))
        ->setText(QStringLiteral("c08000"));
    QApplication::processEvents();
    return preview->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
