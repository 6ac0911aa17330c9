// プレビュー: the window beside this one that shows a sample of text in the colours shown here.
#include "window/frmmain.h"

#include "model/coloritems.h"
#include "model/editorvalue.h"
#include "window/besideplace.h"
#include "window/itempanel.h"
#include "window/previewwindow.h"

#include <QScreen>

namespace pigmara
{

void frmMain::openPreview()
{
    if (!m_preview) {
        m_preview = new PreviewWindow(
            [this] {
                PreviewWindow::Shown shown{m_session.colors(), 0};
                if (ColorItems::isItemNumber(m_curItem)) {
                    const ColorRec panel = m_panel->record(); // shown as the panel has it
                    if (EditorValue::editorForm(panel) !=
                        EditorValue::editorForm(shown.colors(m_curItem)))
                        shown.unstored = m_curItem;
                    shown.colors(m_curItem) = panel;
                }
                return shown;
            },
            this);
        m_preview->setAttribute(Qt::WA_DeleteOnClose); // opened anew, it starts afresh
        const QScreen *screen = this->screen();
        m_preview->move(besidePlace(frameGeometry(), m_preview->sizeHint(),
                                    screen ? screen->availableGeometry() : QRect()));
    }
    m_preview->show();
    m_preview->raise();
    m_preview->activateWindow();
}

void frmMain::showInPreview()
{
    if (m_preview)
        m_preview->colorsChanged();
}

} // namespace pigmara
