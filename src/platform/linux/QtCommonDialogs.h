#pragma once

#include "platform/CommonDialogs.h"

class QtCommonDialogs final : public CommonDialogs {
public:
    std::optional<QString> ChooseOpenFile(QWidget* owner, const QString& filter,
                                          const QString& initialName) override;
};
