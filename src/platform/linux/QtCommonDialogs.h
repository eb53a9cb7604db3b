/*
 * Declares the Qt form of the common dialogs: each call takes an owner and a starting value and
 * returns the choice, or nullopt when cancelled.
 */
#pragma once

#include "platform/CommonDialogs.h"

class QtCommonDialogs final : public CommonDialogs {
public:
    std::optional<QString> ChooseOpenFile(QWidget* owner, const QString& filter,
                                          const QString& initialName) override;
    std::optional<QString> ChooseSaveFile(QWidget* owner, const QString& filter,
                                          const QString& initialName) override;
    std::optional<FontChoice> ChooseFont(QWidget* owner, const FontChoice& initial) override;
    std::optional<QRgb> ChooseColor(QWidget* owner, QRgb initial) override;
};
