/*
 * Passes dialog requests on to the choosing and message routines, storing answers in the caller's
 * dialog object, and turns a caught exception into text for the user.
 */
#include "toolkit/toolkit.h"

#include "model/failure.h"

void Toolkit::ShowOpen(FileOpenDialog &dialog)
{
    dialog.FileName = chooseFile(dialog);
}

void Toolkit::ShowSave(FileOpenDialog &dialog)
{
    dialog.FileName = chooseSaveFile(dialog);
}

void Toolkit::ShowColor(ColorDialog &dialog)
{
    // A cancel leaves the caller's colour untouched.
    if (const std::optional<quint32> chosen = chooseColor(dialog))
        dialog.Color = *chosen;
}

MsgResult Toolkit::MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon)
{
    return showMessage(QStringLiteral("Pigmara"), text, buttons, icon);
}

QString Toolkit::describeFailure(std::exception_ptr failure)
{
    try {
        // Rethrowing is how the stored exception's type is recovered. A null pointer throws
        // nothing and, like an empty what() or an unknown type, reaches the general message at the
        // end.
        if (failure)
            std::rethrow_exception(failure);
    } catch (const Failure &f) {
        return f.message();
    } catch (const std::exception &e) {
        const QString what = QString::fromUtf8(e.what());
        if (!what.isEmpty())
            return what;
    } catch (...) {
    }
    return QStringLiteral("予期しないエラーが発生しました。");
}
