#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// The QApplication of a GUI test program; it is made once before the first test, on the
// offscreen platform unless another one was asked for.
QApplication &testApp();

// Runs act on the next modal dialog of type Dialog once it is open (the caller then starts the
// code that opens it). Gives up after about five seconds, so a dialog that never opens fails the
// test instead of hanging it.
template <class Dialog> void whenModal(std::function<void(Dialog *)> act, int triesLeft = 500)
{
    QTimer::singleShot(10, [act, triesLeft] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible())
            act(dialog);
        else if (triesLeft > 0)
            whenModal<Dialog>(act, triesLeft - 1);
    });
}
