#include "QtCommonDialogs.h"

#include "FontColorDialog.h"

#include <QColorDialog>
#include <QFileDialog>

std::optional<QString> QtCommonDialogs::ChooseOpenFile(QWidget* owner, const QString& filter,
                                                       const QString& initialName)
{
    QFileDialog dialog(owner);
    OpenAbove(dialog, owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    dialog.selectFile(initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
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
    return dialog.selectedColor().rgb();
}
