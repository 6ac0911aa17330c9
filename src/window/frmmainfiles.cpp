// The file commands of the window: open and overwrite a colour file, choose the editor
// settings file and write the colours straight into one of its types.
#include "window/frmmain.h"

void frmMain::cmdOpen_Click()
{
}

void frmMain::cmdUpdate_Click()
{
}

void frmMain::cmdOpenIni_Click()
{
}

void frmMain::cmdColorToSakura_Click()
{
}
