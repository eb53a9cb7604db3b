#include "QtCommonDialogs.h"

#include <QFileDialog>

std::optional<QString> QtCommonDialogs::ChooseOpenFile(QWidget* owner, const QString& filter,
                                                       const QString& initialName)
{
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    dialog.selectFile(initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
