/*
 * Runs the file, font and colour dialogs and returns the user's choice, or nullopt when the dialog
 * is cancelled. Opening and saving share ChooseFile, which tells them apart by the accept mode.
 * Each dialog lives on the stack for one call, and exec() holds the caller until it closes.
 */
#include "QtCommonDialogs.h"

#include "FontColorDialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>

namespace {
std::optional<QString> ChooseFile(QWidget* owner, const QString& filter, const QString& initialName,
                                  QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner);
    OpenAbove(dialog, owner);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists; saving may name a new one.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // With "a.txt" proposed, typing "b" gives "b.txt"; a proposed name without a suffix adds
    // nothing.
    if (mode == QFileDialog::AcceptSave) // a name typed without its ending gets the proposed one's
        dialog.setDefaultSuffix(QFileInfo(initialName).suffix());
    dialog.selectFile(initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
} // namespace

std::optional<QString> QtCommonDialogs::ChooseOpenFile(QWidget* owner, const QString& filter,
                                                       const QString& initialName)
{
    return ChooseFile(owner, filter, initialName, QFileDialog::AcceptOpen);
}

std::optional<QString> QtCommonDialogs::ChooseSaveFile(QWidget* owner, const QString& filter,
                                                       const QString& initialName)
{
    return ChooseFile(owner, filter, initialName, QFileDialog::AcceptSave);
}

std::optional<CommonDialogs::FontChoice> QtCommonDialogs::ChooseFont(QWidget* owner,
                                                                    const FontChoice& initial)
{
    FontColorDialog dialog(initial, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

std::optional<QRgb> QtCommonDialogs::ChooseColor(QWidget* owner, QRgb initial)
{
    QColorDialog dialog(QColor(initial), owner);
    OpenAbove(dialog, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // QColor(QRgb) ignores the alpha and rgb() returns it as 255, so the result is opaque whatever
    // initial held.
    return dialog.selectedColor().rgb();
}
