// Lists the tablet's own log.
#pragma once

#include "views/logs/logs_view_base.h"

namespace corvane {

class LocalLogsView final : public LogsViewBase {
public:
    LocalLogsView() : LogsViewBase("Info/Tabs/General/Logs") {}

    void Initialize() override;
};

}  // namespace corvane
