#pragma once

#include <QApplication>
#include <QWidget>

#include <functional>

namespace pigmara
{

// The QApplication of a GUI test program; it is made once before the first test, on the
// offscreen platform unless another one was asked for, at a scale of one, with Qt's own style and
// a home of its own for the program.
QApplication &testApp();

// Watches for the next modal dialog accepted by isDialog and runs act on it once, then keeps
// watching until that dialog has closed. At the deadline, or when the test ends first, it closes
// every modal dialog still open and fails the test saying what it saw, so no test can hang in a
// dialog. Use whenModal below.
void watchModal(const char *dialogType, std::function<bool(QWidget *)> isDialog,
                std::function<void(QWidget *)> act, int deadlineMs);

// Runs act on the next modal dialog of type Dialog once it is open (the caller then starts the
// code that opens it); the dialog must be closed by act, or by what act sets going, within the
// deadline.
template <class Dialog> void whenModal(std::function<void(Dialog *)> act, int deadlineMs = 10000)
{
    watchModal(
        Dialog::staticMetaObject.className(),
        [](QWidget *widget) { return qobject_cast<Dialog *>(widget) != nullptr; },
        [act](QWidget *widget) { act(static_cast<Dialog *>(widget)); }, deadlineMs);
}

} // namespace pigmara
